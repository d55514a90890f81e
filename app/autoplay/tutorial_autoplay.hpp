#pragma once

#include <cstdint>

#include "autoplay/offline_popup_paths.hpp"
#include "platform/ui/ui_driver.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Tutorial {
class UITutorial;
}

namespace graph {
class FSMOwner;
}

namespace tavern::app {

// Follows the tutorial overlay as a player does: while a dialog shows its tap label it taps the
// dialog; while a marker catches taps it taps the catcher (which passes the tap on to the
// marked element); a marker that only points is followed by tapping the scene object of the
// entity its element stands for (again every two seconds while it points), once the offline
// revenue a load shows over the world is collected. While the main tutorial runs, the rest of
// the play waits, so that what the tutorial waits for is what the player was shown.
class TutorialAutoplay {
public:
    explicit TutorialAutoplay(engine::Engine& engine) : engine_(engine), driver_(engine) {}

    // Called after each frame; true while the tutorial holds the player.
    bool Step();

private:
    Tutorial::UITutorial* Overlay();
    // Whether the main tutorial runs on the overlay found last (called only when there is one).
    bool MainTutorialRuns() const;
    // The scene object of the entity that the marked element stands for, or nullptr.
    engine::GameObject* MarkedEntityObject(const engine::GameObject& element) const;

    engine::Engine& engine_;
    // Its taps; kept, as making it was a part of every frame's cost.
    ui::UiDriver driver_;
    // A tap lands at the next frame's input step; the next one waits until the overlay had
    // time to answer it, so that no tap falls through on what lies below.
    double nextTap_ = 0;
    const engine::GameObject* pointedAt_ = nullptr;
    double nextPointedTap_ = 0;
    // The overlay and its graph owner as last found, and the structure version they were found
    // at.
    Tutorial::UITutorial* overlay_ = nullptr;
    const graph::FSMOwner* owner_ = nullptr;
    bool overlayKnown_ = false;
    std::uint64_t overlayStructure_ = 0;
    // The instance id of the overlay whose owner was found last, and its object's components
    // version then.
    std::int32_t ownerOf_ = 0;
    std::uint64_t ownerComponents_ = 0;
    ui::ObjectAtPath offlinePopup_{kOfflinePopup};
    ui::ObjectAtPath offlineCollect_{kOfflineCollect};
};

}  // namespace tavern::app
