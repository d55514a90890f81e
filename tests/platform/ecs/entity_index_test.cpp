/*
 * Checks that entity indexes stay in step with the group they are built over. An entity joining
 * the group is filed under the key its getter returns, and leaving the group takes it out again,
 * so the tests change components and then look up by key. The primary kind maps a key to one
 * entity and raises on a duplicate, while the multi kind keeps an ordered set for a key. The two
 * fixtures register or build their indexes before any entity exists; the last test covers the
 * opposite order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "test_context.hpp"

namespace ecs_test {
namespace {

using ecs::Matcher;
using NamePrimary = ecs::PrimaryEntityIndex<TestEntity, std::string>;
using ScoreMulti = ecs::EntityIndex<TestEntity, int>;
using PairPrimary = ecs::PrimaryEntityIndex<TestEntity, std::pair<int, int>>;

// Reads the key from the record passed in, not from the entity; the cast holds because the group
// matches on the Name slot alone.
std::string NameKey(TestEntity*, ecs::IComponent* component) {
    return static_cast<NameComponent*>(component)->value;
}
int ScoreKey(TestEntity*, ecs::IComponent* component) {
    return static_cast<ScoreComponent*>(component)->value;
}

class EntityIndexTest : public ::testing::Test {
protected:
    EntityIndexTest() {
        // The context takes ownership of both indexes, so tests reach them by name through the
        // accessors below.
        context.AddEntityIndex(std::make_unique<NamePrimary>(
            "Name", context.GetGroup(Matcher::AllOf({Name})), NameKey));
        context.AddEntityIndex(std::make_unique<ScoreMulti>(
            "Score", context.GetGroup(Matcher::AllOf({Score})), ScoreKey));
    }
    // The downcast relies on the constructor having registered exactly this type under this name;
    // changing one means changing the other.
    NamePrimary& names() { return static_cast<NamePrimary&>(context.GetEntityIndex("Name")); }
    ScoreMulti& scores() { return static_cast<ScoreMulti&>(context.GetEntityIndex("Score")); }

    TestContext context;
};

TEST_F(EntityIndexTest, PrimaryLookupFollowsAddReplaceRemoveAndDestroy) {
    TestEntity* entity = context.CreateEntity();
    EXPECT_EQ(names().GetEntity("a"), nullptr);
    entity->AddName("a");
    EXPECT_EQ(names().GetEntity("a"), entity);
    entity->ReplaceName("b");
    // A replace must drop the old key as well as add the new one, or "a" would still lead to an
    // entity now named "b".
    EXPECT_EQ(names().GetEntity("a"), nullptr);
    EXPECT_EQ(names().GetEntity("b"), entity);
    entity->RemoveComponent(Name);
    EXPECT_EQ(names().GetEntity("b"), nullptr);
    entity->AddName("c");
    entity->Destroy();
    EXPECT_EQ(names().GetEntity("c"), nullptr);
}

TEST_F(EntityIndexTest, DuplicatePrimaryKeyRaisesFromTheAdd) {
    TestEntity* first = context.CreateEntity();
    first->AddName("same");
    TestEntity* second = context.CreateEntity();
    try {
        // The clash surfaces out of AddName itself, after the component has been attached: the
        // RemoveComponent further down would fail if it were absent.
        second->AddName("same");
        FAIL();
    } catch (const ecs::EntityIndexException& error) {
        EXPECT_NE(std::string(error.what()).find("'same'"), std::string::npos);
    }
    EXPECT_EQ(names().GetEntity("same"), first);
    // The rejected entity leaves cleanly and the holder keeps its key.
    second->RemoveComponent(Name);
    EXPECT_EQ(names().GetEntity("same"), first);
    second->AddName("other");
    EXPECT_EQ(names().GetEntity("other"), second);
}

TEST_F(EntityIndexTest, MultiLookupOfAMissReturnsTheIndexsOwnLiveSet) {
    // Taken while no entity has the key 7. The reference must stay valid and show later changes,
    // so a miss has to create a lasting set, not return a shared empty one.
    const ecs::OrderedSet<TestEntity*>& sevens = scores().GetEntities(7);
    EXPECT_TRUE(sevens.empty());
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    b->AddScore(7);
    a->AddScore(7);
    EXPECT_EQ(&scores().GetEntities(7), &sevens);
    // Order follows when each score was added, not creation: b scored first, so it leads.
    EXPECT_EQ(sevens.ToVector(), (std::vector<TestEntity*>{b, a}));
    b->ReplaceScore(8);
    EXPECT_EQ(sevens.ToVector(), (std::vector<TestEntity*>{a}));
    a->Destroy();
    EXPECT_TRUE(sevens.empty());
    EXPECT_EQ(scores().GetEntities(8).ToVector(), (std::vector<TestEntity*>{b}));
}

TEST_F(EntityIndexTest, IndexNamesAreUniqueAndMustExist) {
    // The name alone decides the clash; here it is a new index object over the same group.
    EXPECT_THROW(context.AddEntityIndex(std::make_unique<ScoreMulti>(
                     "Score", context.GetGroup(Matcher::AllOf({Score})), ScoreKey)),
                 ecs::ContextEntityIndexDoesAlreadyExistException);
    EXPECT_THROW(context.GetEntityIndex("Nope"), ecs::ContextEntityIndexDoesNotExistException);
    EXPECT_EQ(context.GetEntityIndex("Name").name(), "Name");
}

// A composite key read from the entity itself over a group that excludes flagged entities.
class CompositeIndexTest : public ::testing::Test {
protected:
    CompositeIndexTest() {
        auto& group = context.GetGroup(Matcher::AllOf({Name, Score}).NoneOf({Destroyed}));
        // The getter ignores the record it is given, since a change in any of the group's slots
        // may be what brings the entity in.
        index = std::make_unique<PairPrimary>("Pair", group, [](TestEntity* e, ecs::IComponent*) {
            // Pairs the score with the name length, so score 3 and "ab" give {3, 2}, and "cd"
            // gives the same key.
            return std::pair<int, int>(e->score().value, static_cast<int>(e->name().value.size()));
        });
    }
    TestContext context;
    std::unique_ptr<PairPrimary> index;
};

TEST_F(CompositeIndexTest, FlaggedEntityLeavesAtOnceAndFreesItsKey) {
    TestEntity* unit = context.CreateEntity();
    unit->AddName("ab");
    unit->AddScore(3);
    EXPECT_EQ(index->GetEntity({3, 2}), unit);
    // Setting the flag breaks the none-of condition, so the entity leaves the group with its name
    // and score still attached.
    unit->isDestroyed(true);
    EXPECT_EQ(index->GetEntity({3, 2}), nullptr);
    TestEntity* replacement = context.CreateEntity();
    replacement->AddScore(3);
    replacement->AddName("cd");
    EXPECT_EQ(index->GetEntity({3, 2}), replacement);
    // Clearing the flag brings the unit back into the group, where its key {3, 2} now belongs to
    // the replacement.
    EXPECT_THROW(unit->isDestroyed(false), ecs::EntityIndexException);
}

TEST_F(CompositeIndexTest, LeavingNeverRecomputesTheKeyFromAGoneComponent) {
    TestEntity* unit = context.CreateEntity();
    unit->AddName("ab");
    unit->AddScore(3);
    // The index has to remember the key it filed the entity under, because the score needed to
    // work it out is already gone when the entity leaves.
    EXPECT_NO_THROW(unit->RemoveComponent(Score));  // the getter would now throw
    EXPECT_EQ(index->GetEntity({3, 2}), nullptr);
    unit->AddScore(4);
    // Destroying strips name and score alike, so leaving under {4, 2} must also work without the
    // getter.
    EXPECT_NO_THROW(unit->Destroy());
    EXPECT_EQ(index->GetEntity({4, 2}), nullptr);
}

TEST(MultiKeyIndexTest, EntityEntersAndLeavesUnderEveryKey) {
    TestContext context;
    ecs::EntityIndex<TestEntity, char> letters(
        "Letters", context.GetGroup(Matcher::AllOf({Name})),
        [](TestEntity*, ecs::IComponent* component) {
            const std::string& value = static_cast<NameComponent*>(component)->value;
            // One key per letter, repeats included: "abb" yields a, b, b, so entering twice under
            // b must be harmless and a single replace must clear both letters.
            return std::vector<char>(value.begin(), value.end());
        });
    TestEntity* entity = context.CreateEntity();
    entity->AddName("abb");
    EXPECT_TRUE(letters.GetEntities('a').contains(entity));
    EXPECT_TRUE(letters.GetEntities('b').contains(entity));
    entity->ReplaceName("c");
    EXPECT_TRUE(letters.GetEntities('a').empty());
    EXPECT_TRUE(letters.GetEntities('b').empty());
    EXPECT_TRUE(letters.GetEntities('c').contains(entity));
}

TEST(IndexSetupTest, EntitiesAlreadyInTheGroupAreIndexed) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->AddScore(5);
    // Built after the score was added, so no add event will come for this entity; the index has to
    // read the group's present members itself.
    ScoreMulti index("Score", context.GetGroup(Matcher::AllOf({Score})),
                     [](TestEntity* e, ecs::IComponent*) { return e->score().value; });
    EXPECT_TRUE(index.GetEntities(5).contains(entity));
}

}  // namespace
}  // namespace ecs_test
