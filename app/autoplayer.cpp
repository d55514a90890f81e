#include "autoplayer.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"

namespace tavern::app {

void Autoplayer::Step(double gameSeconds) {
    PlayerEntity* player = contexts_.player().localEntity();
    if (player == nullptr) {
        return;
    }
    if (tutorial_ != nullptr && tutorial_->Step()) {
        return;
    }
    // The tavern's parts take turns: each finishes its taps before another begins, as one
    // finger plays. What covers the screen is tapped away first.
    if (tavern_) {
        // The dungeon takes its turn once the tavern's has passed, and the objectives' taps
        // towards a reward go on undisturbed: the tavern's parts meanwhile finish their taps
        // but begin no new ones.
        const bool mayStart = tavernsTurn_ && !objectives_.Busy();
        const bool busy = tavern_->Busy() || placement_->Busy() || ranks_->Busy();
        // A visit to a meta screen begins only between the tavern's own taps, and while it
        // lasts the rest waits.
        if (!busy && mayStart && meta_->Step(gameSeconds, *player)) {
            return;
        }
        const long cleared = tavern_->ClearScreen();
        // While a battle hides the tavern's screen, its parts wait.
        const bool shown = placement_->ScreenShown();
        long spent = 0;
        if (cleared == 0 && !tavern_->Clearing() && shown) {
            const bool placementBusy = placement_->Busy();
            const bool ranksBusy = ranks_->Busy();
            const long builds = tavern_->builds();
            tavern_->Step(gameSeconds, mayStart && !placementBusy && !ranksBusy);
            spent = tavern_->builds() - builds +
                    placement_->Step(gameSeconds, mayStart && !tavern_->Busy() && !ranksBusy) +
                    ranks_->Step(gameSeconds, mayStart && !tavern_->Busy() && !placement_->Busy());
        }
        TavernTurn(gameSeconds, shown, spent > 0, dungeon_.Wants(gameSeconds, *player));
    }
    const bool tavernBusy = tavern_ && (tavern_->Busy() || placement_->Busy() || ranks_->Busy());
    objectives_.Step(*player, gameSeconds, !tavernBusy);
    dungeon_.Step(gameSeconds, *player, tavernsTurn_ || tavernBusy);
}

void Autoplayer::TavernTurn(double gameSeconds, bool shown, bool spent, bool dungeonWants) {
    // A battle hides the tavern: when its screen shows again it has a fresh turn.
    if (!shown) {
        shownSince_.reset();
        tavernsTurn_ = true;
        return;
    }
    if (!shownSince_) {
        shownSince_ = gameSeconds;
        lastSpent_ = gameSeconds;
    }
    if (spent) {
        lastSpent_ = gameSeconds;
    }
    // While the dungeon has nothing to do, the tavern plays on; once it has, the tavern keeps
    // its turn until it has gone a while without anything it could afford, or for a longer
    // while at most, so that runs still come.
    if (!dungeonWants) {
        wantedSince_.reset();
        tavernsTurn_ = true;
        return;
    }
    if (!wantedSince_) {
        wantedSince_ = gameSeconds;
    }
    tavernsTurn_ =
        gameSeconds - lastSpent_ < kTavernIdle && gameSeconds - *wantedSince_ < kTavernTurn;
}

}  // namespace tavern::app
