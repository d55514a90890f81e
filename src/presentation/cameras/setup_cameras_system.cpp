/*
 * Publishes the two camera fields in the Game context, where the battle scene and camera toggle
 * systems read them.
 */
#include "presentation/cameras/setup_cameras_system.hpp"

#include "gen/game.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/field_visitor.hpp"

namespace View::Systems {

void SetupCamerasSystem::Construct(Contexts& contexts) {
    GameContext& game = contexts.game();
    game.ReplaceStrategyCamera(_strategyCamera);
    game.ReplaceBattleCamera(_battleCamera);
    // Set last, so that a reaction to the main camera finds both cameras registered.
    game.ReplaceMainCamera(_strategyCamera);
}

void SetupCamerasSystem::Fields(engine::FieldVisitor& visit) {
    visit("_strategyCamera", _strategyCamera);
    visit("_battleCamera", _battleCamera);
}

}  // namespace View::Systems
