/*
 * Shows what was earned while the player was away and lets them collect it, plain or multiplied. A
 * game event with an AFKRevenue component passes Filter and reaches Show, which fills the labels,
 * keeps both amounts and marks them as pending. A message, the ad's reward or the bonus product's
 * purchase signal then leads to AddRevenueIncomeBonus, which orders the placements' revenue to be
 * taken, gives the extra share, clears the amounts and closes the popup. Construct has to run
 * first, as it sets the pointers the rest relies on.
 */
#include "ui/tavern/ui_afk_revenue.hpp"

#include <algorithm>
#include <string>

#include "frame/string_extensions.hpp"
#include "frame/time_text.hpp"
#include "gen/command.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/ui/graphic.hpp"
#include "progression/shop/i_shop.hpp"
#include "progression/shop/product_item.hpp"
#include "progression/shop/purchase_signal.hpp"
#include "save/local_clock.hpp"
#include "services/ads/i_ad_items_manager.hpp"
#include "services/ads/rewarded_ad_item.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "tavern/systems/offline/calc_afk_revenue_values_system.hpp"
#include "tavern/systems/rewards/currency_gain.hpp"
#include "ui/widgets/fill_ratio.hpp"
#include "ui/widgets/item_icon_views.hpp"
#include "ui/widgets/panel_animation.hpp"
#include "ui/widgets/ui_price.hpp"

namespace UI {

namespace {

constexpr const char* kTimeTag = "<TIME>";

std::string WithTime(const l10n::LocalisationTable& texts, const char* key,
                     const std::string& time) {
    // A key without a text shows nothing, as every label does: there is no tag to fill in. A
    // text may give the tag more than once, as any text may give its tags.
    return Core::StringExtensions::ReplaceTag(texts.GetText(key).value_or(""), kTimeTag, time);
}

// Hides the view for an amount of zero or less, so a currency that earned nothing leaves no icon
// behind. A null view is skipped.
void ShowAmount(UICurrencyItemView* view, const InventoryScriptableEntity* currency,
                Core::Types::CurrencyNumber amount) {
    if (view == nullptr) {
        return;
    }
    const bool shown = amount.Value() > 0;
    view->gameObject().SetActive(shown);
    if (shown) {
        view->Setup(currency);
        view->SetupCurrencyNum(amount);
    }
}

}  // namespace

UIAFKRevenue::UIAFKRevenue() {
    AddMessageHandler("Close", [this] { Close(); });
    AddMessageHandler("ClickAdBonus", [this] { ClickAdBonus(); });
    AddMessageHandler("ClickHardBonus", [this] { ClickHardBonus(); });
    AddMessageHandler("AddRevenueIncomeBonus", [this](const std::any& multiplier) {
        // A message without an argument is a plain collect at factor 1. An argument has to hold
        // exactly a float: std::any_cast throws std::bad_any_cast for an int or a double.
        AddRevenueIncomeBonus(multiplier.has_value() ? std::any_cast<float>(multiplier) : 1.0F);
    });
}

void UIAFKRevenue::Construct(Contexts& contexts, di::Container& container,
                             Core::Services::ICurrencyProvider& currencyProvider, Meta::IShop& shop,
                             rx::MessageBroker& broker, Storage::ILocalClock& clock,
                             const l10n::LocalisationTable& texts) {
    _contexts = &contexts;
    _container = &container;
    _currencyProvider = &currencyProvider;
    _shop = &shop;
    _clock = &clock;
    _texts = &texts;
    // Only the first manager is used. With none, _adItem stays null and ClickAdBonus does nothing.
    if (const auto managers = container.ResolveAll<Ads::IAdItemsManager>(); !managers.empty()) {
        _adItem = managers.front()->CreateRewardedAdItem(ProvideAdType::RewardAFKBonus, true);
        // The multiplier is read when the reward comes, not at the time of subscribing, so a value
        // set later through Fields still counts.
        _adReward = _adItem->OnReward.Subscribe(
            [this](Ads::RewardedAdItem&) { AddRevenueIncomeBonus(_adsMultiplier); });
    }
    _purchases.emplace(
        broker.Receive<Meta::PurchaseSignal>([this](const Meta::PurchaseSignal& signal) {
            // Products are matched by address. The null test keeps a signal without an item from
            // matching an unset _bonusItem.
            if (_bonusItem != nullptr && signal.Item == _bonusItem) {
                AddRevenueIncomeBonus(_hardMultiplier);
            }
        }));
    InitContext(contexts.gameEvent());
}

void UIAFKRevenue::Initialize() {
    const auto systems = _container->ResolveAll<Storage::Systems::CalcAFKRevenueValuesSystem>();
    _afkSystem = systems.empty() ? nullptr : systems.front();
}

void UIAFKRevenue::OnDestroy() {
    // Both callbacks capture this, so they are dropped before the base class is torn down.
    _purchases.reset();
    _adReward.Unsubscribe();
    MonoReactiveSystem::OnDestroy();
}

std::unique_ptr<ecs::ICollector> UIAFKRevenue::GetTrigger(ecs::Context<GameEventEntity>& context) {
    return context.CreateCollector(GameEventMatcher::AFKRevenue());
}

bool UIAFKRevenue::Filter(GameEventEntity* entity) {
    return entity->hasAFKRevenue();
}

void UIAFKRevenue::Execute(std::vector<GameEventEntity*>& entities) {
    for (GameEventEntity* event : entities) {
        Show(*event);
    }
}

void UIAFKRevenue::Show(const GameEventEntity& event) {
    const PlayerEntity* player = _contexts->player().localEntity();
    // Stays 0 when there is no local player or no leave time has been stored yet.
    double away = 0;
    if (player != nullptr && player->hasLastLeave()) {
        // A leave stamped in the future (a clock set back since) is no time away.
        away = std::max(0.0, Storage::SecondsBetween(player->lastLeave()->Time, _clock->Now()));
    }
    const double cap = _afkSystem != nullptr ? _afkSystem->MaxTimeInSeconds() : 0;
    if (ui::Text* text = _afkTime.get()) {
        text->SetText(WithTime(*_texts, "text.out_time", Core::Types::TimeText::Clock(away)));
    }
    if (ui::Text* text = _afkTimeMax.get()) {
        text->SetText(
            WithTime(*_texts, "text.out_time_max", Core::Types::TimeText::HoursMinutes(cap)));
    }
    if (ui::Image* fill = _fillImage.get()) {
        // Time past the cap doesn't lengthen the bar, while the label still shows the full time.
        // For 10800 s away against a cap of 7200 s the call is FillRatio(7200, 7200).
        fill->fillAmount = static_cast<float>(FillRatio(std::min(away, cap), cap));
    }
    const auto& amounts = *event.aFKRevenue();
    ShowAmount(_primaryItem.get(), _currencyProvider->SoftCurrencyAssetPrimary(), amounts.Primary);
    ShowAmount(_secondaryItem.get(), _currencyProvider->SoftCurrencyAssetSecondary(),
               amounts.Secondary);
    // Kept for the collect, which comes later from a button, an ad or a purchase and has no event
    // to read them from.
    _primaryAmount = amounts.Primary;
    _secondaryAmount = amounts.Secondary;
    _collectPending = true;
    if (UIPrice* price = _hardPrice.get(); price != nullptr && _bonusItem != nullptr) {
        price->Setup(_bonusItem->Price(*_contexts));
    }
    Open();
}

void UIAFKRevenue::Open() {
    OpenPanel(_root.get(), _animator.get());
}

void UIAFKRevenue::Close() {
    ClosePanel(_animator.get());
}

void UIAFKRevenue::ClickAdBonus() {
    // Only the ad's reward grants the bonus: a failed or closed ad leaves the popup open.
    if (_adItem != nullptr) {
        _adItem->Show();
    }
}

void UIAFKRevenue::ClickHardBonus() {
    if (_bonusItem != nullptr && _collectPending) {
        // No multiplier is applied here. It comes with the PurchaseSignal that Construct listens
        // for, so an attempt that sends none leaves the amounts waiting.
        _shop->TryPurchase(*_bonusItem);
    }
}

// Takes the base revenue through commands and gives only the part above it directly. With a
// primary amount of 100 and a multiplier of 3, the commands take the 100 and Give adds 100 * (3 -
// 1) = 200.
void UIAFKRevenue::AddRevenueIncomeBonus(float multiplier) {
    PlayerEntity* player = _contexts->player().localEntity();
    // Without a local player nothing is taken or cleared, and the popup stays open.
    if (player == nullptr) {
        return;
    }
    for (PlacementEntity* placement :
         _contexts->placement().GetGroup(PlacementMatcher::Profitable()).GetEntities()) {
        CommandEntity& command = *_contexts->command().CreateEntity();
        command.AddPlayer(player);
        command.AddTakeRevenue(placement);
    }
    // A multiplier below 1 takes nothing back: the revenue is collected at its factor 1.
    const double k = std::max(0.0, static_cast<double>(multiplier) - 1.0);
    if (_primaryAmount.Value() > 0) {
        Give(_currencyProvider->SoftCurrencyAssetPrimary(), _primaryAmount.Value() * k);
    }
    if (_secondaryAmount.Value() > 0) {
        Give(_currencyProvider->SoftCurrencyAssetSecondary(), _secondaryAmount.Value() * k);
    }
    // With both at 0 the tests above fail, so a repeated call gives no second bonus until Show
    // stores new amounts.
    _primaryAmount = Core::Types::CurrencyNumber(0);
    _secondaryAmount = Core::Types::CurrencyNumber(0);
    _collectPending = false;
    Close();
}

void UIAFKRevenue::Give(const InventoryScriptableEntity* currency, double amount) {
    PlayerEntity* player = _contexts->player().localEntity();
    if (currency != nullptr && player != nullptr) {
        Core::Systems::CurrencyGain::Give(*_contexts, *player, *currency, amount);
    }
}

void UIAFKRevenue::Fields(engine::FieldVisitor& visit) {
    visit("_root", _root);
    visit("_animator", _animator);
    visit("_primaryItem", _primaryItem);
    visit("_secondaryItem", _secondaryItem);
    visit("_hardPrice", _hardPrice);
    visit("_afkTime", _afkTime);
    visit("_afkTimeMax", _afkTimeMax);
    visit("_fillImage", _fillImage);
    visit("_bonusItem", _bonusItem);
    visit("_adsMultiplier", _adsMultiplier);
    visit("_hardMultiplier", _hardMultiplier);
}

}  // namespace UI
