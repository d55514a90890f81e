/*
 * Claims waiting rank rewards by taps, spread over many frames. Step moves a stage machine from
 * Idle through Opened and Claimed back to Idle, with a countdown between stages so that the
 * interface can react to each tap. The player's data decides whether to open the tab, while the
 * buttons actually showing decide what is tapped there.
 */
#include "autoplay/rank_reward_autoplay.hpp"

#include <string>

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/ui_driver.hpp"
#include "ui/rank/ui_player.hpp"
#include "ui/rank/ui_player_rank_reward_item.hpp"

namespace tavern::app {

namespace {

constexpr const char* kScreen = "Canvas/Strategy/Tavern";
constexpr const char* kBar = "Canvas/Strategy/TavernScreens/NavBar/";
constexpr const char* kPanel = "Canvas/Strategy/TavernScreens/RankPanel";
// Frames for a tap to be delivered and the tab to open or close.
constexpr int kSettleFrames = 8;

}  // namespace

bool RankRewardAutoplay::Waiting() const {
    const PlayerEntity* player = contexts_.player().localEntity();
    return player != nullptr && player->hasRankRewards() && !player->rankRewards()->Ranks.empty();
}

long RankRewardAutoplay::ClaimShown() {
    const engine::GameObject* panel = ui::UiDriver(engine_).Find(kPanel);
    const auto* ladder = panel == nullptr ? nullptr : panel->GetComponent<UI::UIPlayer>();
    if (ladder == nullptr) {
        return 0;
    }
    long claims = 0;
    for (const UI::UIPlayerRankRewardItem* rung : ladder->Items()) {
        const engine::GameObject* claim =
            ui::UiDriver(engine_).Find(ui::UiDriver::PathOf(rung->gameObject()) + "/Claim");
        // List elements can share one path, so the path search may return another rung's button; a
        // direct child of this rung takes precedence.
        for (const engine::Transform* child : rung->gameObject().transform().children()) {
            if (child->gameObject().name() == "Claim") {
                claim = &child->gameObject();
            }
        }
        if (claim != nullptr && claim->activeInHierarchy()) {
            const ActionOutcome tap = input_.ClickObject(*claim);
            // A tap that went through but came back with a message is not counted.
            claims += tap.done && tap.message.empty() ? 1 : 0;
        }
    }
    return claims;
}

long RankRewardAutoplay::Step(double gameSeconds, bool mayStart) {
    // With 8 set, the next eight calls only count down and the ninth runs the stage.
    if (wait_ > 0) {
        --wait_;
        return 0;
    }
    switch (stage_) {
        case Stage::Idle:
            if (!mayStart || gameSeconds < next_) {
                return 0;
            }
            // Moved on before the checks, so a failed attempt also waits five seconds; a call
            // refused by mayStart leaves it due.
            next_ = gameSeconds + 5.0;
            if (Waiting() && input_.Shown(kScreen) && !input_.Shown(kPanel) &&
                input_.ClickPath(std::string(kBar) + "Rank").done) {
                stage_ = Stage::Opened;
                wait_ = kSettleFrames;
            }
            return 0;
        case Stage::Opened: {
            const long claims = input_.Shown(kPanel) ? ClaimShown() : 0;
            stage_ = Stage::Claimed;
            wait_ = kSettleFrames;
            return claims;
        }
        case Stage::Claimed:
            // If the panel is already gone, no tap is made.
            if (input_.Shown(kPanel)) {
                input_.ClickPath(std::string(kBar) + "Tavern");
            }
            stage_ = Stage::Idle;
            return 0;
    }
    return 0;
}

}  // namespace tavern::app
