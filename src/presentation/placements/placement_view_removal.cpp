/*
 * Drops a placement's view, destroying its scene object only when that is separate from the
 * placement's own. View must be present on entry.
 */
#include "presentation/placements/placement_view_removal.hpp"

#include "frame/entity_link.hpp"
#include "gen/placement.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "presentation/placement_view.hpp"

namespace View {

void RemovePlacementView(PlacementEntity& placement) {
    PlacementView* view = placement.view()->Target;
    const engine::GameObject* own =
        placement.hasGameObject() ? placement.gameObject()->Target : nullptr;
    // Without this comparison, a view sitting on the placement's own object would take that object
    // down with it.
    if (view != nullptr && &view->gameObject() != own) {
        Core::Unlink(view->gameObject());
        engine::Destroy(view->gameObject());
    }
    placement.RemoveView();
}

}  // namespace View
