/*
 * Removes battle views by two routes that both end in CleanupView. The collector handles single
 * units that have a view but no CombatIndex, while an observer on the local Game entity's Combat
 * clears all views at once.
 */
#include "presentation/battle/cleanup_unit_battle_views_system.hpp"

#include "frame/entity_link.hpp"
#include "frame/group_observer_extensions.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "presentation/unit_view.hpp"

namespace View::Systems {

CleanupUnitBattleViewsSystem::CleanupUnitBattleViewsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.unit().CreateCollector(
          UnitMatcher::AllOf({UnitMatcher::BattleView()}).NoneOf({UnitMatcher::CombatIndex()}))),
      _contexts(contexts) {
    _combatEnded = Common::GroupObserverExtensions::CreateRemoveObserver(
        contexts.game(), GameMatcher::AllOf({GameMatcher::Local(), GameMatcher::Combat()}));
    _combatEnded->Subscribe(
        [this](GameEntity* game) {
            // A replaced Combat passes through the remove event too; the battle goes on then.
            if (game->isEnabled() && game->isLocal() && game->hasCombat()) {
                return;
            }
            CleanupAll();
        },
        _lifetime);
}

void CleanupUnitBattleViewsSystem::CleanupView(UnitEntity& unit) {
    // The view must be read before the component that holds it is removed. Removal comes before
    // the null check, so a unit with an empty view loses its BattleView too.
    UnitView* view = unit.battleView()->Target;
    unit.RemoveBattleView();
    if (view == nullptr) {
        return;
    }
    engine::GameObject& object = view->gameObject();
    Core::Unlink(object);
    engine::Destroy(object);
}

bool CleanupUnitBattleViewsSystem::Filter(UnitEntity* entity) {
    // A unit that has its CombatIndex back by the time this runs keeps its view.
    return entity->hasBattleView() && !entity->hasCombatIndex();
}

void CleanupUnitBattleViewsSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* unit : entities) {
        CleanupView(*unit);
    }
}

void CleanupUnitBattleViewsSystem::CleanupAll() {
    // Works on a list of its own, because each CleanupView takes a unit out of the group being
    // read.
    const std::vector<UnitEntity*> viewed =
        _contexts.unit().GetGroup(UnitMatcher::BattleView()).GetEntities();
    for (UnitEntity* unit : viewed) {
        CleanupView(*unit);
    }
}

}  // namespace View::Systems
