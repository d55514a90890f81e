#include "tutorial/debug/unlock_all_points.hpp"

#include <vector>

#include "frame/group_observer_extensions.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace Tutorial::Debug {

void UnlockAllPoints::Construct(Contexts& contexts) {
    _contexts = &contexts;
    _observer = Common::GroupObserverExtensions::CreateUpdateObserver(
        contexts.player(), PlayerMatcher::AllOf({PlayerMatcher::Local(), PlayerMatcher::Loaded()}));
    _observer->Subscribe(
        [this](PlayerEntity*) {
            if (gameObject().activeInHierarchy()) {
                // The load's own systems lock the sites during this frame; unlock after them.
                engine().waits().EndOfFrame([this] { Unlock(); }, this);
            }
        },
        lifetime());
}

void UnlockAllPoints::OnDestroy() {
    _observer.reset();
}

void UnlockAllPoints::Unlock() {
    auto& locked = _contexts->game().GetGroup(
        GameMatcher::AllOf({GameMatcher::PlacementPoint(), GameMatcher::Lock()}));
    // Unlocking takes the site out of the group being walked.
    const std::vector<GameEntity*> sites = locked.GetEntities();
    for (GameEntity* site : sites) {
        site->isLock(false);
    }
}

}  // namespace Tutorial::Debug
