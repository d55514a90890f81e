#include "autoplay/meta_autoplay.hpp"

#include <algorithm>
#include <vector>

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "platform/engine/asset_database.hpp"
#include "progression/shop/i_shop.hpp"
#include "progression/shop/product_item.hpp"
#include "progression/shop/product_item_empty.hpp"
#include "tavern/core_config.hpp"
#include "tavern/systems/command/wallet.hpp"

namespace tavern::app {

void MetaAutoplay::Step(double gameSeconds) {
    PlayerEntity* player = contexts_.player().localEntity();
    if (player == nullptr) {
        return;
    }
    if (gameSeconds >= nextClaim_) {
        nextClaim_ = gameSeconds + 5.0;
        MergePieces(*player);
    }
    if (gameSeconds >= nextPurchase_) {
        nextPurchase_ = gameSeconds + 8.0;
        BuyOne(*player);
    }
}

void MetaAutoplay::MergePieces(PlayerEntity& player) {
    const auto* config =
        contexts_.game().hasCoreConfig() ? contexts_.game().coreConfig()->value : nullptr;
    if (config == nullptr || config->MergePuzzleNum() < 1) {
        return;
    }
    for (InventoryEntity* piece : contexts_.inventory().GetEntities()) {
        if (piece->hasPuzzleItem() && piece->isPrimaryItem() && piece->hasCount() &&
            piece->hasPlayer() && piece->player()->Entity == &player &&
            piece->count()->Value >= config->MergePuzzleNum()) {
            CommandEntity& command = *contexts_.command().CreateEntity();
            command.AddPlayer(&player);
            command.AddMergePuzzleCard(piece);
        }
    }
}

void MetaAutoplay::BuyOne(PlayerEntity& player) {
    // What is sold once comes first: a player takes the offer while it lasts.
    std::vector<Meta::ProductItem*> products = assets_.FindAll<Meta::ProductItem>();
    std::stable_partition(products.begin(), products.end(),
                          [](const Meta::ProductItem* product) { return product->IsStorable(); });
    for (const Meta::ProductItem* product : products) {
        if (dynamic_cast<const Meta::ProductItemEmpty*>(product) != nullptr ||
            (product->IsStorable() && shop_.HasStoredItem(*product))) {
            continue;
        }
        const PriceInfo price = product->Price(contexts_);
        const InventoryEntity* wallet =
            Core::Systems::Command::Wallet::Find(contexts_, player, price.Currency);
        if (Core::Systems::Command::Wallet::Covers(wallet, price.Amount) &&
            shop_.TryPurchase(*product)) {
            ++purchases_;
            return;
        }
    }
}

}  // namespace tavern::app
