/*
 * Runs commands through the four worker systems, one at a time, and checks what they leave on the
 * units, on the placement's worker set and on the player's service workers. The fixture builds two
 * placements and a character for each of three cards; its helpers fill a command, run the matching
 * system and return whether the command succeeded. When attaching, an index of -1 asks for a free
 * slot, while an index from 0 up names the worker to replace, counted along the worker list. A
 * worker's place in that list and its seat number in placementIndex are separate things, and the
 * tests check both.
 */
#include <vector>

#include "tavern/systems/workers/attach_service_worker_system.hpp"
#include "tavern/systems/workers/attach_worker_system.hpp"
#include "tavern/systems/workers/detach_service_worker_system.hpp"
#include "tavern/systems/workers/detach_worker_system.hpp"
#include "tests/tavern/systems/service_fixture.hpp"

namespace tavern::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class WorkerCommandsTest : public ServiceTest {
protected:
    // The characters are made in the order cook, maid, page, and the tests attach them in that
    // same order, so creation order and attach order agree in the expected lists.
    WorkerCommandsTest() {
        hall_ = &Build("placement.hall");  // two worker slots
        kitchen_ = &Build("placement.kitchen", "point.second");
        for (const char* id : {"item.card.cook", "item.card.maid", "item.card.page"}) {
            Character(Card(id));
        }
    }

    // Goes from the card template to the player's inventory entity and from there to the unit
    // carrying that card. Both lookups are dereferenced unchecked, so the player must hold such a
    // card and its unit must still exist.
    UnitEntity& CharacterOf(const char* cardId) {
        InventoryEntity& card = **Core::Components::ContextExtensions::GetEntitiesWithAssetItem(
                                      contexts.inventory(), player(), item(cardId))
                                      .begin();
        return *Core::Components::ContextExtensions::GetEntityWithCardItem(contexts.unit(), card);
    }

    // The result is read from the same command entity after the system has run, so success or
    // refusal is the system's own verdict on this one command.
    bool Attach(PlacementEntity& placement, int index, const char* cardId) {
        CommandEntity& command = Command();
        command.AddAttachWorker(index, &item(cardId), &placement);
        Run(attach_);
        return command.isSuccess();
    }
    bool Detach(PlacementEntity& placement, int index) {
        CommandEntity& command = Command();
        command.AddDetachWorker(&placement, index);
        Run(detach_);
        return command.isSuccess();
    }
    // Takes no placement, because service workers are kept on the player rather than on a
    // placement.
    bool AttachService(int index, const char* cardId) {
        CommandEntity& command = Command();
        command.AddAttachServiceWorker(index, &item(cardId));
        Run(attachService_);
        return command.isSuccess();
    }
    bool DetachService(int index) {
        CommandEntity& command = Command();
        command.AddDetachServiceWorker(index);
        Run(detachService_);
        return command.isSuccess();
    }
    std::vector<UnitEntity*> Workers(const PlacementEntity& placement) {
        return placement.workers()->AsList();
    }

    PlacementEntity* hall_ = nullptr;
    PlacementEntity* kitchen_ = nullptr;
    // The systems are constructed before the fixture's constructor body runs, so the placements
    // and characters appear in contexts the systems already hold.
    Core::Systems::Command::AttachWorkerSystem attach_{contexts};
    Core::Systems::Command::DetachWorkerSystem detach_{contexts};
    Core::Systems::Command::AttachServiceWorkerSystem attachService_{contexts};
    Core::Systems::Command::DetachServiceWorkerSystem detachService_{contexts};
};

TEST_F(WorkerCommandsTest, FreeSlotsFillAndAnIndexReplacesTheWorkerMadeFirst) {
    UnitEntity& cook = CharacterOf("item.card.cook");
    UnitEntity& maid = CharacterOf("item.card.maid");
    UnitEntity& page = CharacterOf("item.card.page");

    EXPECT_TRUE(Attach(*hall_, -1, "item.card.cook"));
    EXPECT_TRUE(Attach(*hall_, -1, "item.card.maid"));
    // Compares in order, because an index given to a later command counts along this list.
    EXPECT_THAT(Workers(*hall_), ElementsAre(&cook, &maid));
    EXPECT_EQ(cook.placement()->Target, hall_);
    EXPECT_EQ(cook.placementIndex()->Value, 0);
    EXPECT_EQ(maid.placementIndex()->Value, 1);

    EXPECT_FALSE(Attach(*hall_, -1, "item.card.page"));  // both slots taken
    EXPECT_FALSE(page.hasPlacement());

    // Index 0 picks the cook. The page joins at the end of the list instead of taking over
    // position 0, so the list goes from cook, maid to maid, page.
    EXPECT_TRUE(Attach(*hall_, 0, "item.card.page"));
    EXPECT_THAT(Workers(*hall_), ElementsAre(&maid, &page));
    // A replaced worker must lose both the placement and the seat number; a leftover of either
    // would still tie it to the hall.
    EXPECT_FALSE(cook.hasPlacement());
    EXPECT_FALSE(cook.hasPlacementIndex());
}

TEST_F(WorkerCommandsTest, AnIndexReplacesEvenWhenASlotIsFree) {
    // Keeps the workers and raises the capacity to 3, so one slot is still free after two
    // attaches. With the usual two slots the hall would be full, and the test could not tell
    // replacing from filling.
    hall_->ReplaceWorkers(hall_->workers()->Units, 3);
    UnitEntity& cook = CharacterOf("item.card.cook");
    ASSERT_TRUE(Attach(*hall_, -1, "item.card.cook"));
    ASSERT_TRUE(Attach(*hall_, -1, "item.card.maid"));

    EXPECT_TRUE(Attach(*hall_, 0, "item.card.page"));
    // Two workers minus the cook plus the page makes 2; filling the free slot instead would have
    // made 3.
    EXPECT_EQ(hall_->workers()->Units.size(), 2U);
    EXPECT_FALSE(hall_->workers()->Units.contains(&cook));
}

// Worker 0 leaves, worker 1 keeps its seat; the newcomer takes seat 0, not a second seat 1.
TEST_F(WorkerCommandsTest, ANewWorkerTakesTheSmallestFreeSeat) {
    ASSERT_TRUE(Attach(*hall_, -1, "item.card.cook"));
    ASSERT_TRUE(Attach(*hall_, -1, "item.card.maid"));
    ASSERT_TRUE(Detach(*hall_, 0));
    ASSERT_TRUE(Attach(*hall_, -1, "item.card.page"));
    // The maid is now first in the list yet still has seat 1. Taking the number of remaining
    // workers, 1, as the next seat would put the page on top of her.
    EXPECT_EQ(CharacterOf("item.card.maid").placementIndex()->Value, 1);
    EXPECT_EQ(CharacterOf("item.card.page").placementIndex()->Value, 0);
}

// Covers both kinds of earlier post, another placement and the player's service workers. The old
// post has to drop the unit, or it would be counted in two places.
TEST_F(WorkerCommandsTest, AttachingMovesTheCharacterFromItsEarlierPost) {
    UnitEntity& cook = CharacterOf("item.card.cook");
    ASSERT_TRUE(Attach(*kitchen_, -1, "item.card.cook"));
    EXPECT_TRUE(Attach(*hall_, -1, "item.card.cook"));
    EXPECT_TRUE(kitchen_->workers()->Units.empty());
    EXPECT_EQ(cook.placement()->Target, hall_);

    UnitEntity& maid = CharacterOf("item.card.maid");
    ASSERT_TRUE(AttachService(-1, "item.card.maid"));
    EXPECT_TRUE(Attach(*hall_, -1, "item.card.maid"));
    EXPECT_TRUE(player().serviceWorkers()->Units.empty());
    EXPECT_EQ(maid.placement()->Target, hall_);
}

TEST_F(WorkerCommandsTest, TheWorkerOfThisPlacementOrAMissingCardChangesNothing) {
    ASSERT_TRUE(Attach(*hall_, -1, "item.card.cook"));
    // Refused although the second slot is free: the cook already works here and must not take
    // another seat.
    EXPECT_FALSE(Attach(*hall_, -1, "item.card.cook"));
    EXPECT_EQ(hall_->workers()->Units.size(), 1U);

    // No card of the template in the player's inventory.
    EXPECT_FALSE(Attach(*hall_, -1, "item.helmet"));
    EXPECT_EQ(hall_->workers()->Units.size(), 1U);
}

// Valid indices run from 0 to the number of workers minus one. The -1 that asks for a free slot
// when attaching has no such meaning here and is refused.
TEST_F(WorkerCommandsTest, DetachRefusesIndicesOutsideTheWorkers) {
    EXPECT_FALSE(Detach(*hall_, 0));  // no workers at all
    ASSERT_TRUE(Attach(*hall_, -1, "item.card.cook"));
    EXPECT_FALSE(Detach(*hall_, 1));
    EXPECT_FALSE(Detach(*hall_, -1));
    // Succeeds after the two refusals, which shows that they left the cook in place.
    EXPECT_TRUE(Detach(*hall_, 0));
    EXPECT_TRUE(hall_->workers()->Units.empty());
    EXPECT_FALSE(CharacterOf("item.card.cook").hasPlacement());
}

// A detached character is hidden (its scene object goes); attaching the card again finds the
// same unit and gives it its object template back.
TEST_F(WorkerCommandsTest, ReattachingReusesTheCharacterAndRestoresItsSceneObject) {
    UnitEntity& cook = CharacterOf("item.card.cook");
    ASSERT_TRUE(Attach(*hall_, -1, "item.card.cook"));
    ASSERT_TRUE(Detach(*hall_, 0));
    // Taken away by hand, so the final check passes only if attaching puts an object back.
    cook.RemoveGameObject();
    // Counted while the detached cook still exists; an equal count later means no second unit was
    // made for the card.
    const auto units = contexts.unit().count();

    EXPECT_TRUE(Attach(*hall_, -1, "item.card.cook"));
    EXPECT_EQ(contexts.unit().count(), units);
    EXPECT_EQ(hall_->workers()->AsList().front(), &cook);
    EXPECT_TRUE(cook.hasGameObject());
}

TEST_F(WorkerCommandsTest, ACardWithoutACharacterGetsOne) {
    UnitEntity& existing = CharacterOf("item.card.cook");
    // The card stays in the inventory without a unit, so CharacterOf can't be used for it until a
    // new one is made. The count below is taken after this, hence the expected plus one.
    existing.Destroy();
    const auto units = contexts.unit().count();

    EXPECT_TRUE(Attach(*hall_, -1, "item.card.cook"));
    EXPECT_EQ(contexts.unit().count(), units + 1);
    UnitEntity& made = *hall_->workers()->AsList().front();
    EXPECT_EQ(made.asset()->Value, item("item.card.cook").UnitAsset);
    EXPECT_TRUE(made.hasWorker());
    EXPECT_TRUE(made.hasCardItem());
}

TEST_F(WorkerCommandsTest, ServiceWorkersFillTheirSlotsAndAnIndexReplacesByCreation) {
    // Two service slots, both free; the third character below then finds them full.
    player().ReplaceServiceWorkers({}, 2);
    UnitEntity& cook = CharacterOf("item.card.cook");
    UnitEntity& maid = CharacterOf("item.card.maid");
    UnitEntity& page = CharacterOf("item.card.page");
    // Starts the cook in the hall, so that entering service also has to clear a normal post.
    ASSERT_TRUE(Attach(*hall_, -1, "item.card.cook"));

    EXPECT_TRUE(AttachService(-1, "item.card.cook"));
    EXPECT_TRUE(AttachService(-1, "item.card.maid"));
    EXPECT_TRUE(hall_->workers()->Units.empty());
    EXPECT_FALSE(cook.hasPlacement());
    EXPECT_FALSE(AttachService(-1, "item.card.page"));
    EXPECT_FALSE(AttachService(0, "item.card.cook"));  // already serving

    // Index 1 picks the maid from cook, maid, and the page follows the cook.
    EXPECT_TRUE(AttachService(1, "item.card.page"));
    EXPECT_THAT(player().serviceWorkers()->AsList(), ElementsAre(&cook, &page));
    EXPECT_FALSE(maid.hasPlacement());
    EXPECT_EQ(player().serviceWorkers()->Capacity, 2);
}

TEST_F(WorkerCommandsTest, DetachingAServiceWorkerLeavesItIdle) {
    UnitEntity& cook = CharacterOf("item.card.cook");
    ASSERT_TRUE(AttachService(-1, "item.card.cook"));
    // Set by hand, since a service worker can hold a placement and a seat while it serves there.
    // Detaching must clear both as well as the player's set.
    cook.AddPlacement(hall_);  // serving the hall at the moment
    cook.AddPlacementIndex(0);

    EXPECT_FALSE(DetachService(1));
    EXPECT_TRUE(DetachService(0));
    EXPECT_TRUE(player().serviceWorkers()->Units.empty());
    EXPECT_FALSE(cook.hasPlacement());
    EXPECT_FALSE(cook.hasPlacementIndex());
    EXPECT_FALSE(DetachService(0));
}

// The replaced Worker record is the same one: it is reported as replaced without a new record,
// which is what the idle-worker and service-graph systems watch for.
TEST_F(WorkerCommandsTest, AttachAndDetachReplaceTheWorkerRecordWithItself) {
    UnitEntity& cook = CharacterOf("item.card.cook");
    // Kept as a pointer because the test is about identity: an equal copy of the record would not
    // do.
    auto* record = cook.worker();
    int replaced = 0;
    auto subscription =
        contexts.unit()
            .GetGroup(UnitMatcher::Worker())
            .OnEntityUpdated.Subscribe(
                [&](auto&, UnitEntity* unit, int, ecs::IComponent* before, ecs::IComponent* after) {
                    // Adds 1 for an update of the cook whose old and new component are the same
                    // object; other units and real replacements add 0. One attach and one detach
                    // give 2.
                    replaced += unit == &cook && before == after;
                });
    ASSERT_TRUE(Attach(*hall_, -1, "item.card.cook"));
    ASSERT_TRUE(Detach(*hall_, 0));
    EXPECT_EQ(replaced, 2);
    EXPECT_EQ(cook.worker(), record);
    // The callback holds references to locals of this test, while the group belongs to the
    // contexts, so the subscription has to end before the locals go.
    subscription.Unsubscribe();
}

}  // namespace
}  // namespace tavern::testing
