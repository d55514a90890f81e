/*
 * Turns a pointer position into a ray from the camera on the same object, and the collider hits on
 * it that pass the layer mask into raycast results.
 */
#include "platform/ui/physics_raycaster.hpp"

#include <algorithm>

#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"

namespace ui {

std::string RaycastResult::layer() const {
    return gameObject == nullptr ? std::string() : gameObject->layer();
}

void PhysicsRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    const auto* camera = GetComponent<engine::Camera>();
    // `results` is then left as it came in.
    if (camera == nullptr || !gameObject().activeInHierarchy()) {
        return;
    }
    const engine::Ray ray = camera->ScreenPointToRay(data.position);
    for (const engine::RaycastHit& hit : engine().physics().RaycastAll(ray, camera->farClipPlane)) {
        engine::GameObject& object = hit.gameObject();
        // The mask is applied after the cast, so an object on an unlisted layer is skipped without
        // hiding what lies behind it, and the order of the physics hits is kept.
        if (!eventMask.empty() &&
            std::find(eventMask.begin(), eventMask.end(), object.layer()) == eventMask.end()) {
            continue;
        }
        results.push_back({&object, this, hit.distance, data.position, hit.point});
    }
}

void PhysicsRaycaster::Fields(engine::FieldVisitor& visit) {
    visit("eventMask", eventMask);
}

}  // namespace ui
