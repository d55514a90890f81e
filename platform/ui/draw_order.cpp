#include "platform/ui/draw_order.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/canvas.hpp"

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

// Every object shown, in walk order with its batch: the batches are put in order afterwards,
// each keeping its objects in walk order.
void Walk(engine::GameObject& object, int depth, std::size_t batch, std::vector<Batch>& batches,
          std::vector<Walked>& walked) {
    if (!object.activeSelf()) {
        return;
    }
    if (depth > 0) {
        if (const auto* canvas = object.GetComponent<Canvas>();
            canvas != nullptr && canvas->overrideSorting) {
            batches.push_back({canvas->sortingOrder});
            batch = batches.size() - 1;
        }
    }
    walked.push_back({{&object, depth}, batch});
    for (engine::Transform* child : object.transform().children()) {
        Walk(child->gameObject(), depth + 1, batch, batches, walked);
    }
}

}  // namespace

void DrawOrder(const engine::Engine& engine, std::vector<DrawnObject>& order) {
    // Kept between calls for their room: hit tests ask for the order several times a frame.
    thread_local std::vector<Batch> batches;
    thread_local std::vector<Walked> walked;
    thread_local std::vector<std::size_t> sorted;
    batches.clear();
    walked.clear();
    for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
        if (!canvas->isRootCanvas() || canvas->gameObject().isDestroyed()) {
            continue;
        }
        batches.push_back({canvas->sortingOrder});
        Walk(canvas->gameObject(), 0, batches.size() - 1, batches, walked);
    }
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
