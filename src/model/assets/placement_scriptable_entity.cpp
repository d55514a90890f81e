/*
 * Reads or writes a placement definition, checks it after reading, and answers lookups of its
 * texts and custom actions. Fields visits the base, the identifier and the definition's own fields
 * in turn, and only then tests how they fit together, since the tests compare fields that must be
 * filled first. The item-making rules sit in CheckMaking, which Fields calls for a definition that
 * makes items. Problems go to the visitor with the path of the field concerned.
 */
#include "model/assets/placement_scriptable_entity.hpp"

#include <algorithm>

#include "frame/string_extensions.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particle_system.hpp"
#include "platform/graph/state_machine_asset.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/ui/sprite.hpp"
#include "presentation/placement_view.hpp"
#include "presentation/unit_action_anim.hpp"

// Hands the lookup's optional on, so a caller can tell a missing text from an empty one;
// InventoryScriptableEntity::ViewName turns both into the empty text. The raw identifier "stove"
// gives the key "placement.stove.name".
std::optional<std::string> PlacementScriptableEntity::ViewName(
    const l10n::LocalisationTable& texts) const {
    return Core::StringExtensions::Localize(ViewNameId(), texts);
}

std::optional<std::string> PlacementScriptableEntity::ViewDescr(
    const l10n::LocalisationTable& texts) const {
    return Core::StringExtensions::Localize(ViewDescriptionId(), texts);
}

// Scans in list order and stops at the first match, so a later entry with the same name is never
// reached: with ("cook", no action) before ("cook", an action), asking for "cook" gives nullptr.
const UnitActionAnim* PlacementScriptableEntity::GetCustomAction(std::string_view id) const {
    const auto first =
        std::find_if(_customActions.begin(), _customActions.end(),
                     [id](const AnimActionDefine& define) { return define.Id == id; });
    return first == _customActions.end() ? nullptr : first->Action;
}

void PlacementScriptableEntity::Fields(engine::FieldVisitor& visit) {
    PlacementScriptableEntityBase::Fields(visit);
    IdentifierFields(visit);
    visit("_icon", _icon);
    visit("_actionTime", _actionTime);
    visit("_levelsPerRank", _levelsPerRank);
    visit("_priceMultiplier", _priceMultiplier);
    visit("_guestsLimit", _guestsLimit);
    visit("_workersLimit", _workersLimit);
    visit("_makingItemsMaxRank", _makingItemsMaxRank);
    visit("_makingItemsRankPrices", _makingItemsRankPrices);
    visit("_workerBehavior", _workerBehavior);
    visit("_guestBehavior", _guestBehavior);
    visit("_guestBehaviorDontReset", _guestBehaviorDontReset);
    visit("_workerBehaviorDontReset", _workerBehaviorDontReset);
    visit("_makingItems", _makingItems);
    visit("_availableStorageItems", _availableStorageItems);
    visit("_marginItem", _marginItem);
    visit("_views", _views);
    visit("_gradeUnitsRankEffect", _gradeUnitsRankEffect);
    visit("_gradeEffect", _gradeEffect);
    visit("_customActions", _customActions);
    // A built placement is its object's copy: guests walk to it and its views hang under it.
    if (visit.reading() && HasGameObject && GameObjectTarget == nullptr) {
        visit.Fail(visit.Join("GameObjectTarget"),
                   "PlacementScriptableEntity \"" + id() +
                       "\": HasGameObject needs the scene object the placement is built as");
    }
    // Writing skips the check, and so does a definition without HasItemMaking, which may leave its
    // making fields empty.
    if (visit.reading() && HasItemMaking) {
        CheckMaking(visit);
    }
}

void PlacementScriptableEntity::CheckMaking(engine::FieldVisitor& visit) const {
    // Puts the definition's id before the problem and joins the field to the visitor's path, so a
    // message names both the asset and the field to change.
    const auto fail = [&](std::string_view field, const std::string& problem) {
        visit.Fail(visit.Join(field), "PlacementScriptableEntity \"" + id() + "\": " + problem);
    };
    // A finished making slot draws its item from _makingItems; with none to draw from, the
    // kitchen would cook forever and never serve.
    if (_makingItems.empty()) {
        fail("_makingItems",
             "a placement that makes items needs at least one entry in _makingItems");
    }
    // The rank upgrade needs the rank, a price it starts from and a price for each later
    // step; one missing piece leaves the others dead and the rank stuck at 1.
    if (_makingItemsMaxRank <= 1 && _makingItemsRankPrices.empty() && !HasItemMakingRankPrice) {
        // Reached when nothing hints at a rising rank: a max rank of 1 or less, no later prices
        // and no first price. A max rank of 3 alone is enough to go on, and the checks below then
        // ask for the pieces it lacks.
        return;
    }
    const std::string raised = "a placement whose item-making rank rises ";
    if (!IsItemMakingRank) {
        fail("IsItemMakingRank", raised + "needs IsItemMakingRank");
    }
    if (!HasItemMakingRankPrice) {
        fail("HasItemMakingRankPrice",
             raised + "needs HasItemMakingRankPrice, the first step's price");
    }
    if (ItemMakingRankPriceCurrency == nullptr) {
        fail("ItemMakingRankPriceCurrency", raised + "needs a currency for its first step's price");
    }
    // A definition that lists prices but keeps a max rank of 1 ends here, with a message closing
    // in "not 1".
    if (_makingItemsMaxRank <= 1) {
        fail("_makingItemsMaxRank", raised + "needs a _makingItemsMaxRank above 1, not " +
                                        std::to_string(_makingItemsMaxRank));
    }
    if (_makingItemsRankPrices.empty()) {
        fail("_makingItemsRankPrices",
             raised + "needs at least one entry in _makingItemsRankPrices");
    }
    // The index becomes part of the path: a second entry without a currency is reported at
    // _makingItemsRankPrices[1].Currency.
    for (std::size_t i = 0; i < _makingItemsRankPrices.size(); ++i) {
        if (_makingItemsRankPrices[i].Currency == nullptr) {
            fail("_makingItemsRankPrices[" + std::to_string(i) + "].Currency",
                 raised + "needs a currency for each of its prices");
        }
    }
}
