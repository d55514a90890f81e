#include "autoplay/shown_paths.hpp"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/transform.hpp"
#include "platform/ui/roots_named.hpp"

namespace tavern::app {

ShownPaths::ShownPaths(const std::vector<std::string_view>& paths) {
    nodes_.emplace_back();
    for (std::string_view path : paths) {
        // The names as the look-ups split them: empty ones left out.
        std::size_t node = 0;
        for (std::size_t from = 0; from <= path.size();) {
            const std::size_t end = std::min(path.find('/', from), path.size());
            if (end > from) {
                node = NodeBelow(node, path.substr(from, end - from));
            }
            from = end + 1;
        }
        nodeOf_.push_back(node);
    }
    shown_.resize(nodeOf_.size());
}

std::size_t ShownPaths::NodeBelow(std::size_t parent, std::string_view name) {
    for (const std::size_t child : nodes_[parent].children) {
        if (nodes_[child].name == name) {
            return child;
        }
    }
    // Each object on the way is looked for once between the paths below it.
    const auto& above = nodes_[parent].found;
    auto found = above == nullptr ? std::make_shared<const ui::ObjectAtPath>(std::string(name))
                                  : std::make_shared<const ui::ObjectAtPath>(above, name);
    nodes_.push_back({std::string(name), {}, std::move(found), false});
    const std::size_t node = nodes_.size() - 1;
    nodes_[parent].children.push_back(node);
    return node;
}

void ShownPaths::Shown(const engine::GameObject& object, std::size_t node) {
    nodes_[node].shown = true;
    if (!nodes_[node].children.empty()) {
        MarkShown(object, node);
    }
}

void ShownPaths::MarkShown(const engine::GameObject& object, std::size_t node) {
    for (const engine::Transform* child : object.transform().children()) {
        const engine::GameObject& below = child->gameObject();
        if (!below.activeInHierarchy()) {
            continue;
        }
        for (const std::size_t next : nodes_[node].children) {
            if (below.IsNamed(nodes_[next].name)) {
                Shown(below, next);
            }
        }
    }
}

void ShownPaths::Look(engine::Engine& engine) {
    for (Node& node : nodes_) {
        node.shown = false;
    }
    // An object is shown only below shown ones: the walk passes every shown object at the
    // paths' names, whichever of several of a name the look-ups find. A path with none there
    // is not shown whatever its look-up finds; the look-ups of the others tell.
    // Most roots are the world's, of other names: those of each name are kept between looks.
    for (const std::size_t top : nodes_[0].children) {
        for (const engine::GameObject* root : ui::RootsNamed::Of(engine, nodes_[top].name)) {
            if (root->activeInHierarchy()) {
                Shown(*root, top);
            }
        }
    }
    for (std::size_t i = 0; i < nodeOf_.size(); ++i) {
        const Node& node = nodes_[nodeOf_[i]];
        shown_[i] = node.shown && node.found->Shown(engine);
    }
}

}  // namespace tavern::app
