/*
 * Keeps the rank text, the balance text and the bar in step with a wallet and its owner. The
 * observer feeds wallets to OnItem, which filters them, attaches this view as listener once per
 * wallet and per player, and draws at once. Later changes arrive through OnCurrency and OnRank,
 * and both end in Refresh, the one place that draws balance and bar. OnDestroy undoes the
 * listening with the help of the two index sets.
 */
#include "ui/rank/ui_rate_view.hpp"

#include <string>

#include "frame/group_observer_extensions.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "ui/widgets/fill_ratio.hpp"

namespace UI {

void UIRateView::Construct(Contexts& contexts,
                           Core::Services::ICurrencyProvider& currencyProvider) {
    _contexts = &contexts;
    _currencyProvider = &currencyProvider;
    _observer = Common::GroupObserverExtensions::CreateUpdateObserver(
        contexts.inventory(),
        InventoryMatcher::AllOf(
            {InventoryMatcher::Asset(), InventoryMatcher::Currency(), InventoryMatcher::Player()}));
    _observer->Subscribe([this](InventoryEntity* wallet) { OnItem(wallet); }, lifetime());
}

void UIRateView::OnDestroy() {
    // Dropped first, so that no wallet can reach OnItem and attach listeners again while they are
    // being taken off.
    _observer.reset();
    // Listeners left on live entities would call a gone view.
    for (InventoryEntity* wallet : _contexts->inventory().GetEntities()) {
        // The live entities are matched by creation index rather than by kept pointers, so an
        // entity reused since then isn't mistaken for one listened to.
        if (_wallets.contains(wallet->creationIndex())) {
            wallet->RemoveCurrencyListener(this);
        }
    }
    for (PlayerEntity* player : _contexts->player().GetEntities()) {
        if (_players.contains(player->creationIndex())) {
            player->RemovePlayerRankListener(this);
        }
    }
}

void UIRateView::OnItem(InventoryEntity* wallet) {
    if (!wallet->isEnabled() || !wallet->hasAsset() || !wallet->hasPlayer() ||
        wallet->asset()->Value != _currencyProvider->ReviewsCurrencyAsset()) {
        // Wallets of other currencies, and those whose owner is missing, disabled or not local,
        // are left without a listener.
        return;
    }
    PlayerEntity* owner = wallet->player()->Entity;
    if (owner == nullptr || !owner->isEnabled() || !owner->isLocal()) {
        return;
    }
    // insert().second is true only for an index not seen before, so a wallet reported again is
    // redrawn but not listened to twice.
    if (_wallets.insert(wallet->creationIndex()).second) {
        wallet->AddCurrencyListener(this);
    }
    if (_players.insert(owner->creationIndex()).second) {
        owner->AddPlayerRankListener(this);
    }
    Refresh(*wallet);
    // Pushes the rank already held, so the text needn't wait for the next rank change.
    if (owner->hasRank()) {
        OnRank(owner, owner->rank()->Value);
    }
}

void UIRateView::OnCurrency(InventoryEntity* entity, const Core::Types::CurrencyNumber&) {
    Refresh(*entity);
}

void UIRateView::OnRank(PlayerEntity*, int32_t value) {
    if (ui::Text* text = _rankText.get()) {
        text->SetText(std::to_string(value));
    }
    // The price and the last price belong to the player, so a rank change redraws the balance line
    // and bar even when the balance stays put.
    if (const InventoryEntity* wallet = _currencyProvider->ReviewsCurrencyItem()) {
        Refresh(*wallet);
    }
}

void UIRateView::Refresh(const InventoryEntity& wallet) {
    const PlayerEntity* owner = wallet.hasPlayer() ? wallet.player()->Entity : nullptr;
    // With any of the parts absent, the text and bar keep what they last showed.
    if (owner == nullptr || !wallet.hasCurrency() || !owner->hasPrice() || !owner->hasLastPrice()) {
        return;
    }
    const Core::Types::CurrencyNumber balance = wallet.currency()->Value;
    const Core::Types::CurrencyNumber price = owner->price()->Amount;
    if (ui::Text* text = _valueText.get()) {
        text->SetText(balance.ToShortString() + "/" + price.ToShortString());
    }
    if (ui::Image* fill = _fillImage.get()) {
        // The bar's ends are the last price and the current one, whereas the text shows the whole
        // balance against the current price.
        fill->fillAmount = static_cast<float>(
            FillBetween(balance.Value(), owner->lastPrice()->Amount.Value(), price.Value()));
    }
}

void UIRateView::Fields(engine::FieldVisitor& visit) {
    visit("_rankText", _rankText);
    visit("_valueText", _valueText);
    visit("_fillImage", _fillImage);
}

}  // namespace UI
