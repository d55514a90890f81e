#include "autoplay/placement_autoplay.hpp"

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/ui.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/ui_driver.hpp"

namespace tavern::app {

namespace {

constexpr const char* kScreen = "Canvas/Strategy/Tavern";
constexpr const char* kItemsPopup = "Canvas/Strategy/ItemsPopup/Panel";
constexpr const char* kPanel = "Canvas/Strategy/Tavern/Placement/Panel/";
constexpr const char* kDungeonUI = "Canvas/Strategy/DungeonUI/";
// The tabs' open views, innermost first (each has its own close button).
constexpr const char* kTabs[] = {"Objectives/Detail", "Objectives", "Dungeon/Zones", "Dungeon/Map"};
// Frames for a tap to be delivered and the panel to follow the selection.
constexpr int kSettleFrames = 3;

// The placement with the smallest `key` among those `eligible` accepts (the first on a tie).
template <class Eligible, class Key>
PlacementEntity* Least(Contexts& contexts, Eligible eligible, Key key) {
    PlacementEntity* least = nullptr;
    for (PlacementEntity* placement : contexts.placement().GetEntities()) {
        if (placement->hasAsset() && placement->asset()->Value != nullptr &&
            placement->hasGameObject() && eligible(*placement) &&
            (least == nullptr || key(*placement) < key(*least))) {
            least = placement;
        }
    }
    return least;
}

}  // namespace

PlacementAutoplay::PlacementAutoplay(Contexts& contexts, engine::Engine& engine)
    : contexts_(contexts), driver_(std::make_unique<ui::UiDriver>(engine)) {}

PlacementAutoplay::~PlacementAutoplay() = default;

long PlacementAutoplay::Step(double gameSeconds) {
    const long before = taps_;
    if (wait_ > 0) {
        --wait_;
        return 0;
    }
    if (!ScreenShown()) {
        script_.clear();
        return 0;
    }
    if (!script_.empty()) {
        const Action action = script_.front();
        script_.pop_front();
        if (!action()) {
            script_.clear();
        }
        wait_ = kSettleFrames;
        return taps_ - before;
    }
    if (gameSeconds >= nextUpgrade_) {
        nextUpgrade_ = gameSeconds + 4.0;
        Plan(Least(
                 contexts_, [](const PlacementEntity& p) { return p.hasLevel() && p.hasPrice(); },
                 [](const PlacementEntity& p) { return p.level()->Value; }),
             "Upgrade");
    } else if (gameSeconds >= nextSeat_) {
        nextSeat_ = gameSeconds + 15.0;
        Plan(Least(
                 contexts_,
                 [](const PlacementEntity& p) {
                     return p.hasGuests() && p.hasGuestsCapacityPrice() &&
                            p.guests()->Capacity < p.asset()->Value->GuestsLimit();
                 },
                 [](const PlacementEntity& p) { return p.guests()->Capacity; }),
             "Guests/AddSeat");
    } else if (gameSeconds >= nextMakingRank_) {
        nextMakingRank_ = gameSeconds + 12.0;
        Plan(Least(
                 contexts_,
                 [](const PlacementEntity& p) {
                     return p.hasItemMakingRank() && p.hasItemMakingRankPrice() &&
                            p.itemMakingRank()->Value < p.asset()->Value->MakingItemsMaxRank();
                 },
                 [](const PlacementEntity& p) { return p.itemMakingRank()->Value; }),
             "MakingRank");
    } else if (gameSeconds >= nextGuestsRank_) {
        nextGuestsRank_ = gameSeconds + 20.0;
        Plan(Least(
                 contexts_,
                 [](const PlacementEntity& p) {
                     return p.hasGuestsRank() && p.hasGuestsRankPrice() && p.hasGuests() &&
                            p.guests()->Capacity >= p.asset()->Value->GuestsLimit();
                 },
                 [](const PlacementEntity& p) { return p.guestsRank()->Value; }),
             "Guests/GuestsRank");
    }
    return taps_ - before;
}

bool PlacementAutoplay::ScreenShown() const {
    const engine::GameObject* screen = driver_->Find(kScreen);
    return screen != nullptr && screen->activeInHierarchy();
}

void PlacementAutoplay::Plan(PlacementEntity* placement, const std::string& button) {
    if (placement == nullptr) {
        return;
    }
    // The panel of another placement covers part of the world: close it first.
    // A received-items popup covers the screen until it is closed; the panel of another
    // placement covers part of the world.
    script_.push_back([this] {
        const engine::GameObject* popup = driver_->Find(kItemsPopup);
        if (popup != nullptr && popup->activeInHierarchy()) {
            driver_->Click(std::string(kItemsPopup) + "/Close");
        }
        return true;
    });
    // A placement tapped where the dungeon or objectives tab lies opens that tab, which then
    // covers the panel: an open one is closed first.
    for (const char* open : kTabs) {
        script_.push_back([this, open] {
            const engine::GameObject* tab = driver_->Find(std::string(kDungeonUI) + open);
            if (tab != nullptr && tab->activeInHierarchy()) {
                driver_->Click(std::string(kDungeonUI) + open + "/Close");
            }
            return true;
        });
    }
    script_.push_back([this] {
        driver_->Click(std::string(kPanel) + "Close");
        return true;
    });
    script_.push_back([this, placement] { return Select(placement); });
    script_.push_back([this, button] { return Press(button); });
}

bool PlacementAutoplay::Select(PlacementEntity* placement) {
    if (!placement->isEnabled() || !placement->hasGameObject() ||
        placement->gameObject()->Target == nullptr) {
        return false;
    }
    return driver_->Tap(*placement->gameObject()->Target);
}

bool PlacementAutoplay::Press(const std::string& button) {
    const ui::TapResult tap = driver_->Click(kPanel + button);
    if (tap.ok()) {
        ++taps_;
    }
    return tap.ok();
}

}  // namespace tavern::app
