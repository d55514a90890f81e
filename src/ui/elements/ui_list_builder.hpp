#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/object.hpp"

namespace UI {

// Rebuilds a plain list of items from any data sequence through a setup callback; items are
// never reused, and the old ones go at the end of the frame, behind the new ones.
class UIListBuilder : public engine::Component {
public:
    template <class TItem, class TData>
    using SetupListItemCallback = std::function<void(int index, TItem& item, const TData& data)>;

    void ClearList();

    template <class TItem, class TData, class Range>
    void UpdateList(const Range& dataSource, const SetupListItemCallback<TItem, TData>& onSetup) {
        ClearList();
        const std::vector<TData> data(std::begin(dataSource), std::end(dataSource));
        for (std::size_t i = 0; i < data.size(); ++i) {
            engine::GameObject& item = MakeItem(static_cast<int>(i));
            if (auto* component = item.GetComponent<TItem>()) {
                onSetup(static_cast<int>(i), *component, data[i]);
            }
        }
        Arrange();
    }

    const std::vector<engine::WeakRef<engine::GameObject>>& Items() const { return _items; }

    void Fields(engine::FieldVisitor& visit) override;

    engine::GameObject* _itemTemplate = nullptr;
    engine::WeakRef<engine::Transform> _itemParent;
    // From one item to the next in a row centred on the parent; zero leaves the items where
    // the template puts them, for a layout of the scene.
    glm::vec2 _itemStep{0, 0};

private:
    engine::GameObject& MakeItem(int index);
    void Arrange();

    std::vector<engine::WeakRef<engine::GameObject>> _items;
};

}  // namespace UI
