/*
 * Starts the view life of a placement flagged Init. Without view models the placement's own object
 * serves as the view; otherwise an UpdateView request is written, which SetupPlacementViewSystem
 * carries out.
 */
#include "presentation/placements/init_default_view_system.hpp"

#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/game_object.hpp"
#include "presentation/placement_view.hpp"

namespace View::Systems {

namespace {

// Shared by the collector and Filter, so the two conditions cannot drift apart. Either outcome of
// Execute adds View or UpdateView, after which the placement no longer matches.
const ecs::Matcher& Trigger() {
    static const ecs::Matcher matcher =
        PlacementMatcher::AllOf(
            {PlacementMatcher::Asset(), PlacementMatcher::GameObject(), PlacementMatcher::Init()})
            .NoneOf({PlacementMatcher::View(), PlacementMatcher::UpdateView()});
    return matcher;
}

}  // namespace

InitDefaultViewSystem::InitDefaultViewSystem(Contexts& contexts)
    : ReactiveSystem(contexts.placement().CreateCollector(Trigger())) {}

bool InitDefaultViewSystem::Filter(PlacementEntity* entity) {
    return Trigger().Matches(*entity);
}

void InitDefaultViewSystem::Execute(std::vector<PlacementEntity*>& entities) {
    for (PlacementEntity* placement : entities) {
        const PlacementScriptableEntity* definition = placement->asset()->Value;
        if (definition == nullptr || definition->Views().empty()) {
            // The index -1 marks a view that is not one of the template's models; the target may
            // be null.
            engine::GameObject* object = placement->gameObject()->Target;
            placement->AddView(object != nullptr ? object->GetComponent<PlacementView>() : nullptr,
                               -1);
        } else {
            placement->ReplaceUpdateView(definition->Views().front());
        }
    }
}

}  // namespace View::Systems
