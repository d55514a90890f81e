/*
 * Reads or writes an item definition through a field visitor and looks up its localised name. One
 * Fields serves both directions and takes the base's part and the identifier first. While reading,
 * a definition with HasRarity but no rarity is reported once the visits are done.
 */
#include "model/assets/inventory_scriptable_entity.hpp"

#include "combat/ability.hpp"
#include "frame/string_extensions.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/ui/sprite.hpp"
#include "tavern/equipment_slot.hpp"

std::string InventoryScriptableEntity::ViewName(const l10n::LocalisationTable& texts) const {
    // With the raw identifier "beer" the key looked up is "item.beer.name".
    return Core::StringExtensions::Localize(ViewNameId(), texts).value_or(std::string());
}

void InventoryScriptableEntity::Fields(engine::FieldVisitor& visit) {
    InventoryScriptableEntityBase::Fields(visit);
    IdentifierFields(visit);
    visit("_icon", _icon);
    visit("_iconSmall", _iconSmall);
    visit("_iconMid", _iconMid);
    visit("_slot", _slot);
    visit("_levelsPerRank", _levelsPerRank);
    visit("_abilities", _abilities);
    visit("_defaultSocket", _defaultSocket);
    // Items of a rarity read it for their level cap, fuse pay and draws.
    if (visit.reading() && HasRarity && RarityValue == nullptr) {
        visit.Fail(visit.Join("RarityValue"),
                   "InventoryScriptableEntity \"" + id() + "\": HasRarity needs a rarity");
    }
}
