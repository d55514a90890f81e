/*
 * Decides which building sites get a marker and when that choice is made again. `Group` supplies
 * the candidates and `Filter` narrows them by the player's rank, the site's variants and its lock.
 * Four observers call `UpdateElements` when something `Filter` reads may have changed.
 */
#include "ui/tavern/ui_next_building.hpp"

#include "frame/group_observer_extensions.hpp"
#include "gen/player.hpp"
#include "tavern/placement_point.hpp"

namespace UI {

void UINextBuilding::Construct(Contexts& contexts, di::Container& container) {
    UIElementMonoSystem<GameEntity>::Construct(contexts, container);
    using Common::GroupObserverExtensions;
    const auto refresh = [this](auto*) { UpdateElements(); };
    _rank = GroupObserverExtensions::CreateUpdateObserver(
        contexts.player(), PlayerMatcher::AllOf({PlayerMatcher::Local(), PlayerMatcher::Rank()}));
    _rank->Subscribe(refresh, lifetime());
    _points = GroupObserverExtensions::CreateUpdateObserver(contexts.game(),
                                                            GameMatcher::PlacementPoint());
    _points->Subscribe(refresh, lifetime());
    const ecs::Matcher locked =
        GameMatcher::AllOf({GameMatcher::PlacementPoint(), GameMatcher::Lock()});
    _locked = GroupObserverExtensions::CreateUpdateObserver(contexts.game(), locked);
    _locked->Subscribe(refresh, lifetime());
    // Unlocking makes a site leave the `locked` group, which takes a remove observer to notice.
    _unlocked = GroupObserverExtensions::CreateRemoveObserver(contexts.game(), locked);
    _unlocked->Subscribe(refresh, lifetime());
}

ecs::Group<GameEntity>& UINextBuilding::Group() {
    return contexts().game().GetGroup(
        GameMatcher::AllOf({GameMatcher::PlacementPoint(), GameMatcher::PlacementPointView()})
            .NoneOf({GameMatcher::Placement()}));
}

bool UINextBuilding::Filter(GameEntity* entity) {
    const PlayerEntity* player = contexts().player().localEntity();
    if (player == nullptr || !player->hasRank()) {
        return false;
    }
    // `placementPoint()` needs no check, as the matcher in `Group` admits only entities that have
    // it. A locked site still passes unless its point hides locked ones.
    const PlacementPoint* point = entity->placementPoint()->Value;
    return point != nullptr && !point->Variants().empty() &&
           (!entity->isLock() || !point->HideLocked());
}

// The observers go before the base teardown, so none of them can call `UpdateElements` on a list
// that is being taken down.
void UINextBuilding::OnDestroy() {
    _rank.reset();
    _points.reset();
    _locked.reset();
    _unlocked.reset();
    UIElementMonoSystem<GameEntity>::OnDestroy();
}

}  // namespace UI
