/*
 * Exercises the component accessors of CommandEntity: flags, components with data, and the list of
 * success listeners. A write goes through the entity, which changes the record in that slot,
 * notifies the matching groups and puts a replaced or removed record into a pool for later use.
 * GroupLog turns the notifications into strings so that tests can check their number and order. A
 * log has to be created before the write under test, since it sees nothing that happened before it
 * subscribed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen/command.hpp"
#include "platform/ecs/errors.hpp"

namespace {

using Core::Components::Command::SuccessComponent;
using Core::Components::Command::UpgradePlacementComponent;

// Records every group notification as "added", "removed" or "updated".
class GroupLog {
public:
    explicit GroupLog(ecs::Group<CommandEntity>& group) {
        subscriptions_.push_back(group.OnEntityAdded.Subscribe(
            [this](auto&, CommandEntity*, int, ecs::IComponent*) { events.push_back("added"); }));
        subscriptions_.push_back(group.OnEntityRemoved.Subscribe(
            [this](auto&, CommandEntity*, int, ecs::IComponent*) { events.push_back("removed"); }));
        subscriptions_.push_back(group.OnEntityUpdated.Subscribe(
            [this](auto&, CommandEntity*, int, ecs::IComponent*, ecs::IComponent*) {
                events.push_back("updated");
            }));
    }
    // The fixture's context outlives the log, and the handlers capture this, so handlers left
    // subscribed would write into a destroyed object.
    ~GroupLog() {
        for (ecs::Subscription& subscription : subscriptions_) {
            subscription.Unsubscribe();
        }
    }

    std::vector<std::string> events;

private:
    std::vector<ecs::Subscription> subscriptions_;
};

using Events = std::vector<std::string>;

class CommandEntityTest : public ::testing::Test {
protected:
    CommandContext context;
    // Initialized from context, so the two members cannot change places.
    CommandEntity* entity = context.CreateEntity();
};

TEST_F(CommandEntityTest, FlagWrittenTwiceIsAddedOnceWithOneNotification) {
    GroupLog log(context.GetGroup(CommandMatcher::Success()));
    // Clearing a flag that is not set does nothing and notifies nobody.
    entity->isSuccess(false);
    EXPECT_TRUE(log.events.empty());

    entity->isSuccess(true);
    entity->isSuccess(true);
    EXPECT_TRUE(entity->isSuccess());
    EXPECT_EQ(log.events, Events{"added"});

    entity->isSuccess(false);
    EXPECT_FALSE(entity->isSuccess());
    EXPECT_EQ(log.events, (Events{"added", "removed"}));
}

TEST_F(CommandEntityTest, FlagUsesTheSharedRecordAndTakesItBackFromThePool) {
    entity->isSuccess(true);
    EXPECT_EQ(entity->GetComponent(CommandComponentsLookup::Success),
              &CommandEntity::successComponent);

    // Clearing puts the address of the static successComponent into the pool, as with an ordinary
    // record. Code that frees pooled records has to leave this one out, because a static object
    // cannot be deleted.
    entity->isSuccess(false);
    std::vector<ecs::IComponent*>& pool =
        entity->GetComponentPool(CommandComponentsLookup::Success);
    ASSERT_EQ(pool.size(), 1u);

    CommandEntity* next = context.CreateEntity();
    next->isSuccess(true);
    EXPECT_EQ(next->GetComponent(CommandComponentsLookup::Success),
              &CommandEntity::successComponent);
    EXPECT_TRUE(pool.empty());
}

TEST_F(CommandEntityTest, FlagsOfSeveralEntitiesShareOneRecord) {
    CommandEntity* other = context.CreateEntity();
    entity->isPlayLevel(true);
    other->isPlayLevel(true);
    EXPECT_EQ(entity->GetComponent(CommandComponentsLookup::PlayLevel),
              other->GetComponent(CommandComponentsLookup::PlayLevel));
    EXPECT_FALSE(other->isLeaveCombat());
}

TEST_F(CommandEntityTest, ReplaceOnAnAbsentComponentAdds) {
    GroupLog log(context.GetGroup(CommandMatcher::UpgradePlacement()));
    entity->ReplaceUpgradePlacement(nullptr, true);
    ASSERT_TRUE(entity->hasUpgradePlacement());
    EXPECT_TRUE(entity->upgradePlacement()->Max);
    // An absent component gives a single event, not the three of a real replacement.
    EXPECT_EQ(log.events, Events{"added"});
}

TEST_F(CommandEntityTest, ReplaceWithEqualValuesNotifiesAndPoolsTheOldRecord) {
    entity->AddUpgradePlacement(nullptr, false);
    UpgradePlacementComponent* old = entity->upgradePlacement();
    GroupLog log(context.GetGroup(CommandMatcher::UpgradePlacement()));

    entity->ReplaceUpgradePlacement(nullptr, false);

    // Equal values are not skipped: a replace still sends all three events, in this order.
    EXPECT_EQ(log.events, (Events{"removed", "added", "updated"}));
    // The new record is taken before the old one is pooled; the other way round, the pool would
    // hand the old one straight back.
    EXPECT_NE(entity->upgradePlacement(), old);
    const std::vector<ecs::IComponent*>& pool =
        entity->GetComponentPool(CommandComponentsLookup::UpgradePlacement);
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool.back(), old);

    // The pooled record comes back, refilled, for the next record of that slot.
    CommandEntity* next = context.CreateEntity();
    next->AddUpgradePlacement(nullptr, true);
    EXPECT_EQ(next->upgradePlacement(), old);
    EXPECT_TRUE(next->upgradePlacement()->Max);
}

TEST_F(CommandEntityTest, FailedAddKeepsTheOldValues) {
    entity->AddDestructItem(nullptr, 3);
    // The throw leaves 3 in place, so a failing Add does not overwrite the existing record;
    // changing a value takes Replace.
    EXPECT_THROW(entity->AddDestructItem(nullptr, 7), ecs::EntityAlreadyHasComponentException);
    EXPECT_EQ(entity->destructItem()->Count, 3);
}

TEST_F(CommandEntityTest, AddWritesEveryFieldOverAPooledRecord) {
    CommandEntity* first = context.CreateEntity();
    // Leaves a pooled record holding 1 and 2. The next Add reuses it, so a field it failed to
    // write would show one of these instead of 0.
    first->AddActivateAbility(nullptr, 1, 2);
    first->RemoveActivateAbility();
    entity->AddActivateAbility(nullptr, 0, 0);
    EXPECT_EQ(entity->activateAbility()->AbilityIndex, 0);
    EXPECT_EQ(entity->activateAbility()->TargetIndex, 0);
}

TEST_F(CommandEntityTest, CollectionFieldsAreStored) {
    std::vector<InventoryEntity*> units(2, nullptr);
    entity->AddPlayZone(4, units);
    EXPECT_EQ(entity->playZone()->ZoneIndex, 4);
    EXPECT_EQ(entity->playZone()->Units.size(), 2u);
}

TEST_F(CommandEntityTest, MissingComponentAndDestroyedEntityFail) {
    EXPECT_THROW(entity->player(), ecs::EntityDoesNotHaveComponentException);
    EXPECT_THROW(entity->RemovePlayer(), ecs::EntityDoesNotHaveComponentException);
    // The pointer stays usable after Destroy, so the writes below are reported as exceptions.
    entity->Destroy();
    EXPECT_THROW(entity->AddPlayer(nullptr), ecs::EntityIsNotEnabledException);
    EXPECT_THROW(entity->ReplacePlayer(nullptr), ecs::EntityIsNotEnabledException);
    EXPECT_THROW(entity->isSuccess(true), ecs::EntityIsNotEnabledException);
}

// The tests compare listener addresses and never raise the event, so an empty body is enough.
struct NoopListener : ISuccessListener {
    void OnSuccess(CommandEntity*) override {}
};

class SuccessListenerTest : public CommandEntityTest {
protected:
    NoopListener first;
    NoopListener second;
};

TEST_F(SuccessListenerTest, AddedTwiceRemovedOnceStaysOnce) {
    entity->AddSuccessListener(&first);
    entity->AddSuccessListener(&first);
    EXPECT_EQ(entity->successListener()->value, (std::vector<ISuccessListener*>{&first, &first}));

    // Duplicates are kept as separate entries, and one call removes one of them.
    entity->RemoveSuccessListener(&first);
    ASSERT_TRUE(entity->hasSuccessListener());
    EXPECT_EQ(entity->successListener()->value, std::vector<ISuccessListener*>{&first});
}

TEST_F(SuccessListenerTest, ListenersKeepRegistrationOrderAndEveryChangeNotifies) {
    GroupLog log(context.GetGroup(CommandMatcher::SuccessListener()));
    entity->AddSuccessListener(&first);
    entity->AddSuccessListener(&second);
    EXPECT_EQ(entity->successListener()->value, (std::vector<ISuccessListener*>{&first, &second}));
    // The first listener adds the component; the second replaces it with a longer list, which
    // sends removed, added and updated.
    EXPECT_EQ(log.events, (Events{"added", "removed", "added", "updated"}));
}

TEST_F(SuccessListenerTest, RemovingTheLastListenerRemovesTheComponentOnlyWhenAsked) {
    entity->AddSuccessListener(&first);
    // Passing false keeps the component with an empty list; by default it goes with its last
    // listener.
    entity->RemoveSuccessListener(&first, false);
    ASSERT_TRUE(entity->hasSuccessListener());
    EXPECT_TRUE(entity->successListener()->value.empty());

    entity->AddSuccessListener(&first);
    entity->RemoveSuccessListener(&first);
    EXPECT_FALSE(entity->hasSuccessListener());
}

TEST_F(SuccessListenerTest, RemovingAnUnknownListenerChangesNothingButAMissingComponentFails) {
    // Having no component at all is an error, while a listener that is not in an existing list is
    // ignored.
    EXPECT_THROW(entity->RemoveSuccessListener(&first), ecs::EntityDoesNotHaveComponentException);
    entity->AddSuccessListener(&first);
    entity->RemoveSuccessListener(&second);
    EXPECT_EQ(entity->successListener()->value, std::vector<ISuccessListener*>{&first});
}

TEST_F(SuccessListenerTest, ListOperationsOnADestroyedEntityReportIt) {
    entity->AddSuccessListener(&first);
    entity->Destroy();
    EXPECT_THROW(entity->AddSuccessListener(&first), ecs::EntityIsNotEnabledException);
    // The disabled state is what gets reported, not a missing component.
    EXPECT_THROW(entity->RemoveSuccessListener(&first), ecs::EntityIsNotEnabledException);
}

}  // namespace
