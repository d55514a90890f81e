/*
 * Keeps graves in step with dead units while a battle runs. Changes to single units come through
 * the reactive trigger and Filter, while two observers on the local Game entity report the start
 * and the end of a battle. The reactive path and the battle's start meet in Show, which may run
 * again for the same unit without spawning a second grave. `_spawnedGraves` is the state they
 * share: Show adds and removes entries, and DestroyGraves empties it.
 */
#include "presentation/battle/combat_death_view_system.hpp"

#include <array>

#include "frame/group_observer_extensions.hpp"
#include "gen/player.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/transform.hpp"
#include "presentation/unit_view.hpp"

namespace View::Systems {

void CombatDeathViewSystem::Construct(Contexts& contexts) {
    _contexts = &contexts;
    InitContext(contexts.unit());
    // The two matchers split the local entity's states between them: without Combat it belongs to
    // this observer's group, with Combat to the other's.
    _noBattle = Common::GroupObserverExtensions::CreateUpdateObserver(
        contexts.game(),
        GameMatcher::AllOf({GameMatcher::Local()}).NoneOf({GameMatcher::Combat()}));
    _noBattle->Subscribe([this](GameEntity*) { DestroyGraves(); }, lifetime());
    _battle = Common::GroupObserverExtensions::CreateUpdateObserver(
        contexts.game(), GameMatcher::AllOf({GameMatcher::Local(), GameMatcher::Combat()}));
    _battle->Subscribe([this](GameEntity*) { OnBattleStarted(); }, lifetime());
}

void CombatDeathViewSystem::Fields(engine::FieldVisitor& visit) {
    visit("_graveHero", _graveHero);
    visit("_graveEnemy", _graveEnemy);
    visit("_graveBoss", _graveBoss);
}

// An entry alone does not mean a grave: if the object behind the weak reference is gone, the
// answer is nullptr, as for a unit without an entry.
engine::GameObject* CombatDeathViewSystem::GraveOf(const UnitEntity& unit) const {
    const auto found = _spawnedGraves.find(&unit);
    return found != _spawnedGraves.end() ? found->second.get() : nullptr;
}

std::unique_ptr<ecs::ICollector> CombatDeathViewSystem::GetTrigger(
    ecs::Context<UnitEntity>& context) {
    // Died is watched in both directions because a revival must run Show too. BattleView counts on
    // being added, so that a unit already dead gets its grave once it has a view to take the place
    // from.
    const std::array<ecs::TriggerOnEvent, 2> triggers = {ecs::Added(UnitMatcher::BattleView()),
                                                         ecs::AddedOrRemoved(UnitMatcher::Died())};
    return context.CreateCollector(triggers);
}

// Also called by OnBattleStarted. Died is not asked for here, since Show handles the living and
// the dead.
bool CombatDeathViewSystem::Filter(UnitEntity* entity) {
    const GameEntity* local = _contexts->game().localEntity();
    return local != nullptr && local->hasCombat() && entity->hasBattleView();
}

void CombatDeathViewSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* unit : entities) {
        Show(*unit);
    }
}

// Both callbacks capture `this`, so the observers go before the base class is torn down.
void CombatDeathViewSystem::OnDestroy() {
    _noBattle.reset();
    _battle.reset();
    MonoReactiveSystem::OnDestroy();
}

void CombatDeathViewSystem::Show(UnitEntity& unit) {
    // Read without a check: callers must have passed the unit through Filter first.
    UnitView* view = unit.battleView()->Target;
    if (view == nullptr) {
        return;
    }
    engine::GameObject& shown = view->gameObject();
    if (unit.isDied()) {
        // A grave that still exists is kept where it is; it does not follow the view if Show runs
        // again.
        if (GraveOf(unit) == nullptr) {
            // Boss is tested before enemy, so a unit that is both gets the boss's grave.
            engine::GameObject* grave = unit.isBoss()    ? _graveBoss
                                        : unit.isEnemy() ? _graveEnemy
                                                         : _graveHero;
            // With no template set for this kind of unit, the view is still hidden, just without a
            // grave.
            if (grave != nullptr) {
                engine::GameObject& spawned = engine().Instantiate(*grave);
                spawned.transform().SetPosition(view->transform().position());
                spawned.transform().SetRotation(view->transform().rotation());
                // Assignment also overwrites an entry left by a grave that has since been
                // destroyed.
                _spawnedGraves[&unit] = engine::WeakRef<engine::GameObject>(&spawned);
            }
        }
        shown.SetActive(false);
        return;
    }
    shown.SetActive(true);
    const auto found = _spawnedGraves.find(&unit);
    if (found != _spawnedGraves.end()) {
        if (engine::GameObject* grave = found->second.get()) {
            engine::Destroy(*grave);
        }
        // The entry goes even if its grave was already gone, so graveCount() does not keep a stale
        // one.
        _spawnedGraves.erase(found);
    }
}

void CombatDeathViewSystem::OnBattleStarted() {
    const PlayerEntity* player = _contexts->player().localEntity();
    // In a run's first battle the party's list is filled a frame after the battle begins;
    // the views made then get their graves as they are added.
    if (player == nullptr || !player->hasCombatUnits() || !player->combatUnits()->Units) {
        return;
    }
    // Iterates over a copy, so a change to the player's list during Show cannot invalidate the
    // loop.
    const std::vector<UnitEntity*> units = *player->combatUnits()->Units;
    for (UnitEntity* unit : units) {
        // These units do not come through the collector, so Filter is called by hand, after the
        // checks for null and for an entity no longer enabled.
        if (unit != nullptr && unit->isEnabled() && Filter(unit)) {
            Show(*unit);
        }
    }
}

// Removes graves only; views hidden by Show are not switched on again here.
void CombatDeathViewSystem::DestroyGraves() {
    for (auto& [unit, grave] : _spawnedGraves) {
        if (engine::GameObject* object = grave.get()) {
            engine::Destroy(*object);
        }
    }
    _spawnedGraves.clear();
}

}  // namespace View::Systems
