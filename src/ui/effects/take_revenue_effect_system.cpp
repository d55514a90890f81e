/*
 * Sends particles from a placement to a target on the UI when its revenue is taken. Filter accepts
 * successful commands whose placement still has a game object, and Execute converts the
 * placement's world position to a point on the root rectangle and spawns an injected copy there.
 */
#include "ui/effects/take_revenue_effect_system.hpp"

#include "frame/canvas_helper.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/placement.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "presentation/placement_view.hpp"
#include "ui/effects/particle_copies.hpp"

namespace UI::Effects {

namespace {

const ecs::Matcher& TakenRevenue() {
    static const ecs::Matcher matcher =
        CommandMatcher::AllOf({CommandMatcher::TakeRevenue(), CommandMatcher::Success()});
    return matcher;
}

}  // namespace

void TakeRevenueEffectSystem::Construct(Contexts& contexts, di::Container& container) {
    _contexts = &contexts;
    _diContainer = &container;
    InitContext(contexts.command());
}

std::unique_ptr<ecs::ICollector> TakeRevenueEffectSystem::GetTrigger(
    ecs::Context<CommandEntity>& context) {
    return context.CreateCollector(TakenRevenue());
}

bool TakeRevenueEffectSystem::Filter(CommandEntity* entity) {
    if (!entity->isEnabled() || !TakenRevenue().Matches(*entity)) {
        return false;
    }
    const PlacementEntity* placement = entity->takeRevenue()->Target;
    // The game object is required even for a placement with a view, because Execute falls back to
    // it when the view has no target.
    return placement != nullptr && placement->isEnabled() && placement->hasGameObject() &&
           placement->gameObject()->Target != nullptr;
}

void TakeRevenueEffectSystem::Execute(std::vector<CommandEntity*>& entities) {
    // _rootRect refers to a plain transform, while the conversion below needs a size, so the
    // RectTransform is looked up on the same object; root is null if there is none.
    auto* root = _rootRect.get() != nullptr
                     ? _rootRect.get()->gameObject().GetComponent<ui::RectTransform>()
                     : nullptr;
    engine::Transform* target = _target.get();
    // Looked up for each batch and not kept from Construct, so a main camera set or replaced later
    // is the one used.
    const engine::Camera* camera =
        _contexts->game().hasMainCamera() ? _contexts->game().mainCamera()->Value : nullptr;
    // All four are needed to place a copy, so if one is missing the whole batch passes without an
    // effect.
    if (_particles == nullptr || root == nullptr || target == nullptr || camera == nullptr) {
        return;
    }
    for (CommandEntity* command : entities) {
        const PlacementEntity* placement = command->takeRevenue()->Target;
        // The view's snap point is preferred; the placement's own transform serves when there is
        // no view or its target is null.
        const engine::Transform& source =
            placement->hasView() && placement->view()->Target != nullptr
                ? placement->view()->Target->UiSnapPoint()
                : placement->gameObject()->Target->transform();
        // The placement is seen through the camera while the particles live under the UI root. The
        // camera gives a position within the root's rectangle, and TransformPoint then turns this
        // local point into the position that SpawnParticles sets.
        const glm::vec3 local = Core::Helpers::CanvasHelper::WorldPosToRectPos(
            *camera, root->size(), source.position());
        SpawnParticles(*_particles, root->transform(), root->transform().TransformPoint(local),
                       target->position(), _diContainer);
    }
}

void TakeRevenueEffectSystem::Fields(engine::FieldVisitor& visit) {
    visit("_particles", _particles);
    visit("_target", _target);
    visit("_rootRect", _rootRect);
}

}  // namespace UI::Effects
