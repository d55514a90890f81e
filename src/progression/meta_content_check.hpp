#pragma once

#include <span>

class IItemsProvider;

namespace Core {
class ScriptableSystem;
}

namespace engine {
class AssetDatabase;
}

namespace Meta {

// Refuses content whose loot could come up empty-handed: a rarity that a
// LootRandomItemsByRarity, a lootbox (after its fall-back), an anonymous puzzle piece or the
// generic reward can select without an item to give, and loot that contains itself; and a unit
// card without a rarity, which its level cap and panel read. Raises engine::AssetError naming
// the asset, its file and the field. `systems` are the Meta installer's asset-hosted systems
// (the generic reward among them).
class MetaContentCheck {
public:
    MetaContentCheck() = delete;

    static void Check(const engine::AssetDatabase& assets, const IItemsProvider& catalogue,
                      std::span<const Core::ScriptableSystem* const> systems);
};

}  // namespace Meta
