#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/ui/ui_driver.hpp"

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
        : engine_(engine), root_(std::move(root)) {
        if (engine_ != nullptr) {
            driver_.emplace(*engine_);
        }
    }

    // Its kept entries point into its own look-ups.
    ScreenTaps(const ScreenTaps&) = delete;
    ScreenTaps& operator=(const ScreenTaps&) = delete;

    bool available() const { return engine_ != nullptr && Find("") != nullptr; }
    engine::GameObject* Find(std::string_view path) const;
    bool Shown(std::string_view path) const;
    // A tap at the centre of the object at the path; false when it could not be given.
    bool Tap(std::string_view path) const;
    // A tap at the centre of the object (for elements of a list, which share their paths).
    bool Tap(const engine::GameObject& object) const;

private:
    // The full path of an object below the root ("" the root itself, ".." its parent).
    std::string PathOf(std::string_view path) const;
    // The kept look-up of a plain path below the root ("" the root), shared by the paths below
    // it, so that each object on the way is looked for once between them.
    std::shared_ptr<const ui::ObjectAtPath> Above(std::string_view path) const;

    engine::Engine* engine_;
    std::string root_;
    mutable std::optional<ui::UiDriver> driver_;
    // The objects of the paths asked for so far, by their paths below the root.
    mutable ui::ObjectsAtPaths found_;
    // The same entries by where the characters of the path asked lay, a few of them: the
    // autoplay asks the same literals every step, and hashing their names each time cost more
    // than the look-up. An entry answers only a path of the same characters.
    // A prime: literals lie close together, at no particular alignment.
    static constexpr std::size_t kByAddress = 31;
    mutable std::array<const ui::ObjectsAtPaths::value_type*, kByAddress> byAddress_{};
    mutable std::shared_ptr<const ui::ObjectAtPath> rootFound_;
    mutable std::unordered_map<std::string, std::shared_ptr<const ui::ObjectAtPath>, ui::PathHash,
                               std::equal_to<>>
        above_;
};

}  // namespace tavern::app
