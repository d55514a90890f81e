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

std::optional<std::string> PlacementScriptableEntity::ViewName(
    const l10n::LocalisationTable& texts) const {
    return Core::StringExtensions::Localize(ViewNameId(), texts);
}

std::optional<std::string> PlacementScriptableEntity::ViewDescr(
    const l10n::LocalisationTable& texts) const {
    return Core::StringExtensions::Localize(ViewDescriptionId(), texts);
}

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
    // A finished making slot draws its item from _makingItems; with none to draw from, the
    // kitchen would cook forever and never serve.
    if (visit.reading() && HasItemMaking && _makingItems.empty()) {
        visit.Fail(visit.Join("_makingItems"),
                   "PlacementScriptableEntity \"" + id() +
                       "\": a placement that makes items needs at least one entry in "
                       "_makingItems");
    }
}
