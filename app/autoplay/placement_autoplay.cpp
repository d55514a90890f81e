#include "autoplay/placement_autoplay.hpp"

#include <iterator>

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "gen/unit.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/ui_driver.hpp"
#include "ui/meta/cards/ui_characters.hpp"

namespace tavern::app {

namespace {

constexpr const char* kScreen = "Canvas/Strategy/Tavern";
constexpr const char* kItemsPopup = "Canvas/Strategy/ItemsPopup/Panel";
constexpr const char* kPanel = "Canvas/Strategy/Tavern/Placement/Panel/";
constexpr const char* kDungeonUI = "Canvas/Strategy/DungeonUI/";
constexpr const char* kUnitChooser = "Canvas/Strategy/Tavern/ChooseUnit";
constexpr const char* kChooserClose = "Canvas/Strategy/Tavern/ChooseUnit/Root/Close";
// The tabs' open views, innermost first (each has its own close button).
constexpr const char* kTabs[] = {"Objectives/Detail", "Objectives", "Dungeon/Zones", "Dungeon/Map"};
// Frames for a tap to be delivered and the panel to follow the selection.
constexpr int kSettleFrames = 3;
// Frames for a panel's open or close clip to end (half a game second).
constexpr int kClipFrames = 16;

// A character card of the player's that nobody put to work, or nullptr.
InventoryEntity* IdleCard(Contexts& contexts, const PlayerEntity& player) {
    for (InventoryEntity* card : contexts.inventory().GetEntities()) {
        if (card->isEnabled() && card->hasUnit() && card->isPrimaryItem() &&
            card->hasTargetUnit() && card->hasPlayer() && card->player()->Entity == &player &&
            card->hasAsset() && !IsWorking(*card, player)) {
            return card;
        }
    }
    return nullptr;
}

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
    : contexts_(contexts), engine_(engine), input_(engine), screen_(kScreen) {}

PlacementAutoplay::~PlacementAutoplay() = default;

long PlacementAutoplay::Step(double gameSeconds, bool mayStart) {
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
        wait_ = kSettleFrames;
        if (!action()) {
            script_.clear();
        }
        return taps_ - before;
    }
    if (!mayStart) {
        return 0;
    }
    // The action that has waited longest goes first: each takes a few game seconds of taps,
    // so the frequent ones would otherwise keep the others from ever coming up.
    double* const timers[] = {&nextWorker_, &nextUpgrade_, &nextSeat_, &nextMakingRank_,
                              &nextGuestsRank_};
    int due = -1;
    for (int i = 0; i < static_cast<int>(std::size(timers)); ++i) {
        if (*timers[i] <= gameSeconds && (due < 0 || *timers[i] < *timers[due])) {
            due = i;
        }
    }
    switch (due) {
        case 0:
            nextWorker_ = gameSeconds + 6.0;
            if (PlayerEntity* player = contexts_.player().localEntity()) {
                PlanWorker(*player);
            }
            break;
        case 1:
            nextUpgrade_ = gameSeconds + 4.0;
            Plan(Least(
                     contexts_,
                     [](const PlacementEntity& p) { return p.hasLevel() && p.hasPrice(); },
                     [](const PlacementEntity& p) { return p.level()->Value; }),
                 "Upgrade");
            break;
        case 2:
            nextSeat_ = gameSeconds + 15.0;
            Plan(Least(
                     contexts_,
                     [](const PlacementEntity& p) {
                         return p.hasGuests() && p.hasGuestsCapacityPrice() &&
                                p.guests()->Capacity < p.asset()->Value->GuestsLimit();
                     },
                     [](const PlacementEntity& p) { return p.guests()->Capacity; }),
                 "Guests/AddSeat");
            break;
        case 3:
            nextMakingRank_ = gameSeconds + 12.0;
            Plan(Least(
                     contexts_,
                     [](const PlacementEntity& p) {
                         return p.hasItemMakingRank() && p.hasItemMakingRankPrice() &&
                                p.itemMakingRank()->Value < p.asset()->Value->MakingItemsMaxRank();
                     },
                     [](const PlacementEntity& p) { return p.itemMakingRank()->Value; }),
                 "MakingRank");
            break;
        case 4:
            nextGuestsRank_ = gameSeconds + 20.0;
            Plan(Least(
                     contexts_,
                     [](const PlacementEntity& p) {
                         return p.hasGuestsRank() && p.hasGuestsRankPrice() && p.hasGuests() &&
                                p.guests()->Capacity >= p.asset()->Value->GuestsLimit();
                     },
                     [](const PlacementEntity& p) { return p.guestsRank()->Value; }),
                 "Guests/GuestsRank");
            break;
        default:
            break;
    }
    return taps_ - before;
}

bool PlacementAutoplay::ScreenShown() const {
    return screen_.Shown(engine_);
}

void PlacementAutoplay::Plan(PlacementEntity* placement, const std::string& button) {
    if (placement == nullptr) {
        return;
    }
    // The panel of another placement covers part of the world: close it first.
    // A received-items popup covers the screen until it is closed; the panel of another
    // placement covers part of the world.
    script_.push_back([this] {
        if (input_.Shown(kItemsPopup)) {
            input_.ClickPath(std::string(kItemsPopup) + "/Close");
        }
        return true;
    });
    // A placement tapped where the dungeon or objectives tab lies opens that tab, which then
    // covers the panel: an open one is closed first.
    for (const char* open : kTabs) {
        script_.push_back([this, open] {
            if (input_.Shown(std::string(kDungeonUI) + open)) {
                input_.ClickPath(std::string(kDungeonUI) + open + "/Close");
            }
            return true;
        });
    }
    script_.push_back([this] {
        if (input_.Shown(kPanel)) {
            input_.ClickPath(std::string(kPanel) + "Close");
            // Its close clip still covers the world meanwhile.
            wait_ = kClipFrames;
        }
        return true;
    });
    script_.push_back([this, placement] { return Select(placement); });
    script_.push_back([this, button] { return Press(button); });
    script_.push_back([this] { return CloseWhenDone(); });
}

bool PlacementAutoplay::CloseWhenDone() {
    // Done with the panel: it is closed, as it covers the navigation bar and part of the world.
    // A unit chooser it opened is answered first.
    if (input_.Shown(kChooserClose)) {
        return true;
    }
    if (input_.Shown(kPanel)) {
        input_.ClickPath(std::string(kPanel) + "Close");
        wait_ = kClipFrames;
    }
    return true;
}

bool IsWorking(const InventoryEntity& card, const PlayerEntity& player) {
    const UnitEntity* unit = card.targetUnit()->Value;
    if (unit == nullptr || unit->hasPlacement()) {
        return true;
    }
    return player.hasServiceWorkers() &&
           player.serviceWorkers()->Units.contains(const_cast<UnitEntity*>(unit));
}

void PlacementAutoplay::PlanWorker(PlayerEntity& player) {
    InventoryEntity* idle = IdleCard(contexts_, player);
    if (idle == nullptr) {
        return;
    }
    PlacementEntity* free = nullptr;
    for (PlacementEntity* placement : contexts_.placement().GetEntities()) {
        if (free == nullptr && placement->hasAsset() && placement->hasGameObject() &&
            placement->hasWorkers() &&
            placement->workers()->Units.size() <
                static_cast<std::size_t>(placement->workers()->Capacity)) {
            free = placement;
        }
    }
    // A worker slot first, unless its chooser did not offer the card last time.
    const bool serviceFree = player.hasServiceWorkers() &&
                             player.serviceWorkers()->Units.size() <
                                 static_cast<std::size_t>(player.serviceWorkers()->Capacity);
    const bool service = (free == nullptr || serviceFirst_) && serviceFree;
    choosingService_ = service;
    if (free == nullptr && !service) {
        return;
    }
    // The service-worker slots show on every placement's panel: any placement opens them.
    PlacementEntity* shown = free;
    for (PlacementEntity* placement : contexts_.placement().GetEntities()) {
        if (shown == nullptr && placement->hasAsset() && placement->hasGameObject()) {
            shown = placement;
        }
    }
    if (shown == nullptr) {
        return;
    }
    Plan(shown, service ? "ServiceWorkers/ServiceAdd" : "Workers/WorkerAdd");
    // The chooser answers before the panel is closed.
    script_.pop_back();
    script_.push_back([this] { return ChooseIdle(); });
    script_.push_back([this] { return CloseWhenDone(); });
}

bool PlacementAutoplay::ChooseIdle() {
    PlayerEntity* player = contexts_.player().localEntity();
    InventoryEntity* idle = player != nullptr ? IdleCard(contexts_, *player) : nullptr;
    // The free slot opens the unit chooser over its card list: the idle card's tile answers it.
    const engine::GameObject* chooser = ui::UiDriver(engine_).Find(kUnitChooser);
    const auto* list = chooser != nullptr ? chooser->GetComponent<UI::UICharacters>() : nullptr;
    const auto* link = list != nullptr && idle != nullptr ? list->FindLink(idle) : nullptr;
    const auto* element = link != nullptr ? link->Element.get() : nullptr;
    if (element != nullptr && input_.ClickObject(element->gameObject()).done) {
        ++taps_;
        chooserRetried_ = false;
        serviceFirst_ = false;
        return true;
    }
    // The chooser may still be opening: one more look once its clip has played.
    if (!chooserRetried_) {
        chooserRetried_ = true;
        wait_ = kClipFrames;
        script_.push_front([this] { return ChooseIdle(); });
        return true;
    }
    chooserRetried_ = false;
    serviceFirst_ = !choosingService_;
    // The card is not offered: the chooser is closed again, and covers the screen until its
    // close clip has played.
    if (input_.Shown(kChooserClose)) {
        input_.ClickPath(kChooserClose);
        wait_ = kClipFrames;
    }
    return false;
}

bool PlacementAutoplay::Select(PlacementEntity* placement) {
    if (!placement->isEnabled() || !placement->hasGameObject() ||
        placement->gameObject()->Target == nullptr) {
        return false;
    }
    const engine::GameObject& object = *placement->gameObject()->Target;
    // Out of view: one stroke toward it, and the tap once more after it.
    const ScreenInput::Reach reach = input_.TapOrPanToward(object, true);
    if (reach != ScreenInput::Reach::Panned) {
        return reach == ScreenInput::Reach::Tapped;
    }
    // The stroke takes a few frames, and the view settles after it.
    wait_ = kClipFrames;
    script_.push_front([this, placement] {
        return placement->isEnabled() && placement->hasGameObject() &&
               placement->gameObject()->Target != nullptr &&
               input_.TapObject(*placement->gameObject()->Target).done;
    });
    return true;
}

bool PlacementAutoplay::Press(const std::string& button) {
    const ActionOutcome tap = input_.ClickPath(kPanel + button);
    const bool reached = tap.done && tap.message.empty();
    if (reached) {
        ++taps_;
    }
    return reached;
}

}  // namespace tavern::app
