#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/rotation.hpp"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Writes the trigger and click notices its object hears into the journal.
class Listener : public Component {
protected:
    void Awake() override {
        AddMessageHandler("OnTriggerEnter", [this](const std::any& other) {
            Note("enter", std::any_cast<Collider*>(other)->name());
        });
        AddMessageHandler("OnTriggerExit", [this](const std::any& other) {
            Note("exit", std::any_cast<Collider*>(other)->name());
        });
        AddMessageHandler("OnPointerClick", [this](const std::any& hit) {
            Note("click", std::any_cast<RaycastHit>(hit).gameObject().name());
        });
    }

private:
    void Note(const char* what, const std::string& other) {
        Journal().push_back(name() + ":" + what + ":" + other);
    }
};

class PhysicsTest : public EngineTest {
protected:
    template <class C>
    C& Add(const char* name, glm::vec3 position, bool listens = true, Transform* parent = nullptr) {
        GameObject& object = scene().CreateGameObject(name, parent);
        object.transform().SetPosition(position);
        if (listens) {
            object.AddComponent<Listener>();
        }
        return object.AddComponent<C>();
    }
};

TEST_F(PhysicsTest, TriggerHearsEnterAndExitOnceAsAColliderPassesThrough) {
    auto& door = Add<BoxCollider>("Door", {0, 0, 0});
    door.isTrigger = true;
    door.size = {2, 2, 2};
    auto& unit = Add<SphereCollider>("Unit", {-5, 0, 0});

    for (float x : {-3.0f, -1.2f, 0.0f, 1.0f, 1.6f, 4.0f}) {
        unit.transform().SetPosition({x, 0, 0});
        engine().Frame(0.1f);
        Journal().push_back("x=" + std::to_string(static_cast<int>(x * 10)));
    }
    EXPECT_THAT(Journal(),
                ElementsAre("x=-30", "Door:enter:Unit", "Unit:enter:Door", "x=-12", "x=0", "x=10",
                            "Door:exit:Unit", "Unit:exit:Door", "x=16", "x=40"));
}

TEST_F(PhysicsTest, ContactsNeedATriggerAndEndWhenAColliderGoes) {
    Add<SphereCollider>("Crate", {0, 0, 0});
    Add<SphereCollider>("Barrel", {0.5f, 0, 0});
    auto& zone = Add<SphereCollider>("Zone", {10, 0, 0});
    zone.isTrigger = true;
    zone.radius = 2;
    auto& first = Add<SphereCollider>("First", {10, 0, 0});
    auto& second = Add<SphereCollider>("Second", {11, 0, 0});
    engine().Frame(0.1f);
    EXPECT_THAT(JournalWith("Zone:"), ElementsAre("Zone:enter:First", "Zone:enter:Second"));
    EXPECT_THAT(JournalWith("Crate"), IsEmpty());

    Journal().clear();
    Destroy(first.gameObject());
    second.gameObject().SetActive(false);
    EXPECT_THAT(JournalWith("Zone:"), ElementsAre("Zone:exit:Second"));
    engine().Frame(0.1f);
    EXPECT_THAT(JournalWith("Zone:"), ElementsAre("Zone:exit:Second", "Zone:exit:First"));
    engine().Frame(0.1f);
    EXPECT_EQ(JournalWith("Zone:").size(), 2u);
}

// A receiver of an enter may switch off either side at once. Each side still hears the enter
// before the exit, and each exactly once, so counters of what is inside stay right.
TEST_F(PhysicsTest, AnEnterReceiverThatSwitchesASideOffEndsTheContactAfterBothHeardIt) {
    class SwitchOff : public Component {
    public:
        GameObject* target = nullptr;

    protected:
        void Awake() override {
            AddMessageHandler("OnTriggerEnter", [this] { target->SetActive(false); });
        }
    };
    const struct {
        const char* label;
        bool zoneHears;
        bool offZone;
    } cases[] = {
        {"the zone switches itself off", true, true},
        {"the zone switches the unit off", true, false},
        {"the unit switches the zone off", false, true},
        {"the unit switches itself off", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto& zone = Add<SphereCollider>("Zone", {0, 0, 0});
        zone.isTrigger = true;
        zone.radius = 2;
        auto& unit = Add<SphereCollider>("Unit", {0, 0, 0});
        GameObject& hearer = (c.zoneHears ? zone : unit).gameObject();
        hearer.AddComponent<SwitchOff>().target = &(c.offZone ? zone : unit).gameObject();
        Journal().clear();

        engine().Frame(0.1f);
        EXPECT_THAT(JournalWith("Zone:"), ElementsAre("Zone:enter:Unit", "Zone:exit:Unit"));
        EXPECT_THAT(JournalWith("Unit:"), ElementsAre("Unit:enter:Zone", "Unit:exit:Zone"));
        engine().Frame(0.1f);
        EXPECT_EQ(Journal().size(), 4u);
        Destroy(zone.gameObject());
        Destroy(unit.gameObject());
        engine().Frame(0.1f);
    }
}

// Steps without any trigger keep no record of the volumes: what moved meanwhile counts once a
// trigger comes, and a last trigger switched off while touching still ends its contacts.
TEST_F(PhysicsTest, StepsWithoutTriggersMissNothingOnceATriggerComes) {
    auto& crate = Add<SphereCollider>("Crate", {0, 0, 0});
    auto& unit = Add<SphereCollider>("Unit", {5, 0, 0});
    engine().Frame(0.1f);
    unit.transform().SetPosition({0.5f, 0, 0});
    engine().Frame(0.1f);
    EXPECT_THAT(Journal(), IsEmpty());

    crate.isTrigger = true;
    engine().Frame(0.1f);
    EXPECT_THAT(Journal(), ElementsAre("Crate:enter:Unit", "Unit:enter:Crate"));

    Journal().clear();
    crate.isTrigger = false;
    engine().Frame(0.1f);
    EXPECT_THAT(Journal(), ElementsAre("Crate:exit:Unit", "Unit:exit:Crate"));

    // Moved apart and back while there was no trigger: still touching, so heard again.
    Journal().clear();
    unit.transform().SetPosition({5, 0, 0});
    engine().Frame(0.1f);
    unit.transform().SetPosition({0.5f, 0, 0});
    engine().Frame(0.1f);
    unit.isTrigger = true;
    engine().Frame(0.1f);
    EXPECT_THAT(Journal(), ElementsAre("Crate:enter:Unit", "Unit:enter:Crate"));
}

// A crowd in a row, some of them triggers: exactly the pairs with a trigger that touch are in
// contact, whatever the order the colliders came in, and reported in that order.
TEST_F(PhysicsTest, InACrowdOnlyTouchingPairsWithATriggerAreInContact) {
    // Listed right to left, one unit apart; spheres of radius 0.5 touch their neighbours.
    for (int i = 9; i >= 0; --i) {
        auto& unit =
            Add<SphereCollider>(("U" + std::to_string(i)).c_str(), {static_cast<float>(i), 0, 0});
        unit.isTrigger = (i == 3 || i == 4);
    }
    auto& wide = Add<SphereCollider>("Wide", {8, 0, 0.8f});
    wide.isTrigger = true;
    wide.radius = 0.5f;
    engine().Frame(0.1f);
    EXPECT_THAT(JournalWith(":enter:"),
                ElementsAre("U8:enter:Wide", "Wide:enter:U8", "U5:enter:U4", "U4:enter:U5",
                            "U4:enter:U3", "U3:enter:U4", "U3:enter:U2", "U2:enter:U3"));
}

// Colliders leaving and coming back between frames: the rest keep their order, one that comes
// back goes last, contacts that go on are not announced again, and each leaving ends only its
// own contacts.
TEST_F(PhysicsTest, CollidersLeavingAndComingBackKeepTheOrderOfContacts) {
    auto& zone = Add<SphereCollider>("Zone", {0, 0, 0});
    zone.isTrigger = true;
    zone.radius = 3;
    std::vector<SphereCollider*> units;
    for (const char* name : {"A", "B", "C", "D"}) {
        units.push_back(&Add<SphereCollider>(name, {0, 0, 0}));
    }
    const auto names = [&] {
        std::vector<std::string> listed;
        for (const Collider* collider : engine().physics().colliders()) {
            listed.push_back(collider->name());
        }
        return listed;
    };
    engine().Frame(0.1f);
    EXPECT_THAT(JournalWith("Zone:"),
                ElementsAre("Zone:enter:A", "Zone:enter:B", "Zone:enter:C", "Zone:enter:D"));

    Journal().clear();
    units[1]->gameObject().SetActive(false);
    EXPECT_THAT(names(), ElementsAre("Zone", "A", "C", "D"));
    units[1]->gameObject().SetActive(true);
    units[1]->gameObject().SetActive(true);
    units[0]->gameObject().SetActive(false);
    EXPECT_THAT(names(), ElementsAre("Zone", "C", "D", "B"));
    engine().Frame(0.1f);
    EXPECT_THAT(JournalWith("Zone:"), ElementsAre("Zone:exit:B", "Zone:exit:A", "Zone:enter:B"));

    Journal().clear();
    units[2]->transform().SetPosition({10, 0, 0});
    units[0]->gameObject().SetActive(true);
    engine().Frame(0.1f);
    EXPECT_THAT(JournalWith("Zone:"), ElementsAre("Zone:exit:C", "Zone:enter:A"));
    EXPECT_THAT(names(), ElementsAre("Zone", "C", "D", "B", "A"));

    Journal().clear();
    zone.gameObject().SetActive(false);
    EXPECT_THAT(JournalWith("Zone:"), ElementsAre("Zone:exit:D", "Zone:exit:B", "Zone:exit:A"));
    engine().Frame(0.1f);
    EXPECT_EQ(JournalWith("Zone:").size(), 3u);
}

// Only the pairs with a side that changed are tested again: what they find joins the contacts
// that stand in the order of the colliders, a pair whose two sides both moved counts once, and
// contacts that stand are not announced again.
TEST_F(PhysicsTest, ContactsFoundAgainJoinTheStandingOnesInOrder) {
    auto& early = Add<SphereCollider>("Early", {10, 0, 0});
    auto& zone = Add<SphereCollider>("Zone", {0, 0, 0});
    zone.isTrigger = true;
    zone.radius = 3;
    auto& a = Add<SphereCollider>("A", {1, 0, 0});
    auto& late = Add<SphereCollider>("Late", {10, 0, 0});
    auto& b = Add<SphereCollider>("B", {-1, 0, 0});
    auto& gate = Add<SphereCollider>("Gate", {20, 0, 0});
    gate.isTrigger = true;
    engine().Frame(0.1f);
    EXPECT_THAT(JournalWith(":enter:"),
                ElementsAre("Zone:enter:A", "A:enter:Zone", "Zone:enter:B", "B:enter:Zone"));

    const struct {
        const char* label;
        std::function<void()> change;
        std::vector<std::string> heard;
    } steps[] = {
        {"one before the zone and one after it come in",
         [&] {
             late.transform().SetPosition({0, 0, 0});
             early.transform().SetPosition({0, 0, 0});
         },
         {"Early:enter:Zone", "Zone:enter:Early", "Zone:enter:Late", "Late:enter:Zone"}},
        {"nothing moves", [] {}, {}},
        {"a trigger and a collider leave together and meet",
         [&] {
             late.transform().SetPosition({30, 0, 0});
             gate.transform().SetPosition({30, 0, 0});
         },
         {"Zone:exit:Late", "Late:exit:Zone", "Late:enter:Gate", "Gate:enter:Late"}},
        {"the zone grows onto the gate",
         [&] { zone.radius = 30; },
         {"Zone:enter:Late", "Late:enter:Zone", "Zone:enter:Gate", "Gate:enter:Zone"}},
        // Moving within the zone keeps every contact, and where each sits on the list: one
        // that leaves afterwards still ends its own.
        {"one moves within the zone",
         [&] {
             a.transform().SetPosition({2, 0, 0});
         },
         {}},
        {"another leaves",
         [&] { b.gameObject().SetActive(false); },
         {"Zone:exit:B", "B:exit:Zone"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        Journal().clear();
        step.change();
        engine().Frame(0.1f);
        EXPECT_EQ(Journal(), step.heard);
    }
}

// Volumes are kept between frames and a pair whose sides are as they were keeps its answer:
// every way of changing a side, its own or up its parents, must still begin a contact in the
// very next frame.
TEST_F(PhysicsTest, ContactsFollowEveryChangeOfAVolumeBetweenFrames) {
    struct Sides {
        Transform& carrier;
        SphereCollider& unit;
        SphereCollider& crate;
        BoxCollider& door;
    };
    struct Case {
        const char* label;
        std::function<void(Sides&)> change;
        std::vector<std::string> heard;
    };
    const std::vector<std::string> door{"Door:enter:Unit", "Unit:enter:Door"};
    const Case cases[] = {
        {"the unit moves in",
         [](Sides& s) {
             s.unit.transform().SetLocalPosition({2, 0, 0});
         },
         door},
        {"its carrier moves it in",
         [](Sides& s) {
             s.carrier.SetPosition({2, 0, 0});
         },
         door},
        {"its carrier turns it in",
         [](Sides& s) {
             s.carrier.SetRotation(Euler({0, 180, 0}));
         },
         door},
        {"it grows to reach",
         [](Sides& s) {
             s.unit.transform().SetLocalScale({8, 8, 8});
         },
         door},
        {"its centre moves in",
         [](Sides& s) {
             s.unit.center = {4, 0, 0};
         },
         door},
        {"its radius reaches", [](Sides& s) { s.unit.radius = 3.5f; }, door},
        {"the door widens",
         [](Sides& s) {
             s.door.size = {8.4f, 2, 8.4f};
         },
         door},
        {"the door turns to reach",
         [](Sides& s) {
             s.door.transform().SetRotation(Euler({0, 90, 0}));
         },
         door},
        {"the crate on the unit becomes a trigger",
         [](Sides& s) { s.crate.isTrigger = true; },
         {"Unit:enter:Crate", "Crate:enter:Unit"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        // The door reaches 1 along X and 4.2 along Z. The unit stands at -4, out of its reach: its
        // carrier at -2, the unit 2 to the carrier's left. A plain crate touches the unit
        // from beyond the reach of every change of the door.
        auto& box = Add<BoxCollider>("Door", {0, 0, 0});
        box.isTrigger = true;
        box.size = {2, 2, 8.4f};
        GameObject& carrier = scene().CreateGameObject("Carrier");
        carrier.transform().SetPosition({-2, 0, 0});
        auto& unit = Add<SphereCollider>("Unit", {0, 0, 0}, true, &carrier.transform());
        unit.transform().SetLocalPosition({-2, 0, 0});
        auto& crate = Add<SphereCollider>("Crate", {-4.9f, 0, 0});
        Sides sides{carrier.transform(), unit, crate, box};
        engine().Frame(0.1f);
        engine().Frame(0.1f);
        EXPECT_THAT(Journal(), IsEmpty());

        test.change(sides);
        engine().Frame(0.1f);
        EXPECT_EQ(Journal(), test.heard);
        for (GameObject* object : {&carrier, &box.gameObject(), &crate.gameObject()}) {
            Destroy(*object);
        }
        engine().Frame(0.1f);
        Journal().clear();
    }
}

// A box's reach is kept with its volume for the quick test of far pairs: a door that grows,
// by its size or its scale, from clearly apart to touching a unit must be heard at once, and
// heard to end when it shrinks back.
TEST_F(PhysicsTest, ABoxGrowingFromFarAwayTouchesInTheNextFrame) {
    struct Case {
        const char* label;
        std::function<void(BoxCollider&)> grow;
        std::function<void(BoxCollider&)> shrink;
    };
    const Case cases[] = {
        {"by its size",
         [](BoxCollider& door) {
             door.size = {7, 1, 1};
         },
         [](BoxCollider& door) {
             door.size = {1, 1, 1};
         }},
        {"by its scale",
         [](BoxCollider& door) {
             door.transform().SetLocalScale({7, 1, 1});
         },
         [](BoxCollider& door) {
             door.transform().SetLocalScale({1, 1, 1});
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        // A unit cube and a ball of radius 0.5 three apart: far beyond their reach.
        auto& door = Add<BoxCollider>("Door", {0, 0, 0});
        door.isTrigger = true;
        door.size = {1, 1, 1};
        auto& unit = Add<SphereCollider>("Unit", {3.8f, 0, 0});
        engine().Frame(0.1f);
        engine().Frame(0.1f);
        EXPECT_THAT(Journal(), IsEmpty());

        test.grow(door);
        engine().Frame(0.1f);
        EXPECT_THAT(Journal(), ElementsAre("Door:enter:Unit", "Unit:enter:Door"));
        Journal().clear();
        test.shrink(door);
        engine().Frame(0.1f);
        EXPECT_THAT(Journal(), ElementsAre("Door:exit:Unit", "Unit:exit:Door"));
        Destroy(door.gameObject());
        Destroy(unit.gameObject());
        engine().Frame(0.1f);
        Journal().clear();
    }
}

struct OverlapCase {
    const char* label;
    glm::vec3 position;
    glm::vec3 rotation;
    bool overlaps;
};

TEST_F(PhysicsTest, BoxesOverlapAsTheyAreTurned) {
    auto& box = Add<BoxCollider>("Box", {0, 0, 0}, false);
    box.size = {2, 2, 2};
    auto& other = Add<BoxCollider>("Other", {0, 0, 0}, false);
    other.size = {2, 2, 2};
    auto& ball = Add<SphereCollider>("Ball", {0, 0, 0}, false);
    ball.radius = 0.5f;

    // Two cubes of side 2: apart beyond 2 along an axis, unless one is turned to reach out.
    const OverlapCase boxes[] = {
        {"touching faces", {1.9f, 0, 0}, {0, 0, 0}, true},
        {"apart", {2.1f, 0, 0}, {0, 0, 0}, false},
        {"turned 45 degrees reaches further", {2.3f, 0, 0}, {0, 45, 0}, true},
        {"turned, beyond its reach", {2.5f, 0, 0}, {0, 45, 0}, false},
        {"diagonal gap", {2.1f, 2.1f, 0}, {0, 0, 0}, false},
    };
    for (const OverlapCase& test : boxes) {
        SCOPED_TRACE(test.label);
        other.transform().SetPosition(test.position);
        other.transform().SetRotation(Euler(test.rotation));
        EXPECT_EQ(box.Overlaps(other), test.overlaps);
        EXPECT_EQ(other.Overlaps(box), test.overlaps);
    }
    // A ball beside a corner: its centre is farther than its radius from the corner.
    ball.transform().SetPosition({1.4f, 1.4f, 0});
    EXPECT_FALSE(ball.Overlaps(box));
    ball.transform().SetPosition({1.3f, 1.3f, 0});
    EXPECT_TRUE(box.Overlaps(ball));
    // Off a corner of a turned cube, along its diagonal: the centres are as far apart as the
    // half diagonal and the radius together at the touching point.
    const glm::quat turn = Euler({0, 30, 0});
    box.transform().SetRotation(turn);
    const glm::vec3 diagonal = turn * glm::normalize(glm::vec3(1, 1, 1));
    ball.transform().SetPosition(diagonal * (std::sqrt(3.0f) + 0.49f));
    EXPECT_TRUE(ball.Overlaps(box));
    ball.transform().SetPosition(diagonal * (std::sqrt(3.0f) + 0.51f));
    EXPECT_FALSE(ball.Overlaps(box));
    box.transform().SetRotation(glm::quat(1, 0, 0, 0));
    // Scale grows the volumes.
    ball.transform().SetLocalScale({3, 1, 1});
    ball.transform().SetPosition({2.4f, 0, 0});
    EXPECT_TRUE(ball.Overlaps(box));
}

TEST_F(PhysicsTest, RaysMeetCollidersNearestFirst) {
    auto& near = Add<SphereCollider>("Near", {0, 0, 5}, false);
    auto& far = Add<BoxCollider>("Far", {0, 0, 10}, false);
    far.transform().SetRotation(Euler({0, 45, 0}));
    Add<SphereCollider>("Aside", {5, 0, 5}, false);

    const std::vector<RaycastHit> hits = engine().physics().RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &near);
    EXPECT_FLOAT_EQ(hits[0].distance, 4.5f);
    EXPECT_EQ(hits[0].point, glm::vec3(0, 0, 4.5f));
    EXPECT_EQ(hits[1].collider, &far);
    // The turned cube shows its edge: half a diagonal in front of its centre.
    EXPECT_NEAR(hits[1].distance, 10 - std::sqrt(0.5f), 1e-4f);

    EXPECT_FALSE(engine().physics().Raycast(Ray({0, 0, 0}, {0, 0, 1}), 4).has_value());
    near.gameObject().SetActive(false);
    EXPECT_EQ(engine().physics().Raycast(Ray({0, 0, 0}, {0, 0, 1}))->collider, &far);
    EXPECT_FALSE(engine().physics().Raycast(Ray({0, 0, 0}, {0, 0, -1})).has_value());
}

TEST_F(PhysicsTest, TapReachesTheNearestColliderUnderIt) {
    engine().screen() = {1000, 500};
    auto& camera = scene().CreateGameObject("Camera").AddComponent<Camera>();
    camera.transform().SetPosition({0, 0, -10});
    // A battle view's trigger sphere in front of a wall; a coin off to the right.
    Add<SphereCollider>("View", {0, 0, 0}).isTrigger = true;
    Add<BoxCollider>("Wall", {0, 0, 5}).size = {20, 20, 1};
    const glm::vec3 coinAt{4, 0, 0};
    Add<SphereCollider>("Coin", coinAt);

    const auto centre = engine().physics().Tap(camera, {500, 250});
    ASSERT_TRUE(centre.has_value());
    EXPECT_EQ(centre->gameObject().name(), "View");
    const glm::vec3 coin = camera.WorldToScreenPoint(coinAt);
    engine().physics().Tap(camera, {coin.x, coin.y});
    engine().physics().Tap(camera, {300, 250});
    EXPECT_FALSE(engine().physics().Tap(camera, {10, 250}).has_value());
    EXPECT_THAT(JournalWith("click"),
                ElementsAre("View:click:View", "Coin:click:Coin", "Wall:click:Wall"));
}

TEST_F(PhysicsTest, ClickGoesUpToTheFirstParentThatTakesIt) {
    engine().screen() = {100, 100};
    auto& camera = scene().CreateGameObject("Camera").AddComponent<Camera>();
    camera.transform().SetPosition({0, 0, -10});
    GameObject& unit = scene().CreateGameObject("Unit");
    unit.AddComponent<Listener>();
    GameObject& model = scene().CreateGameObject("Model", &unit.transform());
    Add<SphereCollider>("Body", {0, 0, 0}, false, &model.transform());

    engine().physics().Tap(camera, {50, 50});
    EXPECT_THAT(JournalWith("click"), ElementsAre("Unit:click:Body"));
    EXPECT_FALSE(engine().physics().Tap(camera, {1, 1}).has_value());
}

TEST_F(PhysicsTest, CollidersAndLayersFromASceneFile) {
    WriteFile("world.json", R"({"type": "Scene", "id": "World", "objects": [
        {"name": "Stall", "layer": "Interact", "position": [0, 0, 4], "components": [
            {"type": "BoxCollider", "fields": {"size": [2, 2, 2], "center": [0, 1, 0]}}]},
        {"name": "Door", "components": [
            {"type": "SphereCollider", "fields": {"radius": 3, "isTrigger": true}}]}]})");
    engine().assets().LoadFolder(assetsFolder());
    engine().LoadScene("World", LoadSceneMode::Additive);

    const auto hits = engine().physics().RaycastAll(Ray({0, 1, -10}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject().name(), "Door");
    EXPECT_EQ(hits[0].gameObject().layer(), "Default");
    EXPECT_EQ(hits[1].gameObject().layer(), "Interact");
    EXPECT_FLOAT_EQ(hits[1].distance, 13);
    const auto* door = hits[0].gameObject().GetComponent<SphereCollider>();
    EXPECT_TRUE(door->isTrigger);
    EXPECT_FLOAT_EQ(door->radius, 3);
    // A copy keeps its layer.
    EXPECT_EQ(scene().Instantiate(hits[1].gameObject()).layer(), "Interact");
}

}  // namespace
}  // namespace engine::testing
