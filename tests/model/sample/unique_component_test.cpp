/*
 * Checks components of which a context may hold one, using the sample context. Set creates the
 * holder entity and fails if there is one already, Replace creates or updates it, and Remove
 * destroys it. A unique flag does the same through true and false. The last test shows what
 * happens when two holders are made by going around the context methods.
 */
#include <gtest/gtest.h>

#include <string>

#include "gen/sample.hpp"
#include "platform/ecs/errors.hpp"

// Stays outside the unnamed namespace so that it is the same type whose pointer SetSampleConfig
// accepts.
struct SampleConfig {
    int level = 0;
};

namespace {

class UniqueComponentTest : public ::testing::Test {
protected:
    SampleContext context;
};

// The full message is compared, so a change in wording or line breaks fails here. The rejected
// call must neither create an entity nor overwrite the value 4.
TEST_F(UniqueComponentTest, SetTwiceFailsWithTheFixedTextAndKeepsOneHolder) {
    SampleEntity* holder = context.SetCamera(4);
    try {
        context.SetCamera(5);
        FAIL() << "the second Set must fail";
    } catch (const ecs::EcsException& error) {
        EXPECT_STREQ(error.what(),
                     "Could not set Camera!\nSample already has an entity with "
                     "Sample.Components.CameraComponent!\n"
                     "You should check if the context already has a cameraEntity before setting "
                     "it or use context.ReplaceCamera().");
    }
    EXPECT_EQ(context.count(), 1);
    EXPECT_EQ(context.cameraEntity(), holder);
    EXPECT_EQ(context.camera()->Value, 4);
}

// SampleConfig is a plain struct wrapped in a component, so the message says SampleConfigComponent
// with no namespace, unlike Sample.Components.CameraComponent. The context stores the pointer
// given, not a copy of the struct.
TEST_F(UniqueComponentTest, WrapperMessageNamesTheClassWithoutNamespace) {
    SampleConfig config;
    context.SetSampleConfig(&config);
    try {
        context.SetSampleConfig(&config);
        FAIL() << "the second Set must fail";
    } catch (const ecs::EcsException& error) {
        EXPECT_STREQ(error.what(),
                     "Could not set SampleConfig!\nSample already has an entity with "
                     "SampleConfigComponent!\n"
                     "You should check if the context already has a sampleConfigEntity before "
                     "setting it or use context.ReplaceSampleConfig().");
    }
    EXPECT_EQ(context.sampleConfig()->value, &config);
}

// The second Replace must reuse the holder, so entity pointers taken after the first one stay
// valid for the context's current camera.
TEST_F(UniqueComponentTest, ReplaceCreatesTheHolderThenReplacesOnIt) {
    EXPECT_FALSE(context.hasCamera());
    context.ReplaceCamera(1);
    SampleEntity* holder = context.cameraEntity();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->camera()->Value, 1);

    context.ReplaceCamera(2);
    EXPECT_EQ(context.cameraEntity(), holder);
    EXPECT_EQ(context.camera()->Value, 2);
    EXPECT_EQ(context.count(), 1);
}

// Removing the component takes the whole entity with it. Anything else attached to the holder,
// such as the Price here, is lost and leaves its groups too.
TEST_F(UniqueComponentTest, RemoveDestroysTheHolderWithItsOtherComponents) {
    SampleEntity* holder = context.SetCamera(3);
    holder->AddPrice(9.5, "tag");
    holder->isDestroyed(true);

    context.RemoveCamera();

    EXPECT_FALSE(holder->isEnabled());
    EXPECT_FALSE(context.hasCamera());
    EXPECT_EQ(context.count(), 0);
    EXPECT_EQ(context.GetGroup(SampleMatcher::Price()).count(), 0);
}

// Without a holder both calls throw instead of giving null or doing nothing, so callers should ask
// hasCamera() first.
TEST_F(UniqueComponentTest, ReadingOrRemovingWithoutHolderIsAClearError) {
    EXPECT_THROW(context.camera(), ecs::EcsException);
    EXPECT_THROW(context.RemoveCamera(), ecs::EcsException);
    EXPECT_EQ(context.count(), 0);
}

TEST_F(UniqueComponentTest, UniqueFlagCreatesOneHolderAndFalseDestroysIt) {
    context.isLocal(true);
    SampleEntity* holder = context.localEntity();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isLocal());

    context.isLocal(true);
    EXPECT_EQ(context.count(), 1);
    EXPECT_EQ(context.localEntity(), holder);

    context.isLocal(false);
    EXPECT_FALSE(holder->isEnabled());
    EXPECT_FALSE(context.isLocal());
    EXPECT_EQ(context.count(), 0);

    // Clearing a flag that is not set is a quiet no-op, whereas RemoveCamera throws when there is
    // no holder.
    context.isLocal(false);
    EXPECT_EQ(context.count(), 0);
}

TEST_F(UniqueComponentTest, TwoHoldersMadeThroughTheEntityMakeTheGetterFail) {
    // Only the context-level Set guards uniqueness.
    context.CreateEntity()->AddCamera(1);
    // Adding through the entity is not checked, so the mistake surfaces later, when the context
    // looks for the single holder. SetCamera then fails with the same group exception.
    context.CreateEntity()->AddCamera(2);
    EXPECT_THROW(context.cameraEntity(), ecs::GroupSingleEntityException);
    EXPECT_THROW(context.SetCamera(3), ecs::GroupSingleEntityException);
}

}  // namespace
