#include "autoplayer.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"

namespace tavern::app {

void Autoplayer::Step(double gameSeconds) {
    PlayerEntity* player = contexts_.player().localEntity();
    if (player == nullptr) {
        return;
    }
    // The tavern's parts take turns: each finishes its taps before another begins, as one
    // finger plays. What covers the screen is tapped away first.
    if (tavern_) {
        // A visit to a meta screen begins only between the tavern's own taps, and while it
        // lasts the rest waits.
        if (!tavern_->Busy() && !placement_->Busy() && !ranks_->Busy() &&
            meta_->Step(gameSeconds, *player)) {
            return;
        }
        const long cleared = tavern_->ClearScreen();
        commands_ += cleared;
        // While a battle hides the tavern's screen, its parts wait.
        if (cleared == 0 && placement_->ScreenShown()) {
            const bool placementBusy = placement_->Busy();
            const bool ranksBusy = ranks_->Busy();
            commands_ += tavern_->Step(gameSeconds, !placementBusy && !ranksBusy);
            commands_ += placement_->Step(gameSeconds, !tavern_->Busy() && !ranksBusy);
            commands_ += ranks_->Step(gameSeconds, !tavern_->Busy() && !placement_->Busy());
        }
    }
    commands_ += objectives_.Step(*player, gameSeconds);
    commands_ += dungeon_.Step(gameSeconds, *player);
}

}  // namespace tavern::app
