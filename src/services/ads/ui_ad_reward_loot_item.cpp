#include "services/ads/ui_ad_reward_loot_item.hpp"

#include <optional>

#include "frame/time_text.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "progression/loot/loot_grant.hpp"
#include "progression/loot_item.hpp"
#include "save/local_clock.hpp"
#include "services/ads/ad_cooldown.hpp"
#include "services/ads/i_ad_items_manager.hpp"
#include "services/ads/rewarded_ad_item.hpp"

namespace Ads {

UIAdRewardLootItem::UIAdRewardLootItem() {
    AddMessageHandler("OnClick", [this] { OnClick(); });
}

void UIAdRewardLootItem::Construct(Contexts& contexts, IAdItemsManager& adItemsManager,
                                   engine::Engine& engine, Storage::ILocalClock& clock) {
    _contexts = &contexts;
    _adItemsManager = &adItemsManager;
    _engine = &engine;
    _clock = &clock;
    _adItem = adItemsManager.CreateRewardedAdItem(_adType, true);
    _rewardSubscription =
        _adItem->OnReward.Subscribe([this](RewardedAdItem& sender) { OnReward(sender); });
    // Update runs only while the object is active; the frames it is switched off are
    // recomputed here, after the updates.
    _hiddenRefresh =
        engine.hooks().Add(engine::FramePoint::AfterUpdate, [this, alive = lifetime()] {
            if (!alive.expired() && !gameObject().activeInHierarchy()) {
                Refresh();
            }
        });
}

void UIAdRewardLootItem::OnDestroy() {
    _rewardSubscription.Unsubscribe();
    if (_engine != nullptr && _hiddenRefresh != 0) {
        _engine->hooks().Remove(_hiddenRefresh);
        _hiddenRefresh = 0;
    }
}

void UIAdRewardLootItem::Update() {
    Refresh();
}

void UIAdRewardLootItem::Refresh() {
    if (_contexts == nullptr) {
        return;
    }
    PlayerEntity* player = _contexts->player().localEntity();
    if (player == nullptr || !player->hasAdsItemsTime()) {
        return;
    }
    // A use never rewarded is available whatever the time and its cooldown: neither is asked.
    std::optional<std::chrono::nanoseconds> remaining;
    const auto& saved = player->adsItemsTime()->Map;
    if (auto found = saved.find(_adType); found != saved.end()) {
        const auto now = _clock->Now();
        auto last = found->second;
        if (last > now) {
            // Rewarded after now: the clock was set back since. The wait counts from now, not
            // from a moment the clock may take a year to reach again.
            last = now;
            auto map = saved;
            map[_adType] = now;
            player->ReplaceAdsItemsTime(std::move(map));
        }
        remaining = AdCooldown::Remaining(_adItemsManager->GetAdsInterval(_adType), last, now);
    }
    _isAvailable = !remaining.has_value();
    if (ui::Text* text = _timerText.get()) {
        // Refreshed every frame, the timer's text changes once a second: it is written again
        // only then, and set only when it reads otherwise.
        if (_isAvailable) {
            if (!text->text.empty()) {
                text->SetText(std::string());
            }
        } else {
            const std::string& shown =
                _clockText.For(std::chrono::duration<double>(*remaining).count());
            if (text->text != shown) {
                text->SetText(shown);
            }
        }
        text->gameObject().SetActive(!_isAvailable);
    }
    if (engine::GameObject* view = _defaultView.get()) {
        view->SetActive(_isAvailable);
    }
}

void UIAdRewardLootItem::OnClick() {
    if (_isAvailable && _adItem != nullptr) {
        _adItem->Show();
    }
}

void UIAdRewardLootItem::OnReward(RewardedAdItem& /*sender*/) {
    PlayerEntity* player = _contexts->player().localEntity();
    if (player == nullptr) {
        return;
    }
    // A tap as the last ad closed, before its reward reached the main thread, plays another
    // ad: its reward comes inside the cooldown that last one began, and takes nothing.
    Refresh();
    if (!_isAvailable) {
        return;
    }
    if (_item != nullptr) {
        Meta::LootGrant(*_engine).Take(*_item, *_contexts, *player);
    }
    auto map = player->hasAdsItemsTime() ? player->adsItemsTime()->Map
                                         : decltype(player->adsItemsTime()->Map){};
    map[_adType] = _clock->Now();
    player->ReplaceAdsItemsTime(std::move(map));
}

void UIAdRewardLootItem::Fields(engine::FieldVisitor& visit) {
    visit("_item", _item);
    visit("_adType", _adType);
    visit("_defaultView", _defaultView);
    visit("_timerText", _timerText);
}

}  // namespace Ads
