#include "autoplay/placement_autoplay.hpp"

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "gen/unit.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"
#include "ui/meta/cards/ui_characters.hpp"

namespace tavern::app {

namespace {

constexpr const char* kScreen = "Canvas/Strategy/Tavern";
constexpr const char* kItemsPopup = "Canvas/Strategy/ItemsPopup/Panel";
constexpr const char* kPanel = "Canvas/Strategy/Tavern/Placement/Panel/";
constexpr const char* kDungeonUI = "Canvas/Strategy/DungeonUI/";
constexpr const char* kUnitChooser = "Canvas/Strategy/Tavern/ChooseUnit";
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
    } else if (gameSeconds >= nextAttach_) {
        nextAttach_ = gameSeconds + 6.0;
        PlanAttach();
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

void PlacementAutoplay::Plan(PlacementEntity* placement, const std::string& button, bool counted) {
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
    script_.push_back([this, button, counted] { return Press(button, counted); });
}

bool IsWorking(const InventoryEntity& card, const PlayerEntity& player) {
    const UnitEntity* unit = card.targetUnit()->Value;
    if (unit == nullptr || unit->hasPlacement()) {
        return true;
    }
    return player.hasServiceWorkers() &&
           player.serviceWorkers()->Units.contains(const_cast<UnitEntity*>(unit));
}

void PlacementAutoplay::PlanAttach() {
    PlayerEntity* player = contexts_.player().localEntity();
    if (player == nullptr) {
        return;
    }
    InventoryEntity* idle = nullptr;
    for (InventoryEntity* card : contexts_.inventory().GetEntities()) {
        if (card->hasUnit() && card->isPrimaryItem() && card->hasTargetUnit() &&
            card->hasPlayer() && card->player()->Entity == player && card->hasAsset() &&
            !IsWorking(*card, *player)) {
            idle = card;
            break;
        }
    }
    if (idle == nullptr) {
        return;
    }
    PlacementEntity* free = Least(
        contexts_,
        [](const PlacementEntity& p) {
            return p.hasWorkers() &&
                   p.workers()->Units.size() < static_cast<std::size_t>(p.workers()->Capacity);
        },
        [](const PlacementEntity&) { return 0; });
    if (free != nullptr) {
        Plan(free, "Workers/WorkerAdd", false);
    } else if (player->hasServiceWorkers() &&
               player->serviceWorkers()->Units.size() <
                   static_cast<std::size_t>(player->serviceWorkers()->Capacity)) {
        // The service workers' strip is on every placement's panel.
        Plan(Least(
                 contexts_, [](const PlacementEntity& p) { return p.hasLevel(); },
                 [](const PlacementEntity&) { return 0; }),
             "ServiceWorkers/ServiceAdd", false);
    } else {
        return;
    }
    // The free slot opens the unit chooser over its card list: the idle card's tile answers it.
    script_.push_back([this, idle] {
        const engine::GameObject* chooser = driver_->Find(kUnitChooser);
        const auto* list = chooser != nullptr ? chooser->GetComponent<UI::UICharacters>() : nullptr;
        const auto* link = list != nullptr && idle->isEnabled() ? list->FindLink(idle) : nullptr;
        const auto* element = link != nullptr ? link->Element.get() : nullptr;
        const auto* rect =
            element != nullptr ? element->GetComponent<ui::RectTransform>() : nullptr;
        if (rect == nullptr || !element->gameObject().activeInHierarchy()) {
            return false;
        }
        driver_->Tap(rect->screenRect().center());
        ++taps_;
        return true;
    });
}

bool PlacementAutoplay::Select(PlacementEntity* placement) {
    if (!placement->isEnabled() || !placement->hasGameObject() ||
        placement->gameObject()->Target == nullptr) {
        return false;
    }
    return driver_->Tap(*placement->gameObject()->Target);
}

bool PlacementAutoplay::Press(const std::string& button, bool counted) {
    const ui::TapResult tap = driver_->Click(kPanel + button);
    if (tap.ok() && counted) {
        ++taps_;
    }
    return tap.ok();
}

}  // namespace tavern::app
