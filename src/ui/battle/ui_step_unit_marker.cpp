/*
 * Marks the unit whose combat step it is by keeping a list element for a player side in combat.
 * Group selects the sides, Filter drops a side whose step unit has no battle view, and OnSetupItem
 * ties the element to that view and colours it. StepView does the lookup for both, so they agree
 * on which unit is meant.
 */
#include "ui/battle/ui_step_unit_marker.hpp"

#include <cstddef>

#include "gen/ui.hpp"
#include "gen/unit.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "presentation/unit_view.hpp"

namespace UI {

namespace {

// The step unit's battle view, or nullptr when the index names no unit with one.
UnitView* StepView(const PlayerEntity& player) {
    // Units is a pointer of its own and can be null although the component is there, so it is
    // tested before the dereference below.
    if (!player.hasCombatUnits() || !player.combatUnits()->Units || !player.hasStepUnit()) {
        return nullptr;
    }
    const auto& units = *player.combatUnits()->Units;
    const std::int32_t index = player.stepUnit()->Index;
    // The negative test comes first because the cast to size_t would turn -1 into a huge number.
    // With three units, index 2 is taken, while 3 and -1 give nullptr.
    if (index < 0 || static_cast<std::size_t>(index) >= units.size()) {
        return nullptr;
    }
    const UnitEntity* unit = units[static_cast<std::size_t>(index)];
    return unit != nullptr && unit->isEnabled() && unit->hasBattleView()
               ? unit->battleView()->Target
               : nullptr;
}

}  // namespace

// The cached group belongs to one set of contexts; when contexts() returns another, the group is
// looked up again rather than read from the old one.
ecs::Group<PlayerEntity>& UIStepUnitMarker::Group() {
    if (_group == nullptr || _groupContexts != &contexts()) {
        _groupContexts = &contexts();
        _group = &contexts().player().GetGroup(
            PlayerMatcher::AllOf({PlayerMatcher::InCombat(), PlayerMatcher::CombatUnits(),
                                  PlayerMatcher::CombatStep(), PlayerMatcher::StepUnit()}));
    }
    return *_group;
}

// The elements are updated before the base run, so a view that appeared without a change in the
// group is still picked up.
void UIStepUnitMarker::Execute() {
    UpdateElements();
    UIElementMonoSystem::Execute();
}

bool UIStepUnitMarker::Filter(PlayerEntity* entity) {
    return StepView(*entity) != nullptr;
}

// Without a view or a rect the element keeps its previous target and colour.
void UIStepUnitMarker::OnSetupItem(UIEntity* uiEntity, PlayerEntity* target) {
    UnitView* view = StepView(*target);
    if (uiEntity == nullptr || view == nullptr || !uiEntity->hasRect()) {
        return;
    }
    uiEntity->ReplaceSnapTarget(engine::WeakRef<engine::GameObject>(&view->gameObject()));
    ui::RectTransform* rect = uiEntity->rect()->Value.get();
    engine::GameObject* element = rect != nullptr ? &rect->gameObject() : nullptr;
    if (element == nullptr) {
        return;
    }
    if (auto* image = element->GetComponentInChildren<ui::Image>(true)) {
        image->color = target->isCombatAI() ? _enemyColor : _ownedColor;
    }
}

void UIStepUnitMarker::Fields(engine::FieldVisitor& visit) {
    UIElementMonoSystem::Fields(visit);
    visit("_enemyColor", _enemyColor);
    visit("_ownedColor", _ownedColor);
}

}  // namespace UI
