#include "platform/ui/draw_order.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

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

// One object shown in a walk, in walk order: what identifies the object, its subtree's mark and
// the list of components it was found with, what it is drawn as and in which batch, and where
// the records of the objects below it end (they follow it).
struct Record {
    DrawnObject drawn;
    std::int32_t instanceId = 0;
    std::uint64_t subtree = 0;
    std::uint64_t componentsVersion = 0;
    Canvas* canvas = nullptr;
    std::size_t batch = 0;
    std::size_t end = 0;
    // No canvas on it or below it: its subtree is drawn in its parent's batch, and no canvas's
    // fields decide it.
    bool canvasFree = true;

    // The same object (instance ids are never reused; the object it names is not read).
    bool Of(const engine::GameObject& object) const {
        return drawn.object == &object && instanceId == object.InstanceId();
    }
};

// The last walk, kept so that the next copies every subtree that did not change since (by its
// mark) instead of walking it: most changes to what canvases show are to one list or one panel.
struct Walks {
    std::vector<Record> records;
    std::vector<Record> last;
    std::vector<Batch> batches;

    void Begin() {
        last.swap(records);
        records.clear();
        batches.clear();
    }

    // The record of `object` among the sibling records from `first` to `end` of the last walk,
    // looked for at `cursor` first (siblings mostly keep their order), or nullptr. The cursor
    // moves past what is found.
    const Record* Find(const engine::GameObject& object, std::size_t& cursor, std::size_t first,
                       std::size_t end) const {
        if (cursor < end && last[cursor].Of(object)) {
            const Record& found = last[cursor];
            cursor = found.end;
            return &found;
        }
        for (std::size_t at = first; at < end; at = last[at].end) {
            if (last[at].Of(object)) {
                cursor = last[at].end;
                return &last[at];
            }
        }
        return nullptr;
    }
    std::size_t IndexOf(const Record& kept) const {
        return static_cast<std::size_t>(&kept - last.data());
    }

    // Copies an unchanged canvas-free subtree's records from the last walk, at `depth` in
    // `batch`.
    void Copy(const Record& kept, int depth, std::size_t batch) {
        const std::size_t first = IndexOf(kept);
        const std::size_t shift = records.size() - first;
        const int depthShift = depth - kept.drawn.depth;
        const std::size_t at = records.size();
        records.insert(records.end(), last.begin() + static_cast<std::ptrdiff_t>(first),
                       last.begin() + static_cast<std::ptrdiff_t>(kept.end));
        for (auto record = records.begin() + static_cast<std::ptrdiff_t>(at);
             record != records.end(); ++record) {
            record->drawn.depth += depthShift;
            record->batch = batch;
            record->end += shift;
        }
    }

    // Walks an object shown, in walk order with its batch, and returns whether it and what is
    // below it are canvas-free: the batches are put in order afterwards, each keeping its
    // objects in walk order. `kept` is its record in the last walk, or nullptr.
    bool Walk(engine::GameObject& object, int depth, std::size_t batch, const Record* kept) {
        // Read before the subtree is walked: a change after it moves the mark.
        const std::uint64_t subtree = object.subtreeVersion();
        if (kept != nullptr && kept->subtree == subtree && kept->canvasFree) {
            Copy(*kept, depth, batch);
            return true;
        }
        const std::size_t index = records.size();
        Record& record = records.emplace_back();
        record.drawn.object = &object;
        record.drawn.depth = depth;
        record.instanceId = object.InstanceId();
        record.subtree = subtree;
        record.componentsVersion = object.componentsVersion();
        if (kept != nullptr && kept->componentsVersion == record.componentsVersion) {
            record.canvas = kept->canvas;
            record.drawn.graphic = kept->drawn.graphic;
            record.drawn.rect = kept->drawn.rect;
        } else {
            record.canvas = object.GetComponent<Canvas>();
            record.drawn.graphic = object.GetComponent<Graphic>();
            record.drawn.rect = object.GetComponent<RectTransform>();
        }
        const Canvas* canvas = record.canvas;
        bool canvasFree = canvas == nullptr;
        if (depth > 0 && canvas != nullptr && canvas->overrideSorting) {
            batches.push_back({canvas->sortingOrder});
            batch = batches.size() - 1;
        }
        record.batch = batch;
        // The records below are added after it: `record` is not used past here.
        const std::size_t first = kept == nullptr ? 0 : IndexOf(*kept) + 1;
        const std::size_t end = kept == nullptr ? 0 : kept->end;
        std::size_t cursor = first;
        for (engine::Transform* child : object.transform().children()) {
            engine::GameObject& below = child->gameObject();
            if (!below.activeSelf()) {
                continue;
            }
            const Record* keptBelow = Find(below, cursor, first, end);
            canvasFree = Walk(below, depth + 1, batch, keptBelow) && canvasFree;
        }
        records[index].end = records.size();
        records[index].canvasFree = canvasFree;
        return canvasFree;
    }
};

}  // namespace

void DrawOrder(const engine::Engine& engine, std::vector<DrawnObject>& order,
               std::vector<Canvas*>* canvases) {
    // Kept between calls: hit tests ask for the order several times a frame, and mostly little
    // has changed since the last.
    thread_local Walks walks;
    thread_local std::vector<std::size_t> sorted;
    walks.Begin();
    std::size_t cursor = 0;
    const std::size_t roots = walks.last.size();
    std::vector<Canvas*> active = engine.FindObjectsOfType<Canvas>();
    for (Canvas* canvas : active) {
        engine::GameObject& object = canvas->gameObject();
        if (!canvas->isRootCanvas() || object.isDestroyed()) {
            continue;
        }
        walks.batches.push_back({canvas->sortingOrder});
        const Record* last = walks.Find(object, cursor, 0, roots);
        walks.Walk(object, 0, walks.batches.size() - 1, last);
    }
    if (canvases != nullptr) {
        canvases->swap(active);
    }
    std::vector<Batch>& batches = walks.batches;
    sorted.resize(batches.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        sorted[i] = i;
    }
    std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
        return batches[a].sortingOrder < batches[b].sortingOrder;
    });
    for (const Record& record : walks.records) {
        ++batches[record.batch].size;
    }
    std::size_t next = 0;
    for (const std::size_t index : sorted) {
        batches[index].next = next;
        next += batches[index].size;
    }
    order.resize(walks.records.size());
    for (const Record& record : walks.records) {
        order[batches[record.batch].next++] = record.drawn;
    }
}

std::vector<DrawnObject> DrawOrder(const engine::Engine& engine) {
    std::vector<DrawnObject> order;
    DrawOrder(engine, order);
    return order;
}

}  // namespace ui
