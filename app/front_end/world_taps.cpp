/*
 * Works out which world object a tap at a screen point reaches, and gives such objects names that
 * can be told apart. TappableWorld ties the parts together: WorldNames collects the names and one
 * collider for each tappable object, WorldTapPoint projects that collider onto the screen, and
 * WorldTapAt asks the event routing whether a tap there arrives. The names are a snapshot taken
 * from the entities and the scene and keyed by raw object pointers, so a WorldNames must not be
 * used after those objects are gone.
 */
#include "front_end/world_taps.hpp"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "front_end/shown_text.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/event_handlers.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/execute_events.hpp"
#include "platform/ui/physics_raycaster.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"
#include "presentation/placement_point_view.hpp"
#include "presentation/unit_view.hpp"
#include "ui/input/ui_input_handler.hpp"

namespace tavern::app {

namespace {

// The object that would take a click on the given one, nullptr when there is none. It can be
// another object than the one given, so callers compare and store the handler and not the
// collider's object.
engine::GameObject* HandlerOf(engine::GameObject* object) {
    return ui::ExecuteEvents::GetEventHandler<ui::IPointerClickHandler>(object);
}

// Interface objects carry a RectTransform, so an object without one counts as part of the world.
bool IsWorld(const engine::GameObject& object) {
    return object.GetComponent<ui::RectTransform>() == nullptr;
}

}  // namespace

// The order of the passes matters: linked_ has to be complete before the colliders are walked,
// because both KeyOf and Linked read it there.
WorldNames::WorldNames(engine::Engine& engine, Contexts& contexts,
                       const l10n::LocalisationTable& texts) {
    std::unordered_map<const engine::GameObject*, std::string>& names = linked_;
    for (PlacementEntity* placement : contexts.placement().GetEntities()) {
        if (placement->hasGameObject() && placement->gameObject()->Target != nullptr &&
            placement->hasAsset() && placement->asset()->Value != nullptr) {
            const std::string name = placement->asset()->Value->ViewName(texts).value_or("");
            if (!name.empty()) {
                names[placement->gameObject()->Target] = name;
            }
        }
    }
    std::unordered_map<const UnitEntity*, std::string> cards;
    for (InventoryEntity* card : contexts.inventory().GetEntities()) {
        if (card->hasTargetUnit() && card->targetUnit()->Value != nullptr && card->hasAsset() &&
            card->asset()->Value != nullptr) {
            // emplace keeps the first card found for a unit; a later card with the same target
            // changes nothing.
            cards.emplace(card->targetUnit()->Value, card->asset()->Value->ViewName(texts));
        }
    }
    for (UnitEntity* unit : contexts.unit().GetEntities()) {
        const auto card = cards.find(unit);
        if (card == cards.end() || card->second.empty()) {
            continue;
        }
        // The unit's own object and its battle view are linked separately, so a tap on either
        // finds the card's name.
        if (unit->hasGameObject() && unit->gameObject()->Target != nullptr) {
            names[unit->gameObject()->Target] = card->second;
        }
        // In a battle the card's unit fights as a view of its own.
        if (unit->hasBattleView() && unit->battleView()->Target != nullptr) {
            names[&unit->battleView()->Target->gameObject()] = card->second;
        }
    }
    for (GameEntity* site : contexts.game().GetEntities()) {
        if (site->hasPlacementPointView() && site->placementPointView()->Value != nullptr &&
            site->hasPlacement() && site->placement()->Target != nullptr) {
            const PlacementEntity& placement = *site->placement()->Target;
            // Only an enabled placement with an object of its own lends its name to the site;
            // otherwise the site keeps the name it would have without one.
            if (placement.isEnabled() && placement.hasGameObject() &&
                placement.gameObject()->Target != nullptr) {
                sites_[&site->placementPointView()->Value->gameObject()] =
                    placement.gameObject()->Target;
            }
        }
    }
    // Counts how often each shown name has come up. Three objects called "Table" become "Table",
    // "Table #2" and "Table #3", in the order the colliders are found.
    std::map<std::string, int> seen;
    for (engine::Collider* collider : engine.FindObjectsOfType<engine::Collider>()) {
        engine::GameObject* handler = HandlerOf(&collider->gameObject());
        // Several colliders can lead to the same key, such as the parts of one placement. The
        // first one stands for it, and the rest are skipped so that they don't use up a number.
        if (handler == nullptr || !IsWorld(*handler) || unique_.count(KeyOf(*handler)) != 0) {
            continue;
        }
        std::string name = Linked(*handler);
        const int repeat = ++seen[name];
        if (repeat > 1) {
            name += " #" + std::to_string(repeat);
        }
        unique_.emplace(KeyOf(*handler), std::move(name));
        handlers_.emplace_back(handler, collider);
    }
}

// The nearest linked ancestor comes first, so that everything below one placement or unit shares a
// single key and with it a single number.
const engine::GameObject* WorldNames::KeyOf(const engine::GameObject& object) const {
    for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (linked_.count(&at->gameObject()) != 0) {
            return &at->gameObject();
        }
    }
    // The cast is only there because the handler lookup takes a pointer to non-const; nothing is
    // changed through it.
    const engine::GameObject* handler = HandlerOf(const_cast<engine::GameObject*>(&object));
    return handler != nullptr ? handler : &object;
}

std::string WorldNames::Of(const engine::GameObject& object) const {
    // The numbered name wins over the site lookup, so an object listed in handlers() reads here
    // exactly as it was numbered.
    if (const auto unique = unique_.find(KeyOf(object)); unique != unique_.end()) {
        return unique->second;
    }
    for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (const auto site = sites_.find(&at->gameObject()); site != sites_.end()) {
            // The placement's object goes through Of again, so that what belongs to the site gets
            // the placement's numbered name, for example "Table #2", and not the bare "Table".
            return Of(*site->second);
        }
    }
    return Linked(object);
}

std::string WorldNames::Linked(const engine::GameObject& object) const {
    // As the screen shows it: a name is typed from what the world line prints.
    for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        const auto name = linked_.find(&at->gameObject());
        if (name != linked_.end()) {
            return ShownName(name->second);
        }
    }
    return ShownName(object.name());
}

// Asks the event system for the topmost hit and follows it. The result is empty when there is no
// event system or no hit. A world hit gives its handler, a touch surface passes the tap on into
// the world, and any other interface object is reported as covering the point.
WorldReach WorldTapAt(engine::Engine& engine, glm::vec2 point) {
    WorldReach reach;
    ui::EventSystem* system = ui::EventSystem::current(engine);
    if (system == nullptr) {
        return reach;
    }
    const ui::RaycastResult top = system->Top(point);
    if (!top.isValid()) {
        return reach;
    }
    if (IsWorld(*top.gameObject)) {
        reach.handler = HandlerOf(top.gameObject);
        return reach;
    }
    const auto* surface = top.gameObject->GetComponent<UI::UIInputHandler>();
    // An interface object counts as a touch surface only when it has the input handler and that
    // handler has a raycaster; if either is absent, it simply covers the world.
    ui::PhysicsRaycaster* raycaster = surface == nullptr ? nullptr : surface->_raycaster.get();
    if (raycaster == nullptr) {
        reach.covered = ui::UiDriver::PathOf(*top.gameObject);
        return reach;
    }
    ui::PointerEventData probe;
    probe.position = point;
    std::vector<ui::RaycastResult> world;
    raycaster->Raycast(probe, world);
    UI::UIInputHandler::OrderTapHits(world);
    // Only the first hit after ordering is asked for a handler. If it has none, the tap reaches
    // nothing, even when an object behind it could take one.
    if (!world.empty()) {
        reach.handler = HandlerOf(world.front().gameObject);
    }
    return reach;
}

std::optional<glm::vec2> WorldTapPoint(engine::Engine& engine, const engine::Collider& collider,
                                       const engine::GameObject& handler) {
    const engine::Camera* camera = engine::Camera::main(engine);
    if (camera == nullptr) {
        return std::nullopt;
    }
    const float width = static_cast<float>(engine.screen().width);
    const float height = static_cast<float>(engine.screen().height);
    // The middle of the volume first, then nearer its edges where something covers it.
    const engine::Bounds bounds = collider.bounds();
    // Each of the other four points lies 60% of the way out in x and z, at the center's height.
    // With center (0, 1, 0) and extents (2, 1, 1), the second candidate is (1.2, 1, 0.6).
    const glm::vec3 half = bounds.extents() * 0.6f;
    const glm::vec3 candidates[] = {bounds.center, bounds.center + glm::vec3(half.x, 0, half.z),
                                    bounds.center + glm::vec3(-half.x, 0, half.z),
                                    bounds.center + glm::vec3(half.x, 0, -half.z),
                                    bounds.center + glm::vec3(-half.x, 0, -half.z)};
    for (const glm::vec3& candidate : candidates) {
        const glm::vec3 screen = camera->WorldToScreenPoint(candidate);
        // A depth of zero or less is not in front of the camera. The right and top limits are
        // exclusive: on a screen 1920 wide, x = 1919.5 passes and x = 1920 does not.
        if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x >= width ||
            screen.y >= height) {
            continue;
        }
        const glm::vec2 point(screen.x, screen.y);
        // The point goes through the same routing as a real tap and has to end at this very
        // handler; a tap taken by a panel or by a neighbouring object does not count.
        if (WorldTapAt(engine, point).handler == &handler) {
            return point;
        }
    }
    return std::nullopt;
}

// Tries the colliders at and below the object in turn and stops at the first with a reachable
// point. The handler is looked up for each collider, since different parts can answer to different
// handlers.
std::optional<glm::vec2> WorldTapPoint(engine::Engine& engine, const engine::GameObject& object) {
    for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>()) {
        engine::GameObject* handler = HandlerOf(&collider->gameObject());
        if (handler != nullptr && IsWorld(*handler)) {
            if (auto point = WorldTapPoint(engine, *collider, *handler)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<WorldView> TappableWorld(engine::Engine& engine, Contexts& contexts,
                                     const l10n::LocalisationTable& texts) {
    std::vector<WorldView> world;
    const WorldNames names(engine, contexts, texts);
    // Numbers are given before reachability is tested, so they do not depend on the view: with the
    // first of three tables off the screen, the list has "Table #2" and "Table #3".
    for (const auto& [handler, collider] : names.handlers()) {
        if (const std::optional<glm::vec2> point = WorldTapPoint(engine, *collider, *handler)) {
            world.push_back({names.Of(*handler), handler, *point});
        }
    }
    return world;
}

}  // namespace tavern::app
