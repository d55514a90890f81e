#include "services/ads/stub_ad_items_manager.hpp"

#include <stdexcept>
#include <utility>

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "services/ads/interstitial_ad_item.hpp"
#include "services/ads/rewarded_ad_item.hpp"

namespace Ads {

StubAdItemsManager::StubAdItemsManager() {
    AddMessageHandler("CloseClick", [this] { CloseClick(); });
}

void StubAdItemsManager::ShowRewardedAd(std::shared_ptr<RewardedAdItem> adItem,
                                        ProvideAdType /*adType*/) {
    // The shown item is the one the close control rewards; nothing else would make it current.
    _currentItem = std::move(adItem);
    ShowScreen();
}

void StubAdItemsManager::ShowInterstitialAd(ProvideAdType /*adType*/) {
    ShowScreen();
}

void StubAdItemsManager::ShowScreen() {
    if (engine::GameObject* screen = _screenView.get()) {
        screen->SetActive(true);
    }
}

Analytics::IEventLogger& StubAdItemsManager::EventLogger() const {
    if (_eventLogger == nullptr) {
        throw std::logic_error("StubAdItemsManager: not constructed (no event logger)");
    }
    return *_eventLogger;
}

std::shared_ptr<RewardedAdItem> StubAdItemsManager::CreateRewardedAdItem(ProvideAdType adType,
                                                                         bool canBeDisabled) {
    return std::make_shared<RewardedAdItem>(*this, adType, EventLogger(), canBeDisabled);
}

std::shared_ptr<InterstitialAdItem> StubAdItemsManager::CreateInterstitialAdItem(
    ProvideAdType adType) {
    return std::make_shared<InterstitialAdItem>(*this, adType, EventLogger());
}

void StubAdItemsManager::SetCurrentAdItem(std::shared_ptr<AdItemBase> item) {
    _currentItem = std::move(item);
}

std::chrono::seconds StubAdItemsManager::GetAdsInterval(ProvideAdType /*adType*/) const {
    return std::chrono::minutes(1);
}

std::string StubAdItemsManager::GetAdViewId(ProvideAdType /*adType*/) const {
    return "";
}

void StubAdItemsManager::CloseClick() {
    // The screen has no other way out: leaving it on would cover the game for good.
    if (engine::GameObject* screen = _screenView.get()) {
        screen->SetActive(false);
    }
    if (_currentItem == nullptr) {
        return;
    }
    // Held for the duration: a handler may set another current item.
    const std::shared_ptr<AdItemBase> item = _currentItem;
    item->RaiseClose();
    if (auto* rewarded = dynamic_cast<RewardedAdItem*>(item.get())) {
        rewarded->RaiseReward();
    }
}

void StubAdItemsManager::Fields(engine::FieldVisitor& visit) {
    visit("_screenView", _screenView);
}

}  // namespace Ads
