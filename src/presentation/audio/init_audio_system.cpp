/*
 * Finds an AudioSource under the main camera and hands it to SetUIAudioSource.
 */
#include "presentation/audio/init_audio_system.hpp"

#include "platform/engine/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/audio/ui_audio_source.hpp"

namespace Audio::Systems {

InitAudioSystem::InitAudioSystem(Contexts& contexts, engine::Engine& engine)
    : _contexts(contexts), _engine(engine) {}

void InitAudioSystem::Initialize() {
    engine::Camera* main = engine::Camera::main(_engine);
    // Child 0 is read below, so a missing or childless camera ends here and leaves the UI audio
    // source as it was.
    if (main == nullptr || main->transform().childCount() == 0) {
        return;
    }
    if (auto* source =
            main->transform().GetChild(0).gameObject().GetComponent<engine::AudioSource>()) {
        SetUIAudioSource(_contexts, *source);
    }
}

}  // namespace Audio::Systems
