#pragma once

#include "platform/engine/component.hpp"

namespace engine {

/// A timeline player: a play head over `duration` seconds that advances with scaled time while
/// playing and stops at the end. What the timeline animates is content; the player only keeps
/// time.
class PlayableDirector : public Component {
public:
    float duration = 1;

    double time() const { return time_; }
    void SetTime(double time);
    bool isPlaying() const { return playing_; }
    void Play();
    /// Stops where the play head is.
    void Stop() { playing_ = false; }

    void Fields(FieldVisitor& visit) override;

protected:
    void Update() override;

private:
    double time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
