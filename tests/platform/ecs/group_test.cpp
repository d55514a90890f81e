/*
 * Checks matchers, the groups built from them and the events groups send. A matcher is a set of
 * slot conditions; GetGroup gives equal matchers the same group, fills a new one from the entities
 * already there and then keeps it up to date as components change. Joining and leaving raise the
 * added and removed events, and replacing a member's component raises removed, added and updated
 * in that order. The rest covers what listeners may do during a dispatch (subscribe, unsubscribe,
 * change entities, throw) and that matchers agree however they were built.
 */
#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_context.hpp"

namespace ecs_test {
namespace {

using ecs::Matcher;

// Records every event of a group as text, in order.
struct EventLog {
    // One line per event in the form "kind creationIndex slot"; "removed 0 3" is entity 0 leaving
    // because of slot 3, the score.
    std::vector<std::string> lines;
    std::vector<ecs::Subscription> subscriptions;

    explicit EventLog(ecs::Group<TestEntity>& group) {
        // The handlers capture this, so the log must stay at its address and outlive the events it
        // listens to.
        subscriptions.push_back(group.OnEntityAdded.Subscribe(
            [this](auto&, TestEntity* e, int i, ecs::IComponent*) { Add("added", e, i); }));
        subscriptions.push_back(group.OnEntityRemoved.Subscribe(
            [this](auto&, TestEntity* e, int i, ecs::IComponent*) { Add("removed", e, i); }));
        subscriptions.push_back(
            group.OnEntityUpdated.Subscribe([this](auto&, TestEntity* e, int i, ecs::IComponent*,
                                                   ecs::IComponent*) { Add("updated", e, i); }));
    }
    void Add(const char* what, TestEntity* e, int index) {
        lines.push_back(std::string(what) + " " + std::to_string(e->creationIndex()) + " " +
                        std::to_string(index));
    }
};

class GroupTest : public ::testing::Test {
protected:
    TestContext context;
};

TEST_F(GroupTest, EqualMatchersShareOneGroup) {
    // Out of order and with a repeat: it has to be reduced to {Name, Score} before comparing.
    const int order[] = {Score, Name, Score};
    EXPECT_EQ(Matcher::AllOf({Name, Score}), Matcher::AllOf(order));
    EXPECT_EQ(&context.GetGroup(Matcher::AllOf({Name, Score})),
              &context.GetGroup(Matcher::AllOf(order)));
    // With a single slot, all-of and any-of accept the same entities, yet the kinds differ, so the
    // groups do too.
    EXPECT_NE(&context.GetGroup(Matcher::AllOf({Name})), &context.GetGroup(Matcher::AnyOf({Name})));
    EXPECT_NE(&context.GetGroup(Matcher::AllOf({Name})),
              &context.GetGroup(Matcher::AllOf({Name}).NoneOf({Score})));
}

TEST_F(GroupTest, MatcherKinds) {
    TestEntity* nameOnly = context.CreateEntity();
    nameOnly->AddName("a");
    TestEntity* nameScore = context.CreateEntity();
    nameScore->AddName("b");
    nameScore->AddScore(1);
    TestEntity* flagged = context.CreateEntity();
    flagged->isDestroyed(true);

    // The groups are asked for after the entities exist, so this checks the initial fill for each
    // kind of condition.
    EXPECT_EQ(context.GetGroup(Matcher::AllOf({Name}).NoneOf({Score})).GetEntities(),
              (std::vector<TestEntity*>{nameOnly}));
    EXPECT_EQ(context.GetGroup(Matcher::AnyOf({Score, Destroyed})).GetEntities(),
              (std::vector<TestEntity*>{nameScore, flagged}));
    // Slot 0 is an ordinary slot.
    EXPECT_EQ(context.GetGroup(Matcher::AllOf({Destroyed})).GetEntities(),
              (std::vector<TestEntity*>{flagged}));
    // Nested matchers are merged into one set of slots, here Name and Score, and both are
    // required.
    EXPECT_EQ(context.GetGroup(Matcher::AllOf({Matcher::AllOf({Name}), Matcher::AllOf({Score})}))
                  .GetEntities(),
              (std::vector<TestEntity*>{nameScore}));
}

TEST_F(GroupTest, DestroyedEntityNeverJoinsOnTheWayOut) {
    // Tearing the flag off a dying entity would otherwise make it match the none-of group.
    auto& alive = context.GetGroup(Matcher::AllOf({Name}).NoneOf({Destroyed}));
    int added = 0;
    auto subscription =
        alive.OnEntityAdded.Subscribe([&](auto&, TestEntity*, int, ecs::IComponent*) { ++added; });
    TestEntity* dying = context.CreateEntity();
    // The flag goes on before the name, so the entity does not match at any point while alive, and
    // an added event could come from Destroy alone.
    dying->isDestroyed(true);
    dying->AddName("gone");
    dying->Destroy();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(alive.count(), 0);
}

TEST_F(GroupTest, MatcherPrintsWithNames) {
    Matcher matcher = Matcher::AllOf({Position, Name}).NoneOf({Destroyed});
    // Without names the slots print as numbers, and in sorted order: Position, Name was given but
    // 1, 2 comes out.
    EXPECT_EQ(matcher.ToString(), "AllOf(1, 2).NoneOf(0)");
    // The matcher holds a pointer to the context's list, so that list must outlive its use here.
    // The names affect the text, not the sets.
    matcher.componentNames = &context.contextInfo().componentNames;
    EXPECT_EQ(matcher.ToString(), "AllOf(Name, Position).NoneOf(Destroyed)");
    EXPECT_EQ(context.GetGroup(matcher).ToString(),
              "Group(AllOf(Name, Position).NoneOf(Destroyed))");
}

TEST_F(GroupTest, NewGroupIsFilledSilentlyAndKeepsInsertionOrder) {
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    TestEntity* c = context.CreateEntity();
    // Scores are added as c, a, b on purpose, so that creation order and order of adding differ.
    for (TestEntity* e : {c, a, b}) {
        e->AddScore(1);
    }
    auto& group = context.GetGroup(Matcher::AllOf({Score}));
    EXPECT_EQ(group.GetEntities(), (std::vector<TestEntity*>{a, b, c}));  // creation order

    // Attached after the fill, so the log holds just the changes made below.
    EventLog log(group);
    a->RemoveComponent(Score);
    a->AddScore(2);
    // Leaving and coming back puts a at the end; it does not regain its first place.
    EXPECT_EQ(group.GetEntities(), (std::vector<TestEntity*>{b, c, a}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"removed 0 3", "added 0 3"}));
    std::vector<TestEntity*> iterated;
    for (TestEntity* e : group) {
        iterated.push_back(e);
    }
    EXPECT_EQ(iterated, group.GetEntities());
}

TEST_F(GroupTest, ReplaceOnAMemberIsRemovedAddedUpdatedEvenWithSameValues) {
    TestEntity* entity = context.CreateEntity();
    entity->AddScore(4);
    auto& group = context.GetGroup(Matcher::AllOf({Score}));
    EventLog log(group);
    ecs::IComponent* seenOld = nullptr;
    ecs::IComponent* seenNew = nullptr;
    // The updated event carries both records, so a listener can compare old with new; the other
    // two events pass one.
    group.OnEntityUpdated.Subscribe(
        [&](auto&, TestEntity*, int, ecs::IComponent* previous, ecs::IComponent* replacement) {
            seenOld = previous;
            seenNew = replacement;
        });
    ecs::IComponent* old = entity->GetComponent(Score);
    entity->ReplaceScore(4);
    // The score is 4 before and after, but the events depend on the replace, not on the values.
    // They name slot 3 throughout, and the entity is a member again by the end.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"removed 0 3", "added 0 3", "updated 0 3"}));
    EXPECT_EQ(seenOld, old);
    EXPECT_EQ(seenNew, entity->GetComponent(Score));
    // The displaced record was readable during the updated event and has reached the pool by the
    // time the replace returns.
    EXPECT_EQ(context.CreateEntity()->CreateComponent<ScoreComponent>(Score), old);

    // Even the very same record counts as a change.
    log.lines.clear();
    // Old and new are the same object here, and still all three events are sent.
    entity->ReplaceComponent(Score, entity->GetComponent(Score));
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(GroupTest, ReplaceOnAnAbsentSlotIsOneAdd) {
    TestEntity* entity = context.CreateEntity();
    auto& group = context.GetGroup(Matcher::AllOf({Score}));
    EventLog log(group);
    // The slot was empty, so the entity merely joins: no removed event and no updated event.
    entity->ReplaceScore(1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added 0 3"}));
}

TEST_F(GroupTest, ReplaceOfAComponentOutsideTheMatcherIsNotSeen) {
    TestEntity* entity = context.CreateEntity();
    entity->AddScore(1);
    entity->AddName("n");
    auto& group = context.GetGroup(Matcher::AllOf({Score}));
    EventLog log(group);
    // The group watches the score alone, so a new name must cause no event even though the entity
    // is a member.
    entity->ReplaceName("m");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(GroupTest, DestroyRemovesFromGroupsWithTheRemovedRecord) {
    TestEntity* entity = context.CreateEntity();
    entity->AddScore(9);
    auto& group = context.GetGroup(Matcher::AllOf({Score}));
    // Both start with values the handler should not see, so the checks fail if it is not called at
    // all.
    int seenValue = -1;
    bool seenEnabled = true;
    group.OnEntityRemoved.Subscribe([&](auto&, TestEntity* e, int, ecs::IComponent* component) {
        // The record must still hold its value while the event runs, before anything can reuse it.
        seenValue = static_cast<ScoreComponent*>(component)->value;
        seenEnabled = e->isEnabled();
    });
    entity->Destroy();
    EXPECT_EQ(group.count(), 0);
    EXPECT_EQ(seenValue, 9);
    // The entity is switched off before its removal events go out, so a listener can tell
    // destruction from an ordinary removal.
    EXPECT_FALSE(seenEnabled);
}

TEST_F(GroupTest, DispatchRunsOverASnapshotOfHandlers) {
    auto& group = context.GetGroup(Matcher::AllOf({Score}));
    std::vector<std::string> calls;
    // Declared ahead of the handlers because the first one captures both by reference; second gets
    // its value further down, before any dispatch.
    ecs::Subscription second;
    ecs::Subscription late;
    group.OnEntityAdded.Subscribe([&](auto&, TestEntity*, int, ecs::IComponent*) {
        calls.push_back("first");
        // Takes effect from the next dispatch: second is still in the list being run, so it is
        // called once more.
        second.Unsubscribe();
        // Subscribes once. On the second entity late is already active, so no further copy is
        // added.
        if (!late.active()) {
            late = group.OnEntityAdded.Subscribe(
                [&](auto&, TestEntity*, int, ecs::IComponent*) { calls.push_back("late"); });
        }
    });
    second = group.OnEntityAdded.Subscribe(
        [&](auto&, TestEntity*, int, ecs::IComponent*) { calls.push_back("second"); });

    context.CreateEntity()->AddScore(1);
    // The handler list is fixed when the dispatch starts, so second is still heard and late is
    // not. The next dispatch has first and late.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    context.CreateEntity()->AddScore(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(GroupTest, NestedDispatchMayChangeTheHandlerList) {
    auto& group = context.GetGroup(Matcher::AllOf({Score}));
    // Created first, so its creation index is 0, and the entity that starts the outer dispatch
    // gets 1.
    TestEntity* other = context.CreateEntity();
    std::vector<int> seen;
    ecs::Subscription self;
    self = group.OnEntityAdded.Subscribe([&](auto&, TestEntity* e, int, ecs::IComponent*) {
        seen.push_back(e->creationIndex());
        // The handler goes on using its captures after unsubscribing itself, so the running
        // dispatch must keep it alive until it returns.
        self.Unsubscribe();
        group.OnEntityAdded.Subscribe([&](auto&, TestEntity* inner, int, ecs::IComponent*) {
            seen.push_back(100 + inner->creationIndex());
        });
        if (e != other) {
            // This add sends its own event before the outer handler has returned.
            other->AddScore(1);  // dispatches again while the outer dispatch runs
        }
    });
    context.CreateEntity()->AddScore(1);
    // The outer call records 1. The nested one finds just the new handler, which records 100 + 0.
    // Back outside, the old list held the first handler alone, so no 101 follows.
    EXPECT_EQ(seen, (std::vector<int>{1, 100}));  // the nested dispatch sees the new list
}

TEST_F(GroupTest, AThrowingListenerHidesTheEventFromNobody) {
    // Two groups watch the score slot, so one AddScore has to reach both of them.
    auto& scored = context.GetGroup(Matcher::AllOf({Score}));
    auto& scoredNamed = context.GetGroup(Matcher::AnyOf({Score, Name}));
    scored.OnEntityAdded.Subscribe(
        [](auto&, TestEntity*, int, ecs::IComponent*) { throw std::runtime_error("boom"); });
    int later = 0;
    scored.OnEntityAdded.Subscribe([&](auto&, TestEntity*, int, ecs::IComponent*) { ++later; });

    TestEntity* entity = context.CreateEntity();
    // The error reaches the caller after the work is done: the component is attached, the second
    // listener was called and the other group has its new member.
    EXPECT_THROW(entity->AddScore(1), std::runtime_error);
    EXPECT_TRUE(entity->HasComponent(Score));
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(scoredNamed.ContainsEntity(entity));
}

// A listener of the first event of a replace may subscribe to a later one, which then hears it;
// a throwing listener hides neither the later events nor the error.
TEST_F(GroupTest, ReplaceEventsHeardBySubscribersAddedOnTheWayAndPastAThrow) {
    auto& scored = context.GetGroup(Matcher::AllOf({Score}));
    TestEntity* entity = context.CreateEntity();
    entity->AddScore(1);
    std::vector<std::string> heard;
    std::vector<ecs::Subscription> late;
    scored.OnEntityRemoved.Subscribe([&](auto&, TestEntity*, int, ecs::IComponent*) {
        heard.push_back("removed");
        // The added event is dispatched after the removed one and takes its own list of handlers,
        // so this new handler is in time for it.
        late.push_back(scored.OnEntityAdded.Subscribe(
            [&](auto&, TestEntity*, int, ecs::IComponent*) { heard.push_back("added"); }));
        // Thrown in the first of three events. It has to be held back until added and updated have
        // gone out.
        throw std::runtime_error("boom");
    });
    scored.OnEntityUpdated.Subscribe([&](auto&, TestEntity*, int, ecs::IComponent*,
                                         ecs::IComponent*) { heard.push_back("updated"); });
    EXPECT_THROW(entity->ReplaceScore(2), std::runtime_error);
    EXPECT_EQ(heard, (std::vector<std::string>{"removed", "added", "updated"}));
    // Despite the exception the replace is complete: the new value is in place and the entity is
    // back in the group.
    EXPECT_EQ(entity->score().value, 2);
    EXPECT_TRUE(scored.ContainsEntity(entity));
}

// Index sets past the inline buffer and slot numbers past the bit mask compare, hash and print
// like small ones.
TEST_F(GroupTest, MatchersOfAnySizeCompareByTheirSortedSets) {
    struct Case {
        std::vector<int> indices;
        std::vector<int> shuffled;
        std::string text;
    };
    // Each shuffled list holds the same set as its sorted partner, some with repeats: {3, 1, 2, 1}
    // must come out as 1, 2, 3.
    const std::vector<Case> cases = {
        {{1, 2, 3}, {3, 1, 2, 1}, "AllOf(1, 2, 3)"},
        {{0, 64, 127}, {127, 0, 64}, "AllOf(0, 64, 127)"},
        {{5, 128, 4000}, {4000, 5, 128, 5}, "AllOf(5, 128, 4000)"},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9},
         "AllOf(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)"},
        {{1, 3, 200, 201, 202, 203, 204, 205, 206},
         {206, 205, 204, 203, 202, 201, 200, 3, 1},
         "AllOf(1, 3, 200, 201, 202, 203, 204, 205, 206)"},
    };
    for (const Case& c : cases) {
        const Matcher sorted = Matcher::AllOf(std::span<const int>(c.indices));
        const Matcher shuffled = Matcher::AllOf(std::span<const int>(c.shuffled));
        EXPECT_EQ(sorted, shuffled) << c.text;
        // Equal matchers must hash alike, or a hashed lookup would miss a group that exists and
        // make a second one.
        EXPECT_EQ(ecs::MatcherHash{}(sorted), ecs::MatcherHash{}(shuffled)) << c.text;
        EXPECT_EQ(shuffled.allOfIndices(), c.indices);
        EXPECT_EQ(shuffled.indices(), c.indices);
        EXPECT_EQ(shuffled.ToString(), c.text);
        // Copied after the lists were read, so whatever was worked out by then has to survive the
        // copy.
        const Matcher copy = shuffled;
        EXPECT_EQ(copy.allOfIndices(), c.indices);
        // The first slot now appears in both parts. The combined indices list it once and stay the
        // same, but the matcher itself is no longer equal.
        const Matcher withNone = shuffled.NoneOf({c.indices.front()});
        EXPECT_EQ(withNone.indices(), c.indices);
        EXPECT_FALSE(withNone == shuffled);
    }
    // These differ in the high slot alone, so equality must look at the large slots as well as the
    // small ones.
    EXPECT_FALSE(Matcher::AllOf({1, 200}) == Matcher::AllOf({1, 201}));
    EXPECT_FALSE(Matcher::AllOf({1, 2}) == Matcher::AnyOf({1, 2}));
    // Slot 2 is in both inner matchers and appears once in the merged set.
    EXPECT_EQ(Matcher::AllOf({Matcher::AllOf({300, 2}), Matcher::AllOf({2, 1})}).allOfIndices(),
              (std::vector<int>{1, 2, 300}));
}

// However a matcher is built (slot lists, other matchers, a none-of part added to one whose
// lists were read already, a slot past the bit masks joining later), its parts, equality and
// matching agree with the same sets given directly.
TEST_F(GroupTest, MatchersBuiltAnyWayAgree) {
    const Matcher read = Matcher::AllOf({Name});
    // Having been read, this matcher already has its lists. A matcher derived from it must not
    // inherit them unchanged: read.NoneOf({Score}) has indices 1 and 3, not just 1.
    EXPECT_EQ(read.indices(), std::vector<int>{Name});  // lists worked out before the copies below
    struct Case {
        const char* what;
        Matcher built;
        // Every list below is the expected, sorted result; text is what ToString gives without
        // component names.
        Matcher same;  // the same sets given as slot lists
        std::vector<int> allOf, anyOf, noneOf, indices;
        std::string text;
    };
    // An inner matcher adds its slots but not its kind: AnyOf({Score, Position}) inside an all-of
    // ends up as two required slots. The same holds for none-of, where {Name} and {0} join to give
    // 0, 1. Two cases also draw on a none-of part, whose slots land in the outer kind when merged:
    // Score from read.NoneOf({Score}) becomes an any-of slot.
    const std::vector<Case> cases = {
        {"none-of after a read",
         read.NoneOf({Score}),
         Matcher::AllOf({Name}).NoneOf({Score}),
         {Name},
         {},
         {Score},
         {Name, Score},
         "AllOf(1).NoneOf(3)"},
        {"all-of of matchers",
         Matcher::AllOf({read, Matcher::AnyOf({Score, Position})}),
         Matcher::AllOf({Score, Position, Name}),
         {Name, Position, Score},
         {},
         {},
         {Name, Position, Score},
         "AllOf(1, 2, 3)"},
        {"none-of of matchers",
         Matcher::AnyOf({Score}).NoneOf({read, Matcher::AllOf({0})}),
         Matcher::AnyOf({Score}).NoneOf({Name, Destroyed}),
         {},
         {Score},
         {Destroyed, Name},
         {Destroyed, Name, Score},
         "AnyOf(3).NoneOf(0, 1)"},
        {"a large slot joins a masked matcher",
         read.NoneOf({300}),
         Matcher::AllOf({Name}).NoneOf({300}),
         {Name},
         {},
         {300},
         {Name, 300},
         "AllOf(1).NoneOf(300)"},
        {"masked and large matchers merged",
         Matcher::AnyOf({Matcher::AllOf({500}), read.NoneOf({Score})}),
         Matcher::AnyOf({500, Score, Name}),
         {},
         {Name, Score, 500},
         {},
         {Name, Score, 500},
         "AnyOf(1, 3, 500)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.built.allOfIndices(), c.allOf) << c.what;
        EXPECT_EQ(c.built.anyOfIndices(), c.anyOf) << c.what;
        EXPECT_EQ(c.built.noneOfIndices(), c.noneOf) << c.what;
        EXPECT_EQ(c.built.indices(), c.indices) << c.what;
        EXPECT_EQ(c.built.ToString(), c.text) << c.what;
        EXPECT_EQ(c.built, c.same) << c.what;
        EXPECT_EQ(c.built.Hash(), c.same.Hash()) << c.what;
        // The context has slots below TotalComponents, so the cases with 300 and 500 are not
        // turned into groups. The list is sorted and not empty in these cases, so its last entry
        // is the largest slot.
        if (c.indices.back() < TotalComponents) {
            EXPECT_EQ(&context.GetGroup(c.built), &context.GetGroup(c.same)) << c.what;
        }
    }
    // NoneOf returns a new matcher and leaves the one it is called on as it was.
    EXPECT_FALSE(read == read.NoneOf({Score}));
    EXPECT_EQ(read, Matcher::AllOf({Name}));

    // A matcher matches the same before and after its lists are read, and as its group does.
    TestEntity* named = context.CreateEntity();
    named->AddName("a");
    TestEntity* scored = context.CreateEntity();
    scored->AddName("b");
    scored->AddScore(1);
    for (TestEntity* entity : {named, scored}) {
        // Built anew for each entity, so the first Matches call runs on a matcher whose lists have
        // not been read by this test.
        const Matcher fresh = Matcher::AllOf({Name}).NoneOf({Score});
        const bool expected = entity == named;
        EXPECT_EQ(fresh.Matches(*entity), expected);
        EXPECT_EQ(fresh.Matches(*entity), expected);
        // Asking for the group fills it from the two existing entities, so membership must agree
        // with the direct match: named is in, scored is out.
        EXPECT_EQ(context.GetGroup(fresh).ContainsEntity(entity), expected);
    }
}

TEST_F(GroupTest, SingleEntity) {
    auto& group = context.GetGroup(Matcher::AllOf({Name}));
    // An empty group gives null instead of an error; it is more than one member that raises.
    EXPECT_EQ(group.GetSingleEntity(), nullptr);
    TestEntity* one = context.CreateEntity();
    one->AddName("a");
    EXPECT_EQ(group.GetSingleEntity(), one);
    context.CreateEntity()->AddName("b");
    EXPECT_THROW(group.GetSingleEntity(), ecs::GroupSingleEntityException);
    one->Destroy();
    // With the first entity gone, the group is back to one member and the call works again; the
    // exception left nothing behind.
    EXPECT_NE(group.GetSingleEntity(), nullptr);
}

}  // namespace
}  // namespace ecs_test
