#pragma once

class InventoryEntity;
class InventoryScriptableEntity;

namespace engine {
class GameObject;
}

namespace ui {
class RectTransform;
}

namespace UI {

// Makes the icon view that fits an item definition: currency, puzzle piece, character or
// default. The caller places and destroys the views.
class IIconViewFactory {
public:
    virtual ~IIconViewFactory() = default;
    virtual const engine::GameObject* GetItemIconTemplate(
        const InventoryScriptableEntity& data) const = 0;
    virtual engine::GameObject& CreateItemIconView(const InventoryScriptableEntity& data,
                                                   ui::RectTransform& parent) = 0;
    virtual engine::GameObject& CreateItemIconView(InventoryEntity& entity,
                                                   ui::RectTransform& parent) = 0;
};

}  // namespace UI
