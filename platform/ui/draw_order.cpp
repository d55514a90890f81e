#include "platform/ui/draw_order.hpp"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace ui {

namespace {

struct Batch {
    int sortingOrder;
    std::size_t size = 0;
    // Where the batch's next object goes in the order, once the batches are sorted.
    std::size_t next = 0;
};

struct Walked {
    DrawnObject drawn;
    std::size_t batch;
};

// The components an object of the walk was found to have, with what identifies the object and
// its list of components: the same object (instance ids are never reused) with an unchanged
// list still has them.
struct Found {
    const engine::GameObject* object = nullptr;
    std::int32_t instanceId = 0;
    std::uint64_t componentsVersion = 0;
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;

    bool StillOf(const engine::GameObject& of) const {
        return object == &of && instanceId == of.InstanceId() &&
               componentsVersion == of.componentsVersion();
    }
};

// What each object was found to have, kept from walk to walk so that a walk of unchanged
// canvases looks through no object's components: first by place in the last walk (which an
// unchanged walk repeats), else by object, for the objects after one shown or hidden since.
struct KeptComponents {
    std::vector<Found> before;
    std::vector<Found> found;
    std::unordered_map<const engine::GameObject*, Found> byObject;

    void Begin() {
        before.swap(found);
        found.clear();
    }
    void End() {
        // Objects gone or hidden for good would otherwise stay kept for ever.
        if (byObject.size() > 2 * found.size() + 64) {
            byObject.clear();
            for (const Found& kept : found) {
                byObject.emplace(kept.object, kept);
            }
        }
    }
    const Found& Of(engine::GameObject& object) {
        const std::size_t at = found.size();
        if (at < before.size() && before[at].StillOf(object)) {
            found.push_back(before[at]);
            return found.back();
        }
        auto [kept, made] = byObject.try_emplace(&object);
        if (made || !kept->second.StillOf(object)) {
            kept->second = {&object,
                            object.InstanceId(),
                            object.componentsVersion(),
                            object.GetComponent<Canvas>(),
                            object.GetComponent<Graphic>(),
                            object.GetComponent<RectTransform>()};
        }
        found.push_back(kept->second);
        return found.back();
    }
};

struct Walk {
    std::vector<Batch>& batches;
    std::vector<Walked>& walked;
    KeptComponents& components;

    // Every object shown, in walk order with its batch: the batches are put in order
    // afterwards, each keeping its objects in walk order.
    void operator()(engine::GameObject& object, int depth, std::size_t batch) {
        if (!object.activeSelf()) {
            return;
        }
        const Found& found = components.Of(object);
        if (depth > 0) {
            if (const Canvas* canvas = found.canvas; canvas != nullptr && canvas->overrideSorting) {
                batches.push_back({canvas->sortingOrder});
                batch = batches.size() - 1;
            }
        }
        walked.push_back({{&object, depth, found.graphic, found.rect}, batch});
        for (engine::Transform* child : object.transform().children()) {
            (*this)(child->gameObject(), depth + 1, batch);
        }
    }
};

}  // namespace

void DrawOrder(const engine::Engine& engine, std::vector<DrawnObject>& order) {
    // Kept between calls for their room: hit tests ask for the order several times a frame.
    thread_local std::vector<Batch> batches;
    thread_local std::vector<Walked> walked;
    thread_local std::vector<std::size_t> sorted;
    thread_local KeptComponents components;
    batches.clear();
    walked.clear();
    components.Begin();
    Walk walk{batches, walked, components};
    for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
        if (!canvas->isRootCanvas() || canvas->gameObject().isDestroyed()) {
            continue;
        }
        batches.push_back({canvas->sortingOrder});
        walk(canvas->gameObject(), 0, batches.size() - 1);
    }
    components.End();
    sorted.resize(batches.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        sorted[i] = i;
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](std::size_t a, std::size_t b) {
        return batches[a].sortingOrder < batches[b].sortingOrder;
    });
    for (const Walked& entry : walked) {
        ++batches[entry.batch].size;
    }
    std::size_t next = 0;
    for (const std::size_t index : sorted) {
        batches[index].next = next;
        next += batches[index].size;
    }
    order.resize(walked.size());
    for (const Walked& entry : walked) {
        order[batches[entry.batch].next++] = entry.drawn;
    }
}

std::vector<DrawnObject> DrawOrder(const engine::Engine& engine) {
    std::vector<DrawnObject> order;
    DrawOrder(engine, order);
    return order;
}

}  // namespace ui
