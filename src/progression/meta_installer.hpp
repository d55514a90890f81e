#pragma once

#include <vector>

#include "frame/scriptable_system.hpp"
#include "platform/di/installer.hpp"
#include "platform/engine/asset.hpp"

class ItemsProviderConfig;

namespace Meta {

class ShopConfig;

// Installs progression beyond the tavern: injected copies of the item catalogue (as
// IItemsProvider) and of the shop (as IShop), both made at start-up so the shop listens for
// purchases from the first frame; the asset-hosted systems; and the Meta feature. Refuses
// content whose loot could come up empty (MetaContentCheck) before binding anything.
//
// Resolves engine::Engine from the container chain for the content check.
class MetaInstaller : public engine::Asset, public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
    void Fields(engine::FieldVisitor& visit) override;

    const ItemsProviderConfig* _itemsProvider = nullptr;
    const ShopConfig* _shop = nullptr;
    std::vector<const Core::ScriptableSystem*> _scriptableSystems;
};

}  // namespace Meta
