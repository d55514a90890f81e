/*
 * Checks components that belong to more than one context, and hand-written members mixed into
 * generated classes. The same Price is written through a common interface, numbered separately in
 * each context and paired with listener interfaces that carry the context name. Listeners are
 * called by hand here, so these tests cover how they are stored and not how events are sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen/other.hpp"
#include "gen/sample.hpp"

namespace {

// Accepts the entity of either context through the shared interface.
void Reprice(IPriceEntity& entity, double amount) {
    // Replace sets both fields, so the current label is read first and passed back in. An entity
    // without a price gets the label "new".
    entity.ReplacePrice(amount, entity.hasPrice() ? entity.price()->Label : "new");
}

// One entity starts without a price and the other with the label "kept", so both branches of
// Reprice run.
TEST(SharedComponentTest, BothContextsReachTheComponentThroughTheInterface) {
    SampleContext samples;
    OtherContext others;
    SampleEntity* sample = samples.CreateEntity();
    OtherEntity* other = others.CreateEntity();
    other->AddPrice(1.0, "kept");

    Reprice(*sample, 2.0);
    Reprice(*other, 3.0);

    EXPECT_EQ(sample->price()->Amount, 2.0);
    EXPECT_EQ(sample->price()->Label, "new");
    EXPECT_EQ(other->price()->Amount, 3.0);
    EXPECT_EQ(other->price()->Label, "kept");

    // The flag is set on the entity through the interface, yet the context must see it too.
    ILocalEntity& local = *other;
    local.isLocal(true);
    EXPECT_TRUE(others.isLocal());
}

// Price is slot 4 in the other context, after two listeners, Id and Local. Slot constants must
// therefore come from the lookup of the entity's own context.
TEST(SharedComponentTest, EachContextNumbersTheSharedClassInItsOwnSlotOrder) {
    EXPECT_EQ(SampleComponentsLookup::componentNames().at(SampleComponentsLookup::Price), "Price");
    EXPECT_EQ(OtherComponentsLookup::componentNames(),
              (std::vector<std::string>{"OtherPriceListener", "OtherPriceRemovedListener", "Id",
                                        "Local", "Price"}));
    EXPECT_EQ(OtherComponentsLookup::TotalComponents, 5);
}

// Listener interfaces of a class in several contexts carry the context in their name, and an
// added event passes the fields.
struct PriceRecorder : ISamplePriceListener, IOtherPriceRemovedListener {
    // Records label and whole-number amount, so "seven" with 7 becomes "seven=7"; the cast to int
    // drops any fraction.
    void OnPrice(SampleEntity*, double amount, const std::string& label) override {
        seen.push_back(label + "=" + std::to_string(static_cast<int>(amount)));
    }
    void OnPriceRemoved(OtherEntity*) override { seen.push_back("removed"); }
    std::vector<std::string> seen;
};

TEST(SharedComponentTest, ListenerComponentsLiveOnlyInTheirEventsContext) {
    SampleContext samples;
    OtherContext others;
    PriceRecorder recorder;
    SampleEntity* sample = samples.CreateEntity();
    OtherEntity* other = others.CreateEntity();
    // One recorder is registered in both contexts through its two separate bases.
    sample->AddSamplePriceListener(&recorder);
    other->AddOtherPriceRemovedListener(&recorder);

    for (ISamplePriceListener* listener : sample->samplePriceListener()->value) {
        listener->OnPrice(sample, 7, "seven");
    }
    for (IOtherPriceRemovedListener* listener : other->otherPriceRemovedListener()->value) {
        listener->OnPriceRemoved(other);
    }
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"seven=7", "removed"}));
}

TEST(HandWrittenMembersTest, RecordAndEntityReachTheGeneratedFields) {
    SampleContext context;
    SampleEntity* first = context.CreateEntity();
    SampleEntity* second = context.CreateEntity();
    SampleEntity* team = context.CreateEntity();

    // Two members at capacity 3 leave a place, and adding the third fills the team. The members go
    // in as second, first to show that AsList sorts them.
    team->AddTeam({second, first}, 3);
    EXPECT_TRUE(team->team()->IsAvailable());
    EXPECT_EQ(team->team()->AsList(), (std::vector<SampleEntity*>{first, second}));
    team->ReplaceTeam({second, first, team}, 3);
    EXPECT_FALSE(team->team()->IsAvailable());

    // The fallback -1.0 differs from the real amount 4.0, so the two branches of PriceOr cannot be
    // confused.
    EXPECT_EQ(first->PriceOr(-1.0), -1.0);
    first->AddPrice(4.0, "x");
    EXPECT_EQ(first->PriceOr(-1.0), 4.0);
}

}  // namespace
