/*
 * A pool notice, the component's start and a click each end in the inherited PlayAudioAsUI, with
 * the component's own _startAudio.
 */
#include "presentation/audio/play_audio_components.hpp"

#include "platform/engine/field_visitor.hpp"
#include "presentation/audio/scriptable_audio.hpp"

namespace Audio {

PlayAudioAtPoolActivate::PlayAudioAtPoolActivate() {
    // The handler reads _startAudio when the notice arrives, so a sound set after construction is
    // the one played.
    AddMessageHandler("OnPoolActivate", [this] { PlayAudioAsUI(_startAudio); });
}

void PlayAudioAtPoolActivate::Fields(engine::FieldVisitor& visit) {
    visit("_startAudio", _startAudio);
}

void PlayAudioAtStart::Fields(engine::FieldVisitor& visit) {
    visit("_startAudio", _startAudio);
}

void PlayAudioAtStart::Start() {
    PlayAudioAsUI(_startAudio);
}

PlayUIAudioClick::PlayUIAudioClick() {
    AddMessageHandler("OnPointerClick", [this] { PlayAudioAsUI(_startAudio); });
}

void PlayUIAudioClick::Fields(engine::FieldVisitor& visit) {
    visit("_startAudio", _startAudio);
}

}  // namespace Audio
