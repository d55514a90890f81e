/*
 * Observes the local player's rank and passes each reported value on as Lock or Unlock calls to
 * the lockables beside it.
 */
#include "ui/widgets/ui_rank_lock.hpp"

#include <string>

#include "frame/group_observer_extensions.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "ui/widgets/i_ui_lockable.hpp"

namespace UI {

void UIRankLock::Construct(Contexts& contexts) {
    _observer = Common::GroupObserverExtensions::CreateUpdateObserver(
        contexts.player(), PlayerMatcher::AllOf({PlayerMatcher::Local(), PlayerMatcher::Rank()}));
    _observer->Subscribe([this](PlayerEntity* player) { OnPlayerRank(*player); }, lifetime());
    if (ui::Text* text = _rankText.get()) {
        // Written once here, so a later change of `_unlockRank` does not reach the label.
        text->SetText("Rank " + std::to_string(_unlockRank));
    }
}

void UIRankLock::OnPlayerRank(PlayerEntity& player) {
    // The required rank itself unlocks: with 5, rank 4 locks and rank 5 unlocks.
    const bool locked = player.rank()->Value < _unlockRank;
    // Looked up anew on each report, so no list has to be kept current.
    for (IUILockable* lockable : gameObject().GetComponents<IUILockable>()) {
        if (locked) {
            lockable->Lock();
        } else {
            lockable->Unlock();
        }
    }
}

void UIRankLock::Fields(engine::FieldVisitor& visit) {
    visit("_unlockRank", _unlockRank);
    visit("_rankText", _rankText);
}

}  // namespace UI
