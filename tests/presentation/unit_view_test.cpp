// Unit looks: the choice of a view variant by the unit's seed, its randomised parts, sockets on
// named bones, animation parameters, the held item, the outline and the action animations.
#include <cstdint>
#include <vector>

#include "gen/event_systems.hpp"
#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/outline.hpp"
#include "platform/engine/renderer.hpp"
#include "presentation/unit_action_anim.hpp"
#include "presentation/unit_view.hpp"
#include "presentation/units/setup_unit_view_system.hpp"
#include "presentation/units/unit_random_action_anim.hpp"
#include "tavern/seeded_random.hpp"
#include "tests/presentation/presentation_fixture.hpp"

namespace {

using presentation_testing::Near;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Three looks of one guest; each has a body on a small skeleton, two materials to choose from
// and a hat that is on or off.
constexpr const char* kLooks = R"([
  {"type": "Material", "id": "mat.red"},
  {"type": "Material", "id": "mat.blue"},
  {"type": "Material", "id": "mat.skin"},
  {"type": "Template", "id": "look.a", "root": {"name": "LookA", "components": [
    {"type": "UnitView"}, {"type": "Animator"},
    {"type": "ViewRandomizer", "fields": {
      "_materialPresets": [{"Target": "#body", "Materials": ["mat.red", "mat.blue"]}],
      "_activationPresets": [{"Group": ["#hat"]}]}}],
    "children": [
      {"name": "Body", "id": "body", "components": [{"type": "SkinnedMeshRenderer",
        "fields": {"sharedMaterials": ["mat.skin"], "bones": ["#head", "#gun", "#palm"]}}]},
      {"name": "Hat", "id": "hat"},
      {"name": "Big charHead", "id": "head", "position": [0, 2, 0]},
      {"name": "Big char Gun", "id": "gun", "position": [0.5, 1, 0]},
      {"name": "Big charRPalm", "id": "palm", "position": [-0.5, 1, 0]}]}},
  {"type": "Template", "id": "look.b", "root": {"name": "LookB"}},
  {"type": "Template", "id": "look.handed", "root": {"name": "Handed", "components": [
    {"type": "UnitView", "fields": {"_handsSocket": "#hands"}}],
    "children": [
      {"name": "Body", "components": [{"type": "SkinnedMeshRenderer",
        "fields": {"bones": ["#weapon"]}}]},
      {"name": "Hands", "id": "hands"},
      {"name": "Small Char weapon", "id": "weapon"}]}},
  {"type": "Template", "id": "look.c", "root": {"name": "LookC", "components": [{"type": "UnitView"}]}},
  {"type": "Template", "id": "prefab.unit", "root": {"name": "Unit"}},
  {"type": "UnitScriptableEntity", "id": "unit.guest",
   "fields": {"IsGuest": true, "MovementSpeedValue": 1,
              "_viewVariants": ["look.a", "look.b", "look.c"]}},
  {"type": "UnitScriptableEntity", "id": "unit.plain", "fields": {"MovementSpeedValue": 1}},
  {"type": "Template", "id": "prefab.mug", "root": {"name": "Mug"}},
  {"type": "InventoryScriptableEntity", "id": "item.mug",
   "fields": {"_id": "mug", "HasView": true, "ViewTarget": "prefab.mug", "_defaultSocket": 2}}
])";

// Scales a 32-bit state to an index by keeping the high half of a 64-bit product, so the result is
// below any count above zero. For 0x9ABCDEF0 and 3, the state is about 0.604 of the range, times 3
// is 1.81, giving 1. The widening comes before the multiplication, as a 32-bit product would lose
// the very bits that are kept.
std::uint32_t VariantOf(std::uint32_t state, std::uint32_t count) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state) * count) >> 32);
}

// A generator state whose first draw picks look A, the one with parts to vary.
std::uint32_t StateOfLookA() {
    // State 1 already maps to variant 0 of 3, so the loop ends at once. It matters only if the
    // start value or the number of variants changes, and then it steps through the range in
    // sixteenths.
    std::uint32_t state = 1;
    while (VariantOf(state, 3) != 0) {
        state += 0x10000000u;
    }
    return state;
}

// Drives the setup system by hand on units built in code. A test makes its units, calls RunSetup
// to give them views, and runs a frame only when it needs what a view does on its first one.
class UnitViewTest : public presentation_testing::PresentationTest {
protected:
    // The member initialisers below have already made the spawn object and the system when this
    // body runs. The looks are loaded before a test asks for a definition, and the spawn point is
    // set before the system is injected.
    UnitViewTest() {
        LoadAssets(kLooks);
        spawn.transform().SetPosition({5, 0, 5});
        system._spawnPoint = &spawn.transform();
        container.Inject(system);
    }

    // The id must name a UnitScriptableEntity in kLooks, such as "unit.guest" with three variants
    // or "unit.plain" with none.
    const UnitScriptableEntity& Definition(const char* id) {
        return engine->assets().Get<UnitScriptableEntity>(id);
    }

    // A unit of `definition` whose scene object has just been made.
    UnitEntity* MakeUnit(const char* definition, std::uint32_t state,
                         engine::GameObject* object = nullptr) {
        // Without an object from the caller the unit gets a bare one, which has no UnitView of its
        // own.
        if (object == nullptr) {
            object = &Object("Unit");
        }
        // The unit gets its definition, generator and scene object but no view, so a view found
        // later was given by the setup.
        UnitEntity* unit = contexts.unit().CreateEntity();
        unit->AddAsset(&Definition(definition));
        unit->AddRandom(SeededRandom(state));
        unit->AddGameObject(object);
        return unit;
    }

    // Dereferences the view without a check, so call it only once RunSetup has given the unit one.
    UnitView& ViewOf(UnitEntity* unit) { return *unit->view()->Target; }

    // Executes the system through its interface and outside a frame. A new view has therefore not
    // had its first frame when this returns, and its sockets are not made yet.
    void RunSetup() { static_cast<ecs::IExecuteSystem&>(system).Execute(); }

    // Declared before the system; both references are bound in this order, ahead of the
    // constructor's body.
    engine::GameObject& spawn = Object("Spawn");
    View::Systems::SetupUnitViewSystem& system =
        Object("Views").AddComponent<View::Systems::SetupUnitViewSystem>();
};

TEST_F(UnitViewTest, TheSeedChoosesTheVariantWhichIsMadeUnderTheUnitAtTheSpawnPoint) {
    // By VariantOf these three states give 0, 1 and 2, so each look is made once: 0x12345678 is
    // about 0.07 of the range, 0x9ABCDEF0 about 0.60 and 0xF0000001 about 0.94.
    const std::uint32_t states[] = {0x12345678u, 0x9ABCDEF0u, 0xF0000001u};
    for (std::uint32_t state : states) {
        UnitEntity* unit = MakeUnit("unit.guest", state);
        RunSetup();
        ASSERT_TRUE(unit->hasView()) << state;
        const std::uint32_t expected = VariantOf(state, 3);
        const char* names[] = {"LookA", "LookB", "LookC"};
        // The template of look B lists no UnitView, so reaching its object through the unit's view
        // shows that the setup also provides one where the look has none.
        engine::GameObject& look = ViewOf(unit).gameObject();
        EXPECT_EQ(look.name(), names[expected]) << state;
        // The look hangs under the unit's object with a zero local position, so placing the unit's
        // object at the spawn point places both.
        EXPECT_EQ(look.transform().parent(), &unit->gameObject()->Target->transform());
        EXPECT_EQ(look.transform().localPosition(), glm::vec3(0, 0, 0));
        EXPECT_EQ(unit->gameObject()->Target->transform().position(), glm::vec3(5, 0, 5));
        // Replays the single variant draw on a fresh generator, to compare with the state stored
        // on the unit.
        SeededRandom drawn(state);
        drawn.NextIndex(3);
        if (expected != 0) {  // look A draws again for its material and hat
            EXPECT_EQ(unit->random()->Value, drawn) << "the draw is written back";
        }
    }
    // The loop makes one variant per state, so at least three injections are expected.
    EXPECT_GE(injector.injected, 3) << "variants are made through the container";
}

TEST_F(UnitViewTest, UnitsOfOneSeedLookAlike) {
    const std::uint32_t state = StateOfLookA();
    // Both units get equal generators of their own, so neither one's draws move the other's.
    UnitEntity* first = MakeUnit("unit.guest", state);
    UnitEntity* second = MakeUnit("unit.guest", state);
    RunSetup();

    // Children are read by position: in look A child 0 is the body and child 1 is the hat.
    // Reordering them in the template would break this lambda.
    auto look = [&](UnitEntity* unit) {
        engine::GameObject& view = ViewOf(unit).gameObject();
        auto* body =
            view.transform().GetChild(0).gameObject().GetComponent<engine::SkinnedMeshRenderer>();
        const bool hat = view.transform().GetChild(1).gameObject().activeSelf();
        return std::make_pair(body->sharedMaterial(), hat);
    };
    // Materials are compared by address, which works because both looks use the shared asset
    // itself and not a copy.
    EXPECT_EQ(look(first), look(second));
    EXPECT_EQ(first->random()->Value, second->random()->Value);

    // The draws after the variant: the material index, then the hat's fraction.
    SeededRandom drawn(state);
    // The draws must be repeated in the same order and with the same counts as the look makes
    // them: 3 variants, then 2 materials, then one fraction. Another order would pair the wrong
    // numbers with the wrong parts.
    drawn.NextIndex(3);
    const std::uint32_t material = drawn.NextIndex(2);
    // The hat shows for a fraction strictly above one half; exactly 0.5 leaves it off.
    const bool hat = drawn.NextFraction() > 0.5f;
    EXPECT_EQ(look(first).first->id(), material == 0 ? "mat.red" : "mat.blue");
    EXPECT_EQ(look(first).second, hat);
}

// The definition "unit.plain" lists no variants. One unit's object already has a UnitView, which
// must be taken as it is, and the other's has none.
TEST_F(UnitViewTest, WithoutVariantsTheObjectsOwnViewServesAndTheUnitStillStartsAtTheSpawn) {
    engine::GameObject& withView = Object("WithView");
    UnitView& own = withView.AddComponent<UnitView>();
    UnitEntity* viewed = MakeUnit("unit.plain", 7, &withView);
    UnitEntity* bare = MakeUnit("unit.plain", 7);
    RunSetup();
    ASSERT_TRUE(viewed->hasView());
    EXPECT_EQ(viewed->view()->Target, &own);
    EXPECT_FALSE(bare->hasView());
    // The move to the spawn point must not depend on a view having been found.
    EXPECT_EQ(bare->gameObject()->Target->transform().position(), glm::vec3(5, 0, 5));
}

TEST_F(UnitViewTest, EnemiesGetNoTavernView) {
    UnitEntity* enemy = MakeUnit("unit.guest", 7);
    // Set before the setup runs. The definition does have variants, and state 7 would pick look A,
    // so the flag alone accounts for the missing view.
    enemy->isEnemy(true);
    RunSetup();
    EXPECT_FALSE(enemy->hasView());
}

TEST_F(UnitViewTest, SocketsAreMadeOnTheNamedBonesOnTheViewsFirstFrame) {
    const std::uint32_t state = StateOfLookA();
    UnitEntity* unit = MakeUnit("unit.guest", state);
    RunSetup();
    UnitView& view = ViewOf(unit);
    // Before the first frame the hands socket is null, while the head point falls back to the
    // view's own transform. Callers can thus use the head at any time but have to check the hands.
    EXPECT_EQ(view.HandsSocket(), nullptr);
    EXPECT_EQ(&view.HeadSnapPoint(), &view.transform()) << "no head point yet";
    Frames(1);

    ASSERT_NE(view.HandsSocket(), nullptr);
    EXPECT_EQ(view.HandsSocket()->gameObject().name(), "HandsSocket");
    // The socket is a new child of the bone listed in the body's renderer, not the bone itself.
    EXPECT_EQ(view.HandsSocket()->parent()->gameObject().name(), "Big char Gun");
    // The socket made in code is turned so that its local y axis points along the parent's z axis,
    // as a quarter turn about x does.
    EXPECT_THAT(view.HandsSocket()->localRotation() * glm::vec3(0, 1, 0), Near(glm::vec3(0, 0, 1)));
    engine::Transform& head = view.HeadSnapPoint();
    EXPECT_EQ(head.gameObject().name(), "HeadPoint");
    // The spawn point (5, 0, 5) plus the bone's offset (0, 2, 0) gives (5, 2, 5), and the head
    // point adds one more unit in y.
    EXPECT_THAT(head.position(), Near(glm::vec3(5, 3, 5))) << "one unit above the bone";
    ASSERT_NE(view.HandRPoint(), nullptr);
    // Looking up by socket must return the same transforms as the direct accessors.
    EXPECT_EQ(view.GetPointBySocket(UnitViewSocket::HandR), view.HandRPoint());
    EXPECT_EQ(view.GetPointBySocket(UnitViewSocket::Head), &head);
    EXPECT_EQ(view.GetPointBySocket(UnitViewSocket::Weapon), view.HandsSocket());
}

TEST_F(UnitViewTest, AHandsSocketSetInTheEditorIsLeftUnrotated) {
    // The look is instantiated directly, with no unit and no setup call, so one frame alone must
    // be enough to prepare the sockets.
    engine::GameObject& look = engine->Instantiate(*engine->assets().FindTemplate("look.handed"));
    Frames(1);
    UnitView& view = *look.GetComponent<UnitView>();
    ASSERT_NE(view.HandsSocket(), nullptr);
    EXPECT_EQ(view.HandsSocket()->gameObject().name(), "Hands");
    // The first argument is w, so this is the identity rotation. The turn given to a socket made
    // in code must not be applied to one that the template wires itself.
    EXPECT_EQ(view.HandsSocket()->localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(view.HandRPoint(), nullptr) << "no bone of that name";
}

TEST_F(UnitViewTest, SpeedFollowsTheWalkAndBinSeedHoldsInOddSeconds) {
    const std::uint32_t state = StateOfLookA();
    UnitEntity* unit = MakeUnit("unit.guest", state);
    RunSetup();
    engine::Animator& animator = *ViewOf(unit).Animator();
    Frames(1);
    // With no MovementStartTime on the unit the speed is 0. Adding the component makes it 1 on the
    // next frame and removing it returns it to 0, so presence decides, even with a start time of
    // 0.
    EXPECT_EQ(animator.GetFloat(UnitView::SpeedParameter), 0);
    unit->AddMovementStartTime(0);
    Frames(1);
    EXPECT_EQ(animator.GetFloat(UnitView::SpeedParameter), 1);
    unit->RemoveMovementStartTime();
    Frames(1);
    EXPECT_EQ(animator.GetFloat(UnitView::SpeedParameter), 0);

    // Every draw would give the other value; only even seconds draw.
    std::vector<float> alternating;
    // Neighbouring values lie on opposite sides of one half, so a draw on every frame would show
    // as a changing value. There are 200 of them to cover the 35 frames that follow.
    for (int i = 0; i < 200; ++i) {
        alternating.push_back(i % 2 == 0 ? 0.9f : 0.1f);
    }
    engine->random().Script(alternating);
    // Twenty steps of 0.05 add one second to the three frames already run.
    Frames(20, 0.05f);  // into the second second
    ASSERT_GE(engine->time().time(), 1.0);
    // Whatever value the last even second left is taken as the reference; the test does not care
    // which one it is.
    const int held = animator.GetInteger(UnitView::BinSeedParameter);
    // Fifteen steps add 0.75 seconds. The clock must stay below 2 here, because an even second
    // would draw again; keep this in mind when adding frames above.
    for (int i = 0; i < 15; ++i) {
        Frames(1, 0.05f);
        EXPECT_EQ(animator.GetInteger(UnitView::BinSeedParameter), held) << engine->time().time();
    }
}

TEST_F(UnitViewTest, AMovementRequestPlaysLocomotionThroughTheListener) {
    const std::uint32_t state = StateOfLookA();
    UnitEntity* unit = MakeUnit("unit.guest", state);
    RunSetup();
    engine::Animator& animator = *ViewOf(unit).Animator();
    // The listener is registered on the unit by the setup, so RunSetup has to come before these
    // systems run.
    UnitEventSystems events(contexts);
    // Replacing the component only records the request; the event systems executed next pass it on
    // to the view.
    unit->ReplaceMovementView({0, 0, 0}, {1, 0, 0}, 0);
    events.Execute();
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, UnitView::LocomotionState);

    // Gone with its object, the view no longer listens.
    engine::Destroy(ViewOf(unit).gameObject());
    // One frame lets the destruction take its course. The unit outlives its view, so a listener
    // left on it would point to an object that is gone.
    Frames(1);
    EXPECT_FALSE(unit->hasMovementViewListener());
    EXPECT_FALSE(unit->hasMoodListener());
    EXPECT_FALSE(unit->hasUnitPlacementListener());
}

TEST_F(UnitViewTest, TheOutlineIsAddedToEveryRendererAndTakenAwayAgain) {
    const std::uint32_t state = StateOfLookA();
    UnitEntity* unit = MakeUnit("unit.guest", state);
    RunSetup();
    UnitView& view = ViewOf(unit);
    engine::GameObject& body = view.transform().GetChild(0).gameObject();
    view.EnableSelectionView();
    // The second call must change nothing: the body still has one outline, not two.
    view.EnableSelectionView();
    EXPECT_THAT(body.GetComponents<engine::Outline>(), SizeIs(1));
    view.DisableSelectionView();
    view.EnableSelectionView();  // in the same frame: a new outline replaces the going one
    // The count is taken after a frame, when the disabled outline has gone and only its
    // replacement is left.
    Frames(1);
    EXPECT_THAT(body.GetComponents<engine::Outline>(), SizeIs(1));
    view.DisableSelectionView();
    // The outline is gone one frame after disabling, not at once, which is why the test waits
    // before it counts.
    Frames(1);
    EXPECT_THAT(body.GetComponents<engine::Outline>(), IsEmpty());
}

TEST_F(UnitViewTest, AnEquippedItemSitsInItsSocketUntilAnActionPlays) {
    const std::uint32_t state = StateOfLookA();
    UnitEntity* unit = MakeUnit("unit.guest", state);
    RunSetup();
    // The head point is made on the first frame, and the item is to sit on it, so the frame comes
    // before equipping.
    Frames(1);
    UnitView& view = ViewOf(unit);
    // The mug's _defaultSocket is 2, which puts it under the head point in this test.
    view.EquipItemView(&engine->assets().Get<InventoryScriptableEntity>("item.mug"));
    engine::Transform& head = view.HeadSnapPoint();
    ASSERT_EQ(head.childCount(), 1);
    engine::GameObject& mug = head.GetChild(0).gameObject();
    EXPECT_EQ(mug.name(), "Mug");
    EXPECT_EQ(mug.transform().localPosition(), glm::vec3(0, 0, 0));

    view.EquipItemView(&Definition("unit.guest"));  // not an item: ignored
    // An entity without an item view must leave the held one in place, not clear the socket.
    EXPECT_FALSE(mug.isDestroyed());

    UnitActionAnim action;
    action._stateName = "Drink";
    action._normalizedTransitionDuration = 0.25f;
    action._floatParams = {{"Sip", 2.0f}};
    // The unit is passed along so that the action can reach the view and have it drop the mug.
    action.Play(unit, *view.Animator());
    EXPECT_TRUE(mug.isDestroyed()) << "OnPlayAction drops the held item";
    // Calls are read from the end, as the setup and the first frame may have recorded some before.
    // The fade must come first and the float parameters after it.
    const std::vector<engine::AnimatorCall> calls = view.Animator()->calls();
    // Guards the index below: with fewer than two calls the unsigned subtraction would wrap to a
    // huge number.
    ASSERT_GE(calls.size(), 2u);
    const engine::AnimatorCall& fade = calls[calls.size() - 2];
    EXPECT_EQ(fade.kind, engine::AnimatorCall::Kind::CrossFade);
    EXPECT_EQ(fade.name, "Drink");
    EXPECT_FLOAT_EQ(fade.transitionDuration, 0.25f);
    // The action names no layer, and the animator is then given -1.
    EXPECT_EQ(fade.layer, -1);
    EXPECT_EQ(calls.back().kind, engine::AnimatorCall::Kind::SetFloat);
    EXPECT_EQ(calls.back().name, "Sip");
    EXPECT_FLOAT_EQ(calls.back().value, 2.0f);
}

TEST_F(UnitViewTest, ARandomActionPlaysOneOfItsActionsButLastsItsOwnDuration) {
    engine::GameObject& model = Object("Model");
    engine::Animator& animator = model.AddComponent<engine::Animator>();
    UnitActionAnim pour;
    pour._stateName = "Pour";
    pour._duration = 2;
    UnitActionAnim wipe;
    wipe._stateName = "Wipe";
    wipe._duration = 3;
    UnitRandomActionAnim random;
    random._duration = 1;
    // The list holds pointers to the two local actions, so they must live as long as the random
    // one; being declared earlier, they are destroyed after it.
    random._actions = {&pour, &wipe};

    // With two actions 0.9 gives index 1 (0.9 times 2 is 1.8), which is Wipe, and 0.1 gives index
    // 0, which is Pour.
    engine->random().Script({0.9f, 0.1f});
    // There is no unit here, so playing has to work with an animator alone.
    random.Play(nullptr, animator);
    random.Play(nullptr, animator);
    std::vector<std::string> played;
    for (const engine::AnimatorCall& call : animator.calls()) {
        played.push_back(call.name);
    }
    EXPECT_THAT(played, ElementsAre("Wipe", "Pour"));
    // The length stays 1 whichever action was picked, not 2 from Pour or 3 from Wipe.
    EXPECT_FLOAT_EQ(random.Duration(), 1);
}

TEST_F(UnitViewTest, ABattleViewPlaysBattleIdleAndGetsItsOwnMaterialCopies) {
    engine::GameObject& look = Object("BattleLook");
    engine::Animator& animator = look.AddComponent<engine::Animator>();
    auto& shared = engine->assets().Get<engine::Material>("mat.skin");
    // Both renderers are in place under the look before Setup runs, so that it finds them, and
    // they share one material to show that copies are made per material and not per renderer.
    auto& first = Object("Left", &look.transform()).AddComponent<engine::SkinnedMeshRenderer>();
    auto& second = Object("Right", &look.transform()).AddComponent<engine::SkinnedMeshRenderer>();
    first.SetSharedMaterial(&shared);
    second.SetSharedMaterial(&shared);
    UnitView& view = look.AddComponent<UnitView>();
    UnitEntity* unit = contexts.unit().CreateEntity();
    // Having this view as the unit's battle view is what makes Setup treat it as one, so it is
    // added first.
    unit->AddBattleView(&view);

    view.Setup(*unit);
    EXPECT_TRUE(view.IsBattleView());
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, UnitView::BattleIdleState);
    ASSERT_THAT(view.Materials(), SizeIs(1)) << "one copy per distinct material";
    // Both renderers now point to the single copy that the view owns. A change to it shows on the
    // whole figure but leaves the shared asset, and other units using it, alone.
    EXPECT_EQ(first.sharedMaterial(), view.Materials()[0].get());
    EXPECT_EQ(second.sharedMaterial(), view.Materials()[0].get());
    EXPECT_NE(first.sharedMaterial(), &shared);

    unit->ReplaceMovementView({0, 0, 0}, {1, 0, 0}, 0);
    // Calls the listener method directly, so the result does not depend on whether a battle view
    // registers for movement events.
    view.OnMovementView(unit, {0, 0, 0}, {1, 0, 0}, 0);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, UnitView::BattleIdleState)
        << "battle views do not walk";
}

}  // namespace
