#pragma once

#include <string>

#include "tavern/scriptable_info.hpp"

namespace l10n {
class LocalisationTable;
}

namespace ui {
class Sprite;
}

struct AbilityUsageContext;

// Configuration asset of an ability: a change to a unit that is in force while a source (the
// unit's template, an item of the unit's, a used item) keeps it applied. Apply and Cancel are
// called at the level and rank the ability is in force at; Cancel with the same pair takes
// back what Apply put on.
class Ability : public ScriptableInfo {
public:
    void Fields(engine::FieldVisitor& visit) override;
    std::string Prefix() const override { return "ability"; }

    const ui::Sprite* Icon() const { return _icon; }

    // The localised description, with the kind's tags still in it; empty when it has none.
    std::string DescrBaseText(const l10n::LocalisationTable& texts) const;

    // The description at the context's level and rank: the base text with the tags replaced.
    virtual std::string GetDescription(const AbilityUsageContext& context,
                                       const l10n::LocalisationTable& texts) const;
    virtual void Apply(const AbilityUsageContext& context) const = 0;
    virtual void Cancel(const AbilityUsageContext& context) const = 0;

private:
    const ui::Sprite* _icon = nullptr;
};
