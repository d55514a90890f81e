/*
 * Follows the Combat component of the Game entity, loading or unloading the zone's scene and
 * choosing the main camera. The two systems share SceneOf and SwitchTo and differ in their
 * triggers and filters. SwitchTo only replaces the MainCamera component; ToggleMainCameraSystem
 * reacts to that and switches the camera objects.
 */
#include "presentation/cameras/combat_load_scene_view_system.hpp"

#include "combat/zone_config.hpp"
#include "platform/engine/engine.hpp"

namespace View::Systems {

void CombatSceneViewSystem::Construct(Contexts& contexts) {
    _contexts = &contexts;
    InitContext(contexts.game());
}

// A zone without a config gives nullptr too. The pointer refers to the config's own string, so it
// must not outlive the config.
const std::string* CombatSceneViewSystem::SceneOf(const GameEntity& entity) {
    const ZoneConfig* zone = entity.hasZone() ? entity.zone()->Config : nullptr;
    return zone != nullptr ? &zone->SceneName() : nullptr;
}

void CombatSceneViewSystem::SwitchTo(bool battle) {
    GameContext& game = _contexts->game();
    if (battle && game.hasBattleCamera()) {
        game.ReplaceMainCamera(game.battleCamera()->Value);
    } else if (!battle && game.hasStrategyCamera()) {
        game.ReplaceMainCamera(game.strategyCamera()->Value);
    }
}

std::unique_ptr<ecs::ICollector> CombatLoadSceneViewSystem::GetTrigger(
    ecs::Context<GameEntity>& context) {
    return context.CreateCollector(
        GameMatcher::AllOf({GameMatcher::Combat(), GameMatcher::Zone(), GameMatcher::Level()}));
}

// Zone is not asked for again: if it is gone by now, Execute loads no scene but still switches the
// camera.
bool CombatLoadSceneViewSystem::Filter(GameEntity* entity) {
    return entity->hasCombat() && entity->hasLevel();
}

void CombatLoadSceneViewSystem::Execute(std::vector<GameEntity*>& entities) {
    // Only the first entity of the batch decides the scene, and front() needs the batch not to be
    // empty.
    if (const std::string* scene = SceneOf(*entities.front())) {
        engine().LoadScene(*scene, engine::LoadSceneMode::Additive);
    }
    SwitchTo(true);
}

std::unique_ptr<ecs::ICollector> CombatUnloadSceneViewSystem::GetTrigger(
    ecs::Context<GameEntity>& context) {
    return context.CreateCollector(GameMatcher::AllOf({GameMatcher::Zone(), GameMatcher::Level()})
                                       .NoneOf({GameMatcher::Combat()}));
}

bool CombatUnloadSceneViewSystem::Filter(GameEntity* entity) {
    return entity->hasZone() && entity->hasLevel() && !entity->hasCombat();
}

void CombatUnloadSceneViewSystem::Execute(std::vector<GameEntity*>& entities) {
    // The name is read from the zone as it is now, so the zone must not change between loading and
    // unloading.
    if (const std::string* scene = SceneOf(*entities.front())) {
        engine().UnloadScene(*scene);
    }
    SwitchTo(false);
}

}  // namespace View::Systems
