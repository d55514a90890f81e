/*
 * Checks entity lookup by key and the Contexts root that sets the indices up. Components are
 * added, replaced and removed on entities, and the lookups must follow without a separate refresh
 * call. Primary lookups give one entity or null, while the owner lookup gives a set. The last test
 * covers the order and the reset of the contexts.
 */
#include <gtest/gtest.h>

#include <string>

#include "gen/contexts.hpp"
#include "gen/other.hpp"
#include "gen/sample.hpp"
#include "platform/ecs/entity_index.hpp"
#include "platform/ecs/errors.hpp"

namespace {

// Builds the whole Contexts root, because the indices are registered there. The reference needs
// contexts to be constructed first.
class EntityIndexTest : public ::testing::Test {
protected:
    Contexts contexts;
    SampleContext& samples = contexts.sample();
};

TEST_F(EntityIndexTest, PrimaryLookupFollowsAddReplaceAndRemove) {
    SampleEntity* entity = samples.CreateEntity();
    EXPECT_EQ(GetEntityWithId(samples, "a"), nullptr);

    entity->AddId("a");
    EXPECT_EQ(GetEntityWithId(samples, "a"), entity);
    entity->ReplaceId("b");
    EXPECT_EQ(GetEntityWithId(samples, "a"), nullptr);
    EXPECT_EQ(GetEntityWithId(samples, "b"), entity);
    entity->RemoveId();
    EXPECT_EQ(GetEntityWithId(samples, "b"), nullptr);
}

// A primary key allows one holder per context. The failed second add must leave the first holder
// reachable.
TEST_F(EntityIndexTest, PrimaryKeyHeldTwiceIsRejected) {
    SampleEntity* first = samples.CreateEntity();
    first->AddId("a");
    EXPECT_THROW(samples.CreateEntity()->AddId("a"), ecs::EntityIndexException);
    EXPECT_EQ(GetEntityWithId(samples, "a"), first);
}

// The key "same" is used in both contexts without a clash, since each keeps its own index.
TEST_F(EntityIndexTest, SharedComponentIsIndexedInEachContextApart) {
    SampleEntity* sample = samples.CreateEntity();
    OtherEntity* other = contexts.other().CreateEntity();
    sample->AddId("same");
    other->AddId("same");
    EXPECT_EQ(GetEntityWithId(samples, "same"), sample);
    EXPECT_EQ(GetEntityWithId(contexts.other(), "same"), other);
}

TEST_F(EntityIndexTest, MultiLookupGivesEveryHolderOfTheKey) {
    OtherEntity* owner = contexts.other().CreateEntity();
    // Taken by reference while still empty; the later adds must show up in this same set, in
    // creation order here.
    const ecs::OrderedSet<SampleEntity*>& owned = GetEntitiesWithOwner(samples, owner);
    EXPECT_TRUE(owned.empty());

    SampleEntity* first = samples.CreateEntity();
    SampleEntity* second = samples.CreateEntity();
    first->AddOwner(1, owner);
    second->AddOwner(2, owner);
    EXPECT_EQ(owned.ToVector(), (std::vector<SampleEntity*>{first, second}));

    first->Destroy();
    EXPECT_EQ(GetEntitiesWithOwner(samples, owner).ToVector(), std::vector<SampleEntity*>{second});
}

TEST_F(EntityIndexTest, HandWrittenStepRunsAfterTheGeneratedIndices) {
    samples.CreateEntity()->AddPrice(1.0, "gold");
    // The type arguments must match those used at registration in InitializeEntityIndicesCore,
    // because static_cast checks nothing at run time.
    auto& byLabel =
        static_cast<ecs::EntityIndex<SampleEntity, std::string>&>(samples.GetEntityIndex("Label"));
    EXPECT_EQ(byLabel.GetEntities("gold").size(), 1u);
}

TEST(ContextsRootTest, AllContextsInCreationOrderAndReset) {
    Contexts contexts;
    std::vector<ecs::ContextBase*> all = contexts.allContexts();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &contexts.sample());
    EXPECT_EQ(all[1], &contexts.other());

    // The Id gives the index an entry, so the final lookup can prove that Reset empties the index
    // as well as the context.
    contexts.sample().CreateEntity()->AddId("x");
    contexts.other().CreateEntity();
    contexts.Reset();
    EXPECT_EQ(contexts.sample().count(), 0);
    EXPECT_EQ(contexts.other().count(), 0);
    EXPECT_EQ(GetEntityWithId(contexts.sample(), "x"), nullptr);
}

}  // namespace
