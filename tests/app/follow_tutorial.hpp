#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "autoplay/tutorial_autoplay.hpp"
#include "game_host.hpp"
#include "platform/engine/engine.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "run_command.hpp"
#include "run_observer.hpp"
#include "start_report.hpp"
#include "tutorial/ui_tutorial.hpp"

namespace tavern::app {

// Plays a new game's main tutorial to its end as the autoplay does, following only the
// overlay, one `frame` step after another through `step` (the caller's frame loop); a
// tutorial not over within ten game minutes fails the test. Tests of other screens start
// here: every new game begins with the tutorial, which pauses the game and catches taps.
inline void FollowTutorialToItsEnd(GameHost& host, const std::function<void()>& step) {
    const std::vector<Tutorial::UITutorial*> overlays =
        host.engine().FindObjectsOfType<Tutorial::UITutorial>(true);
    ASSERT_FALSE(overlays.empty()) << "the scene has no tutorial overlay";
    const auto* owner = overlays.front()->GetComponent<graph::FSMOwner>();
    ASSERT_NE(owner, nullptr);
    TutorialAutoplay autoplay(host.engine());
    constexpr int kFrames = 10 * 60 * 30;
    for (int i = 0; i < kFrames && owner->currentStateName() != "End"; ++i) {
        step();
        autoplay.Step();
    }
    ASSERT_EQ(owner->currentStateName(), "End") << "the tutorial did not end";
}

// A run's player who does only what the tutorial's overlay shows (and nothing once it is over).
class TutorialFollower : public RunObserver {
public:
    void Started(GameHost& host) override {
        autoplay_ = std::make_unique<TutorialAutoplay>(host.engine());
    }
    void AfterFrame(GameHost& /*host*/) override { autoplay_->Step(); }

private:
    std::unique_ptr<TutorialAutoplay> autoplay_;
};

// Leaves in `data` the save of a game past the main tutorial (a new game's first half minute,
// the tutorial followed), unless the folder holds a save already: for runs of the program that
// are about other screens.
inline void SaveAfterTheTutorial(const std::filesystem::path& data,
                                 const std::filesystem::path& assets) {
    if (std::filesystem::exists(data / kSaveFile)) {
        return;
    }
    RunOptions options;
    options.minutes = 0.5;
    options.assets = assets;
    options.data = data;
    TutorialFollower follower;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunGame(options, out, err, &follower), 0) << err.str();
}

}  // namespace tavern::app
