/*
 * Runs two independent timers from Step, one that takes the rewards of completed objectives and
 * one that fuses a spare card copy. With a canvas a reward is reached by taps spread over several
 * steps, and TapTake works out the next tap from what the screen shows instead of keeping a
 * script. Without one, TakeRewards creates a command for each reward at once. Fusing goes by
 * command in both cases.
 */
#include "autoplay/objectives_autoplay.hpp"

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/objective.hpp"
#include "gen/player.hpp"
#include "platform/engine/game_object.hpp"
#include "ui/objectives/ui_objective_panel.hpp"
#include "ui/objectives/ui_objectives.hpp"

namespace tavern::app {

// While a take may not start its timer stays due, so it begins on the first step that allows it.
// Fusing taps nothing and so ignores `mayStart`.
long ObjectivesAutoplay::Step(PlayerEntity& player, double gameSeconds, bool mayStart) {
    long issued = 0;
    // Cleared here and set again by TapTake, so afterwards the flag tells whether this very step
    // worked towards a reward. A take at 10.0 then continues at 10.25, otherwise the next look is
    // at 11.0.
    if (gameSeconds >= nextTake_ && (mayStart || tapping_)) {
        tapping_ = false;
        issued += TakeRewards(player);
        // Once a take is under way its taps follow each other, so that the open tab covers
        // the tavern's screens no longer than it must.
        nextTake_ = gameSeconds + (tapping_ ? 0.25 : 1.0);
    }
    if (gameSeconds >= nextFuse_) {
        nextFuse_ = gameSeconds + 5.0;
        issued += FuseSpareCopy(player);
    }
    return issued;
}

// When the screen follows each tap, a reward takes three steps: the tab, the objective's element,
// the take button. Only the last returns true, so a reward counts once.
bool ObjectivesAutoplay::TapTake(ObjectiveEntity& objective) {
    tapping_ = true;
    if (!screen_.Shown("Objectives")) {
        screen_.Tap("ObjectivesTab");
        return false;
    }
    auto* list = screen_.Find("Objectives")->GetComponent<UI::UIObjectives>();
    auto* panel = screen_.Find("Objectives/Detail")->GetComponent<UI::UIObjectivePanel>();
    if (list == nullptr || panel == nullptr) {
        return false;
    }
    // The detail panel may still show another objective, whose reward the take button would then
    // claim.
    if (!screen_.Shown("Objectives/Detail") || panel->TargetEntity() != &objective) {
        const auto* link = list->FindLink(&objective);
        const auto* element = link != nullptr ? link->Element.get() : nullptr;
        if (element != nullptr) {
            // Elements share their paths: the tap goes where this one lies in the list.
            screen_.Tap(element->gameObject());
        }
        return false;
    }
    return screen_.Tap("Objectives/Detail/Take");
}

long ObjectivesAutoplay::TakeRewards(PlayerEntity& player) {
    long issued = 0;
    const bool taps = screen_.available();
    if (taps && !screen_.Shown("")) {
        // A battle hides the tab: the rewards wait for the tavern's screens to be back.
        return 0;
    }
    for (ObjectiveEntity* objective : contexts_.objective().GetEntities()) {
        // The tap route leaves daily objectives alone, while the command route below includes
        // them.
        if (objective->isComplete() && !objective->isDestroyed() && objective->hasPlayer() &&
            objective->player()->Entity == &player && !objective->isDaily() && taps) {
            // One objective at a time, a tap a step.
            return TapTake(*objective) ? 1 : 0;
        }
        if (objective->isComplete() && !objective->isDestroyed() && objective->hasPlayer() &&
            objective->player()->Entity == &player && !taps) {
            CommandEntity& command = *contexts_.command().CreateEntity();
            command.AddPlayer(&player);
            command.AddTakeObjectiveReward(objective);
            ++issued;
        }
    }
    // Reached by the tap route only when no reward is left to tap for, so the tab stays open
    // between two rewards.
    if (taps && screen_.Shown("Objectives") && !screen_.Shown("Objectives/Detail")) {
        screen_.Tap("Objectives/Close");
    }
    return issued;
}

long ObjectivesAutoplay::FuseSpareCopy(PlayerEntity& player) {
    bool fuseOpen = false;
    for (ObjectiveEntity* objective : contexts_.objective().GetEntities()) {
        fuseOpen = fuseOpen || (objective->isFuseItems() && !objective->isComplete() &&
                                objective->hasPlayer() && objective->player()->Entity == &player);
    }
    if (!fuseOpen) {
        return 0;
    }
    for (InventoryEntity* card : contexts_.inventory().GetEntities()) {
        // More than one copy is required, so the last is never fused: 2 copies become 1. What the
        // next rank needs plays no part here.
        if (card->hasUnit() && card->isPrimaryItem() && !card->isDestroyed() && card->hasCount() &&
            card->count()->Value > 1 && card->hasPlayer() && card->player()->Entity == &player) {
            CommandEntity& command = *contexts_.command().CreateEntity();
            command.AddPlayer(&player);
            command.AddDestructItem(card, 1);
            return 1;
        }
    }
    return 0;
}

}  // namespace tavern::app
