/*
 * Makes, places and removes the items of a list that is rebuilt whole. Old items are destroyed,
 * new copies are made in index order, and the row is laid out last because centring needs the
 * final count.
 */
#include "ui/elements/ui_list_builder.hpp"

#include <stdexcept>

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/scene.hpp"
#include "ui/elements/row_layout.hpp"

namespace UI {

void UIListBuilder::ClearList() {
    for (const engine::WeakRef<engine::GameObject>& item : _items) {
        // An item already destroyed elsewhere reads as null here and is skipped.
        if (engine::GameObject* object = item.get()) {
            engine::Destroy(*object);
        }
    }
    _items.clear();
}

engine::GameObject& UIListBuilder::MakeItem(int index) {
    if (_itemTemplate == nullptr) {
        throw std::logic_error("list builder " + gameObject().name() + " has no _itemTemplate");
    }
    engine::Transform& parent = _itemParent.get() != nullptr ? *_itemParent.get() : transform();
    engine::GameObject& item = engine::Instantiate(*_itemTemplate, parent);
    _items.emplace_back(&item);
    if (!item.activeSelf()) {
        item.SetActive(true);
    }
    // Old items may still be children at this point, so the index is set explicitly.
    item.transform().SetSiblingIndex(index);
    return item;
}

void UIListBuilder::Arrange() {
    // Items that have gone since still count, so the others keep their places.
    const int count = static_cast<int>(_items.size());
    for (int i = 0; i < count; ++i) {
        if (engine::GameObject* item = _items[static_cast<std::size_t>(i)].get()) {
            PlaceInRow(*item, _itemStep, i, count);
        }
    }
}

void UIListBuilder::Fields(engine::FieldVisitor& visit) {
    visit("_itemTemplate", _itemTemplate);
    visit("_itemParent", _itemParent);
    visit("_itemStep", _itemStep);
}

}  // namespace UI
