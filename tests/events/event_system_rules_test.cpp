// When the event systems call listeners, with which values, and what a listener may do during
// its call. Shown on the Placement group (and Unit for flags); every event system
// is generated from the same template.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "call_log.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/placement/placement_event_systems.hpp"
#include "gen/placement/placement_level_event_system.hpp"
#include "gen/unit.hpp"
#include "gen/unit/unit_event_systems.hpp"

namespace {

using Strings = std::vector<std::string>;
using Core::Types::CurrencyNumber;

// Logs "<name> <level>"; may act on the entity during its call.
class LevelListener : public IPlacementLevelListener {
public:
    // The log is held by reference, so it has to outlive the listener; the name is owned.
    LevelListener(std::string name, CallLog& log) : name_(std::move(name)), log_(log) {}

    void OnLevel(PlacementEntity* entity, int32_t value) override {
        log_.Hit(name_ + " " + std::to_string(value));
        // The call is logged before the hook runs, so a hook that throws or unregisters the
        // listener still leaves its entry in the log. An empty hook tests false and is skipped.
        if (during) {
            during(entity);
        }
    }

    // Runs on each call for as long as it is set. A test that wants it to act once has to reset
    // it, either inside the hook or between two runs.
    std::function<void(PlacementEntity*)> during;

private:
    std::string name_;
    CallLog& log_;
};

// One object hears both the change and the removal through the same log, so a test sees which of
// the two was told and that the other stayed silent.
class RevenueListener : public IRevenueListener, public IRevenueRemovedListener {
public:
    explicit RevenueListener(CallLog& log) : log_(log) {}

    // The cast to int drops the fraction digits that would otherwise be printed, so an amount of 7
    // is logged as "revenue 7".
    void OnRevenue(PlacementEntity*, const CurrencyNumber& amount) override {
        log_.Hit("revenue " + std::to_string(static_cast<int>(amount.Value())));
    }
    void OnRevenueRemoved(PlacementEntity*) override { log_.Hit("revenue removed"); }

private:
    CallLog& log_;
};

// Each test gets a new fixture, so no pending change, registration or log entry passes from one
// test to the next. The member order is needed: the systems are built from the contexts and the
// listeners refer to the log, so both must be declared ahead of their users, and they are then
// destroyed after them.
class EventSystemRulesTest : public ::testing::Test {
protected:
    PlacementEntity* Placement() { return contexts.placement().CreateEntity(); }

    CallLog log;
    Contexts contexts;
    PlacementEventSystems systems{contexts};
    LevelListener first{"first", log};
    LevelListener second{"second", log};
    LevelListener third{"third", log};
    RevenueListener revenue{log};
};

// Changes are gathered per entity and not per call: levels 1, 2 and 3 are set before the run, and
// one call reads the level as it stands then, giving "first 3".
TEST_F(EventSystemRulesTest, AddOrReplaceCallsOnceWhenTheGroupRunsWithTheValuesThen) {
    PlacementEntity* entity = Placement();
    entity->AddPlacementLevelListener(&first);
    entity->AddLevel(1);
    entity->ReplaceLevel(2);
    entity->ReplaceLevel(3);
    EXPECT_TRUE(log.Take().empty()) << "nothing is called before the group runs";

    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"first 3"}));

    systems.Execute();
    EXPECT_TRUE(log.Take().empty()) << "a change is told once";

    // Values are not compared: 3 over 3 is collected like any other replace. Flags differ here,
    // since setting one to the value it has is no change.
    entity->ReplaceLevel(3);
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"first 3"})) << "a replace with unchanged values is a change";
}

// Listeners are looked up when the group runs, not when the change is made. What counts is
// therefore whether the change is still pending at that moment, not which of the two came first.
TEST_F(EventSystemRulesTest, RegisteringCallsNothingButHearsAChangeOfTheSameFrame) {
    PlacementEntity* present = Placement();
    present->AddLevel(4);
    // This run takes the pending level 4 while nobody listens. Without it the change would still
    // be waiting, and the next run would log "first 4".
    systems.Execute();
    present->AddPlacementLevelListener(&first);
    systems.Execute();
    EXPECT_TRUE(log.Take().empty());

    // Changed before the listener came, but within the same run of the group.
    PlacementEntity* changed = Placement();
    changed->AddLevel(5);
    changed->AddPlacementLevelListener(&second);
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"second 5"}));
}

// The list keeps duplicates and its order. Removing takes out the earliest match: first, second,
// first becomes second, first, which is why level 2 is heard by the second listener before the
// first.
TEST_F(EventSystemRulesTest, ListenersAreCalledInRegistrationOrderAndAsOftenAsRegistered) {
    PlacementEntity* entity = Placement();
    entity->AddPlacementLevelListener(&first);
    entity->AddPlacementLevelListener(&second);
    entity->AddPlacementLevelListener(&first);
    entity->AddLevel(1);
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"first 1", "second 1", "first 1"}));

    entity->RemovePlacementLevelListener(&first);
    entity->ReplaceLevel(2);
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"second 2", "first 2"})) << "one unregistration removes one";
}

// Views register and unregister as units come and go: each is one change of the list the
// entity already holds, which moves on to the record that takes the slot.
TEST_F(EventSystemRulesTest, RegisteringChangesTheHeldListInsteadOfCopyingIt) {
    PlacementEntity* entity = Placement();
    entity->AddPlacementLevelListener(&first);
    // The spare capacity keeps the vector from reallocating as it grows. Otherwise the data
    // pointer could move for that reason alone, and comparing it would say nothing about whether
    // the list was copied.
    entity->placementLevelListener()->value.reserve(8);
    const auto* held = entity->placementLevelListener()->value.data();

    entity->AddPlacementLevelListener(&second);
    entity->AddPlacementLevelListener(&third);
    EXPECT_EQ(entity->placementLevelListener()->value.data(), held);
    // Taking out the middle entry has to close the gap in place and keep the order of the rest,
    // leaving first and third in the same storage.
    entity->RemovePlacementLevelListener(&second);
    EXPECT_EQ(entity->placementLevelListener()->value.data(), held);
    EXPECT_EQ(entity->placementLevelListener()->value,
              (std::vector<IPlacementLevelListener*>{&first, &third}));

    // Registering on a destroyed entity is an error that throws; it is not silently ignored.
    entity->Destroy();
    EXPECT_THROW(entity->AddPlacementLevelListener(&second), std::exception);
}

// The pass must not walk the live list: with the first entry erased during its own call, the
// others would shift down one place and the second listener could be passed over.
TEST_F(EventSystemRulesTest, AListenerThatUnregistersItselfDoesNotStopTheOthers) {
    PlacementEntity* entity = Placement();
    entity->AddPlacementLevelListener(&first);
    entity->AddPlacementLevelListener(&second);
    entity->AddPlacementLevelListener(&third);
    // The hook needs no reset, because the first listener is off the list after this call and is
    // not called again.
    first.during = [this](PlacementEntity* e) { e->RemovePlacementLevelListener(&first); };
    entity->AddLevel(1);
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"first 1", "second 1", "third 1"}));

    entity->ReplaceLevel(2);
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"second 2", "third 2"}));
}

// The listeners of a pass are fixed before the first of them is called. Both edits are made to the
// entity's list at once, but they show only with the next change: level 1 goes to first and
// second, level 2 to first and third.
TEST_F(EventSystemRulesTest, RegistrationsDuringAPassTakeEffectFromTheNextEvent) {
    PlacementEntity* entity = Placement();
    entity->AddPlacementLevelListener(&first);
    entity->AddPlacementLevelListener(&second);
    // The first unregisters the second and registers the third: this pass still calls the
    // second and not the third.
    first.during = [this](PlacementEntity* e) {
        e->RemovePlacementLevelListener(&second);
        e->AddPlacementLevelListener(&third);
        // Reset so that level 2 does not register the third listener again. It comes last because
        // it replaces the callable that is running, whose captured pointer the lines above still
        // use.
        first.during = nullptr;
    };
    entity->AddLevel(1);
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"first 1", "second 1"}));

    entity->ReplaceLevel(2);
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"first 2", "third 2"}));
}

// A change made during a call is collected for the following run instead of being delivered inside
// the current one. The value of the current pass stays as it was, so both listeners hear 1 first
// and both hear 10 one run later.
TEST_F(EventSystemRulesTest, AChangeMadeByAListenerReachesListenersInTheNextPass) {
    PlacementEntity* entity = Placement();
    entity->AddPlacementLevelListener(&first);
    entity->AddPlacementLevelListener(&second);
    first.during = [this](PlacementEntity* e) {
        // Without this reset each pass would replace the level again and leave a change for the
        // next one, so the last run below would not be silent. After it only the parameter is
        // used, not the capture.
        first.during = nullptr;
        e->ReplaceLevel(10);
    };
    entity->AddLevel(1);
    systems.Execute();
    // The second reads the component taken for this pass; the replace is the next pass's.
    EXPECT_EQ(log.Take(), (Strings{"first 1", "second 1"}));

    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"first 10", "second 10"}));
    // The call with 10 changed nothing, so no change is left over.
    systems.Execute();
    EXPECT_TRUE(log.Take().empty());
}

// What is told depends on whether the component is there when the group runs, not on the steps
// that led to it: present gives one call with the current value, absent gives one removal call.
TEST_F(EventSystemRulesTest, RemovedListenersHearRemovalsOnlyAndAddedListenersTheLastState) {
    // The change is applied to an entity that already has a revenue of 1, and heard is the full
    // log of the one run that follows it.
    struct Case {
        const char* name;
        std::function<void(PlacementEntity*)> change;
        Strings heard;
    };
    const std::vector<Case> cases = {
        {"replaced",
         [](PlacementEntity* e) { e->ReplaceRevenue(CurrencyNumber(7)); },
         {"revenue 7"}},
        {"removed", [](PlacementEntity* e) { e->RemoveRevenue(); }, {"revenue removed"}},
        {"removed and added again",
         [](PlacementEntity* e) {
             // The component is back by the time of the run, so the removal in between is not told
             // and only the value 8 is heard.
             e->RemoveRevenue();
             e->AddRevenue(CurrencyNumber(8));
         },
         {"revenue 8"}},
        {"removed and a new one added and removed",
         [](PlacementEntity* e) {
             // Two removals and an add within one run end with no component: the removal is told
             // once and the 9 is never heard.
             e->RemoveRevenue();
             e->AddRevenue(CurrencyNumber(9));
             e->RemoveRevenue();
         },
         {"revenue removed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacementEntity* entity = Placement();
        entity->AddRevenue(CurrencyNumber(1));
        // This run uses up the initial revenue of 1 before the listeners are registered, so the
        // log of a case holds only what its own change caused.
        systems.Execute();
        entity->AddRevenueListener(&revenue);
        entity->AddRevenueRemovedListener(&revenue);
        c.change(entity);
        systems.Execute();
        EXPECT_EQ(log.Take(), c.heard);
    }
}

// Destroying takes the components away as well, yet this does not count as a removal: even the
// listener for removed revenue stays silent. Code that must react to the end of an entity cannot
// rely on these events.
TEST_F(EventSystemRulesTest, ADestroyedEntityDropsItsListenersWithoutCallingThem) {
    PlacementEntity* entity = Placement();
    entity->AddPlacementLevelListener(&first);
    entity->AddRevenueListener(&revenue);
    entity->AddRevenueRemovedListener(&revenue);
    entity->AddLevel(1);
    entity->AddRevenue(CurrencyNumber(1));
    entity->Destroy();
    systems.Execute();
    EXPECT_TRUE(log.Take().empty());
}

// Both entities are in the same batch when the first listener destroys b. The system therefore has
// to check an entity when its turn comes, not just when the batch is taken.
TEST_F(EventSystemRulesTest, AnEntityDestroyedByAnEarlierListenerOfTheBatchIsSkipped) {
    PlacementEntity* a = Placement();
    PlacementEntity* b = Placement();
    a->AddPlacementLevelListener(&first);
    b->AddPlacementLevelListener(&second);
    first.during = [b](PlacementEntity*) { b->Destroy(); };
    // The level of a is set first because a must have its turn before b. The other way round, b
    // would be heard before it is destroyed.
    a->AddLevel(1);
    b->AddLevel(2);
    ASSERT_NO_THROW(systems.Execute());
    EXPECT_EQ(log.Take(), (Strings{"first 1"}));
}

// An entity can have no listeners in two ways: without the listener component, or with one that
// holds an empty list. The systems have to cope with both.
TEST_F(EventSystemRulesTest, TheLastListenerKeptWithAnEmptyComponentLeavesNobodyToCall) {
    PlacementEntity* entity = Placement();
    entity->AddPlacementLevelListener(&first);
    // Passing false keeps the component when its last listener leaves. The default, used further
    // down, removes the component together with the last listener.
    entity->RemovePlacementLevelListener(&first, false);
    ASSERT_TRUE(entity->hasPlacementLevelListener());
    entity->AddLevel(1);
    systems.Execute();
    EXPECT_TRUE(log.Take().empty());

    // Registering works on the kept empty component too, and removing that one listener the
    // default way then takes the component off.
    entity->AddPlacementLevelListener(&first);
    entity->RemovePlacementLevelListener(&first);
    EXPECT_FALSE(entity->hasPlacementLevelListener());
}

// Records the address of the set it is given, to tell the component's own set from a copy.
class GuestsListener : public IGuestsListener {
public:
    // The pointer refers to the live set, which can change after the call, so the size and the
    // capacity are copied here to keep what they were at that moment.
    void OnGuests(PlacementEntity*, const ecs::OrderedSet<UnitEntity*>& units,
                  int32_t capacity) override {
        sets.push_back(&units);
        sizes.push_back(units.size());
        capacities.push_back(capacity);
    }
    std::vector<const ecs::OrderedSet<UnitEntity*>*> sets;
    std::vector<std::size_t> sizes;
    std::vector<int32_t> capacities;
};

// Listeners get a reference to the set inside the component and not to a temporary, so comparing
// addresses after the run is meaningful. This has to hold for both ways of replacing.
TEST_F(EventSystemRulesTest, AReplaceWithTheSameCollectionCallsWithTheComponentsOwnSet) {
    UnitEntity* guest = contexts.unit().CreateEntity();
    PlacementEntity* entity = Placement();
    // Adding the component leaves a change pending too. It falls into the same run as the replace
    // below, so there is one call, which already sees the inserted guest and a size of 1.
    entity->AddGuests({}, 2);
    GuestsListener listener;
    entity->AddGuestsListener(&listener);

    // Changed in place and put back as the same record.
    auto* guests = entity->guests();
    guests->Units.insert(guest);
    entity->ReplaceComponent(PlacementComponentsLookup::Guests, guests);
    systems.Execute();
    ASSERT_EQ(listener.sets.size(), 1u);
    EXPECT_EQ(listener.sets[0], &entity->guests()->Units);
    EXPECT_EQ(listener.sizes[0], 1u);

    // The same set given again to the accessor.
    entity->ReplaceGuests(entity->guests()->Units, entity->guests()->Capacity);
    // The argument referred to the set of the component being replaced. The address is compared
    // with the one the entity holds afterwards, so the test does not depend on whether the record
    // stayed the same.
    systems.Execute();
    ASSERT_EQ(listener.sets.size(), 2u);
    EXPECT_EQ(listener.sets[1], &entity->guests()->Units);
    EXPECT_EQ(listener.capacities[1], 2);
}

// The price is registered and set before the level, the reverse of what is heard, so the order can
// come only from the group.
TEST_F(EventSystemRulesTest, SystemsRunInTheGroupsOrderEachOnItsOwnCollection) {
    struct PriceListener : IPlacementPriceListener {
        explicit PriceListener(CallLog& log) : log(log) {}
        void OnPrice(PlacementEntity*, const CurrencyNumber& amount,
                     const InventoryScriptableEntity*) override {
            log.Hit("price " + std::to_string(static_cast<int>(amount.Value())));
        }
        // A local struct has no access to the members of the fixture, so the log is handed in
        // through the constructor.
        CallLog& log;
    } price{log};
    PlacementEntity* entity = Placement();
    entity->AddPlacementPriceListener(&price);
    entity->AddPlacementLevelListener(&first);
    entity->AddPrice(CurrencyNumber(100), nullptr);
    entity->AddLevel(2);
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"first 2", "price 100"})) << "Level comes before Price";
}

// A system takes its pending changes before it calls anyone. The exception therefore loses level 1
// for the second listener for good, while the price system, which never got to run, still holds
// its change.
TEST_F(EventSystemRulesTest, AThrowingListenerEndsTheGroupsRunAndLaterSystemsDeliverNextTime) {
    struct PriceListener : IPlacementPriceListener {
        explicit PriceListener(CallLog& log) : log(log) {}
        void OnPrice(PlacementEntity*, const CurrencyNumber&,
                     const InventoryScriptableEntity*) override {
            log.Hit("price");
        }
        CallLog& log;
    } price{log};
    PlacementEntity* entity = Placement();
    entity->AddPlacementLevelListener(&first);
    entity->AddPlacementLevelListener(&second);
    entity->AddPlacementPriceListener(&price);
    // Thrown after the call has been logged, which is why "first 1" appears although the listener
    // failed.
    first.during = [](PlacementEntity*) { throw std::runtime_error("listener failed"); };
    entity->AddLevel(1);
    entity->AddPrice(CurrencyNumber(1), nullptr);

    EXPECT_THROW(systems.Execute(), std::runtime_error);
    EXPECT_EQ(log.Take(), (Strings{"first 1"}));

    // With the hook cleared nothing throws any more, so the missing level call in the next run
    // shows that the change is gone and not that it failed again.
    first.during = nullptr;
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"price"})) << "the level change was taken; the price waited";
}

// The single system and the one inside the group watch the same context separately. Running one
// does not use up the change for the other, so an entity's listener is called twice when both run.
TEST_F(EventSystemRulesTest, OneSystemRunsOnItsOwn) {
    PlacementLevelEventSystem level(contexts);
    PlacementEntity* entity = Placement();
    entity->AddPlacementLevelListener(&first);
    entity->AddLevel(3);
    level.Execute();
    EXPECT_EQ(log.Take(), (Strings{"first 3"}));
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"first 3"})) << "every system keeps its own collection";
}

// Flags: on is the added event, off the removed one; setting the value it has is no change.
class DiedListener : public IDiedListener, public IDiedRemovedListener {
public:
    explicit DiedListener(CallLog& log) : log_(log) {}
    void OnDied(UnitEntity*) override { log_.Hit("died"); }
    void OnDiedRemoved(UnitEntity*) override { log_.Hit("died removed"); }

private:
    CallLog& log_;
};

class HealthListener : public IHealthListener {
public:
    explicit HealthListener(CallLog& log) : log_(log) {}
    // Both numbers are cut to whole ones for the log: 0 of 10 reads "health 0/10".
    void OnHealth(UnitEntity*, float value, float maxValue) override {
        log_.Hit("health " + std::to_string(static_cast<int>(value)) + "/" +
                 std::to_string(static_cast<int>(maxValue)));
    }

private:
    CallLog& log_;
};

// The health is set before the flag but told after it, so the group decides the order here too.
// For flags, as for components, the state at the time of the run picks the event.
TEST(FlagEventsTest, FlagsFireOnChangesOnlyAndTheGroupOrderHolds) {
    CallLog log;
    Contexts contexts;
    UnitEventSystems systems(contexts);
    DiedListener died(log);
    HealthListener health(log);
    UnitEntity* unit = contexts.unit().CreateEntity();
    unit->AddDiedListener(&died);
    unit->AddDiedRemovedListener(&died);
    unit->AddHealthListener(&health);

    unit->AddHealth(0, 10);
    unit->isDied(true);
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"died", "health 0/10"})) << "Died comes before Health";

    unit->isDied(true);
    systems.Execute();
    EXPECT_TRUE(log.Take().empty()) << "already dead";

    // Off and on again within one run ends with the flag set, so "died" is told a second time,
    // although the unit was already dead at the previous run and no "died removed" came between.
    unit->isDied(false);
    unit->isDied(true);
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"died"}));

    unit->isDied(false);
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"died removed"}));

    // Set and cleared within one run: only the clearing is told.
    unit->isDied(true);
    // The flag was already clear before this pair, so the listener hears "died removed" twice in a
    // row without a "died" between them. A listener must not count on the two alternating.
    unit->isDied(false);
    systems.Execute();
    EXPECT_EQ(log.Take(), (Strings{"died removed"}));
}

}  // namespace
