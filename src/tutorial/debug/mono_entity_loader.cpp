/*
 * Turns two lists of presets into entities in one pass at initialization, inventory items first
 * and then units. For each enabled entry an empty entity is created, filled from the definition,
 * and then handed to the preset component. Both sources are optional, so an entry naming neither
 * still makes an entity.
 */
#include "tutorial/debug/mono_entity_loader.hpp"

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "gen/presets/inventory_mono_entity.hpp"
#include "gen/presets/unit_mono_entity.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"

namespace Tutorial::Debug {

template <class TAsset, class TPreset>
void EntityPreset<TAsset, TPreset>::Fields(engine::FieldVisitor& visit) {
    visit("Disabled", Disabled);
    visit("Count", Count);
    visit("Asset", Asset);
    visit("Preset", Preset);
}

// The template's body is visible in this source file alone, so each pairing used elsewhere needs
// its instantiation here to link.
template struct EntityPreset<InventoryScriptableEntity, InventoryMonoEntity>;
template struct EntityPreset<UnitScriptableEntity, UnitMonoEntity>;

void MonoEntityLoader::Initialize() {
    PlayerEntity* player = _contexts->player().localEntity();
    for (const InventoryEntityPreset& preset : _inventoryItems) {
        if (preset.Disabled) {
            continue;
        }
        InventoryEntity* item = _contexts->inventory().CreateEntity();
        if (preset.Asset != nullptr) {
            item->AddAsset(preset.Asset);
            preset.Asset->Setup(*item);
            // Zero or a negative count keeps what the definition set up: 5 replaces it, 0 does
            // not.
            if (preset.Count > 0) {
                item->ReplaceCount(preset.Count);
            }
            if (item->hasCount() && item->count()->Value == 0) {
                // In place, as a fix-up of the definition's own value: nobody is told.
                item->count()->Value = 1;
            }
        }
        // Comes after the count steps, so a count written by the preset is not corrected.
        if (preset.Preset != nullptr) {
            preset.Preset->Setup(*item);
        }
        // Without a local player the item stays, just unowned.
        if (player != nullptr) {
            item->AddPlayer(player);
        }
    }
    for (const UnitEntityPreset& preset : _unitItems) {
        if (preset.Disabled) {
            continue;
        }
        // One entry makes one unit; Count is not read for units.
        UnitEntity* unit = _contexts->unit().CreateEntity();
        if (preset.Asset != nullptr) {
            unit->AddAsset(preset.Asset);
            preset.Asset->Setup(*unit);
        }
        if (preset.Preset != nullptr) {
            preset.Preset->Setup(*unit);
        }
    }
}

void MonoEntityLoader::Fields(engine::FieldVisitor& visit) {
    visit("_inventoryItems", _inventoryItems);
    visit("_unitItems", _unitItems);
}

}  // namespace Tutorial::Debug
