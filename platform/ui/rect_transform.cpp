#include "platform/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/rotation.hpp"
#include "platform/ui/canvas.hpp"

namespace ui {

namespace {

glm::mat3 Translation(glm::vec2 t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

glm::mat3 RotationScale(float degrees, glm::vec2 scale) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r);
    const float s = std::sin(r);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
    return m;
}

glm::vec2 ScreenSize(const engine::Component& component) {
    const engine::Screen& screen = component.engine().screen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace

const RectTransform::Links& RectTransform::links() const {
    const std::uint64_t version = engine::GameObject::structureVersion();
    if (links_.version != version) {
        const engine::Transform* parent = transform().parent();
        links_.parent =
            parent == nullptr ? nullptr : parent->gameObject().GetComponent<RectTransform>();
        auto* canvas = GetComponent<Canvas>();
        links_.rootCanvasHere = canvas != nullptr && canvas->isRootCanvas() ? canvas : nullptr;
        links_.nearestCanvas = Canvas::Nearest(gameObject());
        links_.version = version;
    }
    return links_;
}

Canvas* RectTransform::rootCanvasHere() const {
    return links().rootCanvasHere;
}

RectTransform* RectTransform::parentRectTransform() const {
    return links().parent;
}

Rect RectTransform::parentRect() const {
    const Links& found = links();
    if (const RectTransform* parent = found.parent) {
        return parent->rect();
    }
    const Canvas* canvas = found.nearestCanvas;
    const glm::vec2 screen = ScreenSize(*this) / (canvas != nullptr ? canvas->scaleFactor() : 1);
    return {0, 0, screen.x, screen.y};
}

Rect RectTransform::rect() const {
    glm::vec2 size;
    if (const Canvas* root = rootCanvasHere()) {
        size = ScreenSize(*this) / root->scaleFactor();
    } else {
        size = parentRect().size() * (anchorMax - anchorMin) + sizeDelta;
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    return AnchorReference(parentRect());
}

glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
    return parent.min() + parent.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

glm::vec3 RectTransform::localPosition() const {
    if (rootCanvasHere() != nullptr) {
        return {size() * pivot, 0};
    }
    return {AnchorReference() + anchoredPosition, transform().localPosition().z};
}

void RectTransform::SetLocalPosition(const glm::vec3& position) {
    SetLocalPosition(position, parentRect());
}

void RectTransform::SetLocalPosition(const glm::vec3& position, const Rect& parentRect) {
    anchoredPosition = glm::vec2(position) - AnchorReference(parentRect);
    transform().SetLocalPosition(position);
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    anchoredPosition = position;
    SyncTransform();
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
    sizeDelta = size;
    SyncTransform();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const glm::vec2 span = parentRect().size() * (anchorMax - anchorMin);
    sizeDelta[axis] = size - span[axis];
    SyncTransform();
}

void RectTransform::SyncTransform() {
    transform().SetLocalPosition(localPosition());
}

float RectTransform::zAngle() const {
    const glm::quat q = transform().localRotation();
    return glm::degrees(
        std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)));
}

void RectTransform::SetZAngle(float degrees) {
    transform().SetLocalRotation(engine::AngleAxis(degrees, {0, 0, 1}));
}

glm::mat3 RectTransform::localToScreen() const {
    const glm::vec2 scale(transform().localScale());
    if (const Canvas* root = rootCanvasHere()) {
        // A root canvas's lower left corner is the screen's.
        const float factor = root->scaleFactor();
        return RotationScale(0, glm::vec2(factor)) * Translation(size() * pivot) *
               RotationScale(zAngle(), scale);
    }
    glm::mat3 parent(1.0f);
    if (const RectTransform* up = parentRectTransform()) {
        parent = up->localToScreen();
    } else if (const Canvas* canvas = links().nearestCanvas) {
        parent = RotationScale(0, glm::vec2(canvas->scaleFactor()));
    }
    return parent * Translation(glm::vec2(localPosition())) * RotationScale(zAngle(), scale);
}

glm::vec2 RectTransform::TransformPoint(glm::vec2 local) const {
    return glm::vec2(localToScreen() * glm::vec3(local, 1.0f));
}

glm::vec2 RectTransform::InverseTransformPoint(glm::vec2 screen) const {
    return glm::vec2(glm::inverse(localToScreen()) * glm::vec3(screen, 1.0f));
}

void RectTransform::GetWorldCorners(glm::vec2 (&corners)[4]) const {
    const glm::mat3 m = localToScreen();
    const Rect r = rect();
    const glm::vec2 local[4] = {r.min(), {r.x, r.y + r.height}, r.max(), {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) {
        corners[i] = glm::vec2(m * glm::vec3(local[i], 1.0f));
    }
}

Rect RectTransform::screenRect() const {
    glm::vec2 corners[4];
    GetWorldCorners(corners);
    glm::vec2 low = corners[0];
    glm::vec2 high = corners[0];
    for (const glm::vec2& c : corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

glm::vec2 RectTransform::worldScale() const {
    const glm::mat3 m = localToScreen();
    return {glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1]))};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    const glm::mat3 m = localToScreen();
    if (std::abs(glm::determinant(m)) < 1e-12f) {
        return false;
    }
    return rect().Contains(glm::vec2(glm::inverse(m) * glm::vec3(screen, 1.0f)));
}

void RectTransform::Fields(engine::FieldVisitor& visit) {
    visit("anchorMin", anchorMin);
    visit("anchorMax", anchorMax);
    visit("pivot", pivot);
    visit("anchoredPosition", anchoredPosition);
    visit("sizeDelta", sizeDelta);
}

}  // namespace ui
