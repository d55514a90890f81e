#include "autoplayer.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"

namespace tavern::app {

void Autoplayer::Step(double gameSeconds) {
    PlayerEntity* player = contexts_.player().localEntity();
    if (player == nullptr) {
        return;
    }
    if (tavern_) {
        commands_ += tavern_->Step(gameSeconds);
    }
    // While a battle hides the tavern's screen, its panel waits.
    if (placement_ != nullptr && placement_->ScreenShown()) {
        commands_ += placement_->Step(gameSeconds);
    }
    if (ranks_) {
        commands_ += ranks_->Step(gameSeconds);
    }
    commands_ += objectives_.Step(*player, gameSeconds);
    commands_ += dungeon_.Step(gameSeconds, *player);
}

}  // namespace tavern::app
