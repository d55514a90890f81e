/*
 * Holds a tutorial's graph back until the local player is loaded, then restarts or stops it by the
 * player's completion flag. The observer calls OnLoaded with the player, and the graph's
 * "TutorialComplete" message sets the flag that the next OnLoaded reads.
 */
#include "tutorial/tutorial_activator.hpp"

#include "frame/group_observer_extensions.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "tutorial/tutorial_graph_owner.hpp"
#include "tutorial/tutorial_storage.hpp"

namespace Tutorial {

TutorialActivator::TutorialActivator() {
    AddMessageHandler("TutorialComplete", [this] { TutorialComplete(); });
}

void TutorialActivator::Construct(Contexts& contexts) {
    _contexts = &contexts;
    // The start is deferred because the flag cannot be read before the player is loaded. The
    // lookup throws when the object carries several graph owners.
    if (auto* owner = TutorialGraphOwner(gameObject())) {
        owner->DeferStart();
    }
    // Bound to this object: once it is gone, a later load must not reach its graph owner.
    _observer = Common::GroupObserverExtensions::CreateUpdateObserver(
        contexts.player(), PlayerMatcher::AllOf({PlayerMatcher::Local(), PlayerMatcher::Loaded()}));
    _observer->Subscribe([this](PlayerEntity* player) { OnLoaded(player); }, lifetime());
}

void TutorialActivator::OnDestroy() {
    _observer.reset();
}

void TutorialActivator::OnLoaded(PlayerEntity* player) {
    auto* owner = gameObject().GetComponent<graph::FSMOwner>();
    if (owner == nullptr || !player->isEnabled()) {
        return;
    }
    // A flag that is absent or does not read counts as false, so the tutorial runs again.
    const bool complete = ReadTutorialFlag(*player, _keyName, engine().log());
    // Its graph may have paused the game; stopped or started over, it would not unpause.
    engine().time().SetTimeScale(1);
    if (complete) {
        owner->Stop(true);
    } else {
        owner->Restart();
    }
}

void TutorialActivator::TutorialComplete() {
    // The message handler exists from the constructor on, so a message can arrive before Construct
    // has set the contexts.
    if (_contexts == nullptr) {
        return;
    }
    if (PlayerEntity* player = _contexts->player().localEntity()) {
        // Only the flag is written; the running graph is left to finish by itself.
        player->SetStorageValue(_keyName, true);
    }
}

void TutorialActivator::Fields(engine::FieldVisitor& visit) {
    visit("_keyName", _keyName);
}

}  // namespace Tutorial
