/*
 * Sets up a building site as a Game entity and ties it to the placement built there. Construct
 * subscribes to placements, creates the site entity, links it to the scene object and runs the
 * listeners' set-up. A matching placement then passes through OnPlacementEntered, which records it
 * on the site and registers this view as its game object listener. OnGameObject does the visible
 * part, and _ownerEntity remembers the placement so that OnDestroy can take the listener off
 * again.
 */
#include "presentation/placement_point_view.hpp"

#include <stdexcept>
#include <string>

#include "frame/entity_link.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/game/game_entity_indices.hpp"
#include "gen/placement.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/ui/ui_driver.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/systems/i_entity_game_object_listener.hpp"
#include "ui/selection/selection_handler.hpp"

namespace View::Behaviors {

void PlacementPointView::Construct(Contexts& contexts) {
    auto& placements = contexts.placement().GetGroup(
        PlacementMatcher::AllOf({PlacementMatcher::GameObject(), PlacementMatcher::OwnerPoint()}));
    _placements.Unsubscribe();
    _placements = placements.OnEntityAdded.Subscribe(
        [this](ecs::Group<PlacementEntity>&, PlacementEntity* placement, int, ecs::IComponent*) {
            OnPlacementEntered(placement);
        });

    // A site is found by its point's name: two views of one point would leave one of them
    // without its site.
    const std::string id = _pointConfig != nullptr ? _pointConfig->name() : std::string();
    // Checked before CreateEntity, so a rejected duplicate leaves no half-made site entity behind.
    if (const GameEntity* other = GetEntityWithId(contexts.game(), id); other != nullptr) {
        const engine::GameObject* view =
            other->hasGameObject() ? other->gameObject()->Target : nullptr;
        throw std::invalid_argument(
            "placement point view " + ui::UiDriver::PathOf(gameObject()) + ": the point \"" + id +
            "\" already has " +
            (view != nullptr ? "the view " + ui::UiDriver::PathOf(*view) : std::string("a site")));
    }
    GameEntity& site = *contexts.game().CreateEntity();
    site.AddPlacementPoint(_pointConfig);
    site.AddPlacementPointView(this);
    site.AddGameObject(&gameObject());
    site.AddId(_pointConfig != nullptr ? _pointConfig->name() : std::string());
    site.isInit(true);
    // Set before the listeners and _onReset run, so code they call can already read pointEntity().
    // Until this line OnPlacementEntered returns at its null check, although the subscription is
    // already live.
    _pointEntity = &site;

    Core::Link(gameObject(), site);
    for (auto* listener :
         gameObject().GetComponents<Core::Behaviors::IEntityGameObjectListener>()) {
        listener->Setup(site);
    }
    _onReset.Invoke();
}

engine::Transform& PlacementPointView::UiSnapPoint() const {
    return _uiSnapPoint != nullptr ? *_uiSnapPoint : transform();
}

void PlacementPointView::OnPlacementEntered(PlacementEntity* placement) {
    // The group is not limited to this site, so the placement's owner point is compared by address
    // and a placement of another point is dropped.
    if (_pointEntity == nullptr || !_pointEntity->isEnabled() ||
        placement->ownerPoint()->Value != _pointConfig) {
        return;
    }
    _pointEntity->ReplacePlacement(placement);
    _ownerEntity = placement;
    placement->AddPlacementGameObjectListener(this);
    _onPlacement.Invoke();
}

void PlacementPointView::OnGameObject(PlacementEntity* /*entity*/, engine::GameObject* target) {
    // The move and the selection hand-over need a target; with null the looks are still swapped.
    if (target != nullptr) {
        target->transform().SetPosition(transform().position());
        target->transform().SetRotation(transform().rotation());
    }
    if (_defaultView != nullptr) {
        _defaultView->SetActive(false);
    }
    if (_additionalView != nullptr) {
        _additionalView->SetActive(true);
    }
    // The built site glows with the placement it carries.
    if (_placementView != nullptr && target != nullptr) {
        if (auto* handler = target->GetComponent<UI::SelectionHandler>()) {
            handler->AddRenderers(_placementView->GetComponentsInChildren<engine::Renderer>(true));
        }
    }
}

void PlacementPointView::Fields(engine::FieldVisitor& visit) {
    visit("_pointConfig", _pointConfig);
    visit("_defaultView", _defaultView);
    visit("_additionalView", _additionalView);
    visit("_placementView", _placementView);
    visit("_onReset", _onReset);
    visit("_onPlacement", _onPlacement);
    visit("_uiSnapPoint", _uiSnapPoint);
}

void PlacementPointView::OnDestroy() {
    _placements.Unsubscribe();
    // The placement may have been disabled, or have lost its listener component, before this view
    // goes, so both are checked before the removal.
    if (_ownerEntity != nullptr && _ownerEntity->isEnabled() &&
        _ownerEntity->hasPlacementGameObjectListener()) {
        _ownerEntity->RemovePlacementGameObjectListener(this);
    }
    _ownerEntity = nullptr;
}

}  // namespace View::Behaviors
