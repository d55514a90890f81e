#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Camera;
class Engine;
class GameObject;
}  // namespace engine

namespace ui {

class EventSystem;

/// The object at one path of names from a root object, as UiDriver::Find gives it, kept between
/// look-ups: it is looked for again only once the scenes' structure has changed (an object made,
/// freed, renamed, moved to another parent or among its siblings, a component added or removed),
/// when the object kept has been destroyed since, or when asked of another engine. A caller that
/// asks for the same objects every frame holds one of these per path.
class ObjectAtPath {
public:
    explicit ObjectAtPath(std::string path);
    /// The object at `rest` below the object at `prefix`'s path: the paths kept below one prefix
    /// look for the prefix once between them.
    ObjectAtPath(std::shared_ptr<const ObjectAtPath> prefix, std::string_view rest);

    const std::string& path() const { return path_; }
    /// The object, inactive ones included; nullptr when none.
    engine::GameObject* Find(engine::Engine& engine) const;
    /// Whether the object is there and active in the hierarchy.
    bool Shown(engine::Engine& engine) const;

private:
    // A name of the path, where it lies in it: kept as places, not views, so that moving the
    // look-up (a short path's characters move with it) leaves them right.
    struct Name {
        std::uint32_t at;
        std::uint32_t size;
    };

    // The path's names, empty ones left out, split once: a look-up is made again whenever the
    // scenes' structure changes, which is most frames, and the names stay the same.
    void SplitNames();
    std::string_view NameAt(std::size_t index) const {
        return std::string_view(path_).substr(names_[index].at, names_[index].size);
    }
    engine::GameObject* Below(engine::GameObject& from, std::size_t index) const;
    engine::GameObject* Search(engine::Engine& engine) const;

    std::string path_;
    std::vector<Name> names_;
    std::shared_ptr<const ObjectAtPath> prefix_;
    // The first of the names below the prefix.
    std::size_t restFrom_ = 0;
    mutable const engine::Engine* engine_ = nullptr;
    mutable std::uint64_t version_ = 0;
    mutable engine::GameObject* found_ = nullptr;
};

/// Kept look-ups by path, asked by any string type without making a std::string of it.
struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const {
        return std::hash<std::string_view>{}(path);
    }
};
using ObjectsAtPaths = std::unordered_map<std::string, ObjectAtPath, PathHash, std::equal_to<>>;

/// One shown object of the canvases, in drawing order.
struct VisibleNode {
    std::string path;
    int depth = 0;
    /// What it shows: a Text's text, an Image's sprite identifier and fill.
    std::optional<std::string> text;
    std::optional<std::string> sprite;
    std::optional<float> fill;
    /// Its graphic's alpha times the canvas groups' above it (1 without a graphic).
    float alpha = 1;
    std::optional<float> sliderValue;
    /// A button or slider, and whether it reacts now.
    bool control = false;
    bool interactable = false;
};

/// A control shown on the canvases.
struct VisibleButton {
    std::string path;
    /// The first text below it, "" when none.
    std::string label;
    bool interactable = false;
    bool slider = false;
};

/// What a click or slide asked through the driver met.
struct TapResult {
    /// The events were queued: the element's centre was on screen and nothing covered it.
    bool delivered = false;
    /// The element's control reacts (false: it still gets its pointer events).
    bool interactable = false;
    /// What the routing gave the tap to (path), "" when nothing.
    std::string took;
    /// Why it failed or what to know ("" on plain success).
    std::string message;

    bool ok() const { return delivered && interactable; }
};

/// Reads and drives the canvases of the running scenes: the one API for tests and the text
/// front end. Input goes through the current EventSystem's queue and the real routing; it is
/// delivered at the next frame's input step (a drag, pinch or slide spreads over frames).
/// Results of Click and Slide are decided by the canvas as it is when asked.
class UiDriver {
public:
    explicit UiDriver(engine::Engine& engine) : engine_(engine) {}

    /// The object at a path of names from a root object ("Canvas/Strategy/Notice/Title"),
    /// inactive ones included; nullptr when none. The first in scene and child order where
    /// several match. A driver keeps what it found for each path it was asked (see
    /// ObjectAtPath), so one kept for a while answers repeated look-ups cheaply.
    engine::GameObject* Find(std::string_view path) const;
    /// The same, looked for afresh.
    static engine::GameObject* Search(engine::Engine& engine, std::string_view path);
    /// The path of an object from its root.
    static std::string PathOf(const engine::GameObject& object);

    std::vector<VisibleNode> VisibleTree() const;
    /// The visible tree as indented text, one object a line.
    std::string Describe() const;
    std::vector<VisibleButton> VisibleButtons() const;

    /// A tap at the centre of the element at `path` through the real routing. Fails, naming
    /// what took the tap, when something covers it; says so when its control is not
    /// interactable (its pointer events are delivered all the same).
    TapResult Click(const std::string& path);
    /// The same for an element found otherwise (elements of a list share their paths).
    TapResult Click(const engine::GameObject& element);
    /// Presses and releases the slider at `path` where its value would be `value`.
    TapResult Slide(const std::string& path, float value);
    TapResult Slide(const engine::GameObject& element, float value);

    void Press(glm::vec2 point, int pointerId = 0);
    void Move(glm::vec2 point, int pointerId = 0);
    void Release(glm::vec2 point, int pointerId = 0);
    /// Press and release at a screen point.
    void Tap(glm::vec2 point, int pointerId = 0);
    /// A tap where the camera (the main one by default) sees the object's position; false when
    /// it is behind the camera or there is no camera.
    bool Tap(const engine::GameObject& worldObject, const engine::Camera* camera = nullptr);
    /// Press at `from`, move to `to` in `steps` frames, release there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 5, int pointerId = 0);
    void Scroll(glm::vec2 point, glm::vec2 delta);
    /// Two pointers about `center`, `fromDistance` apart, moving to `toDistance` apart in
    /// `steps` frames, then released.
    void Pinch(glm::vec2 center, float fromDistance, float toDistance, int steps = 5);
    /// Holds the rest of the queued input back one frame.
    void WaitFrame();

private:
    EventSystem& System() const;
    TapResult TapAt(const engine::GameObject& element, glm::vec2 point);

    engine::Engine& engine_;
    mutable ObjectsAtPaths found_;
};

}  // namespace ui
