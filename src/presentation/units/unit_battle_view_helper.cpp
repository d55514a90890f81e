/*
 * Invokes _onInit from Setup only when the unit's battle view sits on this very game object.
 */
#include "presentation/units/unit_battle_view_helper.hpp"

#include "gen/unit.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "presentation/unit_view.hpp"

namespace View::Behaviors {

void UnitBattleViewHelper::Setup(ecs::Entity& entity) {
    auto* unit = dynamic_cast<UnitEntity*>(&entity);
    if (unit == nullptr || !unit->hasBattleView()) {
        return;
    }
    const UnitView* battleView = unit->battleView()->Target;
    // Listeners on a tavern view get the same Setup call, so comparing the objects keeps the event
    // from running there.
    if (battleView != nullptr && &battleView->gameObject() == &gameObject()) {
        _onInit.Invoke();
    }
}

void UnitBattleViewHelper::Fields(engine::FieldVisitor& visit) {
    visit("_onInit", _onInit);
}

}  // namespace View::Behaviors
