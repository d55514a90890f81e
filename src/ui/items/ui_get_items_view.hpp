#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/mono_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/object.hpp"

namespace ui {
class Sprite;
}

namespace UI {

class UIListBuilder;

// The items-received popup: opens when inventory items (not currencies, cards or equipment)
// are given and shows one tile per item definition with the summed count.
class UIGetItemsView : public Core::MonoReactiveSystem<InventoryEntity> {
public:
    struct ViewItem {
        std::string CountText;
        const ui::Sprite* Icon = nullptr;
        const ui::Sprite* RarityImage = nullptr;
    };

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);
    using MonoReactiveSystem::Execute;

    void Open();
    void Close();

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _root;
    std::vector<const ui::Sprite*> _rarityImages;

    UIGetItemsView();

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<InventoryEntity>& context) override;
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;

private:
    const ui::Sprite* RaritySprite(const InventoryScriptableEntity& definition) const;

    engine::WeakRef<UIListBuilder> _listBuilder;
};

TAVERN_REGISTER_SYSTEM(UIGetItemsView);

}  // namespace UI
