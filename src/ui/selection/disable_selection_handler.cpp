/*
 * Turns pointer input on the background into a cleared selection or a moved camera. A tap before
 * Construct does nothing, and so does a drag without a main camera.
 */
#include "ui/selection/disable_selection_handler.hpp"

#include "platform/engine/camera.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/ui/pointer_event_data.hpp"
#include "ui/selection/pan_offset.hpp"
#include "ui/selection/selection_access.hpp"

namespace UI {

void DisableSelectionHandler::OnPointerClick(ui::PointerEventData& /*data*/) {
    if (_contexts != nullptr) {
        ClearSelection(*_contexts);
    }
}

void DisableSelectionHandler::OnDrag(ui::PointerEventData& data) {
    engine::Camera* camera = engine::Camera::main(engine());
    if (camera == nullptr) {
        return;
    }
    engine::Transform& view = camera->transform();
    // Each drag event adds its own delta to the present position, and the rotation is read anew,
    // so panning follows the camera's current heading.
    view.SetPosition(view.position() + PanOffset(view.rotation(), data.delta, _sencevity));
}

void DisableSelectionHandler::Fields(engine::FieldVisitor& visit) {
    visit("_sencevity", _sencevity);
}

}  // namespace UI
