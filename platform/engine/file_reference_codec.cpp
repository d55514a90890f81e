/*
 * Resolves the references in asset files to objects, for reading only, as Encode throws. Decode
 * takes null as no object, looks up '#' names among the file's own objects and passes other
 * strings to `assets_`. Failures leave as std::invalid_argument, to which FieldVisitor adds file
 * and path.
 */
#include "platform/engine/file_reference_codec.hpp"

#include <stdexcept>

namespace engine {

nlohmann::json FileReferenceCodec::Encode(const Object*, const void*) {
    throw std::logic_error("asset files are never written");
}

Object* FileReferenceCodec::Decode(const nlohmann::json& value, const void*&) {
    if (value.is_null()) {
        return nullptr;
    }
    if (!value.is_string()) {
        throw std::invalid_argument("expected an identifier (a string) or null");
    }
    const std::string& text = value.get_ref<const std::string&>();
    // "#door" looks up "door" and never falls back to `assets_`; without `locals_` it fails.
    if (!text.empty() && text.front() == '#') {
        const std::string_view local = std::string_view(text).substr(1);
        if (locals_ != nullptr) {
            if (const auto found = locals_->find(local); found != locals_->end()) {
                return found->second;
            }
        }
        throw std::invalid_argument("no object with id \"" + std::string(local) +
                                    "\" in this file");
    }
    if (Object* asset = assets_(text)) {
        return asset;
    }
    throw std::invalid_argument("no asset with identifier \"" + text + "\"");
}

}  // namespace engine
