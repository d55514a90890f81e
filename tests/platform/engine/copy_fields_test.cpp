/*
 * Checks that instantiating an object copies component fields as writing them to JSON and reading
 * them back would, while references into the copied tree move over to the copy. Components here
 * describe themselves through one Fields method that serves both directions: the visitor writes
 * the original's fields, then hands them to the copy in reading mode. Test types bend that pattern
 * in turn, with reordered, missing, mistyped or refused fields. The remaining tests look at what a
 * failed copy leaves in the scene and whether one copy affects the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine_fixture.hpp"
#include "platform/engine/copy_fields.hpp"

namespace engine::testing {
namespace {

// Angry skips to 7, so a copy that confused an enumerator's position with its value would give
// another mood.
enum class Mood { Calm, Angry = 7 };

/// A value whose own JSON form loses its fraction: a copy must come out rounded too.
struct Rounded {
    double value = 0;
};
// Only writing rounds; reading takes the number as it is. That makes the trip visible: 2.6 must
// arrive as 3 and 0.4 as 0, while a plain memory copy would keep the fractions.
void to_json(nlohmann::json& json, const Rounded& rounded) {
    json = std::round(rounded.value);
}
void from_json(const nlohmann::json& json, Rounded& rounded) {
    rounded.value = json.get<double>();
}

/// A record with references and a nested list.
struct Slot {
    std::string Label;
    Transform* Anchor = nullptr;
    WeakRef<Transform> Watched;
    std::vector<std::vector<int>> Grid;

    // Slot is no component and this method isn't virtual. The visitor calls it for a nested
    // record, also when the record sits inside lists of lists.
    void Fields(FieldVisitor& visit) {
        visit("Label", Label);
        visit("Anchor", Anchor);
        visit("Watched", Watched);
        visit("Grid", Grid);
    }
};

/// Every kind of field a copy carries.
class Kitchen : public Component {
public:
    float Heat = 0;
    double Ratio = 0;
    Mood Temper = Mood::Calm;
    bool Open = false;
    std::uint64_t Big = 0;
    glm::vec3 Spot{0, 0, 0};
    glm::quat Turn{1, 0, 0, 0};
    std::string Title;
    std::map<std::string, int> Stock;
    std::vector<Mood> Moods;
    nlohmann::json Extra;
    Rounded Tip;
    std::vector<Rounded> Tips;
    Slot Main;
    std::vector<Slot> Slots;
    std::vector<std::vector<Slot>> Shelves;
    // Points to another component of the same type, so that tests can link parts of one tree to
    // each other.
    Kitchen* Twin = nullptr;

    void Fields(FieldVisitor& visit) override {
        visit("Heat", Heat);
        visit("Ratio", Ratio);
        visit("Temper", Temper);
        visit("Open", Open);
        visit("Big", Big);
        visit("Spot", Spot);
        visit("Turn", Turn);
        visit("Title", Title);
        visit("Stock", Stock);
        visit("Moods", Moods);
        visit("Extra", Extra);
        visit("Tip", Tip);
        visit("Tips", Tips);
        visit("Main", Main);
        visit("Slots", Slots);
        visit("Shelves", Shelves);
        visit("Twin", Twin);
    }
};

/// Only null references travel through this codec.
class NoReferences : public ReferenceCodec {
public:
    // Drops whatever it is given, so JSON written with this codec says nothing about references.
    // Tests that care about them have to compare pointers.
    nlohmann::json Encode(const Object*, const void*) override { return nullptr; }
    Object* Decode(const nlohmann::json&, const void*&) override { return nullptr; }
};

// Takes a changeable reference because Fields is not const, though writing leaves the values
// alone. The visitor fills the node in place, so the node must outlive the visit.
nlohmann::json Written(Kitchen& kitchen) {
    NoReferences codec;
    nlohmann::json node = nlohmann::json::object();
    FieldVisitor write(FieldVisitor::Mode::Write, node, codec, "", "");
    kitchen.Fields(write);
    return node;
}

class CopyFieldsTest : public EngineTest {
protected:
    // Fills the value fields with awkward contents and leaves the references null, so that each
    // test can set the links it needs.
    Kitchen& Filled(GameObject& object) {
        Kitchen& kitchen = object.AddComponent<Kitchen>();
        kitchen.Heat = 0.1f;
        kitchen.Ratio = 1.0 / 3.0;
        kitchen.Temper = Mood::Angry;
        kitchen.Open = true;
        // The largest 64-bit value fits neither a signed integer of that size nor a double
        // exactly, so a detour through either would change it.
        kitchen.Big = std::numeric_limits<std::uint64_t>::max();
        kitchen.Spot = {1.5f, -2, 1e-7f};
        kitchen.Turn = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);
        // Forty characters are more than common string implementations keep inside the object, so
        // this one lives in allocated memory.
        kitchen.Title = std::string(40, 'x');
        kitchen.Stock = {{"ale", 3}, {"bread", 0}};
        kitchen.Moods = {Mood::Angry, Mood::Calm};
        kitchen.Extra = {{"any", {1, "two", nullptr}}};
        kitchen.Tip.value = 2.6;
        kitchen.Tips = {{0.4}, {1.5}};
        kitchen.Main.Label = "main";
        // The empty row in the middle has to survive; if it were dropped, {3} would move up to its
        // place.
        kitchen.Main.Grid = {{1, 2}, {}, {3}};
        kitchen.Slots = {{"a", nullptr, {}, {{4}}}, {"b", nullptr, {}, {}}};
        kitchen.Shelves = {{}, {{"deep", nullptr, {}, {{5, 6}}}}};
        return kitchen;
    }
};

TEST_F(CopyFieldsTest, CopyHoldsWhatTheJsonRoundTripGives) {
    GameObject& original = scene().CreateGameObject("Kitchen");
    Kitchen& kitchen = Filled(original);
    // Taken before the copy is made, so the reference result can't be influenced by it.
    const nlohmann::json written = Written(kitchen);
    Kitchen& copy = *scene().Instantiate(original).GetComponent<Kitchen>();

    EXPECT_EQ(copy.Tip.value, 3.0) << "a value with its own JSON form goes through it";
    EXPECT_EQ(copy.Tips[0].value, 0.0);
    EXPECT_EQ(copy.Big, kitchen.Big);
    EXPECT_EQ(copy.Turn, kitchen.Turn);
    EXPECT_EQ(copy.Shelves[1][0].Grid, kitchen.Shelves[1][0].Grid);

    // Read the written JSON back for the reference result and compare everything.
    NoReferences codec;
    GameObject& viaJson = scene().CreateGameObject("ViaJson");
    Kitchen& expected = viaJson.AddComponent<Kitchen>();
    nlohmann::json node = written;
    FieldVisitor read(FieldVisitor::Mode::Read, node, codec, "", "");
    expected.Fields(read);
    // Comparing the written forms covers the value fields without equality operators for the test
    // types. Writing rounds once more, but the tips are whole numbers by now and don't change.
    EXPECT_EQ(Written(copy), Written(expected));
    // Compared with the original's own output: if reading mixed up the parts of a rotation, both
    // sides of the check above could be wrong in the same way and still agree.
    EXPECT_EQ(written["Turn"], Written(copy)["Turn"]);
}

TEST_F(CopyFieldsTest, ReferencesIntoTheCopiedTreeFollowTheCopyAndOthersStay) {
    GameObject& outside = scene().CreateGameObject("Street");
    GameObject& original = scene().CreateGameObject("Kitchen");
    GameObject& shelf = scene().CreateGameObject("Shelf", &original.transform());
    Kitchen& kitchen = Filled(original);
    Kitchen& twin = shelf.AddComponent<Kitchen>();
    kitchen.Twin = &twin;
    // The two components point at each other across parent and child. Whichever is filled first
    // refers to one that is filled later, so the copy can't count on finished targets.
    twin.Twin = &kitchen;
    kitchen.Main.Anchor = &outside.transform();
    kitchen.Main.Watched = WeakRef<Transform>(&shelf.transform());
    kitchen.Slots[0].Anchor = &shelf.transform();
    kitchen.Slots[1].Anchor = &outside.transform();
    // A weak reference follows the same rule as a pointer: this one leads outside the copied tree
    // and must stay, while the one to the shelf must move.
    kitchen.Slots[1].Watched = WeakRef<Transform>(&outside.transform());
    kitchen.Shelves[1][0].Anchor = &original.transform();
    // Far more objects and values than a unit's template brings.
    std::vector<Transform*> drawers;
    for (int i = 0; i < 20; ++i) {
        drawers.push_back(&scene().CreateGameObject("Drawer", &shelf.transform()).transform());
    }
    for (int i = 0; i < 300; ++i) {
        kitchen.Slots.push_back({"slot " + std::to_string(i), drawers[i % 20], {}, {{i}}});
    }

    GameObject& copy = scene().Instantiate(original);
    const Kitchen& copied = *copy.GetComponent<Kitchen>();
    const Transform& copiedShelf = copy.transform().GetChild(0);
    const Kitchen& copiedTwin = *copiedShelf.gameObject().GetComponent<Kitchen>();

    EXPECT_EQ(copied.Twin, &copiedTwin);
    EXPECT_EQ(copiedTwin.Twin, &copied);
    EXPECT_EQ(copied.Main.Anchor, &outside.transform());
    EXPECT_EQ(copied.Main.Watched.get(), &copiedShelf);
    EXPECT_EQ(copied.Slots[0].Anchor, &copiedShelf);
    EXPECT_EQ(copied.Slots[1].Anchor, &outside.transform());
    EXPECT_EQ(copied.Slots[1].Watched.get(), &outside.transform());
    EXPECT_EQ(copied.Shelves[1][0].Anchor, &copy.transform());
    ASSERT_EQ(copied.Slots.size(), 302u);
    for (std::size_t i = 2; i < copied.Slots.size(); ++i) {
        // The first two slots come from Filled, so slot i was made in round i - 2: slot 23 is from
        // round 21 and points to drawer 21 % 20 = 1. The lookup also needs the copied drawers to
        // keep their order.
        ASSERT_EQ(copied.Slots[i].Anchor, &copiedShelf.GetChild(static_cast<int>((i - 2) % 20)))
            << i;
        ASSERT_EQ(copied.Slots[i].Label, kitchen.Slots[i].Label);
        ASSERT_EQ(copied.Slots[i].Grid, kitchen.Slots[i].Grid);
    }
    EXPECT_EQ(kitchen.Slots[0].Anchor, &shelf.transform()) << "the original is left alone";
}

/// Keeps its list behind a shared pointer, visits its fields in another order when reading,
/// reads a field it never writes and keeps a total that reading rebuilds.
class Pantry : public Component {
public:
    std::shared_ptr<const std::vector<Slot>> Shared;
    int First = 0;
    int Second = 0;
    int ReadOnly = 0;
    std::size_t labels = 0;

    void Fields(FieldVisitor& visit) override {
        // The shared list is const, so a changeable local copy is visited in its place. A null
        // pointer counts as an empty list, and after reading the pointer is set even then.
        std::vector<Slot> items = Shared ? *Shared : std::vector<Slot>{};
        visit("Shared", items);
        if (visit.reading()) {
            // Must come after the visit above, which replaces the items when reading. The new list
            // is separate, so the copy and the original never share one.
            Shared = std::make_shared<const std::vector<Slot>>(std::move(items));
            visit("Second", Second);
            visit("First", First);
            visit("ReadOnly", ReadOnly);
            // Starts from zero so that reading into an object that already has a total doesn't add
            // to it.
            labels = 0;
            for (const Slot& slot : *Shared) {
                labels += slot.Label.size();
            }
        } else {
            visit("First", First);
            visit("Second", Second);
        }
    }
};

TEST_F(CopyFieldsTest, CopyRunsTheReadingSideOfFields) {
    GameObject& original = scene().CreateGameObject("Pantry");
    GameObject& corner = scene().CreateGameObject("Corner", &original.transform());
    Pantry& pantry = original.AddComponent<Pantry>();
    pantry.Shared = std::make_shared<const std::vector<Slot>>(
        std::vector<Slot>{{"jam", &corner.transform(), {}, {}}, {"oil", nullptr, {}, {}}});
    // ReadOnly and labels stay 0 on the original: the first is never written and the second never
    // visited.
    pantry.First = 1;
    pantry.Second = 2;

    GameObject& copy = scene().Instantiate(original);
    const Pantry& copied = *copy.GetComponent<Pantry>();
    ASSERT_NE(copied.Shared, pantry.Shared) << "reading built its own list";
    ASSERT_EQ(copied.Shared->size(), 2u);
    EXPECT_EQ((*copied.Shared)[0].Anchor, &copy.transform().GetChild(0));
    EXPECT_EQ(copied.First, 1);
    EXPECT_EQ(copied.Second, 2);
    EXPECT_EQ(copied.ReadOnly, 0) << "a field the original never wrote keeps its value";
    // "jam" and "oil" have three letters each. As the total isn't a visited field and the
    // original's is 0, a 6 proves that the reading branch ran on the copy.
    EXPECT_EQ(copied.labels, 6u);
}

/// Names its fields at run time, short and long, and reads them back in the other order: each
/// name is gone once its visit returns, and the next one may take its place in memory.
class Racks : public Component {
public:
    std::vector<int> Counts = std::vector<int>(6);
    std::vector<int> Spares = std::vector<int>(6);

    void Fields(FieldVisitor& visit) override {
        for (std::size_t step = 0; step < Counts.size(); ++step) {
            // Writing goes from 0 to 5 and reading from 5 to 0. Matching by position instead of
            // name would put the first count written, 3, into Counts[5], where 9 belongs.
            const std::size_t i = visit.reading() ? Counts.size() - 1 - step : step;
            visit("rack" + std::to_string(i), Counts[i]);
            // Thirty characters usually need allocated memory, while "rack0" usually fits inside
            // the string object, so both ways of storing a name get tried.
            visit(std::string(30, static_cast<char>('a' + i)), Spares[i]);
        }
    }
};

TEST_F(CopyFieldsTest, NamesBuiltWhileVisitingMatchTheirOwnFields) {
    GameObject& original = scene().CreateGameObject("Racks");
    Racks& racks = original.AddComponent<Racks>();
    racks.Counts = {3, 1, 4, 1, 5, 9};
    racks.Spares = {2, 7, 1, 8, 2, 8};

    const Racks& copied = *scene().Instantiate(original).GetComponent<Racks>();
    EXPECT_EQ(copied.Counts, racks.Counts);
    EXPECT_EQ(copied.Spares, racks.Spares);
}

/// A price that refuses a negative amount when it is read.
struct Checked {
    float Amount = 0;
    void Fields(FieldVisitor& visit) {
        visit("Amount", Amount);
        // Refuses only while reading, so the original may hold a negative amount and be written
        // without complaint; the error arises on the copy's side.
        if (visit.reading() && Amount < 0) {
            // Join adds the name to the record's own path, which is how the index in the list gets
            // into the message.
            visit.Fail(visit.Join("Amount"), "must not be negative");
        }
    }
};

class Till : public Component {
public:
    std::vector<Checked> Prices;
    void Fields(FieldVisitor& visit) override { visit("Prices", Prices); }
};

/// Writes a number and reads the same field as text.
class Muddled : public Component {
public:
    int Count = 0;
    std::string Text;
    void Fields(FieldVisitor& visit) override {
        if (visit.reading()) {
            visit("Count", Text);
        } else {
            visit("Count", Count);
        }
    }
};

TEST_F(CopyFieldsTest, FailedCopyNamesTheFieldAndLeavesNothingBehind) {
    GameObject& original = scene().CreateGameObject("Till");
    // The bad price sits on the child, so cleaning up has to remove the copied parent too and not
    // just the object whose component failed.
    scene().CreateGameObject("Drawer", &original.transform()).AddComponent<Till>().Prices = {{1},
                                                                                             {-2}};
    try {
        scene().Instantiate(original);
        FAIL();
    } catch (const AssetError& error) {
        // The path starts at the component's own fields and doesn't name the object; the index 1
        // is the second price, -2.
        EXPECT_EQ(error.field(), "Prices[1].Amount");
    }
    // Only the original till and its drawer are left.
    EXPECT_EQ(scene().objects().size(), 2u);

    GameObject& muddled = scene().CreateGameObject("Muddled");
    muddled.AddComponent<Muddled>();
    // The name matches but the type doesn't: an int was written and a string is asked for. That is
    // a mistake in the component's code, not in its data, and is expected as a logic error.
    EXPECT_THROW(scene().Instantiate(muddled), std::logic_error);
    EXPECT_EQ(scene().objects().size(), 3u);
}

/// The fields a Ledger's record reads back, in this order; it always writes "A" then "B".
std::vector<std::string> ledgerReads;

struct LedgerEntry {
    int A = 0;
    int B = 0;
    void Fields(FieldVisitor& visit) {
        if (!visit.reading()) {
            visit("A", A);
            visit("B", B);
            return;
        }
        // Reads whatever the running test case lists, so one type can play a correct, a repeating
        // or a forgetful reader.
        for (const std::string& name : ledgerReads) {
            // Names other than "A" go into B. A "C" was never written, so reading it must not
            // count as having read "B".
            visit(name, name == "A" ? A : B);
        }
    }
};

class Ledger : public Component {
public:
    LedgerEntry Entry;
    void Fields(FieldVisitor& visit) override { visit("Entry", Entry); }
};

TEST_F(CopyFieldsTest, AFieldOfARecordThatReadingLeavesIsAnUnknownField) {
    struct Case {
        std::vector<std::string> reads;
        const char* unread;  // nullptr: the copy succeeds
    };
    // Order and repeats don't matter as long as each written field is read at least once. If
    // several are left, the first one written is named: reading nothing reports Entry.A and not
    // Entry.B.
    const Case cases[] = {
        {{"A", "B"}, nullptr},      {{"B", "A"}, nullptr},   {{"A", "A", "B"}, nullptr},
        {{"A"}, "Entry.B"},         {{"B"}, "Entry.A"},      {{}, "Entry.A"},
        {{"B", "B", "A"}, nullptr}, {{"A", "C"}, "Entry.B"},
    };
    GameObject& original = scene().CreateGameObject("Ledger");
    Ledger& ledger = original.AddComponent<Ledger>();
    ledger.Entry = {3, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.reads));
        ledgerReads = c.reads;
        try {
            const Ledger& copied = *scene().Instantiate(original).GetComponent<Ledger>();
            // Reached only if the copy went through, so a case that names an unread field fails
            // here.
            EXPECT_EQ(c.unread, nullptr);
            EXPECT_EQ(copied.Entry.A, 3);
            EXPECT_EQ(copied.Entry.B, 4);
        } catch (const AssetError& error) {
            // Has to stop the test on failure, as the next comparison needs a real string and not
            // null.
            ASSERT_NE(c.unread, nullptr) << error.what();
            EXPECT_EQ(error.field(), c.unread);
            EXPECT_THAT(error.what(), ::testing::HasSubstr("unknown field"));
        }
    }
    // The list is shared by the whole file, so the last case must not linger in it.
    ledgerReads.clear();
}

TEST_F(CopyFieldsTest, EachCopyPointsIntoItselfAfterEarlierCopiesAndFailures) {
    GameObject& original = scene().CreateGameObject("Kitchen");
    GameObject& shelf = scene().CreateGameObject("Shelf", &original.transform());
    Kitchen& kitchen = Filled(original);
    kitchen.Twin = &shelf.AddComponent<Kitchen>();
    kitchen.Main.Anchor = &shelf.transform();
    GameObject& failing = scene().CreateGameObject("Till");
    failing.AddComponent<Till>().Prices = {{-1}};

    // Every round ends with a failed copy, so the later rounds start right after one. If the
    // pairing of originals with copies were kept between calls, the second copy could point into
    // the first.
    for (int round = 0; round < 3; ++round) {
        GameObject& copy = scene().Instantiate(original);
        const Transform& copiedShelf = copy.transform().GetChild(0);
        const Kitchen& copied = *copy.GetComponent<Kitchen>();
        // Earlier copies have the same shape and values, so only the address tells whether the
        // link leads into this copy.
        EXPECT_EQ(copied.Twin, copiedShelf.gameObject().GetComponent<Kitchen>()) << round;
        EXPECT_EQ(copied.Main.Anchor, &copiedShelf) << round;
        EXPECT_EQ(copied.Slots[0].Label, "a") << round;
        EXPECT_THROW(scene().Instantiate(failing), AssetError);
    }
}

}  // namespace
}  // namespace engine::testing
