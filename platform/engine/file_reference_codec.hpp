#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/field_visitor.hpp"

namespace engine {

/// References as asset files write them: null, an asset identifier ("item.gold"; a template's
/// identifier names its root object), or "#id" for the object with that `id` in the same file.
class FileReferenceCodec final : public ReferenceCodec {
public:
    /// The asset an identifier names, or nullptr.
    using AssetLookup = std::function<Object*(std::string_view id)>;
    using LocalObjects = std::map<std::string, GameObject*, std::less<>>;

    FileReferenceCodec(AssetLookup assets, const LocalObjects* locals)
        : assets_(std::move(assets)), locals_(locals) {}

    /// Asset files are only read; raises std::logic_error.
    nlohmann::json Encode(const Object* target, const void* field) override;
    Object* Decode(const nlohmann::json& value, const void*& unchanged) override;

private:
    AssetLookup assets_;
    const LocalObjects* locals_;
};

}  // namespace engine
