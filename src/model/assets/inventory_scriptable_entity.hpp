#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gen/assets/inventory_scriptable_entity_base.hpp"
#include "model/assets/definition_identifier.hpp"
#include "model/assets/unit_view_socket.hpp"

class Ability;
class EquipmentSlot;

namespace l10n {
class LocalisationTable;
}

namespace ui {
class Sprite;
}

// The definition of an inventory item (currency, card, equipment, usable item): the components
// its items start with, and its identifier ("item." + raw identifier), texts, icons and
// equipment data.
class InventoryScriptableEntity final : public InventoryScriptableEntityBase,
                                        public DefinitionIdentifier {
public:
    InventoryScriptableEntity() : DefinitionIdentifier("item.") {}

    // The localised name, or the empty text when the table has none for ViewNameId.
    std::string ViewName(const l10n::LocalisationTable& texts) const;

    const ui::Sprite* Icon() const { return _icon; }
    // The small icon, or Icon when the file sets none.
    const ui::Sprite* IconSmall() const { return _iconSmall != nullptr ? _iconSmall : _icon; }
    // The middle icon, or Icon when the file sets none.
    const ui::Sprite* IconMid() const { return _iconMid != nullptr ? _iconMid : _icon; }
    // The equipment slot; items of a definition with a slot are equipment.
    const EquipmentSlot* Slot() const { return _slot; }
    std::int32_t LevelsPerRank() const { return _levelsPerRank; }
    // The abilities the item grants.
    const std::vector<const Ability*>& Abilities() const { return _abilities; }
    UnitViewSocket DefaultSocket() const { return _defaultSocket; }

    void Fields(engine::FieldVisitor& visit) override;

private:
    const ui::Sprite* _icon = nullptr;
    const ui::Sprite* _iconSmall = nullptr;
    const ui::Sprite* _iconMid = nullptr;
    const EquipmentSlot* _slot = nullptr;
    std::int32_t _levelsPerRank = 0;
    std::vector<const Ability*> _abilities;
    UnitViewSocket _defaultSocket = UnitViewSocket::Weapon;
};
