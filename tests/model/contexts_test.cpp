/*
 * Exercises the Contexts root: the order and names of its contexts, how entities are numbered, the
 * shared root, and Reset. Most tests build a local Contexts and so stay independent, but the
 * shared root is static state that outlives a test. The tests that touch it therefore end by
 * setting it to null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/game_event.hpp"
#include "gen/input.hpp"
#include "gen/inventory.hpp"
#include "gen/objective.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"

namespace {

TEST(ContextsTest, ElevenContextsInTheFixedOrder) {
    Contexts contexts;
    std::vector<ecs::ContextBase*> all = contexts.allContexts();
    const std::vector<ecs::ContextBase*> expected{
        &contexts.command(),   &contexts.game(),      &contexts.gameEvent(), &contexts.input(),
        &contexts.inventory(), &contexts.objective(), &contexts.placement(), &contexts.player(),
        &contexts.uI(),        &contexts.unit(),      &contexts.unitEffect()};
    // Addresses are compared, so both the order and the identity of the contexts count; the names
    // are checked separately below.
    EXPECT_EQ(all, expected);

    std::vector<std::string> names;
    for (ecs::ContextBase* context : all) {
        names.push_back(context->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Command", "Game", "GameEvent", "Input", "Inventory",
                                               "Objective", "Placement", "Player", "UI", "Unit",
                                               "UnitEffect"}));
}

TEST(ContextsTest, EveryContextNumbersItsEntitiesFromZero) {
    Contexts contexts;
    EXPECT_EQ(contexts.command().CreateEntity()->creationIndex(), 0);
    EXPECT_EQ(contexts.game().CreateEntity()->creationIndex(), 0);
    EXPECT_EQ(contexts.unitEffect().CreateEntity()->creationIndex(), 0);
    // Entities of two other contexts were made in between, yet this one gets 1: the counter
    // belongs to the context.
    EXPECT_EQ(contexts.command().CreateEntity()->creationIndex(), 1);
}

TEST(ContextsTest, SharedInstanceIsMadeOnceAndCanBeReplaced) {
    Contexts& shared = Contexts::sharedInstance();
    EXPECT_EQ(&Contexts::sharedInstance(), &shared);

    Contexts mine;
    Contexts::sharedInstance(&mine);
    EXPECT_EQ(&Contexts::sharedInstance(), &mine);
    // mine is a local, so the shared root must stop pointing at it before the test ends.
    Contexts::sharedInstance(nullptr);
    EXPECT_NE(&Contexts::sharedInstance(), &mine);
    // The read just above made a new root; dropping it leaves none set for the next test.
    Contexts::sharedInstance(nullptr);
}

// A root the first read made is still held by whoever read it: setting another root and then
// none makes the next read build a new one, and the old one stays usable (under ASan a freed
// one is a heap-use-after-free on the last line).
TEST(ContextsTest, ARootMadeByAReadOutlivesTheRootsSetAfterIt) {
    Contexts::sharedInstance(nullptr);
    Contexts& held = Contexts::sharedInstance();
    // One entity marks this root, so the counts below (1 here, 0 in next) show that no state moved
    // across.
    held.command().CreateEntity()->isSuccess(true);
    Contexts other;
    Contexts::sharedInstance(&other);
    Contexts::sharedInstance(nullptr);
    Contexts& next = Contexts::sharedInstance();
    EXPECT_NE(&next, &held);
    EXPECT_NE(&next, &other);
    EXPECT_EQ(held.command().count(), 1);
    EXPECT_EQ(next.command().count(), 0);
    Contexts::sharedInstance(nullptr);
}

TEST(ContextsTest, ResetDestroysEveryEntity) {
    Contexts contexts;
    // Two contexts are filled, so a Reset that stopped after the first would fail.
    contexts.command().CreateEntity()->isSuccess(true);
    contexts.input().CreateEntity();
    contexts.Reset();
    EXPECT_EQ(contexts.command().count(), 0);
    EXPECT_EQ(contexts.input().count(), 0);
}

}  // namespace
