/*
 * Draws one placement's panel from its entity components and turns worker choices into command
 * entities. Setup stores the target, subscribes to it and to the local player, then calls the
 * change handlers by hand, so the first draw and later updates share one path. The handlers lead
 * into a few refresh methods that read the target again, and the buy-max flag and the watched
 * wallet decide how many levels the price and the revenue preview cover. Construct has to come
 * before Setup, since without its services the price and the preview are not drawn. Cleanup undoes
 * the subscriptions and clears the entity pointers.
 */
#include "ui/placement/ui_placement_view.hpp"

#include <string>

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "model/core_entity_indices.hpp"
#include "model/unit_sets.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/ui/graphic.hpp"
#include "tavern/core_config.hpp"
#include "tavern/price_info.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "ui/choosers/ui_choose_unit.hpp"
#include "ui/placement/level_fills.hpp"
#include "ui/placement/ui_placement_worker_item.hpp"
#include "ui/placement/ui_service_workers_view.hpp"
#include "ui/placement/worker_slots.hpp"
#include "ui/widgets/ui_gameplay_button.hpp"
#include "ui/widgets/ui_price.hpp"

namespace UI {

namespace {

using Core::Types::CurrencyNumber;

// Widgets are optional here: an empty reference is skipped without an error, in this helper and in
// the three setters that follow.
void Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(shown);
    }
}

// Switches the component's whole game object, so its children go with it, rather than the
// component alone.
template <class T>
void ShowOwner(const engine::WeakRef<T>& component, bool shown) {
    if (T* target = component.get()) {
        target->gameObject().SetActive(shown);
    }
}

void SetText(const engine::WeakRef<ui::Text>& label, const std::string& text) {
    if (ui::Text* target = label.get()) {
        target->SetText(text);
    }
}

void SetFill(const engine::WeakRef<ui::Image>& image, float fill) {
    if (ui::Image* target = image.get()) {
        target->fillAmount = fill;
    }
}

// Null passes through as a null sprite, so callers needn't test the currency first.
const ui::Sprite* IconOf(const InventoryScriptableEntity* currency) {
    return currency != nullptr ? currency->Icon() : nullptr;
}

// The rank-gated look of a button: locked below the rank it needs, with its price.
void ShowRankGate(UIGameplayButton* button, const PlayerEntity* player, std::int32_t required,
                  const CurrencyNumber& amount, const InventoryScriptableEntity* currency) {
    if (button == nullptr) {
        return;
    }
    // A missing player or a player without a rank counts as rank 0, so a button that needs rank 1
    // or more is locked for them.
    const std::int32_t rank = player != nullptr && player->hasRank() ? player->rank()->Value : 0;
    if (rank < required) {
        button->SetLockState(required);
    } else {
        button->SetUnlockState();
    }
    // The price is set after either branch, so a locked button carries its price as well.
    if (UIPrice* price = button->PriceView()) {
        price->Setup(PriceInfo{amount, currency});
    }
}

}  // namespace

void GuestUnitItem::Fields(engine::FieldVisitor& visit) {
    visit("RootItem", RootItem);
    visit("IconImage", IconImage);
}

UIPlacementView::UIPlacementView() {
    AddMessageHandler("ToggleMax", [this] { ToggleMax(); });
    AddMessageHandler("OpenChooseWorker", [this](const std::any& index) {
        // The pointer form of any_cast gives null when the message holds something other than an
        // int, so such a message is ignored instead of throwing.
        if (const int* slot = std::any_cast<int>(&index)) {
            OpenChooseWorker(*slot);
        }
    });
}

void UIPlacementView::Construct(Contexts& contexts, const Core::Scriptables::CoreConfig& coreConfig,
                                Core::Services::ICurrencyProvider& currencyProvider,
                                l10n::LocalisationTable& texts) {
    _contexts = &contexts;
    _coreConfig = &coreConfig;
    _currencyProvider = &currencyProvider;
    _texts = &texts;
    // Brings both marks in line with the flag at the start; after this ToggleMax redraws them.
    Show(_maxEnabledImage, _maxState);
    Show(_maxDisabledImage, !_maxState);
    // A wallet of the price's currency may come after the panel opened (the first coins) or be
    // made again (a load): the panel follows whichever stands.
    _wallets.Unsubscribe();
    // Ending earlier subscriptions first lets Construct run again without handling one wallet
    // event twice.
    _walletsGone.Unsubscribe();
    // The group spans the wallets of every player and currency, so its events still have to be
    // narrowed down to the one this panel needs; FindWallet does that.
    auto& wallets = contexts.inventory().GetGroup(InventoryMatcher::AllOf(
        {InventoryMatcher::Asset(), InventoryMatcher::Currency(), InventoryMatcher::Player()}));
    _wallets =
        wallets.OnEntityAdded.Subscribe([this](ecs::Group<InventoryEntity>&, InventoryEntity* item,
                                               int, ecs::IComponent*) { OnWalletAppeared(item); });
    _walletsGone = wallets.OnEntityRemoved.Subscribe(
        [this](ecs::Group<InventoryEntity>&, InventoryEntity* item, int, ecs::IComponent*) {
            // Other wallets leaving the group don't concern the panel. The order matters:
            // releasing first makes OnWalletAppeared see no standing wallet and search for
            // another. When it finds none it returns without drawing, so RefreshPrice follows to
            // show the price without a wallet.
            if (item == _currencyItem) {
                ReleaseWallet();
                OnWalletAppeared(nullptr);
                RefreshPrice();
            }
        });
}

// The group callbacks capture this object, so they must end before it goes away; Cleanup then
// takes it off the entities it listens to.
void UIPlacementView::OnDestroy() {
    _wallets.Unsubscribe();
    _walletsGone.Unsubscribe();
    Cleanup();
}

PlayerEntity* UIPlacementView::LocalPlayer() const {
    return _contexts != nullptr ? _contexts->player().localEntity() : nullptr;
}

// The target is held as a bare pointer and can be disabled or destroyed while the panel still
// holds it, so methods that run later than Setup ask here before reading its components.
bool UIPlacementView::HasTarget() const {
    return _target != nullptr && _target->isEnabled() && !_target->isDestroyed();
}

// Returns a command that already names the local player, for the caller to add the action to.
// Without a player or a live target it creates nothing and returns null, so no command entity is
// left without an action.
CommandEntity* UIPlacementView::NewCommand() const {
    PlayerEntity* player = LocalPlayer();
    if (player == nullptr || !HasTarget()) {
        return nullptr;
    }
    CommandEntity* command = _contexts->command().CreateEntity();
    command->AddPlayer(player);
    return command;
}

// Looks up the local player's wallet in the currency of the target's price. Null means that there
// is no player, live target, price or currency, or no matching wallet yet. A non-null player also
// proves that _contexts is set.
InventoryEntity* UIPlacementView::FindWallet() const {
    PlayerEntity* player = LocalPlayer();
    if (!HasTarget() || player == nullptr || !_target->hasPrice() ||
        _target->price()->Currency == nullptr) {
        return nullptr;
    }
    for (InventoryEntity* item : Core::Components::ContextExtensions::GetEntitiesWithAssetItem(
             _contexts->inventory(), *player, *_target->price()->Currency)) {
        // The first enabled wallet that isn't destroyed is taken, and further matches are not
        // looked at.
        if (item->isEnabled() && !item->isDestroyed()) {
            return item;
        }
    }
    return nullptr;
}

// Stores the pointer without detaching from the one held before, so a wallet that is still being
// watched must go through ReleaseWallet first. Null is accepted and means that no wallet is
// watched.
void UIPlacementView::WatchWallet(InventoryEntity* wallet) {
    _currencyItem = wallet;
    if (wallet != nullptr) {
        wallet->AddCurrencyListener(this);
    }
}

// The detach is skipped for a wallet that is disabled or has no currency listeners, but the
// pointer is cleared in each case, so a second call does nothing.
void UIPlacementView::ReleaseWallet() {
    if (_currencyItem != nullptr && _currencyItem->isEnabled() &&
        _currencyItem->hasCurrencyListener()) {
        _currencyItem->RemoveCurrencyListener(this);
    }
    _currencyItem = nullptr;
}

// The entity that triggered the call is not used, which is why the removal callback can pass null.
// FindWallet searches afresh, so a wallet of another player or currency changes nothing.
void UIPlacementView::OnWalletAppeared(InventoryEntity* /*item*/) {
    if (!HasTarget()) {
        return;
    }
    const bool standing =
        _currencyItem != nullptr && _currencyItem->isEnabled() && !_currencyItem->isDestroyed();
    // A live wallet is kept even when another one joins the group; the swap happens just when the
    // held one is gone.
    if (standing) {
        return;
    }
    InventoryEntity* wallet = FindWallet();
    if (wallet == nullptr) {
        return;
    }
    // The held pointer may still name a dead wallet, so it is dropped before the new one replaces
    // it.
    ReleaseWallet();
    WatchWallet(wallet);
    RefreshPrice();
}

// The entity is used without a null check, so the caller must pass a real one.
void UIPlacementView::Setup(PlacementEntity* entity) {
    // Set before anything else, because FindWallet and the refresh methods read _target and not
    // the parameter.
    _target = entity;
    entity->AddPlacementLevelListener(this);
    entity->AddPlacementRankListener(this);
    entity->AddPlacementPriceListener(this);
    entity->AddRevenueListener(this);
    entity->AddRevenueRemovedListener(this);
    entity->AddGuestsListener(this);
    entity->AddGuestsCapacityPriceListener(this);
    entity->AddWorkersCapacityPriceListener(this);
    entity->AddWorkersListener(this);
    entity->AddGuestsRankListener(this);
    entity->AddGuestsRankPriceListener(this);
    entity->AddItemMakingRankListener(this);
    entity->AddItemMakingRankPriceListener(this);
    // Kept in a member so that Cleanup detaches from this same entity, even if the local player
    // has changed by then.
    _player = LocalPlayer();
    if (_player != nullptr) {
        _player->AddPlayerRankListener(this);
        _player->AddServiceWorkersListener(this);
    }

    ShowOwner(_uiServiceWorkers, entity->isServable());
    WatchWallet(FindWallet());
    // A first setting by component presence. For a placement with guests, OnGuests below settles
    // both guest buttons by capacity, and OnItemMakingRank does the same for the item-making
    // button by rank.
    Show(_upgradeGuestsButton, entity->hasGuests());
    ShowOwner(_gradeGuestsRankButton, entity->hasGuestsRank());
    ShowOwner(_gradeMakingItemRankButton, entity->hasItemMakingRank());
    const PlacementScriptableEntity* asset = entity->hasAsset() ? entity->asset()->Value : nullptr;
    if (asset != nullptr && _texts != nullptr) {
        SetText(_name, asset->ViewName(*_texts).value_or(""));
    }

    // From here the handlers are called by hand with the present values. Each call is guarded by
    // its component's presence, because the value is read through the component's pointer.
    if (entity->hasLevel()) {
        OnLevel(entity, entity->level()->Value);
    }
    if (entity->hasRank()) {
        OnRank(entity, entity->rank()->Value);
    }
    if (entity->hasPrice()) {
        RefreshPrice();
    }
    Show(_guestBlock, entity->hasGuests());
    if (entity->hasGuests()) {
        OnGuests(entity, entity->guests()->Units, entity->guests()->Capacity);
    }
    if (entity->hasGuestsCapacityPrice()) {
        OnGuestsCapacityPrice(entity, entity->guestsCapacityPrice()->Price);
    }
    if (entity->hasWorkersCapacityPrice()) {
        OnWorkersCapacityPrice(entity, entity->workersCapacityPrice()->Price);
    }
    if (entity->hasWorkers()) {
        OnWorkers(entity, entity->workers()->Units, entity->workers()->Capacity);
    }
    // Hidden while there is no revenue component; a later OnRevenue shows the label again.
    ShowOwner(_revenue, entity->hasRevenue());
    if (entity->hasRevenue()) {
        OnRevenue(entity, entity->revenue()->Amount);
    }
    if (entity->hasGuestsRank()) {
        OnGuestsRank(entity, entity->guestsRank()->Value);
    }
    if (entity->hasGuestsRankPrice()) {
        const auto& price = *entity->guestsRankPrice();
        OnGuestsRankPrice(entity, price.Amount, price.Currency, price.PlayerRank);
    }
    if (entity->hasItemMakingRank()) {
        OnItemMakingRank(entity, entity->itemMakingRank()->Value);
    }
    if (entity->hasItemMakingRankPrice()) {
        const auto& price = *entity->itemMakingRankPrice();
        OnItemMakingRankPrice(entity, price.Amount, price.Currency, price.PlayerRank);
    }

    Show(_workersRoot, entity->hasWorkers());
    // Capacity 0 stands in for missing workers. The button stays hidden then, even though 0 is
    // below the limit, because the check also asks for the workers component.
    UpdateWorkersGradeButton(entity->hasWorkers() ? entity->workers()->Capacity : 0);
    ShowOwner(_rateBaseValue, entity->hasRateBase());
}

// Mirrors the subscriptions made in Setup, so a listener added there needs its removal here.
// Removal is tried just on an enabled entity that still has that kind of listener. The pointers
// end up null, so calling it again has no effect.
void UIPlacementView::Cleanup() {
    if (_target != nullptr && _target->isEnabled()) {
        PlacementEntity* entity = _target;
        if (entity->hasPlacementLevelListener())
            entity->RemovePlacementLevelListener(this);
        if (entity->hasPlacementRankListener())
            entity->RemovePlacementRankListener(this);
        if (entity->hasPlacementPriceListener())
            entity->RemovePlacementPriceListener(this);
        if (entity->hasRevenueListener())
            entity->RemoveRevenueListener(this);
        if (entity->hasRevenueRemovedListener())
            entity->RemoveRevenueRemovedListener(this);
        if (entity->hasGuestsListener())
            entity->RemoveGuestsListener(this);
        if (entity->hasGuestsCapacityPriceListener()) {
            entity->RemoveGuestsCapacityPriceListener(this);
        }
        if (entity->hasWorkersCapacityPriceListener()) {
            entity->RemoveWorkersCapacityPriceListener(this);
        }
        if (entity->hasWorkersListener())
            entity->RemoveWorkersListener(this);
        if (entity->hasGuestsRankListener())
            entity->RemoveGuestsRankListener(this);
        if (entity->hasGuestsRankPriceListener())
            entity->RemoveGuestsRankPriceListener(this);
        if (entity->hasItemMakingRankListener())
            entity->RemoveItemMakingRankListener(this);
        if (entity->hasItemMakingRankPriceListener()) {
            entity->RemoveItemMakingRankPriceListener(this);
        }
    }
    // Tested apart from the target, since either entity can go away while the other remains.
    if (_player != nullptr && _player->isEnabled() && _player->hasPlayerRankListener()) {
        _player->RemovePlayerRankListener(this);
    }
    if (_player != nullptr && _player->isEnabled() && _player->hasServiceWorkersListener()) {
        _player->RemoveServiceWorkersListener(this);
    }
    ReleaseWallet();
    _player = nullptr;
    _target = nullptr;
}

// The marks flip even without a target. The price and the preview both depend on the flag, so they
// are redrawn together; redrawing one alone would leave them speaking of different numbers of
// levels.
void UIPlacementView::ToggleMax() {
    _maxState = !_maxState;
    Show(_maxEnabledImage, _maxState);
    Show(_maxDisabledImage, !_maxState);
    if (HasTarget()) {
        RefreshPrice();
        RefreshRevenuePreview();
    }
}

void UIPlacementView::OpenChooseWorker(int index) {
    UIChooseUnit* chooser = _chooseUnit.get();
    if (chooser == nullptr || !HasTarget()) {
        return;
    }
    // Hands the chooser two callbacks, one for a picked card and one for emptying the slot.
    // Neither changes the placement directly: they create commands, and the panel is redrawn when
    // the workers component reports a change.
    chooser->ChooseItem(
        index,
        [this](int slot, InventoryEntity* card) {
            // Checked when the callback runs, because the card can lose its asset or be disabled
            // while the chooser is open.
            if (card == nullptr || !card->isEnabled() || !card->hasAsset()) {
                return;
            }
            // The target is read now and not captured at opening; a non-null command proves that
            // it is live.
            if (CommandEntity* command = NewCommand()) {
                command->AddAttachWorker(slot, card->asset()->Value, _target);
            }
        },
        [this](int slot) {
            if (CommandEntity* command = NewCommand()) {
                // The target comes first here and the slot second, the other way round from
                // AddAttachWorker.
                command->AddDetachWorker(_target, slot);
            }
        });
}

// Draws the upgrade price and returns the level it leads to with the number of levels bought. It
// reads the price and, under buy-max, the core config unchecked; RefreshPrice tests both before
// calling.
UIPlacementView::PriceSteps UIPlacementView::ShowPrice() {
    const auto& price = *_target->price();
    const std::int32_t level = _target->hasLevel() ? _target->level()->Value : 0;
    // Without buy-max one level is bought: level 7 gives {8, 1}.
    PriceSteps steps{level + 1, 1};
    std::string text = price.Amount.ToShortString();
    if (_maxState) {
        // The watched wallet is preferred, with a fresh search when there is none or it is
        // disabled.
        InventoryEntity* wallet =
            _currencyItem != nullptr && _currencyItem->isEnabled() ? _currencyItem : FindWallet();
        if (wallet == nullptr || !wallet->hasCurrency()) {
            // With no balance to spend, the label reads 0 and the level stays: level 7 gives {7,
            // 0}.
            text = "0";
            steps = {level, 0};
        } else {
            const auto bought = _coreConfig->GetNextPlacementMAXPriceFromBase(
                *_target, wallet->currency()->Value, price.Amount);
            // At level 7, a balance that covers three levels gives {10, 3} and their total price.
            // One that covers none gives {7, 0}, and the label keeps the single price set above.
            if (bought.Count > 0) {
                text = bought.Total.ToShortString();
            }
            steps = {level + bought.Count, bought.Count};
        }
    }
    if (UIPrice* view = _price.get()) {
        view->Setup(IconOf(price.Currency), text);
    }
    return steps;
}

// ShowPrice runs first because the level it returns sets the second fill. Without a price or
// config nothing is touched, and the old price and fills remain.
void UIPlacementView::RefreshPrice() {
    if (!HasTarget() || !_target->hasPrice() || _coreConfig == nullptr) {
        return;
    }
    const PriceSteps steps = ShowPrice();
    const PlacementScriptableEntity* asset =
        _target->hasAsset() ? _target->asset()->Value : nullptr;
    const std::int32_t level = _target->hasLevel() ? _target->level()->Value : 0;
    const std::int32_t rank = _target->hasRank() ? _target->rank()->Value : 0;
    // A missing asset passes 0 levels per rank, which empties both fills. At level 13 of rank 2,
    // with 10 levels per rank and 4 levels bought, the fills are 0.3 and 0.7.
    const LevelFills fills =
        GetLevelFills(level, steps.NextLevel, asset != nullptr ? asset->LevelsPerRank() : 0, rank);
    SetFill(_levelGradeFillImage, fills.Level);
    SetFill(_nextLevelGradeFillImage, fills.NextLevel);
}

// Shows the present base revenue and the gain from the levels on offer, both with the primary soft
// currency's icon.
void UIPlacementView::RefreshRevenuePreview() {
    if (!HasTarget() || _currencyProvider == nullptr) {
        return;
    }
    ShowOwner(_baseRevenue, _target->hasBaseRevenue());
    const CurrencyNumber base = _target->GetBaseRevenue(*_contexts);
    const ui::Sprite* icon = IconOf(_currencyProvider->SoftCurrencyAssetPrimary());
    if (UIPrice* view = _baseRevenue.get()) {
        view->Setup(icon, base.ToShortString());
    }
    std::int32_t steps = 1;
    if (_maxState && _target->hasPrice() && _coreConfig != nullptr) {
        // The levels the shown price buys; none (or no wallet) previews one.
        InventoryEntity* wallet = FindWallet();
        if (wallet != nullptr && wallet->hasCurrency()) {
            // The floor of 1 makes this differ from ShowPrice, whose count can be 0: with too
            // little money the price step stays at the present level while the preview still shows
            // the gain of one level.
            steps =
                std::max(1, _coreConfig
                                ->GetNextPlacementMAXPriceFromBase(
                                    *_target, wallet->currency()->Value, _target->price()->Amount)
                                .Count);
        }
    }
    const std::int32_t level = _target->hasLevel() ? _target->level()->Value : 0;
    // At level 7 with three steps this asks for the revenue at level 10.
    const CurrencyNumber next = _target->GetNextRevenue(*_contexts, level + steps);
    if (UIPrice* view = _baseRevenueNext.get()) {
        // The label holds the difference and not the new total: a base of 100 and a next revenue
        // of 130 show a gain of 30.
        view->Setup(icon, "+" + CurrencyNumber(next.Value() - base.Value()).ToShortString());
    }
}

// Shown while there is room to grow: with a limit of 5, capacity 4 shows the button and 5 hides
// it. A missing asset, workers component or capacity price hides it too.
void UIPlacementView::UpdateWorkersGradeButton(int32_t capacity) {
    const PlacementScriptableEntity* asset =
        HasTarget() && _target->hasAsset() ? _target->asset()->Value : nullptr;
    Show(_workersGradeButton, asset != nullptr && _target->hasWorkers() &&
                                  _target->hasWorkersCapacityPrice() &&
                                  capacity < asset->WorkersLimit());
}

// The two guest buttons take turns. With a limit of 6, capacity 5 shows the capacity upgrade; at 6
// it gives way to the rank upgrade, provided the placement has a guests rank. Without an asset the
// limit is 0, so the capacity upgrade is hidden.
void UIPlacementView::UpdateGuestsRankButton() {
    if (!HasTarget() || !_target->hasGuests()) {
        return;
    }
    const PlacementScriptableEntity* asset =
        _target->hasAsset() ? _target->asset()->Value : nullptr;
    const std::int32_t capacity = _target->guests()->Capacity;
    const std::int32_t limit = asset != nullptr ? asset->GuestsLimit() : 0;
    Show(_upgradeGuestsButton, capacity < limit);
    const bool rankShown = _target->hasGuestsRank() && capacity >= limit;
    ShowOwner(_gradeGuestsRankButton, rankShown);
    // The lock and price are drawn just while the button is shown, so a change of capacity, price
    // or player rank has to come through this method again.
    if (rankShown && _target->hasGuestsRankPrice()) {
        const auto& price = *_target->guestsRankPrice();
        ShowRankGate(_gradeGuestsRankButton.get(), LocalPlayer(), price.PlayerRank, price.Amount,
                     price.Currency);
    }
}

// The level feeds the price step, the fills and the revenue, so both refreshes follow it.
void UIPlacementView::OnLevel(PlacementEntity* entity, int32_t value) {
    SetText(_level, std::to_string(value));
    RefreshPrice();
    RefreshRevenuePreview();
    if (entity->hasRateBase() && _currencyProvider != nullptr) {
        if (UIPrice* view = _rateBaseValue.get()) {
            // The rate grows in proportion to the level: a base of 2 at level 7 shows 14.
            view->Setup(PriceInfo{CurrencyNumber(entity->rateBase()->Amount.Value() * value),
                                  _currencyProvider->ReviewsCurrencyAsset()});
        }
    }
}

void UIPlacementView::OnRank(PlacementEntity* /*entity*/, int32_t value) {
    SetText(_rank, std::to_string(value));
    RefreshRevenuePreview();
}

// The passed amount and currency are not used; the refresh reads them from the target's price
// component.
void UIPlacementView::OnPrice(PlacementEntity* /*entity*/, const CurrencyNumber& /*amount*/,
                              const InventoryScriptableEntity* /*currency*/) {
    RefreshBuyMax();
}

// Comes from the watched wallet. Without buy-max the shown price doesn't depend on the balance, so
// the redraw gives the same text.
void UIPlacementView::OnCurrency(InventoryEntity* /*entity*/, const CurrencyNumber& /*value*/) {
    RefreshBuyMax();
}

void UIPlacementView::RefreshBuyMax() {
    RefreshPrice();
    // With buy-max on, the price and the balance set how many levels are bought, and the
    // revenue preview is that of those levels.
    if (_maxState) {
        RefreshRevenuePreview();
    }
}

void UIPlacementView::OnGuestsCapacityPrice(PlacementEntity* /*entity*/, const PriceInfo& price) {
    if (UIPrice* view = _guestsPrice.get()) {
        view->Setup(price);
    }
    RefreshPrice();
}

void UIPlacementView::OnWorkersCapacityPrice(PlacementEntity* /*entity*/, const PriceInfo& price) {
    if (UIPrice* view = _workersPrice.get()) {
        view->Setup(price);
    }
}

void UIPlacementView::OnRevenue(PlacementEntity* /*entity*/, const CurrencyNumber& amount) {
    // OnRevenueRemoved may have hidden the label, so it is shown again before the new amount goes
    // in.
    ShowOwner(_revenue, true);
    SetText(_revenue, amount.ToShortString());
}

void UIPlacementView::OnRevenueRemoved(PlacementEntity* /*entity*/) {
    ShowOwner(_revenue, false);
}

// Guests fill the items by position, in the order ByCreationIndex gives. With 5 items, 3 guests
// and capacity 4, three icons show, two items hide and the counter reads 3/4. Guests beyond the
// number of items appear in the counter alone.
void UIPlacementView::OnGuests(PlacementEntity* /*entity*/,
                               const ecs::OrderedSet<UnitEntity*>& units, int32_t capacity) {
    const std::vector<UnitEntity*> guests = UnitSets::ByCreationIndex(units);
    for (std::size_t i = 0; i < _unitItems.size(); ++i) {
        const GuestUnitItem& item = _unitItems[i];
        const bool shown = i < guests.size();
        Show(item.RootItem, shown);
        // The guest is looked up just for a shown item, which keeps the index within the list; a
        // guest without an asset gets a null sprite.
        if (ui::Image* icon = item.IconImage.get(); shown && icon != nullptr) {
            const UnitEntity* guest = guests[i];
            icon->SetSprite(guest->hasAsset() && guest->asset()->Value != nullptr
                                ? guest->asset()->Value->Icon()
                                : nullptr);
        }
    }
    SetText(_guestsCounter, std::to_string(units.size()) + "/" + std::to_string(capacity));
    // Reads the capacity from the target's component and not from the parameter.
    UpdateGuestsRankButton();
    RefreshPrice();
}

void UIPlacementView::OnWorkers(PlacementEntity* /*entity*/,
                                const ecs::OrderedSet<UnitEntity*>& units, int32_t capacity) {
    ApplyWorkers(units, capacity);
    UpdateWorkersGradeButton(capacity);
    RefreshRevenuePreview();
}

void UIPlacementView::ApplyWorkers(const ecs::OrderedSet<UnitEntity*>& units, int32_t capacity) {
    // The callback leads to OpenChooseWorker, the same method that the message of that name
    // reaches.
    ApplyWorkerSlots(_workerItems, _workerAdd.get(), units, UnitSets::HasFreeSeat(units, capacity),
                     [this](int index) { OpenChooseWorker(index); });
}

// The value isn't needed: the button depends on the rank component being there and on the guest
// capacity.
void UIPlacementView::OnGuestsRank(PlacementEntity* /*entity*/, int32_t /*value*/) {
    UpdateGuestsRankButton();
}

void UIPlacementView::OnGuestsRankPrice(PlacementEntity* /*entity*/,
                                        const CurrencyNumber& /*amount*/,
                                        const InventoryScriptableEntity* /*currency*/,
                                        int32_t /*playerRank*/) {
    UpdateGuestsRankButton();
    RefreshRevenuePreview();
}

// This is the player's rank, not the placement's, which has its own overload. It can lift or set
// the locks on both rank buttons.
void UIPlacementView::OnRank(PlayerEntity* /*entity*/, int32_t /*value*/) {
    UpdateGuestsRankButton();
    // The item-making upgrade's lock names a player rank too: it follows the rank as well.
    if (HasTarget() && _target->hasItemMakingRankPrice()) {
        const auto& price = *_target->itemMakingRankPrice();
        ShowRankGate(_gradeMakingItemRankButton.get(), LocalPlayer(), price.PlayerRank,
                     price.Amount, price.Currency);
    }
}

void UIPlacementView::OnServiceWorkers(PlayerEntity* /*entity*/,
                                       const ecs::OrderedSet<UnitEntity*>& /*units*/,
                                       int32_t /*capacity*/) {
    // The player's service workers earn their share at every servable placement.
    if (HasTarget() && _target->isServable()) {
        RefreshRevenuePreview();
    }
}

// The button goes once the top rank is reached: with a maximum of 3, rank 2 shows it and rank 3
// hides it. A missing asset hides it as well.
void UIPlacementView::OnItemMakingRank(PlacementEntity* entity, int32_t value) {
    const PlacementScriptableEntity* asset = entity->hasAsset() ? entity->asset()->Value : nullptr;
    ShowOwner(_gradeMakingItemRankButton, asset != nullptr && value < asset->MakingItemsMaxRank());
}

// Uses the passed values directly, while the guests counterpart reads its price component again.
void UIPlacementView::OnItemMakingRankPrice(PlacementEntity* /*entity*/,
                                            const CurrencyNumber& amount,
                                            const InventoryScriptableEntity* currency,
                                            int32_t playerRank) {
    ShowRankGate(_gradeMakingItemRankButton.get(), LocalPlayer(), playerRank, amount, currency);
}

// Ties names to the widget references by hand, so a new reference needs its own line here for the
// visitor to reach it.
void UIPlacementView::Fields(engine::FieldVisitor& visit) {
    visit("_name", _name);
    visit("_level", _level);
    visit("_rank", _rank);
    visit("_guestsCounter", _guestsCounter);
    visit("_revenue", _revenue);
    visit("_upgradeGuestsButton", _upgradeGuestsButton);
    visit("_unitItems", _unitItems);
    visit("_guestBlock", _guestBlock);
    visit("_price", _price);
    visit("_guestsPrice", _guestsPrice);
    visit("_baseRevenue", _baseRevenue);
    visit("_baseRevenueNext", _baseRevenueNext);
    visit("_rateBaseValue", _rateBaseValue);
    visit("_workersPrice", _workersPrice);
    visit("_workersGradeButton", _workersGradeButton);
    visit("_levelGradeFillImage", _levelGradeFillImage);
    visit("_nextLevelGradeFillImage", _nextLevelGradeFillImage);
    visit("_chooseUnit", _chooseUnit);
    visit("_workersRoot", _workersRoot);
    visit("_workerItems", _workerItems);
    visit("_workerAdd", _workerAdd);
    visit("_gradeGuestsRankButton", _gradeGuestsRankButton);
    visit("_gradeMakingItemRankButton", _gradeMakingItemRankButton);
    visit("_uiServiceWorkers", _uiServiceWorkers);
    visit("_maxEnabledImage", _maxEnabledImage);
    visit("_maxDisabledImage", _maxDisabledImage);
}

}  // namespace UI
