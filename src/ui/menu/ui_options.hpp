#pragma once

#include <memory>
#include <set>
#include <string>

#include "frame/group_update_observer.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/animation_curve.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace engine {
class AudioMixer;
}

namespace ui {
class Slider;
}

namespace UI {

// The sound and music volume sliders. Their values live in the local player's storage (so
// they are saved with the game) and set the mixer's exposed volumes through a response curve.
class UIOptions : public engine::Component, public IKeyValueStorageListener {
public:
    static constexpr float VolumeMin = -80.0F;
    static constexpr const char* AudioValueParam = "audio.value";
    static constexpr const char* MusicValueParam = "music.value";

    UIOptions();

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    void OnSoundsChange(float value);
    void OnMusicChange(float value);
    void OnKeyValueStorage(PlayerEntity* entity,
                           const std::map<std::string, StorageValue>& map) override;

    // The mixer level for slider value `value`: VolumeMin at the curve's 0, `max` at its 1.
    static float Level(const engine::AnimationCurve& curve, float value, float max);

    void Fields(engine::FieldVisitor& visit) override;

    float _defaultAudioValue = 1;
    float _defaultMusicValue = 1;
    float _audioMax = 0;
    float _musicMax = 0;
    std::string _musicVolName = "MusicVol";
    std::string _audioVolName = "AudioVol";
    engine::WeakRef<ui::Slider> _audioSlider;
    engine::WeakRef<ui::Slider> _musicSlider;
    engine::AudioMixer* _audioMixer = nullptr;
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    void OnDestroy() override;

private:
    void Apply(const PlayerEntity& player);
    void Store(const char* key, float value);

    Contexts* _contexts = nullptr;
    std::unique_ptr<Common::GroupUpdateObserver<PlayerEntity>> _observer;
    std::set<int> _registered;
};

}  // namespace UI
