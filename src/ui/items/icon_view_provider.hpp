#pragma once

#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/asset.hpp"
#include "ui/items/i_icon_view_factory.hpp"

namespace di {
class Container;
}

namespace UI {

// The icon view templates by kind of item definition, bound as the icon view factory from a
// copy of the asset. A view made for an entity gets a UI entity that goes with its object.
class IconViewProvider : public engine::Asset, public IIconViewFactory {
public:
    IconViewProvider() = default;
    IconViewProvider(const IconViewProvider& other);

    using ConstructDeps = di::Deps<di::Container, Contexts>;
    void Construct(di::Container& container, Contexts& contexts);

    const engine::GameObject* GetItemIconTemplate(
        const InventoryScriptableEntity& data) const override;
    engine::GameObject& CreateItemIconView(const InventoryScriptableEntity& data,
                                           ui::RectTransform& parent) override;
    engine::GameObject& CreateItemIconView(InventoryEntity& entity,
                                           ui::RectTransform& parent) override;

    void Fields(engine::FieldVisitor& visit) override;

    engine::GameObject* _puzzleView = nullptr;
    engine::GameObject* _heroView = nullptr;
    engine::GameObject* _currencyView = nullptr;
    engine::GameObject* _defaultView = nullptr;

private:
    engine::GameObject& Make(const InventoryScriptableEntity& data, ui::RectTransform& parent);

    di::Container* _diContainer = nullptr;
    Contexts* _contexts = nullptr;
};

}  // namespace UI
