#include "platform/ui/draw_order.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/canvas.hpp"

namespace ui {

namespace {

struct Batch {
    int sortingOrder;
    std::vector<DrawnObject> objects;
};

void Walk(engine::GameObject& object, int depth, std::size_t batch, std::vector<Batch>& batches) {
    if (!object.activeSelf()) {
        return;
    }
    if (depth > 0) {
        if (const auto* canvas = object.GetComponent<Canvas>();
            canvas != nullptr && canvas->overrideSorting) {
            batches.push_back({canvas->sortingOrder, {}});
            batch = batches.size() - 1;
        }
    }
    batches[batch].objects.push_back({&object, depth});
    for (engine::Transform* child : object.transform().children()) {
        Walk(child->gameObject(), depth + 1, batch, batches);
    }
}

}  // namespace

std::vector<DrawnObject> DrawOrder(const engine::Engine& engine) {
    std::vector<Batch> batches;
    for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
        if (!canvas->isRootCanvas() || canvas->gameObject().isDestroyed()) {
            continue;
        }
        batches.push_back({canvas->sortingOrder, {}});
        Walk(canvas->gameObject(), 0, batches.size() - 1, batches);
    }
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        return a.sortingOrder < b.sortingOrder;
    });
    std::vector<DrawnObject> order;
    for (Batch& batch : batches) {
        order.insert(order.end(), batch.objects.begin(), batch.objects.end());
    }
    return order;
}

}  // namespace ui
