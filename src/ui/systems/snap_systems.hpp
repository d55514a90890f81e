#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/ui.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/system.hpp"
#include "platform/engine/camera.hpp"
#include "platform/ui/rect_transform.hpp"

namespace ui {
class CanvasScaler;
}

namespace UI::Systems {

// Floats elements over a world position seen through the main camera: placed once when an
// entity enters the group and then every frame. Subclasses give the group and the position.
class SnapSystemBase : public ecs::IExecuteSystem {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    ~SnapSystemBase() override {
        _entered.Unsubscribe();
        _left.Unsubscribe();
    }

    // Clear while the group is empty and nothing is kept from before: a pass would do
    // nothing. An element entering raises it.
    ecs::PendingFlag* pendingFlag() override { return &_pending; }

protected:
    // What an element was last placed from and what placing it wrote, as bits. Placing is
    // a function of these inputs alone, so an element whose inputs are the same and whose
    // rectangle still holds what was written would be given the same values again: it is left
    // as it is (most elements float over things that stand still).
    // The target's world point, the parent's rectangle, the element's anchors and pivot, then
    // what was written: its anchored position and its transform's local position. Whole
    // words, compared at once.
    struct Inputs {
        glm::vec3 world{0, 0, 0};
        ui::Rect parentRect;
        glm::vec2 anchorMin{0, 0};
        glm::vec2 anchorMax{0, 0};
        glm::vec2 pivot{0, 0};
        glm::vec2 anchoredPosition{0, 0};
        glm::vec3 localPosition{0, 0, 0};
    };
    struct Placed {
        UIEntity* entity = nullptr;
        const ui::RectTransform* rect = nullptr;
        std::uint64_t viewStamp = 0;
        Inputs inputs;
        // Where its parent's rectangle stood among those of the last pass.
        std::size_t parentAt = 0;
        // Where a target's world point was last worked out from: its parent's world placement
        // (the parent by instance id, its placement by version) and its own local position.
        // While they hold, the point is the same and need not be worked out again.
        bool sourced = false;
        std::int32_t sourceParent = 0;
        std::uint64_t sourceVersion = 0;
        // Compared bit for bit.
        glm::vec3 sourceLocal{0, 0, 0};
        glm::vec3 sourceWorld{0, 0, 0};
        // The target's own world placement (its transform by instance id, its version) when
        // the point was last worked out or found the same: while it is current with that
        // version nothing above or in it moved, and the point is `sourceWorld`.
        std::int32_t targetId = 0;
        std::uint64_t targetVersion = 0;
    };

    SnapSystemBase(Contexts& contexts, const ecs::Matcher& matcher);
    virtual void Place(UIEntity& entity, Placed& placed) = 0;
    // A frame's pass over the group: `System` places each element in line.
    template <class System>
    void PlaceAll(System& system);
    // Sets the element at the world point projected into its parent's rectangle; false when
    // its rect transform is gone or there is no main camera.
    bool PlaceAt(UIEntity& entity, Placed& placed, const glm::vec3& world);
    void Replace(ui::RectTransform& rect, Placed& placed, const glm::vec3& world,
                 const ui::Rect& parentRect);

    Contexts& _contexts;
    ecs::Group<UIEntity>& _group;

private:
    ecs::PendingFlag _pending{true};
    ecs::Subscription _entered;
    ecs::Subscription _left;
    std::vector<UIEntity*> _buffer;
    // Whether the records stand in the group's order, one for each member: set by a pass that
    // found them so (or put them so) and cleared whenever an element enters or leaves. While
    // it holds, a pass reads the elements from the records themselves, taking the group's
    // members only when one enters or leaves during it (as they stood when it began).
    bool _inOrder = false;
    // During a pass that reads the records: how many it goes through, and whether the members
    // it began with were taken into the buffer (the records are about to change).
    bool _readingRecords = false;
    bool _bufferTaken = false;
    std::size_t _passCount = 0;
    void TakeBufferFromRecords();
    // One record per element, kept in the group's order so that a pass finds each at its own
    // index; an element found elsewhere (the group changed) has the records put in order again
    // after the pass. An element that left has its record taken out.
    std::vector<Placed> _placed;
    Placed& RecordOf(UIEntity* entity, std::size_t at, bool& misplaced);
    void Reorder();
    // Elements that left the group so far.
    std::uint64_t _removed = 0;
    // Raised whenever a pass's view differs from the last one taken.
    std::uint64_t _viewStamp = 0;
    std::optional<engine::Camera::Projection> _lastView;
    // What the last view was taken from: the camera (by instance id), its placement (by
    // version), its settings and the screen. While they hold, the view is the same.
    std::array<std::uint64_t, 4> _lastViewFrom{};
    // The rectangles of the parents met in the last passes (snapped elements share a few
    // parents, one per list, and a rectangle is a walk up the canvas). A rectangle is worked
    // out from the layout of the elements above it up to its canvas, the canvas's scaler and
    // the screen: what it was worked out from is kept and compared, level by level, while the
    // objects from the parent up are the same, with the same components (else the levels
    // themselves change). Checked once a pass: placing elements moves them but resizes nothing.
    struct Level {
        const ui::RectTransform* rect;
        // Its anchors, size delta and pivot, compared bit for bit.
        glm::vec2 anchorMin;
        glm::vec2 anchorMax;
        glm::vec2 sizeDelta;
        glm::vec2 pivot;
    };
    struct ParentRect {
        const engine::Transform* parent = nullptr;
        ui::Rect rect;
        std::uint64_t checkedIn = 0;
        bool taken = false;
        std::uint64_t structure = 0;
        // The parent has no rect transform: its children are sized by the screen and their
        // own nearest canvas, each worked out on its own.
        bool screenSized = false;
        std::vector<Level> levels;
        // The scaler of the canvas the walk ends at (none without one), its settings and the
        // screen's size.
        const ui::CanvasScaler* scaler = nullptr;
        std::array<std::uint32_t, 7> scaling{};
        // The objects from the parent up to its root, by instance id, each with its components'
        // version: the levels, the canvases and the scaler are all found among them, so while
        // they are the same objects with the same components, a move of the scenes' structure
        // elsewhere (a unit made, a component added to another object) leaves the walk as it
        // was.
        std::vector<std::pair<std::int32_t, std::uint64_t>> chain;
    };
    std::vector<ParentRect> _parentRects;
    // The parent found last in this pass, checked and not sized by the screen, and where it
    // stands among the rectangles (none after Forget).
    const engine::Transform* _lastParent = nullptr;
    std::size_t _lastParentAt = 0;
    // Counts passes (and lone placings on entering) for the rectangles checked in each.
    std::uint64_t _pass = 0;
    // An element with no parent: the screen's rectangle, read for each.
    ui::Rect _screenRect;
    // `at`: where the element's parent was found in the last pass, looked at first (a pass
    // meets the parents in the same order from frame to frame); set to where it is found.
    const ui::Rect& ParentRectOf(const ui::RectTransform& rect, const engine::Transform* parent,
                                 std::size_t& at);
    const ui::Rect& CheckParentRect(const ui::RectTransform& rect, const engine::Transform* parent,
                                    std::size_t& at);
    void TakeView();
    static std::array<std::uint32_t, 7> Scaling(const ui::CanvasScaler* scaler,
                                                const ui::RectTransform& rect);
    static bool Holds(ParentRect& kept, const ui::RectTransform& rect);
    static bool SameChain(const ParentRect& kept);
    static void Take(ParentRect& kept, const ui::RectTransform& rect);
    // During a frame's pass: the main camera's view, taken at the first element (placing
    // elements moves no camera), pointing at the last view kept. None when there is no main
    // camera.
    bool _viewTaken = false;
    const engine::Camera::Projection* _view = nullptr;
    void Forget();
};

// Elements over a scene object; a target that is gone ends the snapping, the element stays.
class SnapTargetSystem final : public SnapSystemBase {
public:
    using Inject = di::Deps<Contexts>;
    explicit SnapTargetSystem(Contexts& contexts);
    void Execute() override;

protected:
    friend class SnapSystemBase;
    void Place(UIEntity& entity, Placed& placed) override;
    // Place's work, in line in a frame's pass.
    void PlaceOne(UIEntity& entity, Placed& placed);
    // Works out the target's world point again, from `parent` placed as `version`.
    static void Source(Placed& placed, const engine::Transform& transform,
                       const engine::Transform& parent, std::uint64_t version);
};

// Elements over a fixed world point.
class SnapPointSystem final : public SnapSystemBase {
public:
    using Inject = di::Deps<Contexts>;
    explicit SnapPointSystem(Contexts& contexts);
    void Execute() override;

protected:
    friend class SnapSystemBase;
    void Place(UIEntity& entity, Placed& placed) override;
    // Place's work, in line in a frame's pass.
    void PlaceOne(UIEntity& entity, Placed& placed);
};

TAVERN_REGISTER_SYSTEM(SnapTargetSystem);
TAVERN_REGISTER_SYSTEM(SnapPointSystem);

}  // namespace UI::Systems
