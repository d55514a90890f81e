/*
 * Finds UI rectangles for the tutorial graph by walking the children of a bound parent, by
 * position or by name. The index search answers once and ends even when it finds nothing. The name
 * search starts again from the parent on each update and ends only on a hit.
 */
#include "tutorial/find_rect_tasks.hpp"

#include <sstream>

#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/graph/parameters.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Tutorial {

void FindItemByIndex::ReadParameters(graph::Parameters& params) {
    params.Read("Parent", Parent);
    params.Read("Index", Index);
    params.Read("FromLast", FromLast);
    params.Read("Out", Out);
}

void FindItemByIndex::OnExecute() {
    RectValue found;
    if (ui::RectTransform* parent = Parent.Value().get()) {
        const engine::Transform& transform = parent->gameObject().transform();
        const int count = transform.childCount();
        // With 4 children and Index 1, FromLast gives 4 - 1 - 1 = 2; Index 4 gives -1, which the
        // range check turns into the empty value.
        const int index = FromLast ? count - 1 - Index : Index;
        if (index >= 0 && index < count) {
            found =
                RectValue(transform.GetChild(index).gameObject().GetComponent<ui::RectTransform>());
        }
    }
    Out.Set(found);
    EndAction(true);
}

void FindRectByName::ReadParameters(graph::Parameters& params) {
    params.Read("Parent", Parent);
    params.Read("SearchName", SearchName);
    params.Read("Out", Out);
}

void FindRectByName::OnUpdate() {
    ui::RectTransform* parent = Parent.Value().get();
    if (parent == nullptr || !isRunning()) {
        return;
    }
    const engine::Transform* at = &parent->gameObject().transform();
    std::stringstream path(SearchName);
    std::string name;
    // Each segment goes exactly one level down: "A/B" needs A directly below the parent and B
    // directly below A.
    while (at != nullptr && std::getline(path, name, '/')) {
        const engine::Transform* next = nullptr;
        for (const engine::Transform* child : at->children()) {
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        }
        at = next;
    }
    // A miss is not a failure; the action keeps running, so an element created later is still
    // found.
    if (at == nullptr) {
        return;
    }
    if (auto* rect = at->gameObject().GetComponent<ui::RectTransform>()) {
        Out.Set(RectValue(rect));
        EndAction(true);
    }
}

}  // namespace Tutorial
