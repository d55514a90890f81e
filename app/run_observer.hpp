#pragma once

namespace tavern::app {

class GameHost;

// What a caller may watch of a run (tests do): the running game once it is up, after each of
// its frames, and once more after the quit notice, while the game still stands.
class RunObserver {
public:
    virtual ~RunObserver() = default;

    virtual void Started(GameHost& /*host*/) {}
    virtual void AfterFrame(GameHost& /*host*/) {}
    virtual void Stopped(GameHost& /*host*/) {}
};

}  // namespace tavern::app
