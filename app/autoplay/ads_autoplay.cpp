/*
 * Throttles itself by game time, then clicks the loot buttons that pass both checks and counts the
 * clicks the driver reports as ok.
 */
#include "autoplay/ads_autoplay.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/ui_driver.hpp"
#include "services/ads/ui_ad_reward_loot_item.hpp"

namespace tavern::app {

void AdsAutoplay::Step(double gameSeconds) {
    if (gameSeconds < nextTap_) {
        return;
    }
    // Runs from this call, so a late step at 12.0 waits until 17.0.
    nextTap_ = gameSeconds + 5.0;
    ui::UiDriver driver(engine_);
    for (Ads::UIAdRewardLootItem* button : engine_.FindObjectsOfType<Ads::UIAdRewardLootItem>()) {
        if (button->IsAvailable() && button->gameObject().activeInHierarchy() &&
            driver.Click(ui::UiDriver::PathOf(button->gameObject())).ok()) {
            ++taps_;
        }
    }
}

}  // namespace tavern::app
