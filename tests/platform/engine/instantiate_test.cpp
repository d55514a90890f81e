/*
 * Checks how templates and scenes written as JSON turn into live objects: loading, copying with
 * Instantiate, injecting before waking, and replacing, adding or refusing scenes. The base fixture
 * writes the asset files and loads them, and the fixtures derived from it add scene files on top.
 * Probes and injectors write to one shared Journal, so the order of its lines shows what ran
 * before what; a test that compares it exactly first clears what its set-up wrote. Destroyed
 * objects and replaced scenes go at the end of engine().Frame, so the lists are usually read after
 * a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/injector.hpp"
#include "test_types.hpp"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

/// Writes "inject <object>" for the root it is handed.
class RecordingInjector : public IInjector {
public:
    void InjectGameObject(GameObject& root) override {
        Journal().push_back("inject " + root.name());
    }
};

class InstantiateTest : public EngineTest {
protected:
    // The order matters: the JSON names component and asset types, so these are registered first,
    // and both files must be on disk before LoadFolder reads the folder.
    InstantiateTest() {
        RegisterTestTypes(engine());
        WriteFile("items.json", R"({"type": "Item", "id": "item.loot"})");
        // One template covers each kind of reference: "#head" names an object inside the template
        // by its id, "item.loot" an asset, and "prefab.guest" the template itself. Head starts
        // inactive and its Partner refers to its own Holder.
        WriteFile("guest.json", R"({"type": "Template", "id": "prefab.guest", "root": {
            "name": "Guest", "position": [1, 0, 0],
            "components": [
              {"type": "Holder", "fields": {"Speed": 3, "Offset": [0, 1, 0], "Target": "#head",
                                            "Partner": "#head", "Loot": "item.loot",
                                            "Spawn": "prefab.guest"}},
              {"type": "Probe"}],
            "children": [
              {"name": "Head", "id": "head", "position": [0, 2, 0], "active": false,
               "components": [{"type": "Holder", "fields": {"Partner": "#head"}}]}]}})");
        engine().assets().LoadFolder(assetsFolder());
        guestTemplate = engine().assets().FindTemplate("prefab.guest");
    }

    // The source of the copies. Only the first test checks it for null; the others dereference it
    // at once, so a failed load shows there first.
    GameObject* guestTemplate = nullptr;
};

TEST_F(InstantiateTest, TemplateLoadsWithItsFieldsAndNeverRuns) {
    ASSERT_NE(guestTemplate, nullptr);
    const Holder& holder = *guestTemplate->GetComponent<Holder>();
    GameObject& head = guestTemplate->transform().GetChild(0).gameObject();
    EXPECT_EQ(holder.Speed, 3);
    EXPECT_EQ(holder.Offset, glm::vec3(0, 1, 0));
    // The same text "#head" gives a Transform here and a Holder on the next line: the type of the
    // field decides which part of the named object it gets.
    EXPECT_EQ(holder.Target, &head.transform());
    EXPECT_EQ(holder.Partner, head.GetComponent<Holder>()) << "an object names its component";
    EXPECT_EQ(holder.Loot, &engine().assets().Get<Item>("item.loot"));
    EXPECT_EQ(holder.Spawn, guestTemplate);
    EXPECT_FALSE(head.activeSelf());
    // The template has a scene of its own that is not running, which is why the frame below brings
    // its Probe no calls.
    EXPECT_FALSE(guestTemplate->scene().isRunning());

    engine().Frame(0.1f);
    EXPECT_TRUE(Journal().empty()) << "template components get no life-cycle calls";
}

TEST_F(InstantiateTest, CopyIsIndependentOfItsTemplate) {
    GameObject& parent = scene().CreateGameObject("Tavern");
    parent.transform().SetPosition({10, 0, 0});
    GameObject& copy = scene().Instantiate(*guestTemplate, &parent.transform());
    Holder& holder = *copy.GetComponent<Holder>();
    GameObject& head = copy.transform().GetChild(0).gameObject();

    // Same values; references inside the copy point into the copy, others stay shared.
    EXPECT_EQ(copy.name(), "Guest");
    EXPECT_EQ(&copy.scene(), &scene());
    // The copy keeps the template's local position under its new parent: 10 from Tavern plus 1
    // from the template gives 11.
    EXPECT_EQ(copy.transform().position(), glm::vec3(11, 0, 0));
    EXPECT_EQ(holder.Speed, 3);
    EXPECT_EQ(holder.Target, &head.transform());
    EXPECT_EQ(holder.Partner, head.GetComponent<Holder>());
    // Head's reference to itself must follow the copy too; left as it was, it would point at the
    // template's Head.
    EXPECT_EQ(head.GetComponent<Holder>()->Partner, head.GetComponent<Holder>());
    EXPECT_EQ(holder.Loot, guestTemplate->GetComponent<Holder>()->Loot);
    EXPECT_EQ(holder.Spawn, &copy) << "the template's reference to itself names the copy";
    EXPECT_FALSE(head.activeSelf());
    EXPECT_NE(copy.InstanceId(), guestTemplate->InstanceId());

    // Changes one thing of each kind: a field, a position, a child's active flag and the list of
    // children. None of them may show in the template below.
    holder.Speed = 9;
    copy.transform().SetLocalPosition({5, 5, 5});
    head.SetActive(true);
    // Scarf is made before Hat and destroyed at once. The frame below removes it, so Hat moves up
    // to index 1 and the second copy has two children, not three.
    Destroy(scene().CreateGameObject("Scarf", &copy.transform()));
    scene().CreateGameObject("Hat", &copy.transform());
    engine().Frame(0.1f);

    const Holder& original = *guestTemplate->GetComponent<Holder>();
    EXPECT_EQ(original.Speed, 3);
    EXPECT_EQ(guestTemplate->transform().localPosition(), glm::vec3(1, 0, 0));
    ASSERT_EQ(guestTemplate->transform().childCount(), 1);
    EXPECT_FALSE(guestTemplate->transform().GetChild(0).gameObject().activeSelf());
    EXPECT_EQ(original.Target, &guestTemplate->transform().GetChild(0));

    // A copy of the changed copy carries the changed values.
    GameObject& second = scene().Instantiate(copy);
    EXPECT_EQ(second.GetComponent<Holder>()->Speed, 9);
    ASSERT_EQ(second.transform().childCount(), 2);
    EXPECT_TRUE(second.transform().GetChild(0).gameObject().activeSelf());
    EXPECT_EQ(second.transform().GetChild(1).gameObject().name(), "Hat");
}

// After the frame the raw pointer dangles while the weak one reads null. Nothing is asserted about
// the raw pointer in the copy; what counts is that Instantiate gets through without following it.
TEST_F(InstantiateTest, CopyingAPointerToADestroyedObjectDoesNotTouchIt) {
    struct Watcher : Component {
        Transform* raw = nullptr;
        WeakRef<Transform> weak;
        void Fields(FieldVisitor& visit) override {
            // Both fields are shown to the visitor, so the copy has to deal with the dangling
            // pointer as well as the weak one.
            visit("raw", raw);
            visit("weak", weak);
        }
    };
    GameObject& watcher = scene().CreateGameObject("Watcher");
    GameObject& target = scene().CreateGameObject("Target");
    Watcher& watching = watcher.AddComponent<Watcher>();
    watching.raw = &target.transform();
    watching.weak = WeakRef<Transform>(&target.transform());
    Destroy(target);
    engine().Frame(0.1f);

    EXPECT_EQ(watching.weak.get(), nullptr);
    GameObject& copy = scene().Instantiate(watcher);
    EXPECT_EQ(copy.GetComponent<Watcher>()->weak.get(), nullptr);
}

TEST_F(InstantiateTest, CopyComesToLifeAfterTheInjectorRan) {
    RecordingInjector injector;
    scene().Instantiate(*guestTemplate, nullptr, &injector);
    // The injector gets the root alone, so Head has no line. Awake and OnEnable run inside
    // Instantiate, while Start waits for the frame.
    EXPECT_THAT(Journal(), ElementsAre("inject Guest", "Guest:Awake", "Guest:OnEnable"));
    engine().Frame(0.1f);
    EXPECT_THAT(JournalWith("Start"), ElementsAre("Guest:Start"));
}

TEST_F(InstantiateTest, ComponentThatCannotBeMadeAfreshLeavesNothingBehind) {
    struct NeedsArgument : Component {
        // With this as its only constructor besides copying and moving, the type cannot be made
        // without a value, which is what makes the copy fail.
        explicit NeedsArgument(int value) : value(value) {}
        int value;
    };
    GameObject& original = scene().CreateGameObject("Original");
    // The component sits on the child rather than on the root, so the failure must also leave
    // nothing of the copied root.
    scene().CreateGameObject("Child", &original.transform()).AddComponent<NeedsArgument>(1);
    EXPECT_THROW(scene().Instantiate(original), std::logic_error);
    // The two are Original and Child; any part of a copy left in the scene would raise the count.
    EXPECT_EQ(scene().objects().size(), 2u);
}

class SceneLoadTest : public InstantiateTest {};

TEST_F(SceneLoadTest, SceneIsBuiltInjectedAndWokenThenReplacesThePreviousOne) {
    GameObject& old = scene().CreateGameObject("Old");
    old.AddComponent<Probe>();
    WriteFile("scenes/main.json", R"({"type": "Scene", "id": "Main", "objects": [
        {"name": "Controller", "components": [{"type": "Probe"},
                                             {"type": "Holder", "fields": {"Target": "#door"}}]},
        {"name": "Door", "id": "door", "children": [{"name": "Hinge", "components": [{"type": "Probe"}]}]},
        {"name": "Hidden", "active": false, "components": [{"type": "Probe"}]}]})");
    engine().assets().LoadFile(assetsFolder() / "scenes/main.json");
    RecordingInjector injector;
    engine().SetInjector(&injector);
    // Old's Probe has already noted its Awake and OnEnable, which would otherwise come first in
    // the exact comparison below.
    Journal().clear();

    Scene& main = engine().LoadScene("Main");
    // Every root is injected, in file order, before the first object wakes. Hinge is a child, so
    // it gets no injection line of its own; Hidden is injected although it is inactive, but it
    // does not wake.
    EXPECT_THAT(Journal(),
                ElementsAre("inject Controller", "inject Door", "inject Hidden", "Controller:Awake",
                            "Controller:OnEnable", "Hinge:Awake", "Hinge:OnEnable"));
    // Controller comes before Door in the file, so the reference is to an object listed later.
    EXPECT_EQ(main.FindObjectOfType<Holder>()->Target, &main.rootObjects()[1]->transform());
    EXPECT_EQ(main.FindObjectsOfType<Probe>(true).size(), 3u);
    EXPECT_EQ(engine().activeScene(), &main);
    // Old is only marked as destroyed here and can still be read; the frame below finishes it.
    EXPECT_EQ(old.GetComponent<Probe>()->isDestroyed(), true);

    Journal().clear();
    engine().Frame(0.1f);
    // Old gets no Update although it is still there, and its last calls come after the updates of
    // the new scene.
    EXPECT_THAT(Journal(), ElementsAre("Controller:Start", "Hinge:Start", "Controller:Update",
                                       "Hinge:Update", "Old:OnDisable", "Old:OnDestroy"));
    EXPECT_THAT(engine().scenes(), ElementsAre(&main));
}

// Looks, while it injects a root, for what a scene controller gathering its scene's parts
// would look for; optionally fails on the root named `failOn`.
class SearchingInjector : public IInjector {
public:
    explicit SearchingInjector(Engine& engine, std::string failOn = {})
        : engine_(engine), failOn_(std::move(failOn)) {}
    // Throws before anything is written, so a root that fails leaves no line. Otherwise the line
    // lists the Probes of all scenes, inactive ones too, joined by commas as in
    // "Old,Controller,Hidden".
    void InjectGameObject(GameObject& root) override {
        if (root.name() == failOn_) {
            throw std::runtime_error("cannot inject " + root.name());
        }
        std::string found;
        for (const Probe* probe : engine_.FindObjectsOfType<Probe>(true)) {
            found += (found.empty() ? "" : ",") + probe->name();
        }
        const bool active = engine_.activeScene() == &root.scene();
        Journal().push_back("inject " + root.name() + " finds " + found +
                            (active ? " (active)" : ""));
    }

private:
    Engine& engine_;
    std::string failOn_;
};

class SceneInjectionTest : public SceneLoadTest {
protected:
    SceneInjectionTest() {
        WriteFile("scenes/main.json", R"({"type": "Scene", "id": "Main", "objects": [
            {"name": "Controller", "components": [{"type": "Probe"}]},
            {"name": "Hidden", "active": false, "components": [{"type": "Probe"}]}]})");
        engine().assets().LoadFile(assetsFolder() / "scenes/main.json");
        // Old lives in the scene that a load replaces, so a search across the engine shows whether
        // that scene is still there.
        scene().CreateGameObject("Old").AddComponent<Probe>();
        Journal().clear();
    }
};

TEST_F(SceneInjectionTest, ComponentsBeingInjectedFindTheirOwnSceneAsTheActiveOne) {
    SearchingInjector injector(engine());
    engine().SetInjector(&injector);
    Scene& main = engine().LoadScene("Main");
    // The replaced scene's objects stay until the end of the frame, as every destroyed one.
    EXPECT_THAT(JournalWith("inject"),
                ElementsAre("inject Controller finds Old,Controller,Hidden (active)",
                            "inject Hidden finds Old,Controller,Hidden (active)"));
    engine().Frame(0.1f);
    EXPECT_THAT(engine().scenes(), ElementsAre(&main));
}

TEST_F(SceneInjectionTest, AFailedInjectionTakesTheNewSceneOutAgain) {
    // Controller is injected first and succeeds, so the failure comes when the new scene is
    // already partly injected.
    SearchingInjector injector(engine(), "Hidden");
    engine().SetInjector(&injector);
    EXPECT_THROW(engine().LoadScene("Main", LoadSceneMode::Additive), std::runtime_error);
    EXPECT_THAT(engine().scenes(), ElementsAre(&scene()));
    EXPECT_EQ(engine().activeScene(), &scene());
    // The one Probe left is Old's. The new scene's two are gone at once, with no frame in between.
    EXPECT_EQ(engine().FindObjectsOfType<Probe>(true).size(), 1u);

    // A Single load has let the old scenes go before injecting: none is left active.
    EXPECT_THROW(engine().LoadScene("Main"), std::runtime_error);
    EXPECT_EQ(engine().activeScene(), nullptr);
    engine().Frame(0.1f);
    EXPECT_TRUE(engine().scenes().empty());
    EXPECT_THAT(JournalWith("Controller:"), ::testing::IsEmpty()) << "nothing of it woke up";
}

TEST_F(SceneLoadTest, AdditiveLoadKeepsTheScenesAlreadyLoaded) {
    WriteFile("scenes/combat.json",
              R"({"type": "Scene", "id": "Combat", "objects": [{"name": "Arena"}]})");
    // Only the scenes folder is loaded, as the fixture has already loaded the files beside it.
    engine().assets().LoadFolder(assetsFolder() / "scenes");
    Scene& combat = engine().LoadScene("Combat", LoadSceneMode::Additive);
    engine().Frame(0.1f);
    EXPECT_THAT(engine().scenes(), ElementsAre(&scene(), &combat));
    // An additive load leaves the active scene as it was, unlike a load in the default mode.
    EXPECT_EQ(engine().activeScene(), &scene());

    engine().UnloadScene(combat);
    engine().Frame(0.1f);
    EXPECT_THAT(engine().scenes(), ElementsAre(&scene()));
}

TEST_F(SceneLoadTest, BrokenSceneChangesNothing) {
    // The path is kept because the error must report the same file.
    const auto file = WriteFile("scenes/bad.json", R"({"type": "Scene", "id": "Bad", "objects": [
        {"name": "A"}, {"name": "B", "components": [{"type": "Holder", "fields": {"Loot": "item.none"}}]}]})");
    engine().assets().LoadFile(file);
    try {
        engine().LoadScene("Bad");
        FAIL();
    } catch (const AssetError& error) {
        EXPECT_EQ(error.file(), file.string());
        // The path counts from zero: objects[1] is B, the second object, and components[0] its
        // only component.
        EXPECT_EQ(error.field(), "objects[1].components[0].fields.Loot");
    }
    EXPECT_THAT(engine().scenes(), ElementsAre(&scene()));
    EXPECT_THROW(engine().LoadScene("Nowhere"), AssetError);
    engine().Frame(0.1f);
    // Looked at again after a frame, since a scene marked to go would still have been listed in
    // the check before it.
    EXPECT_THAT(engine().scenes(), ElementsAre(&scene()));
}

}  // namespace
}  // namespace engine::testing
