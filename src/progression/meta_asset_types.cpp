/*
 * Ties each concrete progression asset class to the string that asset files use to name it. One
 * function does all of it on the registry it is given and keeps no state of its own.
 */
#include "progression/meta_asset_types.hpp"

#include "platform/engine/asset_type_registry.hpp"
#include "progression/loot/bundle_loot.hpp"
#include "progression/loot/currency_loot.hpp"
#include "progression/loot/dungeon_leveling_currency_loot.hpp"
#include "progression/loot/items_provider_config.hpp"
#include "progression/loot/loot_by_num.hpp"
#include "progression/loot/loot_inventory_item.hpp"
#include "progression/loot/loot_random.hpp"
#include "progression/loot/loot_random_items_by_rarity.hpp"
#include "progression/loot/lootbox.hpp"
#include "progression/meta_installer.hpp"
#include "progression/rewards/setup_generic_reward_system.hpp"
#include "progression/rewards/take_player_rank_reward_system.hpp"
#include "progression/shop/bundle_product.hpp"
#include "progression/shop/loot_product_item.hpp"
#include "progression/shop/product_item_empty.hpp"
#include "progression/shop/shop_config.hpp"

namespace Meta {

void RegisterMetaAssetTypes(engine::AssetTypeRegistry& types) {
    // The strings carry no namespace, so Systems::SetupGenericRewardSystem below is plain
    // "SetupGenericRewardSystem". They are the link to content: after a class rename, asset files
    // that use the old name match only while the string here stays as it was. LootItem has no
    // entry, being abstract: only kinds that implement OnTakeLoot can be created.
    types.Register<CurrencyLoot>("CurrencyLoot");
    types.Register<DungeonLevelingCurrencyLoot>("DungeonLevelingCurrencyLoot");
    types.Register<LootInventoryItem>("LootInventoryItem");
    types.Register<LootByNum>("LootByNum");
    types.Register<BundleLoot>("BundleLoot");
    types.Register<LootRandom>("LootRandom");
    types.Register<LootRandomItemsByRarity>("LootRandomItemsByRarity");
    types.Register<Lootbox>("Lootbox");
    types.Register<ItemsProviderConfig>("ItemsProviderConfig");
    types.Register<LootProductItem>("LootProductItem");
    types.Register<BundleProduct>("BundleProduct");
    types.Register<ProductItemEmpty>("ProductItemEmpty");
    types.Register<ShopConfig>("ShopConfig");
    types.Register<Systems::SetupGenericRewardSystem>("SetupGenericRewardSystem");
    types.Register<Systems::TakePlayerRankRewardSystem>("TakePlayerRankRewardSystem");
    types.Register<MetaInstaller>("MetaInstaller");
}

}  // namespace Meta
