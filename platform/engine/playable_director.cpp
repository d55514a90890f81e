/*
 * Moves a play head by the frame's delta time while playing, clamped to 0..duration (a negative
 * duration counts as 0), and stops it on reaching the end.
 */
#include "platform/engine/playable_director.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/time.hpp"

namespace engine {

void PlayableDirector::SetTime(double time) {
    time_ = std::clamp(time, 0.0, static_cast<double>(std::max(0.0f, duration)));
}

// Does not rewind: from the end, the next Update stops play again.
void PlayableDirector::Play() {
    playing_ = true;
}

void PlayableDirector::Update() {
    if (!playing_) {
        return;
    }
    SetTime(time_ + engine().time().deltaTime());
    if (time_ >= duration) {
        playing_ = false;
    }
}

void PlayableDirector::Fields(FieldVisitor& visit) {
    visit("duration", duration);
}

}  // namespace engine
