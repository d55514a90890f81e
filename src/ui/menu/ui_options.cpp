/*
 * Runs the volume values in a loop through the player's storage. A slider message only stores its
 * value on the local player; the storage listener then calls Apply, which reads both values back
 * and sets the sliders and the mixer. The observer on the local player attaches that listener and
 * applies the stored values when it reports a player.
 */
#include "ui/menu/ui_options.hpp"

#include <algorithm>

#include "frame/group_observer_extensions.hpp"
#include "platform/engine/audio_mixer.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/ui/selectable.hpp"

namespace UI {

UIOptions::UIOptions() {
    AddMessageHandler("OnSoundsChange", [this](const std::any& value) {
        if (value.has_value()) {
            OnSoundsChange(std::any_cast<float>(value));
        }
    });
    AddMessageHandler("OnMusicChange", [this](const std::any& value) {
        if (value.has_value()) {
            OnMusicChange(std::any_cast<float>(value));
        }
    });
}

void UIOptions::Construct(Contexts& contexts) {
    _contexts = &contexts;
    _observer = Common::GroupObserverExtensions::CreateUpdateObserver(contexts.player(),
                                                                      PlayerMatcher::Local());
    _observer->Subscribe(
        [this](PlayerEntity* player) {
            if (!player->isEnabled()) {
                return;
            }
            // The observer may report the same player repeatedly. The insert succeeds only the
            // first time for a creation index, so the listener is added once while Apply runs on
            // each report.
            if (_registered.insert(player->creationIndex()).second) {
                player->AddKeyValueStorageListener(this);
            }
            Apply(*player);
        },
        lifetime());
}

void UIOptions::OnDestroy() {
    // The observer goes first, so no player can be registered while the listeners are being
    // removed.
    _observer.reset();
    for (PlayerEntity* player : _contexts->player().GetEntities()) {
        if (_registered.contains(player->creationIndex())) {
            player->RemoveKeyValueStorageListener(this);
        }
    }
}

float UIOptions::Level(const engine::AnimationCurve& curve, float value, float max) {
    // With a linear curve and a max of 0, slider values 0, 0.5 and 1 give -80, -40 and 0. The
    // clamp keeps a curve that overshoots from pushing the level past either end.
    return (max - VolumeMin) * std::clamp(curve.Evaluate(value), 0.0F, 1.0F) + VolumeMin;
}

void UIOptions::Apply(const PlayerEntity& player) {
    const float audio = player.GetStorageValue(AudioValueParam, _defaultAudioValue);
    const float music = player.GetStorageValue(MusicValueParam, _defaultMusicValue);
    if (ui::Slider* slider = _audioSlider.get()) {
        // Set without notifying, because a change message from here would store the value and lead
        // back into Apply.
        slider->SetValueWithoutNotify(audio);
    }
    if (ui::Slider* slider = _musicSlider.get()) {
        slider->SetValueWithoutNotify(music);
    }
    if (_audioMixer != nullptr) {
        _audioMixer->SetFloat(_audioVolName, Level(_curve, audio, _audioMax));
        _audioMixer->SetFloat(_musicVolName, Level(_curve, music, _musicMax));
    }
}

void UIOptions::OnKeyValueStorage(PlayerEntity* entity,
                                  const std::map<std::string, StorageValue>&) {
    // A registered player may have stopped being the local one; its changes must not move the
    // sliders or the mixer.
    if (entity->isLocal()) {
        Apply(*entity);
    }
}

void UIOptions::Store(const char* key, float value) {
    // With no local player the change is dropped: nothing is stored, and the mixer keeps its
    // level.
    if (PlayerEntity* player = _contexts->player().localEntity()) {
        player->SetStorageValue(key, value);
    }
}

void UIOptions::OnSoundsChange(float value) {
    Store(AudioValueParam, value);
}

void UIOptions::OnMusicChange(float value) {
    Store(MusicValueParam, value);
}

void UIOptions::Fields(engine::FieldVisitor& visit) {
    visit("_defaultAudioValue", _defaultAudioValue);
    visit("_defaultMusicValue", _defaultMusicValue);
    visit("_audioMax", _audioMax);
    visit("_musicMax", _musicMax);
    visit("_musicVolName", _musicVolName);
    visit("_audioVolName", _audioVolName);
    visit("_audioSlider", _audioSlider);
    visit("_musicSlider", _musicSlider);
    visit("_audioMixer", _audioMixer);
    visit("_curve", _curve);
}

}  // namespace UI
