#pragma once

#include <functional>
#include <string>

#include "front_end/canvas_snapshot.hpp"
#include "front_end/front_end_outcome.hpp"
#include "front_end/screen_input.hpp"

namespace engine {
class GameObject;
}

namespace ui {
struct TapResult;
}

namespace tavern::app {

class GameHost;

// Game time every action is given to take effect, long enough for the shipped panels' open
// and close clips.
inline constexpr double kSettleSeconds = 0.5;

// The one way the text front end, the autoplay and the tests act on the running game: they
// read the canvas as a snapshot and press, slide and tap as a finger would, through the UI's
// pointer routing and, for the world, through the main camera; game time moves only by the
// frames it is asked to run.
class FrontEnd {
public:
    // `afterFrame` runs after each frame it plays; false stops a wait early.
    FrontEnd(GameHost& host, std::function<std::string()> status, std::function<bool()> afterFrame);

    // Reads the screen; the numbers of later clicks and slides are this snapshot's.
    const CanvasSnapshot& Look();
    const CanvasSnapshot& last() const { return last_; }

    // By the numbers and names of the last snapshot, then the settle time is played.
    ActionOutcome Click(long number);
    ActionOutcome Slide(long number, double value);
    ActionOutcome Tap(const std::string& name);
    // Plays `seconds` of game time at the fixed step; false when stopped early.
    bool Wait(double seconds);

    // The click and tap by scene paths and objects, delivered at the next frame.
    const ScreenInput& input() const { return input_; }

private:
    ActionOutcome Settled(ActionOutcome outcome);
    std::string Range() const;
    static std::string Gone(long number);
    std::string Covered(long number, const ui::TapResult& tap) const;

    GameHost& host_;
    ScreenInput input_;
    std::function<std::string()> status_;
    std::function<bool()> afterFrame_;
    CanvasSnapshot last_;
};

}  // namespace tavern::app
