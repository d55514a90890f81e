// The presentation's types as scene and asset files name them, injected as a scene loads.
#include <string>

#include "gen/game.hpp"
#include "platform/engine/camera.hpp"
#include "presentation/audio/scriptable_audio.hpp"
#include "presentation/effects/effects_pool.hpp"
#include "presentation/props/door_trigger.hpp"
#include "presentation/unit_action_anim.hpp"
#include "presentation/unit_view.hpp"
#include "presentation/units/unit_anim_events_reciever.hpp"
#include "presentation/units/unit_battle_view_helper.hpp"
#include "tests/presentation/presentation_fixture.hpp"

namespace {

// Loading this data checks that type names, field names and references resolve. A value with "#"
// names a scene object by its id, such as "#strategy", while a plain one names an asset, such as
// "sound.door". The tests lean on three details: Battle starts inactive, exactly one object
// carries a PlacementPointView, and Guest's UnitView sits on the parent of the object with the
// event receiver.
constexpr const char* kScene = R"([
  {"type": "AudioClip", "id": "clip.door"},
  {"type": "RandomPitchAudioEffect", "id": "effect.pitch", "fields": {"PitchMin": 0.9, "PitchMax": 1.1}},
  {"type": "ScriptableAudio", "id": "sound.door",
   "fields": {"_clips": ["clip.door"], "_effects": ["effect.pitch"], "_volumeScale": 0.7}},
  {"type": "UnitActionAnim", "id": "anim.pour", "fields": {"_stateName": "Pour", "_duration": 2}},
  {"type": "UnitRandomActionAnim", "id": "anim.any", "fields": {"_actions": ["anim.pour"]}},
  {"type": "ViewInstaller", "id": "installer.view"},
  {"type": "AudioInstaller", "id": "installer.audio"},
  {"type": "Scene", "id": "Tavern", "objects": [
    {"name": "Effects", "components": [{"type": "EffectsPool"}]},
    {"name": "Cameras", "components": [{"type": "SetupCamerasSystem",
      "fields": {"_strategyCamera": "#strategy", "_battleCamera": "#battle"}}]},
    {"name": "Strategy", "id": "strategy", "components": [{"type": "Camera"}]},
    {"name": "Battle", "id": "battle", "active": false, "components": [{"type": "Camera"}]},
    {"name": "Systems", "components": [
      {"type": "MoveToPlacementViewSystem"}, {"type": "SetupUnitViewSystem"},
      {"type": "ShowWorkerOrderItemSystem"}, {"type": "HideWorkerOrderItemSystem"},
      {"type": "ShowPlacementOrderItemSystem"}, {"type": "HidePlacementOrderItemSystem"},
      {"type": "CombatLoadSceneViewSystem"}, {"type": "CombatUnloadSceneViewSystem"}]},
    {"name": "Door", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": "DoorTrigger", "fields": {"OnEnter": {"Calls": [{"Target": "#bell", "Message": "Ring"}]}}},
      {"type": "PlayUIAudioClick", "fields": {"_startAudio": "sound.door"}}]},
    {"name": "Bell", "id": "bell"},
    {"name": "Decor", "components": [{"type": "SimpleRandomizer", "fields": {"_randActivatates": ["#bell"]}},
      {"type": "AudioBehavior"}, {"type": "PlayAudioAtStart"}, {"type": "PlayAudioAtPoolActivate"}]},
    {"name": "Site", "components": [{"type": "PlacementPointView"}]},
    {"name": "Guest", "components": [{"type": "UnitView"}, {"type": "ViewRandomizer"},
      {"type": "UnitBattleViewHelper"}, {"type": "PlacementViewWorkerAttachment"},
      {"type": "StorageView"}, {"type": "PlacementView"}, {"type": "InteractPoint"},
      {"type": "ParticleSystem"}, {"type": "ParticlesTargeting"},
      {"type": "ParticlesTargetingFromTransform"}],
      "children": [{"name": "Model", "components": [{"type": "UnitAnimEventsReciever"}]}]}
  ]}
])";

// Counts the notices "Ring" its object gets.
class Bell : public engine::Component {
public:
    // The handler is registered on construction, so the component must be on its object before the
    // notice is sent.
    Bell() {
        AddMessageHandler("Ring", [this] { ++rings; });
    }
    // Starts at zero, so a count of one means exactly one notice arrived.
    int rings = 0;
};

using RegistrationTest = presentation_testing::PresentationTest;

TEST_F(RegistrationTest, SceneAndAssetFilesNameThePresentationsTypesAndTheSceneIsInjected) {
    LoadAssets(kScene);
    EXPECT_FLOAT_EQ(engine->assets().Get<ScriptableAudio>("sound.door")._volumeScale, 0.7f);
    // The random action is fetched through its base type. Its own _duration is not set in the
    // data, so it reports 0 even though its single action, anim.pour, lasts 2.
    EXPECT_FLOAT_EQ(engine->assets().Get<UnitActionAnim>("anim.any").Duration(), 0);

    // The injector has to be in place before LoadScene. The main camera and placement point checks
    // below read the contexts after the load, with no frame run in between.
    engine->SetInjector(&injector);
    engine::Scene& tavern = engine->LoadScene("Tavern", engine::LoadSceneMode::Additive);
    // The pool reached through the engine must be the very component the scene made, not a second
    // one.
    EXPECT_EQ(View::Behaviors::EffectsPool::Instance(*engine),
              tavern.FindObjectOfType<View::Behaviors::EffectsPool>());
    // Stops the test here when the camera is missing, because the next line dereferences it.
    ASSERT_TRUE(contexts.game().hasMainCamera());
    // The main camera is the one wired as _strategyCamera, not the inactive _battleCamera.
    EXPECT_EQ(contexts.game().mainCamera()->Value->gameObject().name(), "Strategy");
    // Only the Site object has a PlacementPointView, so one entity, and no more, should carry the
    // component.
    int sites = 0;
    for (GameEntity* entity : contexts.game().GetEntities()) {
        sites += entity->hasPlacementPointView() ? 1 : 0;
    }
    EXPECT_EQ(sites, 1);

    // An editor-wired event sends its notices to the objects it names.
    engine::GameObject* bell = nullptr;
    // The loop below keeps the earlier value when a name does not match, so the order of objects
    // in the scene does not matter.
    engine::GameObject* door = nullptr;
    for (engine::GameObject* object : tavern.objects()) {
        bell = object->name() == "Bell" ? object : bell;
        door = object->name() == "Door" ? object : door;
    }
    ASSERT_NE(bell, nullptr);
    // Bell is not named in the scene data, so it is added by hand, before the event is invoked.
    Bell& ringer = bell->AddComponent<Bell>();
    // Invoking OnEnter directly tests the wiring alone: its one call targets "#bell" with the
    // message "Ring", and nothing has to enter the collider.
    door->GetComponent<View::Behaviors::DoorTrigger>()->OnEnter.Invoke();
    EXPECT_EQ(ringer.rings, 1);

    // The model's event receiver finds its view on its first frame.
    Frames(1);
    // The receiver is on the child "Model" and the view is on its parent "Guest", so the link has
    // to be found across two objects.
    auto* receiver = tavern.FindObjectOfType<View::Behaviors::UnitAnimEventsReciever>();
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->unitView(), tavern.FindObjectOfType<UnitView>());
}

// Setup is called twice on one unit, and the only change between the calls is the battle view. The
// count going from 0 to 1 therefore depends on that component and not on the call itself.
TEST_F(RegistrationTest, TheBattleViewHelperRunsItsEventOnlyForTheBattleView) {
    engine::GameObject& look = Object("Look");
    UnitView& view = look.AddComponent<UnitView>();
    auto& helper = look.AddComponent<View::Behaviors::UnitBattleViewHelper>();
    int inits = 0;
    helper._onInit.AddListener([&] { ++inits; });
    UnitEntity* unit = contexts.unit().CreateEntity();
    helper.Setup(*unit);
    EXPECT_EQ(inits, 0);
    // The battle view given here is the UnitView on the helper's own object.
    unit->AddBattleView(&view);
    helper.Setup(*unit);
    EXPECT_EQ(inits, 1);
}

}  // namespace
