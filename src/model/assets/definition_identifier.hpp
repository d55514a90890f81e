#pragma once

#include <string>
#include <string_view>

namespace engine {
class FieldVisitor;
}

// The identifier of a definition asset, its kind's prefix (point included, "item.") followed
// by the raw identifier `_id` of its file, and the localisation keys formed from it.
class DefinitionIdentifier {
public:
    std::string Id() const;
    std::string ViewNameId() const;
    std::string ViewDescriptionId() const;

protected:
    explicit DefinitionIdentifier(std::string_view prefix) : _prefix(prefix) {}

    const std::string& RawId() const { return _id; }
    // Reads `_id`, which every file of such a definition must give.
    void IdentifierFields(engine::FieldVisitor& visit);

private:
    std::string_view _prefix;
    std::string _id;
};
