/*
 * Plays the new-rank animation when the local player's rank passes the one on record. Construct
 * fills the record from players in their Loaded frame and keeps it current through a subscription;
 * Filter compares against it and Execute raises it.
 */
#include "ui/effects/show_new_rank_effect.hpp"

#include "gen/contexts.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/ui/graphic.hpp"

namespace UI::Effects {

namespace {

const ecs::Matcher& LocalRank() {
    // Loaded is excluded, so a player starts to match when that component goes away and can be
    // collected with the rank it came with. Filter turns that rank down because it is already on
    // record.
    static const ecs::Matcher matcher =
        PlayerMatcher::AllOf({PlayerMatcher::Local(), PlayerMatcher::Rank()})
            .NoneOf({PlayerMatcher::Loaded()});
    return matcher;
}

}  // namespace

void ShowNewRankEffect::Construct(Contexts& contexts) {
    // The rank a player carries in its Loaded frame is the one it came with.
    auto& loaded = contexts.player().GetGroup(PlayerMatcher::AllOf(
        {PlayerMatcher::Local(), PlayerMatcher::Rank(), PlayerMatcher::Loaded()}));
    // Players already in the group were added before the subscription below exists, so their ranks
    // are copied by hand.
    for (PlayerEntity* player : loaded) {
        _knownRanks[player] = player->rank()->Value;
    }
    _loaded =
        loaded.OnEntityAdded.Subscribe([this](auto&, PlayerEntity* player, int, ecs::IComponent*) {
            // A load overwrites the record even with a lower rank: after 7 is known and 3 is
            // loaded, reaching 4 animates again.
            _knownRanks[player] = player->rank()->Value;
        });
    InitContext(contexts.player());
}

void ShowNewRankEffect::OnDestroy() {
    // The handler captures this system, so it must not stay subscribed once the system is gone.
    _loaded.Unsubscribe();
    MonoReactiveSystem::OnDestroy();
}

std::unique_ptr<ecs::ICollector> ShowNewRankEffect::GetTrigger(
    ecs::Context<PlayerEntity>& context) {
    return context.CreateCollector(LocalRank());
}

bool ShowNewRankEffect::Filter(PlayerEntity* entity) {
    // Rank 1 is never animated, not even for a player without a record.
    if (!entity->isEnabled() || !LocalRank().Matches(*entity) || entity->rank()->Value <= 1) {
        return false;
    }
    const auto known = _knownRanks.find(entity);
    // The comparison is strict: with 3 on record, 4 passes while 3 and 2 do not. A player without
    // a record passes with any rank above 1.
    return known == _knownRanks.end() || entity->rank()->Value > known->second;
}

void ShowNewRankEffect::Execute(std::vector<PlayerEntity*>& entities) {
    // There is one label and one animator, so just the first entity is shown; the batch must not
    // be empty.
    PlayerEntity* player = entities.front();
    _knownRanks[player] = player->rank()->Value;
    if (ui::Text* rank = _rank.get()) {
        rank->SetText(std::to_string(player->rank()->Value));
    }
    _onRank.Invoke();
    if (engine::Animator* animator = _animator.get()) {
        animator->Play(_stateName, 0, 0.0F);
    }
}

void ShowNewRankEffect::Fields(engine::FieldVisitor& visit) {
    visit("_animator", _animator);
    visit("_stateName", _stateName);
    visit("_onRank", _onRank);
    visit("_rank", _rank);
}

}  // namespace UI::Effects
