/*
 * Runs one scenario over a table of the unique components in the game and UI contexts. For each
 * row it sets the component twice on fresh contexts, compares the text of the second call's error
 * with the row, and counts the entities left behind. A new unique component in these contexts is
 * covered by adding a row, with no change to the loop.
 */
#include <gtest/gtest.h>

#include <string>

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/ui.hpp"
#include "platform/ecs/errors.hpp"

namespace {

// A unique Set on a context that already has a holder fails with the message, a line break and
// the hint, and makes nothing.
TEST(UniqueComponentTest, SetWithAHolderFailsWithItsText) {
    // One row: the name printed on failure, the call to make and the exact error text.
    struct Case {
        const char* component;
        // A plain function pointer is enough because the lambdas capture nothing; the contexts
        // arrive as the argument.
        void (*set)(Contexts&);
        const char* text;
    };
    // Null and empty values will do, since Set is judged by whether a holder exists and not by
    // what it holds. In the texts the entity name lowers just the first letter of the component
    // name, so UIAudioSource becomes uIAudioSourceEntity and BattleUI becomes battleUIEntity.
    // CoreConfig appears without a namespace, while the other components carry their full dotted
    // name.
    const Case cases[] = {
        {"UIAudioSource", [](Contexts& c) { c.game().SetUIAudioSource(nullptr); },
         "Could not set UIAudioSource!\nGame already has an entity with "
         "Audio.Components.UIAudioSourceComponent!\nYou should check if the context already has "
         "a uIAudioSourceEntity before setting it or use context.ReplaceUIAudioSource()."},
        {"PostprocessCallbacks", [](Contexts& c) { c.game().SetPostprocessCallbacks({}); },
         "Could not set PostprocessCallbacks!\nGame already has an entity with "
         "Common.Components.PostprocessCallbacksComponent!\nYou should check if the context "
         "already has a postprocessCallbacksEntity before setting it or use "
         "context.ReplacePostprocessCallbacks()."},
        {"CoreConfig", [](Contexts& c) { c.game().SetCoreConfig(nullptr); },
         "Could not set CoreConfig!\nGame already has an entity with CoreConfigComponent!\nYou "
         "should check if the context already has a coreConfigEntity before setting it or use "
         "context.ReplaceCoreConfig()."},
        {"BattleCamera", [](Contexts& c) { c.game().SetBattleCamera(nullptr); },
         "Could not set BattleCamera!\nGame already has an entity with "
         "View.Components.Game.BattleCameraComponent!\nYou should check if the context already "
         "has a battleCameraEntity before setting it or use context.ReplaceBattleCamera()."},
        {"MainCamera", [](Contexts& c) { c.game().SetMainCamera(nullptr); },
         "Could not set MainCamera!\nGame already has an entity with "
         "View.Components.Game.MainCameraComponent!\nYou should check if the context already "
         "has a mainCameraEntity before setting it or use context.ReplaceMainCamera()."},
        {"StrategyCamera", [](Contexts& c) { c.game().SetStrategyCamera(nullptr); },
         "Could not set StrategyCamera!\nGame already has an entity with "
         "View.Components.Game.StrategyCameraComponent!\nYou should check if the context "
         "already has a strategyCameraEntity before setting it or use "
         "context.ReplaceStrategyCamera()."},
        {"BattleUI", [](Contexts& c) { c.uI().SetBattleUI({}); },
         "Could not set BattleUI!\nUI already has an entity with "
         "UI.Components.BattleUIComponent!\nYou should check if the context already has a "
         "battleUIEntity before setting it or use context.ReplaceBattleUI()."},
        {"Selection", [](Contexts& c) { c.uI().SetSelection(nullptr); },
         "Could not set Selection!\nUI already has an entity with "
         "UI.Components.SelectionComponent!\nYou should check if the context already has a "
         "selectionEntity before setting it or use context.ReplaceSelection()."},
        {"StrategyUI", [](Contexts& c) { c.uI().SetStrategyUI({}); },
         "Could not set StrategyUI!\nUI already has an entity with "
         "UI.Components.StrategyUIComponent!\nYou should check if the context already has a "
         "strategyUIEntity before setting it or use context.ReplaceStrategyUI()."},
    };
    for (const Case& test : cases) {
        // New contexts for each row, so a holder from an earlier row cannot cause the error or
        // disturb the count.
        Contexts contexts;
        // The first call stands outside the try block because it has to succeed; an exception here
        // ends the test as a failure.
        test.set(contexts);
        try {
            test.set(contexts);
            // Does not leave the function, unlike FAIL(), so the remaining rows still run and the
            // message names the one that did not throw.
            ADD_FAILURE() << test.component << ": no error";
        } catch (const ecs::EcsException& error) {
            EXPECT_STREQ(error.what(), test.text);
        }
        // Adding up both contexts spares the row from saying where its component lives. The first
        // Set made one entity, so a sum of 2 would mean that the rejected call left another
        // behind.
        EXPECT_EQ(contexts.game().count() + contexts.uI().count(), 1) << test.component;
    }
}

}  // namespace
