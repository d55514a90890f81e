#pragma once

#include <vector>

#include "platform/ecs/ordered_set.hpp"
#include "save/entity_serialize_config.hpp"
#include "save/save_models.hpp"

class Contexts;
class InventoryEntity;
class InventoryScriptableEntity;
class UnitEntity;

namespace Storage {

// The save handlers that reach units through their cards: worker units stored as
// HeroUnitModel, and sets and lists of units stored as the card definitions of their units.
// A unit is found again through the local player's card, or made from the card's unit
// definition when the card has none yet.
class SavedUnits {
public:
    explicit SavedUnits(Contexts& contexts) : _contexts(contexts) {}

    // The units of the local player's primary cards of `cardAssets`, in list order: a card's
    // unit (made when it has none) once each; assets without a card are skipped.
    ecs::OrderedSet<UnitEntity*> LoadUnitsFromAssets(
        const std::vector<const InventoryScriptableEntity*>& cardAssets);

    // The card definitions of the units, in order; units without a card are left out.
    std::vector<const InventoryScriptableEntity*> CardAssetsOf(
        const std::vector<UnitEntity*>& units) const;

    HeroUnitModel PackHero(UnitEntity& unit, const PackContext& context) const;
    // The worker the record stands for: the card's unit when it has one (the stored state is
    // not applied then), else a new unit with the stored state; nullptr (record marked dirty)
    // when the definition or the card is missing.
    UnitEntity* UnpackHero(UnpackContext& context, const HeroUnitModel& model);

private:
    UnitEntity* MakeUnit(InventoryEntity& card);
    void FitEquipment(UnpackContext& context, UnitEntity& unit, const HeroUnitModel& model);

    Contexts& _contexts;
};

}  // namespace Storage
