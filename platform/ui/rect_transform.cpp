/*
 * Derives each element's rectangle and its matrix to the screen from anchors, pivot and size,
 * walking up the parents to a root canvas that spans the screen. A public read takes one stamp and
 * passes it up the chain; results kept under that stamp are reused, so an ancestor is computed
 * once per read, or once per SharedReads scope. Relink finds the parent and canvases those walks
 * follow. The anchored fields are the source of the position, and the setters copy the outcome to
 * the engine's transform.
 */
#include "platform/ui/rect_transform.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/rotation.hpp"
#include "platform/ui/canvas.hpp"

namespace ui {

namespace {

// glm matrices are stored by column, so the offset goes in the third one and moves points whose
// third component is 1.
glm::mat3 Translation(glm::vec2 t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

// Scales first, then turns: 90 degrees with scale (2, 1) takes (1, 0) to (0, 2). An angle of -0
// goes through the functions, because its sine is -0 and not +0.
glm::mat3 RotationScale(float degrees, glm::vec2 scale) {
    // Most elements are not turned: cos(+0) and sin(+0) are exactly 1 and +0.
    const bool unturned = degrees == 0 && !std::signbit(degrees);
    const float r = glm::radians(degrees);
    const float c = unturned ? 1.0f : std::cos(r);
    const float s = unturned ? 0.0f : std::sin(r);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
    return m;
}

glm::vec2 ScreenSize(const engine::Component& component) {
    const engine::Screen& screen = component.engine().screen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

// Stamps of reads: a fresh one per read, or the open scope's. A scope is its thread's own: a
// game stepped in another thread reads its elements afresh meanwhile. Fresh stamps are drawn
// from one count for the whole process, so that an element read in another thread than
// before never meets an old stamp of its own again.
std::atomic<std::uint64_t> lastStamp{0};
thread_local std::uint64_t scopeStamp = 0;
thread_local int openScopes = 0;

// Relaxed order is enough, since only the uniqueness of the number matters and no other memory is
// published with it.
std::uint64_t FreshStamp() {
    return lastStamp.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

// Only the outermost scope draws a stamp; nested ones join it. Until it closes, an element already
// read keeps its result even if its anchors, size or parent change.
RectTransform::SharedReads::SharedReads() {
    if (openScopes++ == 0) {
        scopeStamp = FreshStamp();
    }
}

RectTransform::SharedReads::~SharedReads() {
    --openScopes;
}

std::uint64_t RectTransform::ReadStamp() {
    return openScopes > 0 ? scopeStamp : FreshStamp();
}

// A new stamp drops both results at once, and RectAt and MatrixAt refill them on demand. Callers
// hold the returned reference while they recurse, so nested calls must pass the same stamp, or the
// flags would be cleared under them.
RectTransform::Placed& RectTransform::PlacedAt(std::uint64_t stamp) const {
    if (placed_.stamp != stamp) {
        placed_.stamp = stamp;
        placed_.hasRect = false;
        placed_.hasMatrix = false;
    }
    return placed_;
}

void RectTransform::Relink() const {
    const engine::GameObject& own = gameObject();
    const engine::Transform* parent = transform().parent();
    const engine::GameObject* parentObject = parent == nullptr ? nullptr : &parent->gameObject();
    // The parent's id is compared as well as its address, because another object may later occupy
    // the same address.
    const bool same =
        links_.found && links_.ownComponents == own.componentsVersion() &&
        links_.parentTransform == parent &&
        (parentObject == nullptr || (links_.parentId == parentObject->InstanceId() &&
                                     links_.parentComponents == parentObject->componentsVersion()));
    if (!same) {
        links_.found = true;
        links_.ownComponents = own.componentsVersion();
        links_.parentTransform = parent;
        links_.parentId = parentObject == nullptr ? 0 : parentObject->InstanceId();
        links_.parentComponents = parentObject == nullptr ? 0 : parentObject->componentsVersion();
        links_.parent =
            parentObject == nullptr ? nullptr : parentObject->GetComponent<RectTransform>();
        links_.ownCanvas = own.GetComponent<Canvas>();
    }
    // Whether the own canvas is a root, and the nearest canvas, depend on the objects further
    // up: asked again each time.
    Canvas* canvas = links_.ownCanvas;
    // Stays null for a nested canvas, whose element is then laid out by its anchors like any
    // other.
    links_.rootCanvasHere = canvas != nullptr && canvas->isRootCanvas() ? canvas : nullptr;
    // The nearest canvas on the object or above it: its own, else its parent's, which a
    // rect parent has already found.
    if (canvas != nullptr) {
        links_.nearestCanvas = canvas;
    } else if (links_.parent != nullptr) {
        links_.nearestCanvas = links_.parent->links().nearestCanvas;
    } else {
        links_.nearestCanvas = parentObject == nullptr ? nullptr : Canvas::Nearest(*parentObject);
    }
    links_.version = engine::GameObject::structureVersion();
}

Canvas* RectTransform::rootCanvasHere() const {
    return links().rootCanvasHere;
}

RectTransform* RectTransform::parentRectTransform() const {
    return links().parent;
}

Rect RectTransform::parentRect() const {
    return ParentRectAt(ReadStamp());
}

Rect RectTransform::ParentRectAt(std::uint64_t stamp) const {
    const Links& found = links();
    if (const RectTransform* parent = found.parent) {
        return parent->RectAt(stamp);
    }
    const Canvas* canvas = found.nearestCanvas;
    // With no rect parent the screen stands in, in canvas units: 1920x1080 at a scale factor of 2
    // gives 960x540.
    const glm::vec2 screen = ScreenSize(*this) / (canvas != nullptr ? canvas->scaleFactor() : 1);
    return {0, 0, screen.x, screen.y};
}

Rect RectTransform::rect() const {
    return RectAt(ReadStamp());
}

Rect RectTransform::RectAt(std::uint64_t stamp) const {
    Placed& placed = PlacedAt(stamp);
    if (!placed.hasRect) {
        glm::vec2 size;
        if (const Canvas* root = rootCanvasHere()) {
            size = ScreenSize(*this) / root->scaleFactor();
        } else {
            // Anchors that are apart stretch with the parent: a width of 800, anchors at 0.25 and
            // 0.75 and a sizeDelta of -20 give 380. Equal anchors leave sizeDelta as the whole
            // size.
            size = ParentRectAt(stamp).size() * (anchorMax - anchorMin) + sizeDelta;
        }
        // The rectangle is relative to the pivot: 200x100 with a centred pivot becomes {-100, -50,
        // 200, 100}.
        placed.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        placed.hasRect = true;
    }
    return placed.rect;
}

glm::vec2 RectTransform::AnchorReference() const {
    return AnchorReference(parentRect());
}

// The point in the parent's space from which anchoredPosition is measured. In a parent of {-400,
// -300, 800, 600}, both anchors at (0, 1) give (-400, 300); the pivot counts only when the anchors
// are apart.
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
    // The reverse of localPosition(): with a reference of 400, a position of 450 is stored as 50.
    anchoredPosition = glm::vec2(position) - AnchorReference(parentRect);
    transform().SetLocalPosition(position);
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    anchoredPosition = position;
    SyncTransform();
}

// `parentRect` must be this element's own parent rectangle as it is now; it is used unchecked,
// which lets siblings share one read.
void RectTransform::SetAnchoredPosition(glm::vec2 position, const Rect& parentRect) {
    anchoredPosition = position;
    if (rootCanvasHere() != nullptr) {
        // Spans the screen, whatever its parent.
        SyncTransform();
        return;
    }
    transform().SetLocalPosition(
        {AnchorReference(parentRect) + anchoredPosition, transform().localPosition().z});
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

// Fields written directly, such as anchors or pivot, reach the engine's transform only through
// this or another position setter.
void RectTransform::SyncTransform() {
    transform().SetLocalPosition(localPosition());
}

// The result lies between -180 and 180, so a turn of 270 degrees reads back as -90.
float RectTransform::zAngle() const {
    const glm::quat q = transform().localRotation();
    const float sine = 2.0f * (q.w * q.z + q.x * q.y);
    const float cosine = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    // Most elements are not turned: atan2(+0, x) is exactly +0 for a positive x.
    if (sine == 0 && !std::signbit(sine) && cosine > 0) {
        return 0.0f;
    }
    return glm::degrees(std::atan2(sine, cosine));
}

// Replaces the whole rotation, including any tilt about x or y.
void RectTransform::SetZAngle(float degrees) {
    transform().SetLocalRotation(engine::AngleAxis(degrees, {0, 0, 1}));
}

glm::mat3 RectTransform::localToScreen() const {
    return MatrixAt(ReadStamp());
}

glm::mat3 RectTransform::MatrixAt(std::uint64_t stamp) const {
    Placed& placed = PlacedAt(stamp);
    if (placed.hasMatrix) {
        return placed.toScreen;
    }
    const glm::vec2 scale(transform().localScale());
    glm::mat3 matrix;
    if (const Canvas* root = rootCanvasHere()) {
        // A root canvas's lower left corner is the screen's.
        const float factor = root->scaleFactor();
        // The factor is applied last, so it scales the pivot offset too: a 960x540 canvas with a
        // centred pivot at factor 2 has its origin at (960, 540) on the screen.
        matrix = RotationScale(0, glm::vec2(factor)) * Translation(RectAt(stamp).size() * pivot) *
                 RotationScale(zAngle(), scale);
    } else {
        glm::mat3 parent(1.0f);
        if (const RectTransform* up = parentRectTransform()) {
            parent = up->MatrixAt(stamp);
        } else if (const Canvas* canvas = links().nearestCanvas) {
            parent = RotationScale(0, glm::vec2(canvas->scaleFactor()));
        }
        // The position comes from the anchored fields, not the transform, so it holds even before
        // a sync; angle and scale do come from the transform.
        const glm::vec2 local = AnchorReference(ParentRectAt(stamp)) + anchoredPosition;
        matrix = parent * Translation(local) * RotationScale(zAngle(), scale);
    }
    placed.toScreen = matrix;
    placed.hasMatrix = true;
    return matrix;
}

glm::vec2 RectTransform::TransformPoint(glm::vec2 local) const {
    return glm::vec2(localToScreen() * glm::vec3(local, 1.0f));
}

glm::vec2 RectTransform::InverseTransformPoint(glm::vec2 screen) const {
    return glm::vec2(glm::inverse(localToScreen()) * glm::vec3(screen, 1.0f));
}

// Corners run from the lower left through the upper left and upper right to the lower right. One
// stamp serves both reads, so the rectangle behind the matrix is reused.
void RectTransform::GetWorldCorners(glm::vec2 (&corners)[4]) const {
    const std::uint64_t stamp = ReadStamp();
    const glm::mat3 m = MatrixAt(stamp);
    const Rect r = RectAt(stamp);
    const glm::vec2 local[4] = {r.min(), {r.x, r.y + r.height}, r.max(), {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) {
        corners[i] = glm::vec2(m * glm::vec3(local[i], 1.0f));
    }
}

// The upright box around the corners: a 100x100 element turned by 45 degrees gives about 141x141.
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

// Column lengths leave out the rotation and also the sign, so a mirrored axis of -1 reads as 1.
glm::vec2 RectTransform::worldScale() const {
    const glm::mat3 m = localToScreen();
    return {glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1]))};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    const std::uint64_t stamp = ReadStamp();
    const glm::mat3 m = MatrixAt(stamp);
    // An element scaled to zero on an axis has no inverse matrix and holds no point.
    if (std::abs(glm::determinant(m)) < 1e-12f) {
        return false;
    }
    // Testing in the element's own space follows a turned rectangle exactly, where screenRect()
    // would also take in the corners around it.
    return RectAt(stamp).Contains(glm::vec2(glm::inverse(m) * glm::vec3(screen, 1.0f)));
}

void RectTransform::Fields(engine::FieldVisitor& visit) {
    visit("anchorMin", anchorMin);
    visit("anchorMax", anchorMax);
    visit("pivot", pivot);
    visit("anchoredPosition", anchoredPosition);
    visit("sizeDelta", sizeDelta);
}

}  // namespace ui
