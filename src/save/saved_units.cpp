/*
 * Converts worker units to stored records and back, and groups of units to lists of card
 * definitions and back. Card and unit point at each other, through the card's target unit and the
 * unit's card item, and that link decides whether a unit is reused or made. Equipment is stored as
 * positions in the "Inventory" entry, so that entry must have been remembered in the session
 * before a worker is packed or unpacked. Unpacking also needs the local player and the cards to
 * exist already.
 */
#include "save/saved_units.hpp"

#include "save/load_report.hpp"

#include <algorithm>
#include <string>

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "model/core_entity_indices.hpp"
#include "platform/engine/log.hpp"
#include "save/save_session.hpp"
#include "tavern/equipment_slot.hpp"

namespace Storage {
namespace {

const char* const InventoryEntry = "Inventory";

InventoryEntity* CardOf(const UnitEntity& unit) {
    return unit.hasCardItem() ? unit.cardItem()->Item : nullptr;
}

// A disabled or destroyed unit counts as none, so a card left with a stale target gets a new unit,
// and a piece left with one can be fitted again.
UnitEntity* LiveTargetUnit(const InventoryEntity& card) {
    if (!card.hasTargetUnit()) {
        return nullptr;
    }
    UnitEntity* unit = card.targetUnit()->Value;
    return unit != nullptr && unit->isEnabled() && !unit->isDestroyed() ? unit : nullptr;
}

// Both nullptr exits of UnpackHero pass through here, so a null result always comes with a record
// marked dirty.
void Skip(UnpackContext& context, const std::string& why) {
    context.PersistEntity.IsDirty = true;
    context.Log.Warning("Skipped a saved worker: " + why);
}

}  // namespace

// The card must have a unit component with a non-null Asset, which the caller checks first. Only
// the unit's side of the link is set here; the caller sets the card's target unit.
UnitEntity* SavedUnits::MakeUnit(InventoryEntity& card) {
    const UnitScriptableEntity& definition = *card.unit()->Asset;
    UnitEntity* unit = _contexts.unit().CreateEntity();
    definition.Setup(*unit);
    unit->AddAsset(&definition);
    unit->ReplaceCardItem(&card);
    return unit;
}

ecs::OrderedSet<UnitEntity*> SavedUnits::LoadUnitsFromAssets(
    const std::vector<const InventoryScriptableEntity*>& cardAssets) {
    ecs::OrderedSet<UnitEntity*> units;
    PlayerEntity* player = _contexts.player().localEntity();
    // Cards are looked up by owner, so without a local player the result is empty.
    if (player == nullptr) {
        return units;
    }
    for (const InventoryScriptableEntity* asset : cardAssets) {
        if (asset == nullptr) {
            continue;
        }
        InventoryEntity* card = Core::Components::ContextExtensions::GetEntityWithPrimaryItem(
            _contexts.inventory(), *player, *asset);
        // Only a character card has a unit to stand for.
        if (card == nullptr || !card->hasUnit() || card->unit()->Asset == nullptr) {
            continue;
        }
        UnitEntity* unit = LiveTargetUnit(*card);
        if (unit == nullptr) {
            unit = MakeUnit(*card);
        }
        // Links the card back to the unit, so that a later lookup through the same card finds this
        // unit and does not make a second one.
        card->ReplaceTargetUnit(unit);
        units.insert(unit);
    }
    return units;
}

std::vector<const InventoryScriptableEntity*> SavedUnits::CardAssetsOf(
    const std::vector<UnitEntity*>& units) const {
    std::vector<const InventoryScriptableEntity*> assets;
    for (const UnitEntity* unit : units) {
        const InventoryEntity* card = unit != nullptr ? CardOf(*unit) : nullptr;
        // A unit whose card has no asset is dropped as well, so the result can be shorter than
        // units and its indices need not match.
        if (card != nullptr && card->hasAsset()) {
            assets.push_back(card->asset()->Value);
        }
    }
    return assets;
}

HeroUnitModel SavedUnits::PackHero(UnitEntity& unit, const PackContext& context) const {
    HeroUnitModel model;
    model.AssetGuid =
        context.Settings.registry.GetGuid(unit.hasAsset() ? unit.asset()->Value : nullptr);
    // Only the current health is stored. The maximum comes from the unit definition again when the
    // record is unpacked.
    model.Health = unit.hasHealth() ? unit.health()->Value : 0.0f;
    model.Died = unit.isDied();
    if (unit.hasCombatIndex()) {
        model.CombatIndex = unit.combatIndex()->Value;
    }
    if (unit.hasSeed()) {
        model.Seed = unit.seed()->Value;
    }
    if (unit.hasEquipment()) {
        const auto& equipment = *unit.equipment();
        for (std::size_t i = 0; i < equipment.Items.size(); ++i) {
            // A piece that was not remembered under the "Inventory" entry gets -1 and is left out.
            // Items at positions 4, -1 and 7 give two records, 4 and 7, each with the slot of its
            // own index.
            const std::int32_t position =
                context.Session.PositionOf(InventoryEntry, equipment.Items[i]);
            if (position >= 0) {
                // Slots may be shorter than Items; a piece beyond its end is stored with a null
                // slot.
                const EquipmentSlot* slot =
                    i < equipment.Slots.size() ? equipment.Slots[i] : nullptr;
                model.Equipment.push_back({slot, position});
            }
        }
    }
    return model;
}

UnitEntity* SavedUnits::UnpackHero(UnpackContext& context, const HeroUnitModel& model) {
    const UnitScriptableEntity* definition =
        context.Settings.registry.GetObject<UnitScriptableEntity>(model.AssetGuid);
    if (definition == nullptr) {
        Skip(context, "no unit definition \"" + model.AssetGuid + "\"");
        // Only an unknown definition goes into the load report; a missing card is just logged.
        context.Report.UnknownAsset("Workers", model.AssetGuid);
        return nullptr;
    }
    PlayerEntity* player = _contexts.player().localEntity();
    InventoryEntity* card = nullptr;
    // Takes the first live card of this definition that belongs to the local player. With no
    // player nothing matches, and the record is skipped as having no card.
    for (InventoryEntity* item : _contexts.inventory().GetEntities()) {
        if (item->hasPlayer() && item->hasUnit() && !item->isDestroyed() &&
            item->unit()->Asset == definition && player != nullptr &&
            item->player()->Entity == player) {
            card = item;
            break;
        }
    }
    if (card == nullptr) {
        Skip(context, "the local player has no card of \"" + model.AssetGuid + "\"");
        return nullptr;
    }
    // Returning here also passes over the equipment, so the pieces named by the record are not
    // fitted to the existing unit.
    if (UnitEntity* existing = LiveTargetUnit(*card)) {
        return existing;
    }

    UnitEntity* unit = _contexts.unit().CreateEntity();
    definition->Setup(*unit);
    unit->AddAsset(definition);
    unit->ReplaceCardItem(card);
    card->ReplaceTargetUnit(unit);
    // Must follow Setup, which is where a maximum can come from: a stored 40 on a unit set up with
    // 100 becomes 40 of 100. A unit without health after Setup gets a maximum of 0.
    unit->ReplaceHealth(model.Health, unit->hasHealth() ? unit->health()->MaxValue : 0.0f);
    unit->isDied(model.Died);
    // An absent optional leaves the unit as Setup made it; the seed below follows the same rule.
    if (model.CombatIndex) {
        unit->ReplaceCombatIndex(*model.CombatIndex);
    }
    if (model.Seed) {
        unit->ReplaceSeed(*model.Seed);
    }
    FitEquipment(context, *unit, model);
    return unit;
}

void SavedUnits::FitEquipment(UnpackContext& context, UnitEntity& unit,
                              const HeroUnitModel& model) {
    std::vector<const EquipmentSlot*> slots;
    std::vector<InventoryEntity*> items;
    for (const FittedEquipmentModel& fitted : model.Equipment) {
        // The session stores plain entity pointers, so this cast holds only while the "Inventory"
        // entry is remembered with inventory entities alone.
        auto* piece =
            static_cast<InventoryEntity*>(context.Session.EntityAt(InventoryEntry, fitted.Item));
        // A piece fits one unit once; a file that says otherwise keeps the first fitting.
        if (piece == nullptr || LiveTargetUnit(*piece) != nullptr ||
            std::find(items.begin(), items.end(), piece) != items.end()) {
            continue;
        }
        // Slots and items grow together, since PackHero pairs them by index; a skipped piece adds
        // to neither.
        slots.push_back(fitted.Slot);
        items.push_back(piece);
        piece->ReplaceTargetUnit(&unit);
    }
    // With no piece fitted the component is not replaced, so anything Setup gave the unit stays.
    if (!items.empty()) {
        unit.ReplaceEquipment(std::move(slots), std::move(items));
    }
}

}  // namespace Storage
