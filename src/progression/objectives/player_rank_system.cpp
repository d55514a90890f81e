#include "progression/objectives/player_rank_system.hpp"

#include "gen/contexts.hpp"
#include "progression/objectives/objective_progress.hpp"

namespace Objectives::Systems {

PlayerRankSystem::ItemListener::ItemListener(ObjectiveEntity& objective, PlayerEntity& player)
    : ListenerItemBase(objective, player) {
    player.AddPlayerRankListener(this);
}

PlayerRankSystem::ItemListener::~ItemListener() {
    Stop();
}

void PlayerRankSystem::ItemListener::Stop() {
    Finish([this](PlayerEntity& player) { player.RemovePlayerRankListener(this, true); });
}

void PlayerRankSystem::ItemListener::OnRank(PlayerEntity*, std::int32_t rank) {
    if (!ObjectiveOpen() || !Objective.hasPlayerRankTask()) {
        Stop();
        return;
    }
    const auto& task = *Objective.playerRankTask();
    // The rank tracking started from is no step: a load puts the player's rank back as a
    // change, and a goal already met when the objective came waits for a real one.
    if (rank == task.StartRank) {
        return;
    }
    Objective.ReplaceProgress(
        ObjectiveProgress::Fraction(static_cast<double>(rank) - task.StartRank,
                                    static_cast<double>(task.TargetRank) - task.StartRank));
    if (rank >= task.TargetRank) {
        Objective.isComplete(true);
        Stop();
    }
}

PlayerRankSystem::PlayerRankSystem(Contexts& contexts)
    : ReactiveSystem(contexts.objective().CreateCollector(ObjectiveMatcher::PlayerRankTask())),
      _contexts(contexts) {}

bool PlayerRankSystem::Filter(ObjectiveEntity* entity) {
    return entity->isEnabled() && entity->hasPlayerRankTask() && !entity->isComplete();
}

void PlayerRankSystem::Execute(std::vector<ObjectiveEntity*>& entities) {
    PlayerEntity* player = _contexts.player().localEntity();
    if (player == nullptr) {
        return;
    }
    for (ObjectiveEntity* objective : entities) {
        auto& task = *objective->playerRankTask();
        // Written in place: the start is bookkeeping of the tracker, not news for the views.
        if (task.StartRank == 0) {
            task.StartRank = player->hasRank() ? player->rank()->Value : 1;
        }
        _items.Add(std::make_unique<ItemListener>(*objective, *player));
    }
}

}  // namespace Objectives::Systems
