#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ui_driver.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace tavern::app {

// Whether each of a fixed list of paths is shown, answered as the kept look-up of the path
// answers (ObjectAtPath::Shown), for a caller that asks the whole list after most changes to
// the scenes. Almost none of them shows at a time, and their look-ups were made again at every
// change: instead one walk over the shown objects along the paths finds which paths have a
// shown object at all, and only those are asked of their look-ups.
class ShownPaths {
public:
    // `paths`: from a root object ("Canvas/Strategy/Notice").
    explicit ShownPaths(const std::vector<std::string_view>& paths);

    // Looks the scenes over; shown() answers from this look until the next.
    void Look(engine::Engine& engine);
    bool shown(std::size_t index) const { return shown_[index]; }
    std::size_t size() const { return nodeOf_.size(); }

private:
    // One name on the way to the paths, below the node `parent` (node 0 stands above the
    // roots), with the kept look-up of its path.
    struct Node {
        std::string name;
        std::vector<std::size_t> children;
        std::shared_ptr<const ui::ObjectAtPath> found;
        // Some object at its path is shown.
        bool shown = false;
    };

    std::size_t NodeBelow(std::size_t parent, std::string_view name);
    // Marks the nodes below `node` that the object `object` (at its path) has shown below it.
    void MarkShown(const engine::GameObject& object, std::size_t node);
    // The same for a shown object at a path of the node `node`.
    void Shown(const engine::GameObject& object, std::size_t node);

    std::vector<Node> nodes_;
    std::vector<std::size_t> nodeOf_;
    std::vector<bool> shown_;
};

}  // namespace tavern::app
