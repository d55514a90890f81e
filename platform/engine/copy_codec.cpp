#include "platform/engine/copy_codec.hpp"

#include <cstring>

namespace engine {

CopyCodec::~CopyCodec() {
    Clear();
}

std::size_t CopyCodec::Open(std::string_view name, const void* type, std::size_t items) {
    entries_.push_back({KeepName(name), type, nullptr, nullptr, entries_.size() + 1, items, false});
    return entries_.size() - 1;
}

Object* CopyCodec::CopyOf(const Object* original) const {
    if (remap_ == nullptr) {
        return nullptr;
    }
    const auto found = remap_->find(original);
    return found == remap_->end() ? nullptr : found->second;
}

void CopyCodec::Clear() {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->destroy != nullptr) {
            entry->destroy(entry->value);
        }
    }
    entries_.clear();
    large_.clear();
    base_ = nullptr;
    next_ = 0;
    used_ = 0;
}

void* CopyCodec::Allocate(std::size_t size, std::size_t align) {
    if (size > kBlockSize) {
        large_.emplace_back(new std::byte[size]);
        return large_.back().get();
    }
    std::size_t at = (used_ + align - 1) / align * align;
    if (base_ == nullptr || at + size > kBlockSize) {
        if (next_ == blocks_.size()) {
            blocks_.emplace_back(new std::byte[kBlockSize]);
        }
        base_ = blocks_[next_++].get();
        at = 0;
    }
    used_ = at + size;
    return base_ + at;
}

std::string_view CopyCodec::KeepName(std::string_view name) {
    if (name.empty()) {
        return {};
    }
    // The name may be built by the visiting `Fields` and gone once it returns.
    auto* kept = static_cast<char*>(Allocate(name.size(), 1));
    std::memcpy(kept, name.data(), name.size());
    return {kept, name.size()};
}

}  // namespace engine
