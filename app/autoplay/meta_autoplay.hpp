#pragma once

class Contexts;
class PlayerEntity;

namespace engine {
class AssetDatabase;
}

namespace Meta {
class IShop;
}

namespace tavern::app {

// Plays the progression screens as a person would: every five game seconds it merges every
// stack of puzzle pieces that makes a card (the rank rewards are claimed on the rank tab,
// RankRewardAutoplay); every
// eight it buys through the shop one lootbox or bundle that its wallet covers (an offer sold
// once first), never a bonus product (those are applied by their own screens) and never a
// product it already keeps.
class MetaAutoplay {
public:
    MetaAutoplay(Contexts& contexts, Meta::IShop& shop, const engine::AssetDatabase& assets)
        : contexts_(contexts), shop_(shop), assets_(assets) {}

    // Called after each frame with the game time.
    void Step(double gameSeconds);

    long purchases() const { return purchases_; }

private:
    void MergePieces(PlayerEntity& player);
    void BuyOne(PlayerEntity& player);

    Contexts& contexts_;
    Meta::IShop& shop_;
    const engine::AssetDatabase& assets_;
    double nextClaim_ = 5.0;
    double nextPurchase_ = 8.0;
    long purchases_ = 0;
};

}  // namespace tavern::app
