#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "front_end/canvas_snapshot.hpp"

namespace engine {
class Collider;
class Engine;
class GameObject;
}  // namespace engine

namespace tavern::app {

// What a tap at a screen point reaches in the world, as the routing gives it: the touch surface
// over the world casts into it through the camera input's rule ("Interact" objects first, then
// the nearest), a world hit with nothing over it is taken directly.
struct WorldReach {
    // The object whose tap handler takes the tap, nullptr when none.
    engine::GameObject* handler = nullptr;
    // What took the tap instead (a panel's path), "" when nothing did.
    std::string covered;
};

WorldReach WorldTapAt(engine::Engine& engine, glm::vec2 point);

// The names of world objects: a placement's or a unit card's localised name, found up the
// object's parents, else the object's own name; the objects a tap can take are numbered in
// scene order where names repeat ("Table", "Table #2"). A built site reads as the placement on
// it.
class WorldNames {
public:
    WorldNames(engine::Engine& engine, Contexts& contexts, const l10n::LocalisationTable& texts);
    std::string Of(const engine::GameObject& object) const;
    // The world objects a tap can take, in scene order, with one of their volumes each.
    const std::vector<std::pair<engine::GameObject*, engine::Collider*>>& handlers() const {
        return handlers_;
    }

private:
    std::string Linked(const engine::GameObject& object) const;
    // What names an object: its nearest linked ancestor, else its tap handler, else itself.
    const engine::GameObject* KeyOf(const engine::GameObject& object) const;

    std::unordered_map<const engine::GameObject*, std::string> linked_;
    std::unordered_map<const engine::GameObject*, std::string> unique_;
    // A built site's object and the placement standing on it: what floats over the site (its
    // price, its marker) reads by the placement's name.
    std::unordered_map<const engine::GameObject*, const engine::GameObject*> sites_;
    std::vector<std::pair<engine::GameObject*, engine::Collider*>> handlers_;
};

// Where a tap on the object (the first of its volumes a tap reaches) is given, nothing when
// the camera does not see it or something covers it.
std::optional<glm::vec2> WorldTapPoint(engine::Engine& engine, const engine::GameObject& object);

// The world objects with a tap handler that the main camera sees and a tap can reach, in scene
// order, each with the point it is tapped at; named by the definition linked to them (a
// placement's, a unit card's) else by their object names, repeats as "#2", "#3".
std::vector<WorldView> TappableWorld(engine::Engine& engine, Contexts& contexts,
                                     const l10n::LocalisationTable& texts);

}  // namespace tavern::app
