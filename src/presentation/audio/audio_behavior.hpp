#pragma once

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"

class Contexts;
class ScriptableAudio;

namespace Audio {

// Plays sounds on the UI audio source for editor-wired events. Without injection (a pooled
// effect's reserve copy) it uses the shared contexts root.
class AudioBehavior : public engine::Component {
public:
    // An editor-wired event reaches PlayAudioAsUI by the notice of that name, with the sound
    // as its object argument.
    AudioBehavior();

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

    // Nothing when the Game context has no UI audio source.
    void PlayAudioAsUI(const ScriptableAudio* sound);

private:
    Contexts* _contexts = nullptr;
};

}  // namespace Audio
