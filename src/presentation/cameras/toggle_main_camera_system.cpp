/*
 * Applies the MainCamera component to the scene: whenever it is set, the matching camera object
 * becomes the active one and its audio source the UI's. The cameras to switch off are read from
 * the Game context at that moment, so they must be registered there to be affected.
 */
#include "presentation/cameras/toggle_main_camera_system.hpp"

#include "platform/engine/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/game_object.hpp"
#include "presentation/audio/ui_audio_source.hpp"

namespace View::Systems {

namespace {

// Accepts null because a camera component can be present while its value is unset.
void SwitchOff(engine::Camera* camera) {
    if (camera != nullptr) {
        camera->gameObject().SetActive(false);
    }
}

}  // namespace

ToggleMainCameraSystem::ToggleMainCameraSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::MainCamera())),
      _contexts(contexts) {}

bool ToggleMainCameraSystem::Filter(GameEntity* entity) {
    return entity->hasMainCamera();
}

void ToggleMainCameraSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = _contexts.game();
    for (GameEntity* entity : entities) {
        // Both go off without asking which one is the main camera. That is why switching on comes
        // afterwards: in the reverse order the new main camera would end up off.
        if (game.hasStrategyCamera()) {
            SwitchOff(game.strategyCamera()->Value);
        }
        if (game.hasBattleCamera()) {
            SwitchOff(game.battleCamera()->Value);
        }
        engine::Camera* main = entity->mainCamera()->Value;
        // A null main camera leaves the registered cameras off and the UI audio source as it was.
        if (main == nullptr) {
            continue;
        }
        main->gameObject().SetActive(true);
        engine::Transform& cameraTransform = main->transform();
        // GetChild(0) needs a child. A camera without one stays on, and the previous UI audio
        // source remains in use.
        if (cameraTransform.childCount() == 0) {
            continue;
        }
        if (auto* source =
                cameraTransform.GetChild(0).gameObject().GetComponent<engine::AudioSource>()) {
            Audio::SetUIAudioSource(_contexts, *source);
        }
    }
}

}  // namespace View::Systems
