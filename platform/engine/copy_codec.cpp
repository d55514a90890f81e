#include "platform/engine/copy_codec.hpp"

namespace engine {

nlohmann::json CopyCodec::Encode(const Object* target, const void* field) {
    if (target == nullptr) {
        return nullptr;
    }
    table_.push_back({target, field});
    return table_.size() - 1;
}

Object* CopyCodec::Decode(const nlohmann::json& value, const void*& unchanged) {
    if (value.is_null()) {
        return nullptr;
    }
    const Reference& reference = table_.at(value.get<std::size_t>());
    if (remap_ != nullptr) {
        // Found by address only: the original may be gone already.
        if (const auto found = remap_->find(reference.target); found != remap_->end()) {
            return found->second;
        }
    }
    // Objects outside the copied subtree are shared, never written through by the copy.
    unchanged = reference.field;
    return nullptr;
}

}  // namespace engine
