#pragma once

#include <optional>
#include <string>

#include "platform/engine/asset.hpp"

namespace l10n {
class LocalisationTable;
}

// Base of the configuration assets that the game refers to by name: a raw identifier, and the
// full identifier prefix + "." + raw identifier that also forms the localisation keys of the
// display name and description.
class ScriptableInfo : public engine::Asset {
public:
    void Fields(engine::FieldVisitor& visit) override;

    virtual std::string RawId() const { return _id; }
    virtual std::string Id() const { return Prefix() + "." + _id; }
    virtual std::string Prefix() const = 0;

    std::string ViewNameId() const { return Id() + ".name"; }
    std::string ViewDescriptionId() const { return Id() + ".descr"; }
    // The localised display name; nothing when the table has no text for the key.
    std::optional<std::string> ViewName(const l10n::LocalisationTable& texts) const;

private:
    std::string _id;
};
