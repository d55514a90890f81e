// The shipped game autoplayed for thirty game minutes on a fresh data folder: every passed
// rank's reward is claimed once; through the meta screens lootboxes are bought and their reveal
// tapped through, a growing price rises, a stack of pieces is merged, cards are levelled and
// fitted with equipment and spare copies fused; nothing logs a game error; a second run loads
// the same lootbox counters, prices and rank rewards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "game_host.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/game_event.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/ecs/event.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/ui/ui_driver.hpp"
#include "progression/loot/lootbox.hpp"
#include "progression/shop/loot_product_item.hpp"
#include "progression/shop/purchase_signal.hpp"
#include "run_command.hpp"
#include "ui/meta/cards/ui_character_panel.hpp"
#include "ui/meta/cards/ui_equipment_item_view.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// What a run leaves of the progression, to compare across a reload.
struct Progress {
    std::map<std::string, std::string> loot;  // loot identifier -> counters, price and step
    std::set<std::int32_t> ranks;
    std::int32_t lastRank = 0;
    std::int32_t rank = 0;

    friend bool operator==(const Progress&, const Progress&) = default;
};

class MetaProbe : public RunObserver {
public:
    std::map<std::int32_t, int> claims;
    int lootboxesOpened = 0;
    int lootboxesBought = 0;
    int merges = 0;
    int cardUpgrades = 0;
    int piecesFitted = 0;
    int cardPanelWithSparePiece = 0;
    int fuseEffectFrames = 0;
    std::map<std::string, int> revealsTappedAway;
    Progress last;

    void Started(GameHost& host) override {
        Contexts& contexts = host.contexts();
        Added(contexts.player().GetGroup(PlayerMatcher::RankRewards()), [this](PlayerEntity* p) {
            const auto& now = p->rankRewards()->Ranks;
            for (std::int32_t rank : ranks_) {
                if (!now.contains(rank)) {
                    ++claims[rank];
                }
            }
            ranks_ = now;
        });
        Added(contexts.gameEvent().GetGroup(GameEventMatcher::AllOf(
                  {GameEventMatcher::TakeLoot(), GameEventMatcher::TakeLootResult()})),
              [this](GameEventEntity* event) {
                  if (dynamic_cast<const Lootbox*>(event->takeLoot()->Item) != nullptr) {
                      ++lootboxesOpened;
                  }
              });
        Added(contexts.command().GetGroup(CommandMatcher::AllOf(
                  {CommandMatcher::MergePuzzleCard(), CommandMatcher::Success()})),
              [this](CommandEntity*) { ++merges; });
        // Only the card panel makes these: the autoplay taps it.
        Added(contexts.command().GetGroup(CommandMatcher::AllOf(
                  {CommandMatcher::UpgradeUnit(), CommandMatcher::Success()})),
              [this](CommandEntity*) { ++cardUpgrades; });
        // A fitting command never gets Success: a fit shows as a piece that comes to be worn.
        Added(contexts.inventory().GetGroup(InventoryMatcher::AllOf(
                  {InventoryMatcher::EquipmentItem(), InventoryMatcher::TargetUnit()})),
              [this](InventoryEntity* piece) {
                  piecesFitted += piece->targetUnit()->Value != nullptr ? 1 : 0;
              });
        driver_.emplace(host.engine());
        purchases_.emplace(
            host.container().Resolve<rx::MessageBroker>().Receive<Meta::PurchaseSignal>(
                [this](const Meta::PurchaseSignal& signal) {
                    const auto* product = dynamic_cast<const Meta::LootProductItem*>(signal.Item);
                    if (product != nullptr &&
                        dynamic_cast<const Lootbox*>(product->Item()) != nullptr) {
                        ++lootboxesBought;
                    }
                }));
    }

    // What the screens show after each frame: a fuse's effect flying, a reveal that showed, a
    // card's panel open while a piece of equipment waits to be worn.
    void AfterFrame(GameHost& host) override {
        if (Shown("Canvas/Strategy/Meta/Cards/CardPanel") && SlotAndPieceMatch(host.contexts())) {
            ++cardPanelWithSparePiece;
        }
        const engine::GameObject* effects = driver_->Find("Canvas/Strategy/Meta/Fusion/Effects");
        if (effects != nullptr && effects->transform().childCount() > 0) {
            ++fuseEffectFrames;
        }
        for (const char* reveal : {"Canvas/Strategy/Meta/LootboxReveal/Panel",
                                   "Canvas/Strategy/Meta/NewCardReveal/Panel"}) {
            const engine::GameObject* panel = driver_->Find(reveal);
            const bool shown = panel != nullptr && panel->activeInHierarchy();
            bool& was = revealShown_[reveal];
            if (was && !shown) {
                ++revealsTappedAway[reveal];
            }
            was = shown;
        }
    }

    void Stopped(GameHost& host) override {
        Contexts& contexts = host.contexts();
        last = {};
        for (GameEntity* entity : contexts.game().GetEntities()) {
            if (!entity->hasLootItem()) {
                continue;
            }
            std::ostringstream state;
            if (entity->hasLootboxCounters()) {
                for (const auto& [rarity, count] : entity->lootboxCounters()->Values) {
                    state << static_cast<int>(rarity) << ":" << count << " ";
                }
            }
            if (entity->hasPrice()) {
                state << "price " << entity->price()->Amount.Value();
            }
            if (entity->hasPriceIncreaseLevel()) {
                state << " step " << entity->priceIncreaseLevel()->Value;
            }
            last.loot[entity->lootItem()->Value->id()] = state.str();
        }
        const PlayerEntity& player = *contexts.player().localEntity();
        last.ranks = player.rankRewards()->Ranks;
        last.lastRank = player.rankRewards()->LastRank;
        last.rank = player.rank()->Value;
        subscriptions_.clear();
        purchases_.reset();
    }

private:
    bool Shown(const std::string& path) const {
        const engine::GameObject* object = driver_->Find(path);
        return object != nullptr && object->activeInHierarchy();
    }

    // An empty slot on the card's panel and an owned piece of that slot that nobody wears.
    bool SlotAndPieceMatch(Contexts& contexts) const {
        const engine::GameObject* grid = driver_->Find("Canvas/Strategy/Meta/Cards/Panel/Grid");
        const auto* panel = grid != nullptr ? grid->GetComponent<UI::UICharacterPanel>() : nullptr;
        if (panel == nullptr) {
            return false;
        }
        for (const auto& slot : panel->_equipmentItems) {
            if (slot.get() == nullptr || slot.get()->Item() != nullptr) {
                continue;
            }
            for (const InventoryEntity* piece : contexts.inventory().GetEntities()) {
                if (piece->isEnabled() && piece->isEquipmentItem() && piece->hasAsset() &&
                    piece->asset()->Value != nullptr &&
                    piece->asset()->Value->Slot() == slot.get()->Slot() &&
                    (!piece->hasTargetUnit() || piece->targetUnit()->Value == nullptr)) {
                    return true;
                }
            }
        }
        return false;
    }

    template <class TEntity, class Handler>
    void Added(ecs::Group<TEntity>& group, Handler handler) {
        subscriptions_.push_back(group.OnEntityAdded.Subscribe(
            [handler](auto&, TEntity* entity, int, auto*) { handler(entity); }));
    }

    std::set<std::int32_t> ranks_;
    std::optional<ui::UiDriver> driver_;
    std::map<std::string, bool> revealShown_;
    std::vector<ecs::Subscription> subscriptions_;
    std::optional<rx::Disposable> purchases_;
};

TEST(MetaAutoplayTest, ThirtyMinutesPlayTheMetaScreensAndASecondRunLoadsTheSame) {
    // The temporary folder may be shared with other runs of the suite.
    const fs::path data =
        fs::path(::testing::TempDir()) / ("tavern_meta_autoplay_" + std::to_string(::getpid()));
    fs::remove_all(data);
    RunOptions options;
    options.minutes = 30;
    options.autoplay = true;
    options.assets = TAVERN_DEFAULT_ASSETS_DIR;
    options.data = data;
    std::ostringstream out;
    std::ostringstream err;
    MetaProbe fresh;
    ASSERT_EQ(RunGame(options, out, err, &fresh), 0) << out.str() << err.str();
    EXPECT_EQ(err.str().find("game error"), std::string::npos) << err.str();

    const Progress& end = fresh.last;
    EXPECT_EQ(end.lastRank, end.rank);
    ASSERT_GE(end.rank, 4) << out.str();
    // Claims go out every few seconds: only a rank passed at the very end may still wait.
    for (std::int32_t rank : end.ranks) {
        EXPECT_EQ(rank, end.rank - 1);
    }
    for (std::int32_t rank = 1; rank < end.rank; ++rank) {
        EXPECT_EQ(fresh.claims[rank], end.ranks.contains(rank) ? 0 : 1) << "rank " << rank;
    }
    EXPECT_EQ(fresh.claims.size(), static_cast<std::size_t>(end.rank - 1 - end.ranks.size()));
    EXPECT_GE(fresh.lootboxesBought, 1);
    EXPECT_GE(fresh.lootboxesOpened, fresh.lootboxesBought);
    EXPECT_GE(fresh.merges, 1);
    // Each carried through its screen: the card panel's upgrade and slot chooser, the fusion
    // slider's fuse with its effect, and both reveals tapped away.
    EXPECT_GE(fresh.cardUpgrades, 1);
    // The shipped loot gives equipment by chance: a piece that came is fitted once a card's
    // panel shows an empty slot it fits.
    if (fresh.cardPanelWithSparePiece > 0) {
        EXPECT_GE(fresh.piecesFitted, 1);
    }
    EXPECT_GT(fresh.fuseEffectFrames, 0);
    EXPECT_GE(fresh.revealsTappedAway["Canvas/Strategy/Meta/LootboxReveal/Panel"], 1);
    EXPECT_GE(fresh.revealsTappedAway["Canvas/Strategy/Meta/NewCardReveal/Panel"], 1);
    bool raised = false;
    for (const auto& [loot, state] : end.loot) {
        raised = raised || state.find(" step ") != std::string::npos;
    }
    EXPECT_TRUE(raised) << "no growing price rose";

    options.minutes = 0.1;
    options.autoplay = false;
    MetaProbe reloaded;
    ASSERT_EQ(RunGame(options, out, err, &reloaded), 0) << err.str();
    EXPECT_EQ(reloaded.last, end);
    fs::remove_all(data);
}

}  // namespace
}  // namespace tavern::app
