/*
 * Swaps a placement's model on request. For each UpdateView the old separate model is removed, the
 * requested one is created under the placement's object, and View, the entity link and the
 * listeners follow in that order. The order matters because PlacementView::Setup reads the
 * recorded model index and may itself write a new request.
 */
#include "presentation/placements/setup_placement_view_system.hpp"

#include <algorithm>

#include "frame/entity_link.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/game_object.hpp"
#include "presentation/placement_view.hpp"
#include "presentation/placements/placement_view_removal.hpp"
#include "presentation/scene_injection.hpp"
#include "tavern/systems/i_entity_game_object_listener.hpp"

namespace View::Systems {

namespace {

const ecs::Matcher& Trigger() {
    static const ecs::Matcher matcher =
        PlacementMatcher::AllOf({PlacementMatcher::Asset(), PlacementMatcher::GameObject(),
                                 PlacementMatcher::UpdateView()});
    return matcher;
}

// The model's place among the template's view models; -1 when it is not one of them.
int TemplateIndex(const PlacementEntity& placement, const PlacementView* model) {
    // Compares addresses with the template's list: for models A, B and C, a request for B gives 1.
    const PlacementScriptableEntity* definition = placement.asset()->Value;
    if (definition == nullptr) {
        return -1;
    }
    const auto& views = definition->Views();
    const auto found = std::find(views.begin(), views.end(), model);
    return found == views.end() ? -1 : static_cast<int>(found - views.begin());
}

}  // namespace

// The container is kept by reference and must outlive the system.
SetupPlacementViewSystem::SetupPlacementViewSystem(Contexts& contexts, di::Container& container)
    : ReactiveSystem(contexts.placement().CreateCollector(Trigger())), _container(container) {}

bool SetupPlacementViewSystem::Filter(PlacementEntity* entity) {
    return Trigger().Matches(*entity);
}

void SetupPlacementViewSystem::Execute(std::vector<PlacementEntity*>& entities) {
    for (PlacementEntity* placement : entities) {
        engine::GameObject* object = placement->gameObject()->Target;
        const PlacementView* requested = placement->updateView()->NewView;
        // A request that cannot be carried out is dropped and the present view stays as it is.
        if (object == nullptr || requested == nullptr) {
            placement->RemoveUpdateView();
            continue;
        }
        // A view on the placement's own object is not removed here; ReplaceView below simply
        // overwrites the record.
        if (placement->hasView() && placement->view()->Target != nullptr &&
            &placement->view()->Target->gameObject() != object) {
            RemovePlacementView(*placement);
        }

        engine::GameObject& instance =
            InstantiateInjected(_container, requested->gameObject(), object->transform());
        auto* view = instance.GetComponent<PlacementView>();

        // The index is looked up with the requested template, since the new instance is not in the
        // list. It has to be recorded before Setup: ApplyGuestRankStep compares against it and
        // would otherwise request a model that is already in place.
        placement->ReplaceView(view, TemplateIndex(*placement, requested));
        // The request is done before the new model sets up, so a swap the model asks for
        // at its set-up (its guest rank belongs to another model) is kept.
        placement->RemoveUpdateView();

        Core::Link(instance, *placement);
        for (auto* listener :
             instance.GetComponents<Core::Behaviors::IEntityGameObjectListener>()) {
            listener->Setup(*placement);
        }
    }
}

}  // namespace View::Systems
