/*
 * Checks when and in what order components get their life-cycle calls: waking, starting, updating,
 * being switched off and on, and being destroyed. Components write to the shared Journal or count
 * their updates, and the tests compare these after each engine().Frame. The order expected
 * throughout is that of creation, by object and then by component, however late something was
 * added or switched on. What changes during a pass takes part in that pass only if it lies ahead
 * of the component that changed it; a first Start needs the start pass, which comes before the
 * updates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.hpp"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    GameObject& object = scene().CreateGameObject("A");
    object.AddComponent<Probe>();
    // Awake and OnEnable run inside AddComponent, before any frame; Start and Update need one.
    EXPECT_THAT(Journal(), ElementsAre("A:Awake", "A:OnEnable"));

    engine().Frame(0.1f);
    engine().Frame(0.1f);
    EXPECT_THAT(Journal(), ElementsAre("A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:Update"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsInTheNextFrame) {
    struct Spawner : Component {
        void Update() override {
            if (!spawned) {
                // Set before the object is made, so one Late is made however many frames run.
                spawned = true;
                gameObject().scene().CreateGameObject("Late").AddComponent<Probe>();
            }
        }
        bool spawned = false;
    };
    scene().CreateGameObject("Spawner").AddComponent<Spawner>();
    engine().Frame(0.1f);
    // Late is behind Spawner in creation order, yet it only wakes: this frame's starts were over
    // when the updates began.
    EXPECT_THAT(JournalWith("Late:"), ElementsAre("Late:Awake", "Late:OnEnable"));
    engine().Frame(0.1f);
    EXPECT_THAT(JournalWith("Late:"),
                ElementsAre("Late:Awake", "Late:OnEnable", "Late:Start", "Late:Update"));
}

// Adds a Probe to each of `targets` in its Start or its Update, once.
class Adder : public Component {
public:
    std::vector<GameObject*> targets;
    bool inStart = false;

protected:
    void Start() override {
        if (inStart) {
            AddAll();
        }
    }
    void Update() override {
        if (!inStart) {
            AddAll();
        }
    }

private:
    void AddAll() {
        for (GameObject* target : targets) {
            target->AddComponent<Probe>();
        }
        // Emptied after use, so that later updates do not add more Probes.
        targets.clear();
    }
};

TEST_F(LifecycleTest, ObjectsKeepTheirCreationOrderWhenTheyGetWorkAgain) {
    // A and C have nothing to update after their first frame; B gives both a Probe during
    // its Update, A behind it and C ahead of it.
    GameObject& a = scene().CreateGameObject("A");
    GameObject& b = scene().CreateGameObject("B");
    GameObject& c = scene().CreateGameObject("C");
    b.AddComponent<Probe>();
    engine().Frame(0.1f);
    // Added with no targets and given a frame to start in, so the frame that counts sees only its
    // Update.
    Adder& adder = b.AddComponent<Adder>();
    engine().Frame(0.1f);
    // C is named before A, so the expected A before C can only come from the order of creation.
    adder.targets = {&c, &a};
    Journal().clear();

    engine().Frame(0.1f);  // added meanwhile: awake, started next frame
    engine().Frame(0.1f);
    EXPECT_THAT(JournalWith(":Start"), ElementsAre("A:Start", "C:Start"));
    // The first frame gives B alone; the second gives A, B and C, with B keeping its place between
    // the two.
    EXPECT_THAT(JournalWith(":Update"),
                ElementsAre("B:Update", "A:Update", "B:Update", "C:Update"));
}

TEST_F(LifecycleTest, ComponentAddedByAStartStartsInThatPassOnlyAheadOfIt) {
    GameObject& a = scene().CreateGameObject("A");
    GameObject& b = scene().CreateGameObject("B");
    GameObject& c = scene().CreateGameObject("C");
    engine().Frame(0.1f);
    Adder& adder = b.AddComponent<Adder>();
    adder.inStart = true;
    // A was made before B and C after it. The start pass has gone by A when B's Start runs, but it
    // still reaches C.
    adder.targets = {&a, &c};
    Journal().clear();

    engine().Frame(0.1f);
    EXPECT_THAT(JournalWith(":Start"), ElementsAre("C:Start"));
    engine().Frame(0.1f);
    // The Journal is not cleared between the frames, so C:Start is still the line from the first
    // one.
    EXPECT_THAT(JournalWith(":Start"), ElementsAre("C:Start", "A:Start"));
}

TEST_F(LifecycleTest, EveryComponentLeftUpdatesAfterOthersAreRemoved) {
    struct Idle : Component {};
    GameObject& object = scene().CreateGameObject("A");
    // Past 64 components too, with some that have nothing to do in between.
    std::vector<Probe*> probes;
    // Idle is added when i is 0, 3 and so on to 69, which makes 24 of them between the 70 Probes.
    for (int i = 0; i < 70; ++i) {
        if (i % 3 == 0) {
            object.AddComponent<Idle>();
        }
        probes.push_back(&object.AddComponent<Probe>());
    }
    engine().Frame(0.1f);
    // From the front, the middle, across the 64th and past it.
    for (const int removed : {0, 30, 45, 60, 69}) {
        Destroy(*probes[static_cast<std::size_t>(removed)]);
        // Set to null because the frame below deletes the component; the check at the end skips
        // these.
        probes[static_cast<std::size_t>(removed)] = nullptr;
    }
    // The first of these frames removes the destroyed components at its end, and the second walks
    // what is left.
    engine().Frame(0.1f);
    engine().Frame(0.1f);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        if (probes[i] != nullptr) {
            // One update for each of the three frames: none skipped and none doubled where a
            // neighbour was removed.
            EXPECT_EQ(probes[i]->updates, 3) << "probe " << i;
        }
    }
}

TEST_F(LifecycleTest, InactiveComponentNeitherStartsNorUpdatesUntilActivated) {
    GameObject& object = scene().CreateGameObject("A");
    Probe& probe = object.AddComponent<Probe>();
    // The Probe has woken in AddComponent but not started, so the switch-off comes between the
    // two.
    object.SetActive(false);
    engine().Frame(0.1f);
    EXPECT_FALSE(probe.isStarted());
    EXPECT_EQ(probe.updates, 0);

    object.SetActive(true);
    engine().Frame(0.1f);
    EXPECT_TRUE(probe.isStarted());
    EXPECT_EQ(probe.updates, 1);
}

TEST_F(LifecycleTest, ASwitchedOffObjectUpdatesAgainInItsPlaceOnceSwitchedOn) {
    struct Case {
        const char* name;
        // Plain function pointers take only lambdas without captures, so all the objects a case
        // may need are passed in.
        void (*off)(GameObject& b, GameObject& parent, GameObject& hidden);
        void (*on)(GameObject& b, GameObject& parent, GameObject& hidden);
    };
    const Case cases[] = {
        {"itself", [](GameObject& b, GameObject&, GameObject&) { b.SetActive(false); },
         [](GameObject& b, GameObject&, GameObject&) { b.SetActive(true); }},
        {"its parent",
         [](GameObject&, GameObject& parent, GameObject&) { parent.SetActive(false); },
         [](GameObject&, GameObject& parent, GameObject&) { parent.SetActive(true); }},
        {"moved under a switched-off object and back",
         [](GameObject& b, GameObject&, GameObject& hidden) {
             // B's own switch stays on; it stops updating because an object above it is off.
             b.transform().SetParent(&hidden.transform());
         },
         [](GameObject& b, GameObject& parent, GameObject&) {
             b.transform().SetParent(&parent.transform());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& a = scene().CreateGameObject("A");
        GameObject& parent = scene().CreateGameObject("Parent");
        GameObject& b = scene().CreateGameObject("B", &parent.transform());
        GameObject& cObject = scene().CreateGameObject("C");
        GameObject& hidden = scene().CreateGameObject("Hidden");
        hidden.SetActive(false);
        for (GameObject* object : {&a, &b, &cObject}) {
            object->AddComponent<Probe>();
        }
        engine().Frame(0.1f);
        c.off(b, parent, hidden);
        Journal().clear();
        engine().Frame(0.1f);
        engine().Frame(0.1f);
        // Two frames without B, with the others in their usual order.
        EXPECT_THAT(JournalWith(":Update"),
                    ElementsAre("A:Update", "C:Update", "A:Update", "C:Update"));
        c.on(b, parent, hidden);
        Journal().clear();
        engine().Frame(0.1f);
        // B is back between A and C at once, in the first frame after the switch, and not at the
        // end of the walk.
        EXPECT_THAT(JournalWith(":Update"), ElementsAre("A:Update", "B:Update", "C:Update"));
        // B is not in the list because it goes with Parent, under which it is again by now in
        // every case.
        for (GameObject* object : {&a, &parent, &cObject, &hidden}) {
            Destroy(*object);
        }
        engine().Frame(0.1f);
    }
}

// Switched off behind the pass while a later object's work ends in the same pass: it is passed
// over from then on, and updates in its place once switched on.
TEST_F(LifecycleTest, AnObjectSwitchedOffByALaterUpdateStaysOffUntilSwitchedOnAgain) {
    class SwitchOff : public Component {
    public:
        GameObject* target = nullptr;

    protected:
        void Update() override {
            if (target != nullptr) {
                target->SetActive(false);
                // Cleared so that A is switched off once; otherwise B would switch it off again
                // after the test switches it on.
                target = nullptr;
            }
        }
    };
    GameObject& a = scene().CreateGameObject("A");
    a.AddComponent<Probe>();
    GameObject& b = scene().CreateGameObject("B");
    b.AddComponent<Probe>();
    auto& off = b.AddComponent<SwitchOff>();
    engine().Frame(0.1f);
    off.target = &a;
    // Its Transform's first Update ends its work, after B's.
    scene().CreateGameObject("Fresh");
    Journal().clear();

    // In the first of these frames A updates before B switches it off. The next two bring B alone,
    // and the fourth, after the switch-on, A and B again.
    engine().Frame(0.1f);
    engine().Frame(0.1f);
    engine().Frame(0.1f);
    a.SetActive(true);
    engine().Frame(0.1f);
    EXPECT_THAT(JournalWith(":Update"), ElementsAre("A:Update", "B:Update", "B:Update", "B:Update",
                                                    "A:Update", "B:Update"));
}

// Switches its targets on in its first Update, noting "switch" in each.
class Switcher : public Component {
public:
    std::vector<GameObject*> targets;

protected:
    void Update() override {
        // Noted in every Update, also when there are no targets left, so the line marks the
        // component's place in each frame.
        Journal().push_back("switch");
        for (GameObject* target : targets) {
            target->SetActive(true);
        }
        targets.clear();
    }
};

TEST_F(LifecycleTest, ObjectsSwitchedOnByAnUpdateUpdateInThatPassOnlyAheadOfIt) {
    GameObject& a = scene().CreateGameObject("A");
    GameObject& b = scene().CreateGameObject("B");
    GameObject& c = scene().CreateGameObject("C");
    for (GameObject* object : {&a, &b, &c}) {
        object->AddComponent<Probe>();
    }
    engine().Frame(0.1f);
    a.SetActive(false);
    c.SetActive(false);
    engine().Frame(0.1f);
    engine().Frame(0.1f);
    // The component wakes in AddComponent but updates only in the next frame, so its targets are
    // in place in time.
    b.AddComponent<Switcher>().targets = {&c, &a};
    Journal().clear();

    engine().Frame(0.1f);
    // C lies ahead of B and still gets its turn in this pass. A lies behind, so it waits for the
    // next frame although both were switched on together.
    EXPECT_THAT(JournalWith(":Update"), ElementsAre("B:Update", "C:Update"));
    engine().Frame(0.1f);
    // The first two lines are those of the frame before, as the Journal was not cleared.
    EXPECT_THAT(JournalWith(":Update"),
                ElementsAre("B:Update", "C:Update", "A:Update", "B:Update", "C:Update"));
}

TEST_F(LifecycleTest, AnUpdateThatTakesItsOwnObjectOutOfPlaySkipsTheObjectsLaterComponents) {
    class Acts : public Component {
    public:
        std::function<void(GameObject& parent, GameObject& object)> action;

    protected:
        void Update() override {
            if (action) {
                // The exchange empties the member before the call, so the action runs once, and
                // what runs is a temporary rather than a member of a component whose object the
                // action may destroy.
                std::exchange(action, nullptr)(gameObject().transform().parent()->gameObject(),
                                               gameObject());
            }
        }
    };
    GameObject& hidden = scene().CreateGameObject("Hidden");
    hidden.SetActive(false);
    GameObject& other = scene().CreateGameObject("Other");

    const struct {
        const char* name;
        std::function<void(GameObject& parent, GameObject& object)> action;
        // How many A:Update lines the frame gives: A has a Probe on either side of Acts, so 1
        // means that the later one was skipped and 2 that both ran.
        int updates;
    } cases[] = {
        {"switches its object off", [](GameObject&, GameObject& a) { a.SetActive(false); }, 1},
        {"switches its parent off", [](GameObject& p, GameObject&) { p.SetActive(false); }, 1},
        {"moves it under a hidden object",
         [&](GameObject&, GameObject& a) { a.transform().SetParent(&hidden.transform()); }, 1},
        {"destroys its object", [](GameObject&, GameObject& a) { Destroy(a); }, 1},
        {"destroys its parent", [](GameObject& p, GameObject&) { Destroy(p); }, 1},
        // The hierarchy changes elsewhere: the object's later components still update.
        {"switches another object off", [&](GameObject&, GameObject&) { other.SetActive(false); },
         2},
        {"gives another object a component",
         [&](GameObject&, GameObject&) { other.AddComponent<Probe>(); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = scene().CreateGameObject("P");
        GameObject& a = scene().CreateGameObject("A", &parent.transform());
        a.AddComponent<Probe>();
        auto& acts = a.AddComponent<Acts>();
        a.AddComponent<Probe>();
        // Weak, as some cases destroy these objects during the frame. Both are held because A may
        // have been moved under Hidden, where destroying P would no longer take it along.
        const WeakRef<GameObject> made[] = {WeakRef<GameObject>(&parent), WeakRef<GameObject>(&a)};
        engine().Frame(0.1f);
        // Set after the first frame, which has started all three components, so the action runs in
        // the frame that is counted.
        acts.action = c.action;
        Journal().clear();
        engine().Frame(0.1f);
        EXPECT_EQ(JournalWith("A:Update").size(), static_cast<std::size_t>(c.updates));
        // Out of the way of the next case, whatever this one left.
        for (const WeakRef<GameObject>& left : made) {
            if (GameObject* object = left.get()) {
                Destroy(*object);
            }
        }
        engine().Frame(0.1f);
    }
}

// Notes its label in every Update.
class Labelled : public Component {
public:
    explicit Labelled(std::string label = "") : label_(std::move(label)) {}

protected:
    void Update() override { Journal().push_back(label_); }

private:
    std::string label_;
};

TEST_F(LifecycleTest, ComponentsStartedLaterUpdateInTheirPlaceAmongTheOthers) {
    GameObject& a = scene().CreateGameObject("A");
    GameObject& b = scene().CreateGameObject("B");
    GameObject& c = scene().CreateGameObject("C");
    a.AddComponent<Labelled>("a1");
    b.AddComponent<Labelled>("b1");
    c.AddComponent<Labelled>("c1");
    engine().Frame(0.1f);
    engine().Frame(0.1f);
    // Started in one frame, in the middle of an object and of the walk.
    b.AddComponent<Labelled>("b2");
    a.AddComponent<Labelled>("a2");
    b.AddComponent<Labelled>("b3");
    engine().Frame(0.1f);
    // The frame above starts the three new components; what is compared is the next, ordinary
    // frame.
    Journal().clear();
    engine().Frame(0.1f);
    // Components follow the creation order of their objects, then the order in which they were
    // added to each.
    EXPECT_THAT(Journal(), ElementsAre("a1", "a2", "b1", "b2", "b3", "c1"));
}

TEST_F(LifecycleTest, AfterAnUpdateSwitchesObjectsOnTheRestOfItsObjectStillUpdatesOnce) {
    GameObject& behind = scene().CreateGameObject("Behind");
    GameObject& b = scene().CreateGameObject("B");
    GameObject& ahead = scene().CreateGameObject("Ahead");
    GameObject& last = scene().CreateGameObject("Last");
    behind.AddComponent<Labelled>("behind");
    b.AddComponent<Labelled>("b1");
    auto& switcher = b.AddComponent<Switcher>();
    // Added after the Switcher, so it shows whether the rest of B still gets its turn once the
    // switch has changed what there is to update.
    b.AddComponent<Labelled>("b2");
    ahead.AddComponent<Labelled>("ahead");
    last.AddComponent<Labelled>("last");
    engine().Frame(0.1f);
    behind.SetActive(false);
    ahead.SetActive(false);
    engine().Frame(0.1f);
    switcher.targets = {&ahead, &behind};
    Journal().clear();

    engine().Frame(0.1f);
    // Ahead joins this pass and Behind misses it, while b2 still comes straight after the switch,
    // once.
    EXPECT_THAT(Journal(), ElementsAre("b1", "switch", "b2", "ahead", "last"));
    Journal().clear();
    engine().Frame(0.1f);
    EXPECT_THAT(Journal(), ElementsAre("behind", "b1", "switch", "b2", "ahead", "last"));
}

// An Update switches an object off and on again at once: it keeps one place in the walk, and
// updates in this pass when it is ahead of the component that switched it, once.
TEST_F(LifecycleTest, AnObjectSwitchedOffAndOnAgainByAnUpdateUpdatesOnceInItsPlace) {
    class Flicks : public Component {
    public:
        GameObject* target = nullptr;

    protected:
        void Update() override {
            Journal().push_back("flick");
            // Cleared before the switching, so later updates only note "flick".
            if (GameObject* flicked = std::exchange(target, nullptr)) {
                flicked->SetActive(false);
                flicked->SetActive(true);
            }
        }
    };
    const struct {
        const char* name;
        const char* target;
        // The same in all three cases: an object behind has had its update before the flick and
        // must not get another, and one ahead must not be entered twice.
        std::vector<std::string> frame;
    } cases[] = {
        {"its own object", "B", {"behind", "b1", "flick", "b2", "ahead"}},
        {"an object ahead", "Ahead", {"behind", "b1", "flick", "b2", "ahead"}},
        {"an object behind", "Behind", {"behind", "b1", "flick", "b2", "ahead"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& behind = scene().CreateGameObject("Behind");
        GameObject& b = scene().CreateGameObject("B");
        GameObject& ahead = scene().CreateGameObject("Ahead");
        behind.AddComponent<Labelled>("behind");
        b.AddComponent<Labelled>("b1");
        auto& flicks = b.AddComponent<Flicks>();
        b.AddComponent<Labelled>("b2");
        ahead.AddComponent<Labelled>("ahead");
        engine().Frame(0.1f);
        for (GameObject* object : {&behind, &b, &ahead}) {
            // The objects are made anew for each case, so the table can only name its target.
            if (object->name() == c.target) {
                flicks.target = object;
            }
        }
        Journal().clear();
        engine().Frame(0.1f);
        EXPECT_THAT(Journal(), ::testing::ElementsAreArray(c.frame));
        Journal().clear();
        engine().Frame(0.1f);
        // The next frame must look the same, which would show an object that was entered twice or
        // lost its place.
        EXPECT_THAT(Journal(), ElementsAre("behind", "b1", "flick", "b2", "ahead"));
        for (GameObject* object : {&behind, &b, &ahead}) {
            Destroy(*object);
        }
        engine().Frame(0.1f);
    }
}

// A subtree switched on between frames, its objects made out of tree order: they update in
// the order they were made, as often as the others.
TEST_F(LifecycleTest, ASubtreeSwitchedOnUpdatesInCreationOrderOncePerFrame) {
    GameObject& first = scene().CreateGameObject("First");
    GameObject& root = scene().CreateGameObject("Root");
    GameObject& middle = scene().CreateGameObject("Middle");
    GameObject& early = scene().CreateGameObject("Early");
    GameObject& late = scene().CreateGameObject("Late", &root.transform());
    // Made before Late, placed under it: the tree holds them out of creation order.
    early.transform().SetParent(&late.transform());
    first.AddComponent<Labelled>("first");
    root.AddComponent<Labelled>("root");
    middle.AddComponent<Labelled>("middle");
    late.AddComponent<Labelled>("late");
    early.AddComponent<Labelled>("early");
    engine().Frame(0.1f);
    root.SetActive(false);
    Journal().clear();
    engine().Frame(0.1f);
    EXPECT_THAT(Journal(), ElementsAre("first", "middle"));
    // Ends with the subtree switched off, as it began. The switch-on below is the third with no
    // frame in between, and must still give each object one update per frame.
    for (int i = 0; i < 2; ++i) {
        root.SetActive(true);
        root.SetActive(false);
    }
    root.SetActive(true);
    Journal().clear();
    engine().Frame(0.1f);
    engine().Frame(0.1f);
    // Early comes before Late although it is Late's child, and Middle, which is outside the
    // subtree, keeps its place between Root and Early.
    EXPECT_THAT(Journal(), ElementsAre("first", "root", "middle", "early", "late", "first", "root",
                                       "middle", "early", "late"));
}

TEST_F(LifecycleTest, DestroyedObjectStaysUntilTheFrameEnds) {
    struct Destroyer : Component {
        GameObject* target = nullptr;
        bool presentAfterDestroy = false;
        void Update() override {
            if (target != nullptr) {
                Destroy(*target);
                // The search includes inactive objects and must still find Child's Probe after the
                // destroy, while the object already says that it is destroyed.
                presentAfterDestroy =
                    gameObject().scene().FindObjectsOfType<Probe>(true).size() == 1 &&
                    target->isDestroyed();
                target = nullptr;
            }
        }
    };
    GameObject& victim = scene().CreateGameObject("Victim");
    GameObject& child = scene().CreateGameObject("Child", &victim.transform());
    child.AddComponent<Probe>();
    bool callbackRan = false;
    victim.AddDestroyCallback([&] { callbackRan = true; });
    Destroyer& destroyer = scene().CreateGameObject("Destroyer").AddComponent<Destroyer>();
    destroyer.target = &victim;
    engine().Frame(0.1f);  // starts everything

    // Probe updated before the Destroyer ran; the end of the frame removed the whole subtree.
    EXPECT_TRUE(destroyer.presentAfterDestroy);
    EXPECT_TRUE(callbackRan);
    // Only the Destroyer is left, as Child went with Victim.
    EXPECT_EQ(scene().objects().size(), 1u);
    // OnDisable comes before OnDestroy. The filter "Child:On" leaves out the Awake, Start and
    // Update lines.
    EXPECT_THAT(JournalWith("Child:On"),
                ElementsAre("Child:OnEnable", "Child:OnDisable", "Child:OnDestroy"));
}

TEST_F(LifecycleTest, ADestroyedObjectTakesOlderObjectsMovedUnderItAlong) {
    // The scene's lists are searched for what goes from the oldest object going on.
    GameObject& old = scene().CreateGameObject("Old");
    old.AddComponent<Probe>();
    GameObject& keptOld = scene().CreateGameObject("KeptOld");
    keptOld.AddComponent<Probe>();
    engine().Frame(0.1f);
    // The search by type is made before the destroy as well as after it, so the last check also
    // shows whether an earlier result would linger.
    EXPECT_EQ(scene().FindObjectsOfType<Probe>().size(), 2u);
    GameObject& newer = scene().CreateGameObject("Newer");
    // Old was made first but now hangs under the newest object, so what goes with Newer is not all
    // younger than it. KeptOld lies between the two and must stay.
    old.transform().SetParent(&newer.transform());
    Destroy(newer);
    engine().Frame(0.1f);
    Journal().clear();

    engine().Frame(0.1f);
    EXPECT_THAT(JournalWith(":Update"), ElementsAre("KeptOld:Update"));
    EXPECT_THAT(scene().objects(), ElementsAre(&keptOld));
    EXPECT_THAT(scene().rootObjects(), ElementsAre(&keptOld));
    EXPECT_THAT(scene().FindObjectsOfType<Probe>(), ElementsAre(keptOld.GetComponent<Probe>()));
}

TEST_F(LifecycleTest, DestroyBetweenFramesWaitsForTheEndOfTheNextFrame) {
    GameObject& object = scene().CreateGameObject("A");
    Probe& probe = object.AddComponent<Probe>();
    Destroy(object);
    // Destroy only marks the object; outside a frame as well, it stays listed until the next frame
    // ends.
    EXPECT_EQ(scene().objects().size(), 1u);
    engine().Frame(0.1f);
    EXPECT_TRUE(scene().objects().empty());
    EXPECT_EQ(JournalWith("Start").size(), 0u) << "a destroyed object is not started";
    (void)probe;
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject& object = scene().CreateGameObject("A");
    Probe& probe = object.AddComponent<Probe>();
    Destroy(probe);
    // The component can still be found on its object until the frame ends.
    EXPECT_EQ(object.GetComponent<Probe>(), &probe);
    engine().Frame(0.1f);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(scene().objects().size(), 1u);
    // An object cannot be without its Transform, so asking to destroy that one throws at once
    // instead of waiting for the frame.
    EXPECT_THROW(Destroy(object.transform()), std::invalid_argument);
}

TEST_F(LifecycleTest, ComponentsAndObjectsDestroyedTogetherLeaveTheOthersUpdating) {
    GameObject& a = scene().CreateGameObject("A");
    GameObject& b = scene().CreateGameObject("B");
    GameObject& c = scene().CreateGameObject("C");
    Labelled& gone = a.AddComponent<Labelled>("a1");
    a.AddComponent<Labelled>("a2");
    b.AddComponent<Labelled>("b");
    c.AddComponent<Labelled>("c");
    engine().Frame(0.1f);
    // One destroy takes a single component and the other a whole object, both finished by the same
    // frame.
    Destroy(gone);
    Destroy(b);
    engine().Frame(0.1f);
    Journal().clear();
    engine().Frame(0.1f);
    // A keeps its second component, and C, which comes after the removed object, is neither
    // skipped nor doubled.
    EXPECT_THAT(Journal(), ElementsAre("a2", "c"));
}

TEST_F(LifecycleTest, FailingUpdateIsLoggedAndTheOthersStillRun) {
    struct Failing : Component {
        void Update() override { throw std::runtime_error("update broke"); }
    };
    scene().CreateGameObject("Bad").AddComponent<Failing>();
    // Made after Bad, so its Update comes after the one that throws.
    Probe& after = scene().CreateGameObject("Good").AddComponent<Probe>();
    engine().Frame(0.1f);
    engine().Frame(0.1f);
    EXPECT_EQ(after.updates, 2);
    // One line for each frame: the failing component is not switched off after its first failure.
    EXPECT_EQ(engine().log().Lines(LogType::Exception),
              (std::vector<std::string>{"update broke", "update broke"}));
}

TEST_F(LifecycleTest, FocusAndQuitNoticesReachEnabledComponents) {
    scene().CreateGameObject("On").AddComponent<Probe>();
    GameObject& off = scene().CreateGameObject("Off");
    off.AddComponent<Probe>();
    off.SetActive(false);
    // Drops the lines from waking both Probes, and the OnDisable of the one that is switched off.
    Journal().clear();

    // The engine counts as focused from the start, so this first call is already a change and
    // gives a notice.
    engine().SetFocus(false);
    engine().SetFocus(false);  // no change, no notice
    engine().SetFocus(true);
    engine().Quit();
    engine().Quit();
    // Off gets no line at all, and the second Quit adds none.
    EXPECT_THAT(Journal(), ElementsAre("On:FocusLost", "On:Focus", "On:Quit"));
    EXPECT_TRUE(engine().application().isQuitting());
}

TEST_F(LifecycleTest, DelayedNamedCallReachesTheComponentAndIsDroppedWithIt) {
    GameObject& object = scene().CreateGameObject("A");
    Probe& probe = object.AddComponent<Probe>();
    int reloads = 0;
    probe.AddMessageHandler("ReloadEffect", [&] { ++reloads; });
    // The two calls fall due at 0.1 and 0.3 seconds, so the first frame of 0.1 runs one and leaves
    // the other waiting.
    probe.Invoke("ReloadEffect", 0.1f);
    probe.Invoke("ReloadEffect", 0.3f);

    engine().Frame(0.1f);
    EXPECT_EQ(reloads, 1);
    Destroy(object);
    engine().Frame(0.1f);
    // The frames now add up to 0.1 + 0.1 + 0.2 = 0.4 seconds, past the second call's time. It does
    // not run, because its component went at the end of the frame before, and nothing stays
    // pending.
    engine().Frame(0.2f);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(engine().delayedCalls().pendingCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
