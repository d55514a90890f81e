#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"

namespace ui {

class Canvas;

/// An axis-aligned rectangle: lower-left corner and size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
};

/// The 2-D layout of a UI element inside its parent's rectangle: anchors (fractions of the
/// parent's rectangle), pivot (fraction of its own), anchored position (pivot from the anchors'
/// reference point) and size delta (own size minus the anchors' span). The object's Transform
/// keeps scale and rotation; its local position follows every change made here.
///
/// UI world space is screen pixels, origin at the lower left (the canvases overlay the
/// screen). A root canvas spans the screen divided by its scale factor.
class RectTransform : public engine::Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};

    /// Own rectangle in local space (the pivot at the origin).
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    /// The parent's rectangle in its local space: the screen's (in canvas units) for a root
    /// canvas or an element with no rect parent.
    Rect parentRect() const;
    /// The parent's RectTransform, if it has one.
    RectTransform* parentRectTransform() const;
    /// The root canvas this element is, or nullptr.
    Canvas* rootCanvasHere() const;

    void SetAnchoredPosition(glm::vec2 position);
    /// The same, with the parent's rectangle (parentRect()) already at hand.
    void SetAnchoredPosition(glm::vec2 position, const Rect& parentRect);
    void SetSizeDelta(glm::vec2 size);
    /// Sets the size along one axis (0: x, 1: y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The pivot's position in the parent's local space.
    glm::vec3 localPosition() const;
    void SetLocalPosition(const glm::vec3& position);
    /// The same, with the parent's rectangle already at hand (many elements under one parent).
    void SetLocalPosition(const glm::vec3& position, const Rect& parentRect);

    /// Local point -> screen pixels, and back.
    glm::vec2 TransformPoint(glm::vec2 local) const;
    glm::vec2 InverseTransformPoint(glm::vec2 screen) const;
    /// The four corners in screen pixels: lower left, upper left, upper right, lower right.
    void GetWorldCorners(glm::vec2 (&corners)[4]) const;
    /// The bounds of the element on screen, in pixels.
    Rect screenRect() const;
    /// Scale from local units to pixels (canvas scale factor included).
    glm::vec2 worldScale() const;
    /// Rotation about the screen's normal, degrees, this element's own.
    float zAngle() const;
    void SetZAngle(float degrees);
    /// Whether a screen point lies inside the element's rectangle.
    bool ContainsScreenPoint(glm::vec2 screen) const;

    /// Local space -> screen pixels as a 2-D affine matrix.
    glm::mat3 localToScreen() const;

    void Fields(engine::FieldVisitor& visit) override;

    /// While one is alive, reads of any element share what they work out for the elements
    /// above it (their rectangles and screen matrices), so that reading many elements under
    /// common parents places each parent once. Nothing may change any element's layout,
    /// transform, canvas or the screen meanwhile: for a run of reads such as a hit test over
    /// every graphic. Scopes nest, and hold for the reads of their own thread; outside one,
    /// each read works on its own.
    class SharedReads {
    public:
        SharedReads();
        ~SharedReads();
        SharedReads(const SharedReads&) = delete;
        SharedReads& operator=(const SharedReads&) = delete;
    };

private:
    // What rect() and localToScreen() find around the element, looked at again whenever any
    // object changes parent or gains or loses a component: looking them up again at every
    // level of every walk up the hierarchy was most of what placing a snapped element cost.
    struct Links {
        std::uint64_t version = ~std::uint64_t{0};
        RectTransform* parent = nullptr;
        Canvas* rootCanvasHere = nullptr;
        // The nearest canvas on the object or above it, for an element with no rect parent.
        Canvas* nearestCanvas = nullptr;
        // What the rect parent and the own canvas were found from: this object's components,
        // the parent (by instance id) and its components. Most changes of structure are
        // elsewhere (units made, elements added to other lists), and while these hold the
        // searches among the components would find the same.
        bool found = false;
        std::uint64_t ownComponents = 0;
        const engine::Transform* parentTransform = nullptr;
        std::int32_t parentId = 0;
        std::uint64_t parentComponents = 0;
        Canvas* ownCanvas = nullptr;
    };
    const Links& links() const {
        if (links_.version != engine::GameObject::structureVersion()) {
            Relink();
        }
        return links_;
    }
    void Relink() const;

    // What one read (or one SharedReads scope) worked out for this element, by the read's
    // stamp: a read reaches every ancestor's rectangle once per level below it, and its
    // matrix once more, so without this a deep element cost its depth squared.
    struct Placed {
        std::uint64_t stamp = 0;
        bool hasRect = false;
        bool hasMatrix = false;
        Rect rect;
        glm::mat3 toScreen{1.0f};
    };
    static std::uint64_t ReadStamp();
    Placed& PlacedAt(std::uint64_t stamp) const;
    Rect RectAt(std::uint64_t stamp) const;
    Rect ParentRectAt(std::uint64_t stamp) const;
    glm::mat3 MatrixAt(std::uint64_t stamp) const;

    glm::vec2 AnchorReference() const;
    glm::vec2 AnchorReference(const Rect& parent) const;
    void SyncTransform();

    mutable Links links_;
    mutable Placed placed_;
};

}  // namespace ui
