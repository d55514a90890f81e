#pragma once

#include <string>
#include <utility>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace tavern::app {

// The canvas as the autoplay sees it: objects by path below a root (the dungeon and objectives
// tabs' "Canvas/Strategy/DungeonUI" unless told otherwise), and taps through the UI driver,
// delivered at the next frame's input step.
class ScreenTaps {
public:
    explicit ScreenTaps(engine::Engine* engine, std::string root = "Canvas/Strategy/DungeonUI")
        : engine_(engine), root_(std::move(root)) {}

    bool available() const { return engine_ != nullptr && Find("") != nullptr; }
    engine::GameObject* Find(const std::string& path) const;
    bool Shown(const std::string& path) const;
    // A tap at the centre of the object at the path; false when it could not be given.
    bool Tap(const std::string& path) const;
    // A tap at the centre of the object (for elements of a list, which share their paths).
    bool Tap(const engine::GameObject& object) const;

private:
    // The full path of an object below the root ("" the root itself, ".." its parent).
    std::string PathOf(const std::string& path) const;

    engine::Engine* engine_;
    std::string root_;
};

}  // namespace tavern::app
