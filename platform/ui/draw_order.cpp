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

struct Walked {
    DrawnObject drawn;
    std::size_t batch;
};

// One object's part in a walk: what identifies the object, its subtree's mark and the list of
// components it was found with, its own components, and where its entries (its own first) and
// the records of the objects below it lie in the walk's lists.
struct Record {
    const engine::GameObject* object = nullptr;
    std::int32_t instanceId = 0;
    std::uint64_t subtree = 0;
    std::uint64_t componentsVersion = 0;
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;
    std::size_t firstEntry = 0;
    std::size_t endEntry = 0;
    std::size_t endRecord = 0;
    // No canvas on it or below it: its entries are drawn in its parent's batch, and no
    // canvas's fields decide them.
    bool canvasFree = true;

    // The same object (instance ids are never reused; the object it names is not read).
    bool Of(const engine::GameObject& object) const {
        return this->object == &object && instanceId == object.InstanceId();
    }
};

// The last walk, kept so that the next copies every subtree that did not change since (by its
// mark) instead of walking it: most changes to what canvases show are to one list or one panel.
struct Walks {
    std::vector<Walked> walked;
    std::vector<Record> records;
    std::vector<Walked> lastWalked;
    std::vector<Record> lastRecords;
    std::vector<Batch> batches;

    void Begin() {
        lastWalked.swap(walked);
        lastRecords.swap(records);
        walked.clear();
        records.clear();
        batches.clear();
    }

    // The record of `object` among the sibling records from `first` to `end` of the last walk,
    // looked for at `cursor` first (siblings mostly keep their order), or nullptr. The cursor
    // moves past what is found.
    const Record* Find(const engine::GameObject& object, std::size_t& cursor, std::size_t first,
                       std::size_t end) const {
        if (cursor < end && lastRecords[cursor].Of(object)) {
            const Record& found = lastRecords[cursor];
            cursor = found.endRecord;
            return &found;
        }
        for (std::size_t at = first; at < end; at = lastRecords[at].endRecord) {
            if (lastRecords[at].Of(object)) {
                cursor = lastRecords[at].endRecord;
                return &lastRecords[at];
            }
        }
        return nullptr;
    }
    std::size_t IndexOf(const Record& last) const {
        return static_cast<std::size_t>(&last - lastRecords.data());
    }

    // Copies an unchanged canvas-free subtree's entries and records from the last walk, at
    // `depth` in `batch`.
    void Copy(const Record& last, int depth, std::size_t batch) {
        const std::size_t entryShift = walked.size() - last.firstEntry;
        const std::size_t first = IndexOf(last);
        const std::size_t recordShift = records.size() - first;
        const int depthShift = depth - lastWalked[last.firstEntry].drawn.depth;
        const std::size_t entries = walked.size();
        walked.insert(walked.end(),
                      lastWalked.begin() + static_cast<std::ptrdiff_t>(last.firstEntry),
                      lastWalked.begin() + static_cast<std::ptrdiff_t>(last.endEntry));
        for (auto at = walked.begin() + static_cast<std::ptrdiff_t>(entries); at != walked.end();
             ++at) {
            at->drawn.depth += depthShift;
            at->batch = batch;
        }
        const std::size_t kept = records.size();
        records.insert(records.end(), lastRecords.begin() + static_cast<std::ptrdiff_t>(first),
                       lastRecords.begin() + static_cast<std::ptrdiff_t>(last.endRecord));
        for (auto at = records.begin() + static_cast<std::ptrdiff_t>(kept); at != records.end();
             ++at) {
            at->firstEntry += entryShift;
            at->endEntry += entryShift;
            at->endRecord += recordShift;
        }
    }

    // Walks an object shown, in walk order with its batch, and returns whether it and what is
    // below it are canvas-free: the batches are put in order afterwards, each keeping its
    // objects in walk order. `last` is its record in the last walk, or nullptr.
    bool Walk(engine::GameObject& object, int depth, std::size_t batch, const Record* last) {
        // Read before the subtree is walked: a change after it moves the mark.
        const std::uint64_t subtree = object.subtreeVersion();
        if (last != nullptr && last->subtree == subtree && last->canvasFree) {
            Copy(*last, depth, batch);
            return true;
        }
        const std::size_t index = records.size();
        records.emplace_back();
        Record record;
        record.object = &object;
        record.instanceId = object.InstanceId();
        record.subtree = subtree;
        record.componentsVersion = object.componentsVersion();
        if (last != nullptr && last->componentsVersion == record.componentsVersion) {
            record.canvas = last->canvas;
            record.graphic = last->graphic;
            record.rect = last->rect;
        } else {
            record.canvas = object.GetComponent<Canvas>();
            record.graphic = object.GetComponent<Graphic>();
            record.rect = object.GetComponent<RectTransform>();
        }
        record.firstEntry = walked.size();
        bool canvasFree = record.canvas == nullptr;
        if (depth > 0 && record.canvas != nullptr && record.canvas->overrideSorting) {
            batches.push_back({record.canvas->sortingOrder});
            batch = batches.size() - 1;
        }
        walked.push_back({{&object, depth, record.graphic, record.rect}, batch});
        const std::size_t first = last == nullptr ? 0 : IndexOf(*last) + 1;
        const std::size_t end = last == nullptr ? 0 : last->endRecord;
        std::size_t cursor = first;
        for (engine::Transform* child : object.transform().children()) {
            engine::GameObject& below = child->gameObject();
            if (!below.activeSelf()) {
                continue;
            }
            const Record* lastBelow = Find(below, cursor, first, end);
            canvasFree = Walk(below, depth + 1, batch, lastBelow) && canvasFree;
        }
        record.endEntry = walked.size();
        record.endRecord = records.size();
        record.canvasFree = canvasFree;
        records[index] = record;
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
    const std::size_t roots = walks.lastRecords.size();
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
    for (const Walked& entry : walks.walked) {
        ++batches[entry.batch].size;
    }
    std::size_t next = 0;
    for (const std::size_t index : sorted) {
        batches[index].next = next;
        next += batches[index].size;
    }
    order.resize(walks.walked.size());
    for (const Walked& entry : walks.walked) {
        order[batches[entry.batch].next++] = entry.drawn;
    }
}

std::vector<DrawnObject> DrawOrder(const engine::Engine& engine) {
    std::vector<DrawnObject> order;
    DrawOrder(engine, order);
    return order;
}

}  // namespace ui
