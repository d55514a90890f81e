#include "run_session.hpp"

#include "gen/contexts.hpp"
#include "gen/game_event.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "starting_cards.hpp"

namespace tavern::app {

RunSession::RunSession(Contexts& contexts, const StartingCards& cards)
    : contexts_(contexts), cards_(cards) {
    offlineEvents_ =
        contexts.gameEvent()
            .GetGroup(GameEventMatcher::AFKRevenue())
            .OnEntityAdded.Subscribe([this](auto&, GameEventEntity* event, int, auto*) {
                OfflineRevenue paid = offline_.value_or(OfflineRevenue{});
                paid.primary += event->aFKRevenue()->Primary.Value();
                paid.secondary += event->aFKRevenue()->Secondary.Value();
                offline_ = paid;
            });
    // A guest's rating is set once per visit, when it has been served and pays.
    payments_ = contexts.unit()
                    .GetGroup(UnitMatcher::ProcessRate())
                    .OnEntityAdded.Subscribe([this](auto&, UnitEntity* unit, int, auto*) {
                        served_ += unit->isGuest() ? 1 : 0;
                    });
    // The save trigger flags the local player Loaded for part of one frame, whether it loaded
    // a save (which brings the time of the last leave) or began a new game.
    loads_ = contexts.player()
                 .GetGroup(PlayerMatcher::Loaded())
                 .OnEntityAdded.Subscribe([this](auto&, PlayerEntity* player, int, auto*) {
                     if (player->isLocal()) {
                         sawLoaded_ = true;
                     }
                 });
}

RunSession::~RunSession() {
    offlineEvents_.Unsubscribe();
    payments_.Unsubscribe();
    loads_.Unsubscribe();
}

void RunSession::AfterFrame() {
    if (begun_) {
        return;
    }
    PlayerEntity* player = contexts_.player().localEntity();
    if (!sawLoaded_ || player == nullptr) {
        return;
    }
    begun_ = true;
    loaded_ = player->hasLastLeave();
    if (!loaded_) {
        cards_.Give(contexts_, *player);
    }
}

}  // namespace tavern::app
