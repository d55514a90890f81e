/*
 * Checks how game objects, their components and their scene answer questions about state,
 * hierarchy and type while the tree changes. Most tests build a small tree, ask a question so that
 * an answer may be stored, change something, and ask again; several compare the answer with a
 * plain sweep over the scene's objects. Destruction in the fixture's scene is only marked at first
 * and carried out at the end of the next Frame, so tests call Frame wherever an object or
 * component must really be gone.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.hpp"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Stays out of the journal, so it serves as a plain search target where life-cycle entries don't
// matter. The value is for message handlers to write into.
class Marker : public Component {
public:
    int value = 0;
};
// A second type without state, used to show that searches for Marker pass over it and that a
// search for it can come back empty.
class Other : public Component {};

using GameObjectTest = EngineTest;

// Switching the parent leaves the child's own flag alone and changes only its effective state. The
// component hears of the effective change, once in each direction.
TEST_F(GameObjectTest, ChildOfInactiveParentIsActiveItselfButNotInHierarchyUntilReactivated) {
    GameObject& parent = scene().CreateGameObject("Parent");
    GameObject& child = scene().CreateGameObject("Child", &parent.transform());
    child.AddComponent<Probe>();
    // Adding the probe to an active object has already written entries; they are dropped so that
    // the lists below hold only what switching the parent causes.
    Journal().clear();

    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_THAT(Journal(), ElementsAre("Child:OnDisable"));

    Journal().clear();
    parent.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_THAT(Journal(), ElementsAre("Child:OnEnable"));
}

// Waking is put off until the object is effectively active and happens once: the first activation
// gives Awake and OnEnable, while a later off and on gives just OnDisable and OnEnable. No Start
// appears because no frame is run.
TEST_F(GameObjectTest, ComponentOnInactiveObjectWakesOnlyWhenTheObjectFirstBecomesActive) {
    GameObject& parent = scene().CreateGameObject("Parent");
    parent.SetActive(false);
    GameObject& child = scene().CreateGameObject("Child", &parent.transform());
    child.AddComponent<Probe>();
    EXPECT_TRUE(Journal().empty());

    parent.SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("Child:Awake", "Child:OnEnable"));
    Journal().clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("Child:OnDisable", "Child:OnEnable"));
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveObjectDisablesTheSubtree) {
    GameObject& hidden = scene().CreateGameObject("Hidden");
    hidden.SetActive(false);
    GameObject& moved = scene().CreateGameObject("Moved");
    GameObject& grandchild = scene().CreateGameObject("Grandchild", &moved.transform());
    grandchild.AddComponent<Probe>();
    Journal().clear();

    // The probe sits two levels below the new parent, so the move has to carry the change through
    // Moved, which has no probe of its own, down to Grandchild.
    moved.transform().SetParent(&hidden.transform());
    EXPECT_FALSE(grandchild.activeInHierarchy());
    EXPECT_THAT(Journal(), ElementsAre("Grandchild:OnDisable"));
}

// The states that depend on the ancestors are kept between questions: each change above an
// object that was asked before must show in the next answer.
TEST_F(GameObjectTest, ActiveAndDestroyedStatesFollowEveryChangeAboveAnObjectAskedBefore) {
    // One change applied to a fresh chain of top, middle and bottom beside a switched-off root.
    // The two flags are what bottom must answer afterwards.
    struct Case {
        const char* name;
        std::function<void(GameObject& top, GameObject& middle, GameObject& hidden,
                           GameObject& bottom)>
            change;
        bool active;
        bool destroyed;
    };
    const Case cases[] = {
        {"the top is switched off",
         [](GameObject& top, GameObject&, GameObject&, GameObject&) { top.SetActive(false); },
         false, false},
        {"the top is switched off and on again",
         [](GameObject& top, GameObject&, GameObject&, GameObject&) {
             // Both switches happen without a question in between, so bottom has to end up active
             // again from the answer it gave before the change.
             top.SetActive(false);
             top.SetActive(true);
         },
         true, false},
        {"the middle is moved under a hidden root",
         [](GameObject&, GameObject& middle, GameObject& hidden, GameObject&) {
             middle.transform().SetParent(&hidden.transform());
         },
         false, false},
        {"the bottom is moved out from under a switched-off top",
         [](GameObject& top, GameObject&, GameObject&, GameObject& bottom) {
             // Asking between the two changes lets bottom store the inactive answer. The move to
             // the root must then discard it, or bottom would still report itself inactive with
             // nothing above it.
             top.SetActive(false);
             (void)bottom.activeInHierarchy();
             bottom.transform().SetParent(nullptr);
         },
         true, false},
        {"the top is destroyed",
         [this](GameObject& top, GameObject&, GameObject&, GameObject&) { scene().Destroy(top); },
         true, true},
        {"the bottom is moved out from under a destroyed middle",
         [this](GameObject&, GameObject& middle, GameObject&, GameObject& bottom) {
             // Destruction reaches bottom only through its parent. Once it is detached within the
             // same frame it no longer counts as destroyed, and it outlives the middle.
             scene().Destroy(middle);
             (void)bottom.isDestroyed();
             bottom.transform().SetParent(nullptr);
         },
         true, false},
        {"the bottom itself is switched off",
         [](GameObject&, GameObject&, GameObject&, GameObject& bottom) { bottom.SetActive(false); },
         false, false},
        {"the bottom itself is destroyed",
         [this](GameObject&, GameObject&, GameObject&, GameObject& bottom) {
             // Being destroyed and being inactive are separate: until the frame ends the object
             // answers true to both questions, which is why the expected pair is true, true.
             scene().Destroy(bottom);
         },
         true, true},
        {"the bottom is moved under a hidden root",
         [](GameObject&, GameObject&, GameObject& hidden, GameObject& bottom) {
             bottom.transform().SetParent(&hidden.transform());
         },
         false, false},
        {"the top gains a component and the middle a sibling before the middle is switched off",
         [this](GameObject& top, GameObject& middle, GameObject&, GameObject& bottom) {
             // Neither a new component nor a new first sibling changes bottom's state, but both
             // alter the tree around it. Switching off the middle afterwards must still find its
             // way down to bottom.
             top.AddComponent<Marker>();
             scene().CreateGameObject("Sibling", &top.transform()).transform().SetAsFirstSibling();
             (void)bottom.activeInHierarchy();
             middle.SetActive(false);
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& top = scene().CreateGameObject("Top");
        GameObject& middle = scene().CreateGameObject("Middle", &top.transform());
        GameObject& bottom = scene().CreateGameObject("Bottom", &middle.transform());
        GameObject& hidden = scene().CreateGameObject("Hidden");
        hidden.SetActive(false);
        // These two questions are part of the setup as well as a check: they make bottom hold
        // answers from before the change, which a missed update would then return.
        ASSERT_TRUE(bottom.activeInHierarchy());
        ASSERT_FALSE(bottom.isDestroyed());
        c.change(top, middle, hidden, bottom);
        EXPECT_EQ(bottom.activeInHierarchy(), c.active);
        EXPECT_EQ(bottom.isDestroyed(), c.destroyed);
        scene().Destroy(top);
        scene().Destroy(hidden);
        // A bottom that was moved to the root is not covered by destroying top or hidden, so it
        // needs its own call. In the other cases it still has a parent and goes with that parent's
        // tree.
        if (bottom.transform().parent() == nullptr) {
            scene().Destroy(bottom);
        }
        // Ends the frame so that the destroyed objects are removed before the next case builds a
        // tree with the same names.
        engine().Frame(0.1f);
    }
}

// An object without children forgets only its own states when they change; once it has a
// child, a change to it must reach the child asked before.
TEST_F(GameObjectTest, ActiveAndDestroyedStatesOfAChildAskedBeforeFollowALeafThatGainedIt) {
    GameObject& leaf = scene().CreateGameObject("Leaf");
    // Asked while the object has no children, so its answer is stored before there is anything
    // below it to notify.
    ASSERT_TRUE(leaf.activeInHierarchy());
    GameObject& child = scene().CreateGameObject("Child", &leaf.transform());
    ASSERT_TRUE(child.activeInHierarchy());
    leaf.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    leaf.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    // Made and asked as a root, then attached. Its stored answer therefore predates its place
    // under leaf, and destroying leaf must replace it two levels down.
    GameObject& grandchild = scene().CreateGameObject("Grandchild");
    ASSERT_FALSE(grandchild.isDestroyed());
    grandchild.transform().SetParent(&child.transform());
    ASSERT_FALSE(grandchild.isDestroyed());
    scene().Destroy(leaf);
    EXPECT_TRUE(child.isDestroyed());
    EXPECT_TRUE(grandchild.isDestroyed());
}

// A change to an object makes what lies below it forget its states, however many objects that
// is; a small subtree and one larger than any walk are both switched off, destroyed and moved.
TEST_F(GameObjectTest, StatesOfEveryObjectBelowAChangedOneFollowIt) {
    // Each child brings one grandchild, so the two rounds cover 6 and 400 objects below the top.
    for (const int children : {3, 200}) {
        SCOPED_TRACE(children);
        GameObject& top = scene().CreateGameObject("Top");
        GameObject& hidden = scene().CreateGameObject("Hidden");
        hidden.SetActive(false);
        std::vector<GameObject*> below;
        for (int i = 0; i < children; ++i) {
            GameObject& child = scene().CreateGameObject("Child", &top.transform());
            below.push_back(&child);
            below.push_back(&scene().CreateGameObject("Grandchild", &child.transform()));
        }
        // Returns at the first mismatch. When it returns true, every object below has been asked
        // both questions, so each successful check also stores the answers that the next change
        // must make stale.
        const auto all = [&](bool active, bool destroyed) {
            for (const GameObject* object : below) {
                if (object->activeInHierarchy() != active || object->isDestroyed() != destroyed) {
                    return false;
                }
            }
            return true;
        };
        ASSERT_TRUE(all(true, false));
        top.SetActive(false);
        EXPECT_TRUE(all(false, false));
        top.SetActive(true);
        EXPECT_TRUE(all(true, false));
        top.transform().SetParent(&hidden.transform());
        EXPECT_TRUE(all(false, false));
        // Back at the root, the subtree is active again, since only the hidden parent had made it
        // inactive. It also means that destroying hidden later doesn't touch top.
        top.transform().SetParent(nullptr);
        EXPECT_TRUE(all(true, false));
        scene().Destroy(top);
        EXPECT_TRUE(all(true, true));
        scene().Destroy(hidden);
        engine().Frame(0.1f);
    }
}

// Second is a child of the switched-off object and is itself switched on, so leaving it out shows
// that the search goes by the effective state. Asking for inactive objects puts it back between
// First and Third, where it was created, and the engine-wide search gives the same order.
TEST_F(GameObjectTest, SceneSearchFindsInactiveObjectsOnlyWhenAskedInCreationOrder) {
    GameObject& first = scene().CreateGameObject("First");
    GameObject& hiddenParent = scene().CreateGameObject("HiddenParent");
    GameObject& second = scene().CreateGameObject("Second", &hiddenParent.transform());
    GameObject& third = scene().CreateGameObject("Third");
    Marker& a = first.AddComponent<Marker>();
    Marker& b = second.AddComponent<Marker>();
    Marker& c = third.AddComponent<Marker>();
    hiddenParent.SetActive(false);

    EXPECT_THAT(scene().FindObjectsOfType<Marker>(), ElementsAre(&a, &c));
    EXPECT_THAT(scene().FindObjectsOfType<Marker>(true), ElementsAre(&a, &b, &c));
    EXPECT_THAT(engine().FindObjectsOfType<Marker>(true), ElementsAre(&a, &b, &c));
    // A type that nobody has gives a null pointer rather than an exception.
    EXPECT_EQ(engine().FindObjectOfType<Other>(true), nullptr);
}

// Markers and other components alternate, so the first and the last Marker are distinct and
// neither search can simply take the component at the end of the list.
TEST_F(GameObjectTest, ComponentSearchFromEitherEndOfTheObject) {
    GameObject& object = scene().CreateGameObject("Object");
    EXPECT_EQ(object.GetLastComponent<Marker>(), nullptr);
    Marker& first = object.AddComponent<Marker>();
    object.AddComponent<Other>();
    Marker& last = object.AddComponent<Marker>();
    object.AddComponent<Other>();

    EXPECT_EQ(object.GetComponent<Marker>(), &first);
    EXPECT_EQ(object.GetLastComponent<Marker>(), &last);
    // Every component matches the base type, so this must be the very last one on the object, the
    // second Other.
    EXPECT_EQ(object.GetLastComponent<Component>(), object.GetComponents<Component>().back());
}

// The markers are added to the leaf first and to the root last, the reverse of what a walk from
// the root meets. The expected orders therefore come from the hierarchy and not from the order of
// adding.
TEST_F(GameObjectTest, ComponentSearchesInChildrenAndParents) {
    GameObject& root = scene().CreateGameObject("Root");
    GameObject& left = scene().CreateGameObject("Left", &root.transform());
    GameObject& leftLeaf = scene().CreateGameObject("LeftLeaf", &left.transform());
    GameObject& right = scene().CreateGameObject("Right", &root.transform());
    Marker& onLeftLeaf = leftLeaf.AddComponent<Marker>();
    Marker& onRight = right.AddComponent<Marker>();
    Marker& onRoot = root.AddComponent<Marker>();

    // Depth first in child order, the object itself first.
    EXPECT_THAT(root.GetComponentsInChildren<Marker>(),
                ElementsAre(&onRoot, &onLeftLeaf, &onRight));
    EXPECT_EQ(left.GetComponentInChildren<Marker>(), &onLeftLeaf);
    EXPECT_EQ(leftLeaf.GetComponentInParent<Marker>(), &onLeftLeaf);
    EXPECT_THAT(leftLeaf.GetComponentsInParent<Marker>(), ElementsAre(&onLeftLeaf, &onRoot));
    // Left has no Marker of its own, so the upward search goes on to the root; the search from
    // leftLeaf above stops at the object it starts from.
    EXPECT_EQ(left.GetComponentInParent<Marker>(), &onRoot);
    EXPECT_EQ(root.GetComponent<Other>(), nullptr);

    // Switching off left hides leftLeaf too, though leftLeaf's own flag stays on. The downward
    // search then loses onLeftLeaf unless inactive objects are asked for.
    left.SetActive(false);
    EXPECT_THAT(root.GetComponentsInChildren<Marker>(), ElementsAre(&onRoot, &onRight));
    EXPECT_THAT(root.GetComponentsInChildren<Marker>(true),
                ElementsAre(&onRoot, &onLeftLeaf, &onRight));
    // Each object is judged by its own state: the inactive ones are passed over.
    EXPECT_EQ(leftLeaf.GetComponentInParent<Marker>(), &onRoot);
    EXPECT_EQ(leftLeaf.GetComponentInParent<Marker>(true), &onLeftLeaf);
}

// A message goes by name to handlers on any component of the object, and the result tells whether
// one took it. Here each name has one handler, so each call changes one Marker.
TEST_F(GameObjectTest, NamedNoticeReachesEveryReceiverOfTheObjectAndNeedsNone) {
    GameObject& panel = scene().CreateGameObject("Panel");
    Marker& first = panel.AddComponent<Marker>();
    Marker& second = panel.AddComponent<Marker>();
    panel.AddComponent<Other>();
    first.AddMessageHandler("OnOpen", [&] { first.value += 1; });
    second.AddMessageHandler(
        "ChooseItem", [&](const std::any& item) { second.value = std::any_cast<int>(item); });
    panel.SetActive(false);  // notices reach inactive objects too

    EXPECT_TRUE(panel.SendMessage("OnOpen"));
    // The argument travels as std::any and the handler casts it to int. The cast needs the exact
    // type: passing a long here would throw std::bad_any_cast.
    EXPECT_TRUE(panel.SendMessage("ChooseItem", 7));
    // No handler has this name, which is reported as false and is not an error.
    EXPECT_FALSE(panel.SendMessage("NobodyListens"));
    EXPECT_EQ(first.value, 1);
    EXPECT_EQ(second.value, 7);
}

TEST_F(GameObjectTest, SiblingOrderCanBeChanged) {
    GameObject& list = scene().CreateGameObject("List");
    Transform& a = scene().CreateGameObject("A", &list.transform()).transform();
    Transform& b = scene().CreateGameObject("B", &list.transform()).transform();
    Transform& c = scene().CreateGameObject("C", &list.transform()).transform();

    // Starting from A, B, C, moving A last gives B, C, A. Setting its index to 1 then takes it out
    // and puts it between the others, giving B, A, C and leaving C at index 2.
    a.SetAsLastSibling();
    EXPECT_THAT(list.transform().children(), ElementsAre(&b, &c, &a));
    a.SetSiblingIndex(1);
    EXPECT_THAT(list.transform().children(), ElementsAre(&b, &a, &c));
    EXPECT_EQ(c.GetSiblingIndex(), 2);
    EXPECT_EQ(&list.transform().GetChild(0), &b);
    // Three children have indices 0 to 2, so 3 is the first index out of range.
    EXPECT_THROW(list.transform().GetChild(3), std::out_of_range);
}

// The root list is kept as objects change parents rather than found by a sweep: after every
// kind of change it lists exactly the parentless objects, in creation order.
TEST_F(GameObjectTest, RootListFollowsEveryChangeOfParentInCreationOrder) {
    GameObject& a = scene().CreateGameObject("A");
    GameObject& b = scene().CreateGameObject("B");
    GameObject& c = scene().CreateGameObject("C");
    GameObject& d = scene().CreateGameObject("D", &a.transform());
    scene().CreateGameObject("E", &d.transform());
    GameObject* copy = nullptr;
    const auto names = [](const std::vector<GameObject*>& objects) {
        std::vector<std::string> list;
        for (const GameObject* object : objects) {
            list.push_back(object->name());
        }
        return list;
    };
    // One change and the root names expected after it. The steps run in order on the same scene,
    // so each expected list builds on all the steps before it and a step can't be moved or dropped
    // alone.
    struct Step {
        std::string change;
        std::function<void()> apply;
        std::vector<std::string> roots;
    };
    const std::vector<Step> steps = {
        {"made", [] {}, {"A", "B", "C"}},
        {"root under another", [&] { b.transform().SetParent(&c.transform()); }, {"A", "C"}},
        {"child to root", [&] { d.transform().SetParent(nullptr); }, {"A", "C", "D"}},
        {"back between the others",
         [&] { b.transform().SetParent(nullptr, false); },
         {"A", "B", "C", "D"}},
        {"copy as a root",
         [&] {
             // The copy is renamed so that it can be told from C in the lists; it comes last
             // because it is the newest object, even though C is older.
             copy = &scene().Instantiate(c);
             copy->SetName("C2");
         },
         {"A", "B", "C", "D", "C2"}},
        {"copy as a child",
         [&] { scene().Instantiate(d, &a.transform()); },
         {"A", "B", "C", "D", "C2"}},
        {"destroyed, still there this frame", [&] { Destroy(c); }, {"A", "B", "C", "D", "C2"}},
        {"gone at the frame's end", [&] { engine().Frame(0.1f); }, {"A", "B", "D", "C2"}},
        {"child to root and destroyed in one frame",
         [&] {
             // E is looked up through D because no reference to it was kept. It becomes a root and
             // is destroyed in the same frame as its former parent, so neither may be left in the
             // root list or removed from it twice.
             GameObject& e = d.transform().GetChild(0).gameObject();
             e.transform().SetParent(nullptr);
             Destroy(e);
             Destroy(d);
             engine().Frame(0.1f);
         },
         {"A", "B", "C2"}},
    };
    for (const Step& step : steps) {
        step.apply();
        // Built from the parent pointers of all objects, this catches a root list that has the
        // right names but points at the wrong objects or orders them differently.
        std::vector<GameObject*> parentless;
        for (GameObject* object : scene().objects()) {
            if (object->transform().parent() == nullptr) {
                parentless.push_back(object);
            }
        }
        EXPECT_EQ(names(scene().rootObjects()), step.roots) << step.change;
        EXPECT_EQ(scene().rootObjects(), parentless) << step.change;
    }
    // For an object without a parent the sibling index is its place among the roots: A is 0, B is
    // 1 and the copy is 2.
    EXPECT_EQ(copy->transform().GetSiblingIndex(), 2);

    // A scene that never runs destroys at once.
    Scene held("Held");
    GameObject& kept = held.CreateGameObject("Kept");
    GameObject& dropped = held.CreateGameObject("Dropped");
    // Moved to the root before its former parent is destroyed, so it must survive, and the root
    // list must hold it after Kept.
    held.CreateGameObject("Child", &dropped.transform()).transform().SetParent(nullptr);
    held.Destroy(dropped);
    EXPECT_EQ(names(held.rootObjects()), (std::vector<std::string>{"Kept", "Child"}));
    EXPECT_EQ(kept.transform().GetSiblingIndex(), 0);
}

// Type searches keep what they found between calls: after every kind of change they still
// find what a sweep over every object finds, in the engine's order.
TEST_F(GameObjectTest, TypeSearchesFollowEveryChangeOfComponentsAndObjects) {
    GameObject& a = scene().CreateGameObject("A");
    a.AddComponent<Marker>();
    GameObject& b = scene().CreateGameObject("B");
    GameObject& c = scene().CreateGameObject("C", &a.transform());
    c.AddComponent<Marker>();
    // Gives the name of the owning object for each component, so an object with two markers
    // appears twice in the list.
    const auto owners = [](const auto& components) {
        std::vector<std::string> list;
        for (const Component* component : components) {
            list.push_back(component->gameObject().name());
        }
        return list;
    };
    // The reference answer, computed afresh on each call: objects in scene order, and each
    // object's markers in their order on it. The filter uses the effective state, so a child of a
    // switched-off object is left out.
    const auto sweep = [&](bool includeInactive) {
        std::vector<Marker*> found;
        for (GameObject* object : scene().objects()) {
            if (includeInactive || object->activeInHierarchy()) {
                for (Marker* marker : object->GetComponents<Marker>()) {
                    found.push_back(marker);
                }
            }
        }
        return found;
    };
    // A change with the owners expected from a search of active objects and from one that includes
    // inactive ones. As the steps share one scene, each list carries over the results of the
    // earlier steps.
    struct Step {
        std::string change;
        std::function<void()> apply;
        std::vector<std::string> active;
        std::vector<std::string> all;
    };
    const std::vector<Step> steps = {
        {"made", [] {}, {"A", "C"}, {"A", "C"}},
        {"added to an object made before",
         [&] { b.AddComponent<Marker>(); },
         {"A", "B", "C"},
         {"A", "B", "C"}},
        {"another type added", [&] { b.AddComponent<Other>(); }, {"A", "B", "C"}, {"A", "B", "C"}},
        {"second on one object",
         [&] { b.AddComponent<Marker>(); },
         {"A", "B", "B", "C"},
         {"A", "B", "B", "C"}},
        {"parent switched off", [&] { a.SetActive(false); }, {"B", "B"}, {"A", "B", "B", "C"}},
        {"copied",
         [&] { scene().Instantiate(b).SetName("D"); },
         {"B", "B", "D", "D"},
         {"A", "B", "B", "C", "D", "D"}},
        {"component destroyed",
         [&] {
             // B holds two markers and this takes the first, so B must still appear once. The
             // frame is needed because the component is only removed when it ends.
             Destroy(*b.GetComponent<Marker>());
             engine().Frame(0.1f);
         },
         {"B", "D", "D"},
         {"A", "B", "C", "D", "D"}},
        {"object destroyed",
         [&] {
             // A is switched on again first, so that the active list can include it. C is then
             // missing because it was destroyed, not because its parent is hidden.
             a.SetActive(true);
             Destroy(c);
             engine().Frame(0.1f);
         },
         {"A", "B", "D", "D"},
         {"A", "B", "D", "D"}},
        {"made empty, then given one",
         [&] { scene().CreateGameObject("E").AddComponent<Marker>(); },
         {"A", "B", "D", "D", "E"},
         {"A", "B", "D", "D", "E"}},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(owners(scene().FindObjectsOfType<Marker>()), step.active) << step.change;
        EXPECT_EQ(owners(scene().FindObjectsOfType<Marker>(true)), step.all) << step.change;
        EXPECT_EQ(scene().FindObjectsOfType<Marker>(), sweep(false)) << step.change;
        EXPECT_EQ(scene().FindObjectsOfType<Marker>(true), sweep(true)) << step.change;
        // Taking the front needs a non-empty sweep; every step leaves at least one active marker,
        // and a new step must do so too.
        EXPECT_EQ(scene().FindObjectOfType<Marker>(), sweep(false).front()) << step.change;
    }
    // Every object has a Transform, found for objects made after the first search too.
    EXPECT_EQ(scene().FindObjectsOfType<Transform>(true).size(), scene().objects().size());
    // Added after a Transform search has already stored its result, so the second count is right
    // only if the new object's Transform joined it.
    scene().CreateGameObject("F");
    EXPECT_EQ(scene().FindObjectsOfType<Transform>(true).size(), scene().objects().size());
}

// A subtree's mark is what a walk of it is kept by: every change below an object must move its
// mark, and no change elsewhere may.
TEST_F(GameObjectTest, ASubtreeMarkMovesAtEveryChangeBelowTheObjectAndAtNoOther) {
    // The tree one case works on: top above middle, middle above leaf and sibling, and other
    // standing apart as a second root.
    struct Scenery {
        GameObject* top;
        GameObject* middle;
        GameObject* leaf;
        GameObject* sibling;  // the leaf's, made after it
        GameObject* other;    // a second root
    };
    // The flags show which way a change travels. Switching off the middle moves the marks of
    // middle and top and leaves the leaf's alone, because marks follow changes upwards to the
    // ancestors and not down to the children.
    struct Case {
        const char* name;
        std::function<void(Scenery&)> change;
        // Which of top, middle, leaf and other have moved.
        std::vector<bool> moved;
        // Done before the marks are read.
        std::function<void(Scenery&)> prepare = [](Scenery&) {};
    };
    // Links two steps of one case: prepare stores the component here and the change destroys it.
    // Both capture it by reference, so it has to outlive the table.
    Marker* removed = nullptr;
    const Case cases[] = {
        {"the leaf moved in the world only",
         [](Scenery& s) {
             // A position is not part of what the mark covers, so even the leaf's own mark stays
             // put.
             s.leaf->transform().SetPosition({1, 2, 3});
         },
         {false, false, false, false}},
        {"the other root gained a component",
         [](Scenery& s) { s.other->AddComponent<Marker>(); },
         {false, false, false, true}},
        {"the leaf gained a component",
         [](Scenery& s) { s.leaf->AddComponent<Marker>(); },
         {true, true, true, false}},
        {"the leaf lost a component",
         [&](Scenery&) {
             // Asking for destruction and ending the frame both belong to the change, so the marks
             // are compared after the component has really gone.
             scene().Destroy(*removed);
             engine().Frame(0.1f);
         },
         {true, true, true, false},
         [&](Scenery& s) {
             // The component is added and a frame is run before the marks are read, so that the
             // case measures the loss alone and not the gain.
             removed = &s.leaf->AddComponent<Marker>();
             engine().Frame(0.1f);
         }},
        {"the middle switched off",
         [](Scenery& s) { s.middle->SetActive(false); },
         {true, true, false, false}},
        {"the leaf asked to go",
         [this](Scenery& s) { scene().Destroy(*s.leaf); },
         {true, true, true, false}},
        {"the leaf put after its sibling",
         [](Scenery& s) { s.leaf->transform().SetAsLastSibling(); },
         {true, true, true, false}},
        {"a child made under the middle",
         [this](Scenery& s) { scene().CreateGameObject("New", &s.middle->transform()); },
         {true, true, false, false}},
        {"the leaf moved under the other root",
         [](Scenery& s) { s.leaf->transform().SetParent(&s.other->transform()); },
         {true, true, true, true}},
        // The leaf's mark and its old parents' moved with the first change: the move must
        // still reach its new parent.
        {"the leaf gained a component, then moved under the other root",
         [](Scenery& s) {
             s.leaf->AddComponent<Marker>();
             // The leaf leaves one tree and enters another, so the old ancestors and the new
             // parent all have to notice.
             s.leaf->transform().SetParent(&s.other->transform());
         },
         {true, true, true, true}},
        {"the other root moved under the leaf",
         [](Scenery& s) { s.other->transform().SetParent(&s.leaf->transform()); },
         {true, true, true, true}},
        {"the top moved under the other root",
         [](Scenery& s) { s.top->transform().SetParent(&s.other->transform()); },
         {true, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenery s;
        s.top = &scene().CreateGameObject("Top");
        s.middle = &scene().CreateGameObject("Middle", &s.top->transform());
        s.leaf = &scene().CreateGameObject("Leaf", &s.middle->transform());
        s.sibling = &scene().CreateGameObject("Sibling", &s.middle->transform());
        s.other = &scene().CreateGameObject("Other");
        c.prepare(s);
        // Has to keep the order of the expected flags: top, middle, leaf, other. The sibling is
        // left out because it serves only for the second change below.
        const std::vector<GameObject*> marked{s.top, s.middle, s.leaf, s.other};
        std::vector<std::uint64_t> before;
        for (const GameObject* object : marked) {
            before.push_back(object->subtreeVersion());
        }
        c.change(s);
        std::vector<bool> moved;
        for (std::size_t i = 0; i < marked.size(); ++i) {
            // Only inequality is tested; nothing here relies on marks growing or on the size of a
            // step.
            moved.push_back(marked[i]->subtreeVersion() != before[i]);
        }
        EXPECT_EQ(moved, c.moved);
        // A change after the marks were read again moves them again.
        const std::uint64_t read = s.middle->subtreeVersion();
        // In every case the sibling is still under the middle, so flipping its own flag is a
        // change below the middle whatever happened before.
        s.sibling->SetActive(!s.sibling->activeSelf());
        EXPECT_NE(s.middle->subtreeVersion(), read);
        // Destroying each root takes its whole tree along, wherever the case moved things. The
        // root list can be walked meanwhile, because destroyed objects stay in it until the frame
        // below ends.
        for (GameObject* root : scene().rootObjects()) {
            scene().Destroy(*root);
        }
        engine().Frame(0.1f);
    }

    // A new object's mark is none read before, even where an object gone lay.
    GameObject& gone = scene().CreateGameObject("Gone");
    const std::uint64_t read = gone.subtreeVersion();
    // The frame after this really removes the object, so the next one made may take over its
    // storage. A reader that kept the old mark must not take the new object for the old one.
    scene().Destroy(gone);
    engine().Frame(0.1f);
    EXPECT_NE(scene().CreateGameObject("Made").subtreeVersion(), read);
}

// Objects and components draw on the same set of ids: an object's id differs from its own
// Transform's as well as from another object's.
TEST_F(GameObjectTest, InstanceIdsAreDistinct) {
    GameObject& a = scene().CreateGameObject("A");
    GameObject& b = scene().CreateGameObject("B");
    EXPECT_NE(a.InstanceId(), b.InstanceId());
    EXPECT_NE(a.InstanceId(), a.transform().InstanceId());
}

}  // namespace
}  // namespace engine::testing
