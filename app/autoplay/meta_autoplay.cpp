/*
 * Plays the meta screens as a queue of small tap actions, run one at a time from Step. When its
 * timer has passed and nothing covers the tavern, Step asks the planners in rotation until one
 * fills the queue. A planner reads entities and the still closed screens, then pushes closures;
 * later Step calls pop these, and each taps or checks one thing and answers Next, Again or Stop.
 * Frames pass between planning and tapping, so the closures check the screen again and end the
 * visit when something no longer fits. Game state is changed through the taps, not by commands
 * created here.
 */
#include "autoplay/meta_autoplay.hpp"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "autoplay/offline_popup_paths.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"
#include "progression/shop/product_item.hpp"
#include "tavern/core_config.hpp"
#include "tavern/systems/command/wallet.hpp"
#include "ui/meta/cards/ui_character_panel.hpp"
#include "ui/meta/cards/ui_characters.hpp"
#include "ui/meta/cards/ui_equipment_item_view.hpp"
#include "ui/meta/fusion/ui_characters_fuse.hpp"
#include "ui/meta/fusion/ui_fuse_item_panel.hpp"
#include "ui/meta/inventory/ui_inventory.hpp"
#include "ui/meta/puzzles/ui_puzzles.hpp"
#include "ui/meta/shop/ui_product_item.hpp"

namespace tavern::app {

namespace {

using Core::Systems::Command::Wallet;

// These strings are built at start-up in the order they stand here, so kMeta must stay above the
// paths made from it.
const std::string kBar = "Canvas/Strategy/TavernScreens/NavBar/";
const std::string kMeta = "Canvas/Strategy/Meta/";
const std::string kCards = kMeta + "Cards/Panel";
const std::string kCardPanel = kMeta + "Cards/CardPanel";
const std::string kChooser = kMeta + "Cards/ItemChooser";
const std::string kShop = kMeta + "Shop/Panel";
const std::string kPuzzles = kMeta + "Puzzles/Panel";
const std::string kFusion = kMeta + "Fusion/Panel";
const std::string kFusePanel = kMeta + "Fusion/FusePanel/Root";
const std::string kItemsPopup = "Canvas/Strategy/ItemsPopup/Panel";
const std::string kReveals[] = {kMeta + "LootboxReveal/Panel", kMeta + "NewCardReveal/Panel"};
// What covers the tavern while it is shown: the meta autoplay starts a visit only without them.
const std::string kCovers[] = {kItemsPopup,
                               "Canvas/Strategy/Notice",
                               kOfflinePopup,
                               "Canvas/Strategy/TavernScreens/BuildPanel/Panel",
                               "Canvas/Strategy/TavernScreens/RankPanel",
                               "Canvas/Strategy/TavernScreens/OptionsPanel",
                               "Canvas/Strategy/DungeonUI/Dungeon",
                               "Canvas/Strategy/DungeonUI/Objectives",
                               kCards,
                               kCardPanel,
                               kMeta + "Inventory/Panel",
                               kShop,
                               kPuzzles,
                               kFusion,
                               kFusePanel};
// Frames for an opened screen's animation before its content is tapped.
constexpr int kOpenFrames = 10;
// Taps a reveal may take: two a prize, for the biggest bundles.
constexpr int kRevealTaps = 40;

// Also promises a non-null asset, which lets FreePiece read the asset's slot without a check of
// its own.
bool Owned(const InventoryEntity& entity, const PlayerEntity& player) {
    return entity.isEnabled() && entity.hasPlayer() && entity.player()->Entity == &player &&
           entity.hasAsset() && entity.asset()->Value != nullptr;
}

// Every card returned has a target unit that is not null; PlanCards dereferences it without asking
// again.
std::vector<InventoryEntity*> Cards(Contexts& contexts, const PlayerEntity& player) {
    std::vector<InventoryEntity*> cards;
    for (InventoryEntity* card : contexts.inventory().GetEntities()) {
        if (Owned(*card, player) && card->hasUnit() && card->isPrimaryItem() &&
            card->hasTargetUnit() && card->targetUnit()->Value != nullptr) {
            cards.push_back(card);
        }
    }
    return cards;
}

// A piece of equipment of that slot that no unit wears, or nullptr.
InventoryEntity* FreePiece(Contexts& contexts, const PlayerEntity& player,
                           const EquipmentSlot* slot) {
    for (InventoryEntity* piece : contexts.inventory().GetEntities()) {
        if (Owned(*piece, player) && piece->isEquipmentItem() &&
            piece->asset()->Value->Slot() == slot &&
            (!piece->hasTargetUnit() || piece->targetUnit()->Value == nullptr)) {
            return piece;
        }
    }
    return nullptr;
}

// A unit without the equipment component wears nothing, so each of its slots counts as one to
// fill.
bool Wears(const UnitEntity& unit, const EquipmentSlot* slot) {
    if (!unit.hasEquipment()) {
        return false;
    }
    for (const InventoryEntity* item : unit.equipment()->Items) {
        if (item != nullptr && item->isEnabled() && item->hasAsset() &&
            item->asset()->Value->Slot() == slot) {
            return true;
        }
    }
    return false;
}

// The copies a card can spare: beyond what its next rank needs, or all but one at the last.
std::int32_t SpareCopies(const InventoryEntity& card) {
    // A card without a count or rank spares nothing, which makes PlanFusion pass over it.
    if (!card.hasCount() || !card.hasRank()) {
        return 0;
    }
    // With 12 copies and a next rank that needs 10, 2 are spare; with 3 copies the result is -7,
    // so callers test for less than 1 rather than for zero. At the last rank 5 copies leave 4.
    const std::int32_t keep = card.rank()->Value < card.MaxRank() ? card.NextRankCards() : 1;
    return card.count()->Value - keep;
}

// Finds the list element that shows `entity` by way of the TList component on `list`. A missing
// list, component, link or element gives nullptr, which TapElement turns into false, so the visit
// ends instead of tapping somewhere else.
template <class TList>
const engine::GameObject* ElementOf(const engine::GameObject* list, InventoryEntity* entity) {
    const TList* system = list != nullptr ? list->GetComponent<TList>() : nullptr;
    const auto* link = system != nullptr ? system->FindLink(entity) : nullptr;
    const auto* element = link != nullptr ? link->Element.get() : nullptr;
    return element != nullptr ? &element->gameObject() : nullptr;
}

}  // namespace

MetaAutoplay::MetaAutoplay(Contexts& contexts, engine::Engine& engine)
    : contexts_(contexts), engine_(engine), driver_(std::make_unique<ui::UiDriver>(engine)) {
    // Every cover lies below the strategy canvas, which they look for once between them.
    const std::string strategy = "Canvas/Strategy/";
    // One shared parent for all entries, so that the per-frame check need not walk the whole path
    // from the canvas for each cover.
    const auto below = std::make_shared<const ui::ObjectAtPath>("Canvas/Strategy");
    for (const std::string& reveal : kReveals) {
        // Cuts the 16 characters of "Canvas/Strategy/", so "Canvas/Strategy/Notice" becomes
        // "Notice". A path added to kReveals or kCovers must begin with that prefix, or the cut
        // leaves a wrong relative path.
        clear_.emplace_back(below, std::string_view(reveal).substr(strategy.size()));
    }
    for (const std::string& cover : kCovers) {
        clear_.emplace_back(below, std::string_view(cover).substr(strategy.size()));
    }
}

MetaAutoplay::~MetaAutoplay() = default;

bool MetaAutoplay::Step(double gameSeconds, PlayerEntity& player) {
    // Counts down the settle frames of the last action. With a settle of 3, three calls end here
    // and the fourth runs the next action; the answer stays true so that the rest of the autoplay
    // keeps waiting.
    if (wait_ > 0) {
        --wait_;
        return true;
    }
    if (!script_.empty()) {
        // The action is taken off the queue before it runs, so Next needs no further work, and
        // Again puts the same action back at the front, ahead of the rest of the visit.
        Action action = script_.front();
        script_.pop_front();
        const Outcome outcome = action.run();
        if (outcome == Outcome::Again) {
            script_.push_front(action);
        } else if (outcome == Outcome::Stop) {
            // What the visit left open is closed by the tavern's autoplay, as any stray panel.
            script_.clear();
        }
        // Applies to each outcome: a repeated action waits between its tries too, and a stopped
        // visit still holds the screen for these frames.
        wait_ = action.settle;
        return true;
    }
    if (gameSeconds < nextVisit_ || !ScreenClear()) {
        return false;
    }
    // Set before planning, so a round that finds nothing to do also waits 4 game seconds. It
    // counts from the start of a visit: one that lasts longer may be followed by the next as soon
    // as the screen is clear.
    nextVisit_ = gameSeconds + 4.0;
    // Four tries ask each planner once at most, stopping at the first that fills the script.
    // nextPlan_ keeps its place between visits: after a shop visit the next round begins with the
    // puzzles, so one planner that often has work can't starve the others.
    for (int tried = 0; tried < 4 && script_.empty(); ++tried) {
        switch (nextPlan_++ % 4) {
            case 0:
                PlanCards(player);
                break;
            case 1:
                PlanShop(player);
                break;
            case 2:
                PlanPuzzles(player);
                break;
            default:
                PlanFusion(player);
                break;
        }
    }
    // The first action of a new script runs on the next call, not on this one.
    return !script_.empty();
}

// Finding the object is not enough: a closed panel can still be found, so it must also be active
// along with its parents.
bool MetaAutoplay::Shown(const std::string& path) const {
    const engine::GameObject* object = driver_->Find(path);
    return object != nullptr && object->activeInHierarchy();
}

// The tavern itself has to be showing, and then none of the reveals or covers. This is asked only
// between visits, since a visit's own screens are among the covers.
bool MetaAutoplay::ScreenClear() const {
    if (!tavern_.Shown(engine_)) {
        return false;
    }
    return std::none_of(clear_.begin(), clear_.end(),
                        [this](const ui::ObjectAtPath& cover) { return cover.Shown(engine_); });
}

bool MetaAutoplay::Click(const std::string& path) {
    const bool ok = driver_->Click(path).ok();
    taps_ += ok ? 1 : 0;
    return ok;
}

bool MetaAutoplay::TapElement(const engine::GameObject* element) {
    // An element that is missing, has no rectangle or is hidden gets no tap, as its place on the
    // screen would mean nothing.
    const auto* rect = element != nullptr ? element->GetComponent<ui::RectTransform>() : nullptr;
    if (rect == nullptr || !element->activeInHierarchy()) {
        return false;
    }
    // True means only that the tap was sent. Whether the screen followed is for the next action to
    // check.
    driver_->Tap(rect->screenRect().center());
    ++taps_;
    return true;
}

void MetaAutoplay::Open(const std::string& tab, const std::string& panel) {
    // The closures copy their strings, because they run frames after the parameters are gone.
    script_.push_back(
        {[this, tab] { return Click(kBar + tab) ? Outcome::Next : Outcome::Stop; }, kOpenFrames});
    // The tab's tap may succeed without the panel opening, so this checks it before any content is
    // tapped. A settle of 0 lets the next action run on the very next call.
    script_.push_back({[this, panel] { return Shown(panel) ? Outcome::Next : Outcome::Stop; }, 0});
}

void MetaAutoplay::Close(const std::string& panel) {
    script_.push_back({[this, panel] {
                           // A panel that is already closed counts as done, so planners can queue
                           // a Close even where an earlier tap may have shut the panel.
                           return !Shown(panel) || Click(panel + "/Close") ? Outcome::Next
                                                                           : Outcome::Stop;
                       },
                       kOpenFrames});
}

void MetaAutoplay::ClearPrizes() {
    // One count for both reveals, shared by the copies of the action that Step takes out and puts
    // back. It ends the visit when a reveal never goes away: it rises before it is compared, so
    // the 40th look at an open reveal stops instead of tapping.
    auto taps = std::make_shared<int>(0);
    script_.push_back({[this, taps] {
                           for (const std::string& reveal : kReveals) {
                               if (Shown(reveal)) {
                                   // One tap fast-forwards the prize showing, the next moves on.
                                   return ++*taps < kRevealTaps && Click(reveal) ? Outcome::Again
                                                                                 : Outcome::Stop;
                               }
                           }
                           // Reached only when neither reveal shows, which is also the case when
                           // no prize came up at all.
                           return Outcome::Next;
                       },
                       2});
    script_.push_back({[this] {
                           return !Shown(kItemsPopup) || Click(kItemsPopup + "/Close")
                                      ? Outcome::Next
                                      : Outcome::Stop;
                       },
                       3});
}

void MetaAutoplay::PlanCards(PlayerEntity& player) {
    // The lowest card whose next level the wallet pays, else one with a slot to fill.
    InventoryEntity* chosen = nullptr;
    for (InventoryEntity* card : Cards(contexts_, player)) {
        if (!card->hasLevel() || !card->hasPrice() || card->level()->Value >= card->MaxLevel() ||
            !Wallet::Covers(Wallet::Find(contexts_, player, card->price()->Currency),
                            card->price()->Amount)) {
            continue;
        }
        // The strict comparison keeps the first of equal cards: levels 3, 2, 2 choose the first
        // card at 2.
        if (chosen == nullptr || card->level()->Value < chosen->level()->Value) {
            chosen = card;
        }
    }
    // The screen is closed at this point, so the grid is read while hidden. Its panel component
    // lists the slot views needed below and in FitFreePieces.
    const engine::GameObject* grid = driver_->Find(kCards + "/Grid");
    const auto* panel = grid != nullptr ? grid->GetComponent<UI::UICharacterPanel>() : nullptr;
    if (panel == nullptr) {
        return;
    }
    // Remembered before the second search, which may also set `chosen`, but to a card that is only
    // to be fitted and not levelled.
    const bool upgrade = chosen != nullptr;
    if (chosen == nullptr) {
        // There is no early exit, so the last card with a fillable slot is the one kept.
        for (InventoryEntity* card : Cards(contexts_, player)) {
            for (const auto& view : panel->_equipmentItems) {
                if (view.get() != nullptr &&
                    !Wears(*card->targetUnit()->Value, view.get()->Slot()) &&
                    FreePiece(contexts_, player, view.get()->Slot()) != nullptr) {
                    chosen = card;
                }
            }
        }
    }
    if (chosen == nullptr) {
        return;
    }
    Open("Cards", kCards);
    // The card was chosen frames ago. If it has been disabled or has no visible element by now,
    // the visit stops here.
    script_.push_back({[this, chosen] {
                           return chosen->isEnabled() &&
                                          TapElement(ElementOf<UI::UICharacters>(
                                              driver_->Find(kCards + "/Grid"), chosen))
                                      ? Outcome::Next
                                      : Outcome::Stop;
                       },
                       kOpenFrames});
    script_.push_back({[this] { return Shown(kCardPanel) ? Outcome::Next : Outcome::Stop; }, 0});
    if (upgrade) {
        script_.push_back(
            {[this] { return Click(kCardPanel + "/Upgrade") ? Outcome::Next : Outcome::Stop; }, 3});
    }
    // Also follows an upgrade, so a levelled card gets its empty slots filled in the same visit.
    // Both panels are then closed from the inside out.
    FitFreePieces(player);
    Close(kCardPanel);
    Close(kCards);
}

// Queues three actions for each slot view: open the chooser, tap the piece, confirm. They are
// planned for every slot, since which ones are empty is known only once the card is shown.
void MetaAutoplay::FitFreePieces(PlayerEntity& player) {
    const engine::GameObject* grid = driver_->Find(kCards + "/Grid");
    const auto* panel = grid != nullptr ? grid->GetComponent<UI::UICharacterPanel>() : nullptr;
    if (panel == nullptr) {
        return;
    }
    PlayerEntity* owner = &player;
    for (const auto& slotView : panel->_equipmentItems) {
        const UI::UIEquipmentItemView* view = slotView.get();
        if (view == nullptr) {
            continue;
        }
        const std::string slot = ui::UiDriver::PathOf(view->gameObject());
        const EquipmentSlot* kind = view->Slot();
        // Read when the panel shows the card: an empty slot, and a piece for it, open the chooser.
        auto piece = std::make_shared<InventoryEntity*>(nullptr);
        // The handle is checked again because the view may be gone by now. `piece` is shared by
        // the three closures: this one sets it, the next two read it, and null makes all three
        // pass. A slot with nothing to do still takes 12 calls, three actions of one run and 3
        // settle frames each.
        script_.push_back({[this, owner, view = slotView, slot, kind, piece] {
                               *piece = view.get() != nullptr && view.get()->Item() == nullptr
                                            ? FreePiece(contexts_, *owner, kind)
                                            : nullptr;
                               if (*piece == nullptr) {
                                   return Outcome::Next;
                               }
                               return Click(slot) ? Outcome::Next : Outcome::Stop;
                           },
                           3});
        script_.push_back(
            {[this, piece] {
                 if (*piece == nullptr) {
                     return Outcome::Next;
                 }
                 // Tapped by its element, not by path, as the tiles of the list share their paths.
                 return TapElement(ElementOf<UI::UIInventory>(driver_->Find(kChooser), *piece))
                            ? Outcome::Next
                            : Outcome::Stop;
             },
             3});
        script_.push_back({[this, piece] {
                               if (*piece == nullptr) {
                                   return Outcome::Next;
                               }
                               return Click(kChooser + "/Root/Confirm") ? Outcome::Next
                                                                        : Outcome::Stop;
                           },
                           3});
    }
}

void MetaAutoplay::PlanShop(PlayerEntity& player) {
    const engine::GameObject* shop = driver_->Find(kShop);
    if (shop == nullptr) {
        return;
    }
    // What is sold once comes first: a player takes the offer while it lasts.
    std::vector<UI::UIProductItem*> buttons =
        shop->GetComponentsInChildren<UI::UIProductItem>(true);
    // Keeps the shop's order within both groups: A, b, C, d with b and d storable becomes b, d, A,
    // C. A button without an item counts as not storable and is skipped in the loop.
    std::stable_partition(buttons.begin(), buttons.end(), [](const UI::UIProductItem* button) {
        return button->Item() != nullptr && button->Item()->IsStorable();
    });
    for (UI::UIProductItem* button : buttons) {
        const Meta::ProductItem* product = button->Item();
        // The shop is closed while this plans, so no button is active in the hierarchy. The own
        // switches of the button and of its parent entry tell whether it is on offer.
        const engine::Transform* entry = button->transform().parent();
        if (product == nullptr || (entry != nullptr && !entry->gameObject().activeSelf()) ||
            !button->gameObject().activeSelf()) {
            continue;
        }
        // The first product on offer that the wallet covers is bought, and the return below keeps
        // it to one purchase a visit.
        const PriceInfo price = product->Price(contexts_);
        if (!Wallet::Covers(Wallet::Find(contexts_, player, price.Currency), price.Amount)) {
            continue;
        }
        const std::string path = ui::UiDriver::PathOf(button->gameObject());
        Open("Shop", kShop);
        script_.push_back(
            {[this, path] { return Click(path) ? Outcome::Next : Outcome::Stop; }, kOpenFrames});
        ClearPrizes();
        Close(kShop);
        return;
    }
}

void MetaAutoplay::PlanPuzzles(PlayerEntity& player) {
    const auto* config =
        contexts_.game().hasCoreConfig() ? contexts_.game().coreConfig()->value : nullptr;
    // A merge number below 1 would let a tile with no pieces pass the count test below.
    if (config == nullptr || config->MergePuzzleNum() < 1) {
        return;
    }
    for (InventoryEntity* piece : contexts_.inventory().GetEntities()) {
        // With a merge number of 5, a tile with 5 pieces is taken and one with 4 is passed over.
        // The first that fits ends the search.
        if (!Owned(*piece, player) || !piece->hasPuzzleItem() ||
            piece->puzzleItem()->Target == nullptr || !piece->isPrimaryItem() ||
            !piece->hasCount() || piece->count()->Value < config->MergePuzzleNum()) {
            continue;
        }
        Open("Puzzles", kPuzzles);
        // Tapping the tile is the whole merge; there is no confirm step, and the reveal is handled
        // by ClearPrizes.
        script_.push_back({[this, piece] {
                               return piece->isEnabled() &&
                                              TapElement(ElementOf<UI::UIPuzzles>(
                                                  driver_->Find(kPuzzles + "/Grid"), piece))
                                          ? Outcome::Next
                                          : Outcome::Stop;
                           },
                           3});
        ClearPrizes();
        Close(kPuzzles);
        return;
    }
}

void MetaAutoplay::PlanFusion(PlayerEntity& player) {
    for (InventoryEntity* card : Cards(contexts_, player)) {
        if (SpareCopies(*card) < 1 || !card->HasFuseValue()) {
            continue;
        }
        Open("Fusion", kFusion);
        script_.push_back({[this, card] {
                               return card->isEnabled() &&
                                              TapElement(ElementOf<UI::UICharactersFuse>(
                                                  driver_->Find(kFusion + "/Grid"), card))
                                          ? Outcome::Next
                                          : Outcome::Stop;
                           },
                           kOpenFrames});
        // The slider runs over one to all copies but one: its place for the spare ones.
        script_.push_back({[this, card] {
                               // Counted again now, since the copies may have changed since
                               // planning; with none left to spare the visit stops before Confirm
                               // is reached.
                               const std::int32_t spare = SpareCopies(*card);
                               const std::int32_t most = card->count()->Value - 1;
                               if (!Shown(kFusePanel) || spare < 1) {
                                   return Outcome::Stop;
                               }
                               // The left end stands for 1 copy and the right end for `most`. With
                               // 12 copies and 10 to keep, spare is 2 and most is 11, so the place
                               // is 1/10 = 0.1; with 5 copies at the last rank it is 3/3 = 1. Two
                               // copies make most 1, where the division would be by zero, so the
                               // place is 0.
                               const float at = most > 1 ? static_cast<float>(spare - 1) /
                                                               static_cast<float>(most - 1)
                                                         : 0.0f;
                               return driver_->Slide(kFusePanel + "/Slider", at).delivered
                                          ? Outcome::Next
                                          : Outcome::Stop;
                           },
                           3});
        script_.push_back(
            {[this] { return Click(kFusePanel + "/Confirm") ? Outcome::Next : Outcome::Stop; },
             kOpenFrames});
        // The fuse panel goes first, then the prizes the fusion gave, and the fusion screen itself
        // last.
        Close(kFusePanel);
        ClearPrizes();
        Close(kFusion);
        return;
    }
}

}  // namespace tavern::app
