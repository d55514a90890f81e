/*
 * Lets a test play through dungeon battles and look at what the views make of them. The
 * constructor loads the asset graph, creates the local player and game entities and builds the
 * scene. StartBattleLoop then hands the systems to the loop, after which StartRun, WinAndLeave,
 * NextBattle and LeaveDungeon move the run along. Each of those creates command entities and steps
 * a fixed number of frames, so the systems can react before the helper returns. Tests read the
 * outcome from the entities, the scene objects, the audio sources and the log.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/combat_asset_types.hpp"
#include "combat/core_combat_feature.hpp"
#include "combat/levels/levels_provider_config.hpp"
#include "frame/postprocess_actions_system.hpp"
#include "gen/command.hpp"
#include "gen/game.hpp"
#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/audio_clip.hpp"
#include "platform/engine/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/particle_system.hpp"
#include "platform/engine/rotation.hpp"
#include "platform/engine/template_asset.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "presentation/audio/scriptable_audio.hpp"
#include "presentation/battle/animate_combat_system.hpp"
#include "presentation/battle/bind_units_system.hpp"
#include "presentation/battle/combat_death_view_system.hpp"
#include "presentation/battle/take_damage_color_flash_system.hpp"
#include "presentation/cameras/combat_load_scene_view_system.hpp"
#include "presentation/cameras/setup_cameras_system.hpp"
#include "presentation/effects/effects_pool.hpp"
#include "presentation/unit_view.hpp"
#include "presentation/view_feature.hpp"
#include "tavern/units/destroy_unit_system.hpp"
#include "tests/presentation/presentation_fixture.hpp"
#include "tests/tavern/systems/tavern_frame_fixture.hpp"

namespace presentation_testing {

// A dungeon battle seen through the battle views: the combat feature, the view feature and a
// small battle scene (two cameras with their UI audio sources, the effect pool, the spots and
// the battle's scene-hosted systems) over a graph of a zone with two battles in a row, a zone
// of one battle against a rat and a boss and one of a battle against four rats (one more
// than the spots).
// Heroes and rats have a look with two materials; ghosts have none.
class BattleViewTest : public tavern::testing::TavernFrameFixture {
protected:
    // Assets refer to each other by id, and BuildScene, Card and the constructor look up some of
    // the same ids, so a renamed id must change in both places. Body and Hands share material.skin
    // while Coat has material.cloth, which gives a fighter three renderers but two materials. The
    // items of levels.test stand in the order of the Zone enum. Its first zone has two levels, and
    // `_nextIndices` [0] links level.rats to level.den. The state name "Attack" is repeated in
    // BuildScene as well.
    static constexpr const char* kGraph = R"([
      {"type": "AnimatorController", "id": "anim.battle", "fields": {"layers": [{"name": "Base",
        "defaultState": "BattleIdle", "states": [{"name": "BattleIdle", "length": 1, "loop": true},
        {"name": "Locomotion", "length": 1, "loop": true}, {"name": "Attack", "length": 1}]}],
        "floats": {"Speed": 0}, "ints": {"BinSeed": 0}}},
      {"type": "Material", "id": "material.skin", "fields": {"colors": {"_Emit": [0, 0, 0, 1]}}},
      {"type": "Material", "id": "material.cloth", "fields": {"colors": {"_Emit": [0, 0, 0, 1]}}},
      {"type": "Template", "id": "look.fighter", "root": {"name": "Fighter",
        "components": [{"type": "UnitView"}], "children": [
        {"name": "Model", "components": [{"type": "Animator", "fields": {"controller": "anim.battle"}}]},
        {"name": "Body", "components": [{"type": "SkinnedMeshRenderer",
          "fields": {"sharedMaterials": ["material.skin"]}}]},
        {"name": "Hands", "components": [{"type": "SkinnedMeshRenderer",
          "fields": {"sharedMaterials": ["material.skin"]}}]},
        {"name": "Coat", "components": [{"type": "SkinnedMeshRenderer",
          "fields": {"sharedMaterials": ["material.cloth"]}}]}]}},
      {"type": "Template", "id": "grave.hero", "root": {"name": "HeroGrave"}},
      {"type": "Template", "id": "grave.enemy", "root": {"name": "EnemyGrave"}},
      {"type": "Template", "id": "grave.boss", "root": {"name": "BossGrave"}},
      {"type": "Template", "id": "effect.hit", "root": {"name": "HitEffect", "position": [0, 1, 0],
        "components": [{"type": "ParticleSystem", "fields": {"duration": 0.5, "looping": false}}]}},
      {"type": "AudioClip", "id": "clip.move"},
      {"type": "AudioClip", "id": "clip.hit"},
      {"type": "ScriptableAudio", "id": "sound.move", "fields": {"_clips": ["clip.move"]}},
      {"type": "ScriptableAudio", "id": "sound.hit", "fields": {"_clips": ["clip.hit"]}},
      {"type": "UnitScriptableEntity", "id": "unit.hero", "fields": {"_viewVariants": ["look.fighter"],
        "HasHealth": true, "HealthMaxValue": 100, "HasDamage": true, "DamageValue": 5}},
      {"type": "UnitScriptableEntity", "id": "unit.ghost", "fields": {
        "HasHealth": true, "HealthMaxValue": 100, "HasDamage": true, "DamageValue": 5}},
      {"type": "UnitScriptableEntity", "id": "unit.rat", "fields": {"_viewVariants": ["look.fighter"],
        "HasHealth": true, "HealthMaxValue": 20, "HasDamage": true, "DamageValue": 2}},
      {"type": "UnitScriptableEntity", "id": "unit.boss", "fields": {"_viewVariants": ["look.fighter"],
        "IsBoss": true, "HasHealth": true, "HealthMaxValue": 60, "HasDamage": true, "DamageValue": 4}},
      {"type": "InventoryScriptableEntity", "id": "item.card.hero", "fields": {
        "_id": "card.hero", "HasUnit": true, "UnitAsset": "unit.hero"}},
      {"type": "InventoryScriptableEntity", "id": "item.card.ghost", "fields": {
        "_id": "card.ghost", "HasUnit": true, "UnitAsset": "unit.ghost"}},
      {"type": "ZoneConfig", "id": "zone.cave", "fields": {"_id": "cave", "_sceneName": "Cave"}},
      {"type": "Scene", "id": "Cave", "objects": [{"name": "CaveRocks"}]},
      {"type": "BattleLevel", "id": "level.rats", "fields": {"_id": "rats",
        "_units": ["unit.rat", "unit.rat"], "_levelMin": 1, "_levelMax": 1}},
      {"type": "BattleLevel", "id": "level.den", "fields": {"_id": "den",
        "_units": ["unit.rat", "unit.rat", "unit.rat"], "_levelMin": 1, "_levelMax": 1}},
      {"type": "BattleLevel", "id": "level.lair", "fields": {"_id": "lair",
        "_units": ["unit.rat", "unit.boss"], "_levelMin": 1, "_levelMax": 1}},
      {"type": "BattleLevel", "id": "level.horde", "fields": {"_id": "horde",
        "_units": ["unit.rat", "unit.rat", "unit.rat", "unit.rat"], "_levelMin": 1, "_levelMax": 1}},
      {"type": "LevelsProviderConfig", "id": "levels.test", "fields": {"_items": [
        {"_zone": "zone.cave", "_levels": [
          {"_levels": [{"_level": "level.rats", "_nextIndices": [0]}]},
          {"_levels": [{"_level": "level.den"}]}]},
        {"_zone": "zone.cave", "_levels": [{"_levels": [{"_level": "level.lair"}]}]},
        {"_zone": "zone.cave", "_levels": [{"_levels": [{"_level": "level.horde"}]}]}]}}
    ])";

    // The order matters: asset and component types are registered before LoadAssets reads objects
    // of those types, the levels provider is bound once its asset exists, and BuildScene comes
    // last because it injects the scene from these bindings.
    BattleViewTest() : tweens(std::make_unique<tween::TweenManager>(*engine)) {
        CoreCombat::RegisterCombatAssetTypes(engine->assetTypes());
        View::RegisterPresentationTypes(engine->assetTypes(), engine->componentTypes());
        project.Bind<tween::TweenManager>().FromInstance(*tweens);
        container.Bind<engine::IInjector>().FromInstance(injector);
        LoadAssets(kGraph);
        container.Bind<ILevelsProvider>().FromInstance(Asset<LevelsProviderConfig>("levels.test"));
        // The local entities are fetched after the flags are set, and the helpers keep using these
        // two pointers for the whole test.
        contexts.player().isLocal(true);
        contexts.game().isLocal(true);
        player = contexts.player().localEntity();
        game = contexts.game().localEntity();
        BuildScene();
    }

    ~BattleViewTest() override {
        // The tween manager was built on the engine, so it goes first. The engine is reset here
        // and not left to the base class, because `injector` is a member of this class and would
        // otherwise be destroyed before the engine.
        tweens.reset();
        engine.reset();
    }

    // The dungeon's feature, then the post-process queue and the view feature; the systems
    // of the scene join as the loop is built.
    void StartBattleLoop() {
        std::vector<Core::SystemType> systems = CoreCombat::CoreCombatFeature().SupportedSystems();
        systems.push_back(Core::SystemType::Of<Core::Systems::Unit::DestroyUnitSystem>());
        systems.push_back(Core::SystemType::Of<Common::PostprocessActionsSystem>());
        for (const Core::SystemType& view : View::ViewFeature().SupportedSystems()) {
            systems.push_back(view);
        }
        systems.push_back(Core::SystemType::Of<tavern::testing::BasicProbe>());
        systems.push_back(Core::SystemType::Of<tavern::testing::LateProbe>());
        // The list is moved into the loop and must not be used afterwards.
        StartLoop(std::move(systems));
        Frames(1);
    }

    // Makes an inventory card of the local player together with the unit it stands for. Health and
    // damage are set here to 100 of 100 and 5 for any `unitId`, so a card for "unit.rat" would not
    // get the rat's 20 health. With "unit.ghost" the unit has no look, as that asset lists no view
    // variants.
    InventoryEntity& Card(const std::string& unitId = "unit.hero") {
        InventoryEntity& card = *contexts.inventory().CreateEntity();
        card.AddPlayer(player);
        card.AddUnit(&Asset<UnitScriptableEntity>(unitId));
        UnitEntity& unit = *contexts.unit().CreateEntity();
        unit.AddAsset(card.unit()->Asset);
        unit.AddHealth(100.0F, 100.0F);
        unit.AddDamage(5.0F);
        card.AddTargetUnit(&unit);
        return card;
    }
    // Each card is a hero with a unit entity of its own. A count of zero gives an empty party.
    std::vector<InventoryEntity*> Cards(int count) {
        std::vector<InventoryEntity*> cards;
        for (int i = 0; i < count; ++i) {
            cards.push_back(&Card());
        }
        return cards;
    }
    // Works only for cards with a target unit, such as those made by Card().
    static UnitEntity& UnitOf(InventoryEntity* card) { return *card->targetUnit()->Value; }

    // The command carries just the player. The caller adds the action to the returned entity
    // before running the next frame.
    CommandEntity& Command() {
        CommandEntity& command = *contexts.command().CreateEntity();
        command.AddPlayer(player);
        return command;
    }
    // The zones of the graph: the cave's two battles in a row, a rat and a boss, four rats.
    enum Zone : std::int32_t { TwoBattles = 0, Lair = 1, Horde = 2 };
    // Starts a run with `cards`: the first battle is set up and every view placed after it.
    void StartRun(std::vector<InventoryEntity*> cards, Zone zone = TwoBattles) {
        // The enum value is passed as the zone's index, so Lair, being 1, selects the second item
        // of levels.test with its rat and boss.
        Command().AddPlayZone(zone, std::move(cards));
        Frames(4);
    }
    // Every enemy dies; the battle is won and left.
    void WinAndLeave() {
        // Enemies() returns a copy of the list, so the loop is not disturbed if the battle's own
        // list changes.
        for (UnitEntity* enemy : Enemies()) {
            // Health and the died flag are both set by hand, so no attack has to be played out.
            // The maximum is passed on unchanged.
            enemy->ReplaceHealth(0.0F, enemy->health()->MaxValue);
            enemy->isDied(true);
        }
        // This frame lets the systems see the deaths before the command to leave arrives.
        Frames(1);
        Command().isLeaveCombat(true);
        Frames(1);
    }
    void NextBattle() {
        // In the TwoBattles zone 0 is the only way on, from the two rats of level.rats to the
        // three of level.den. The other zones have a single level and nothing to move to.
        Command().AddMoveToNextLevel(0);
        Frames(4);
    }
    // Leaves the run, and the battle's result as the end panel's button does.
    void LeaveDungeon() {
        Command().isLeaveDungeon(true);
        Frames(2);
        // The combat may still be there after the run is left, holding its result. The second
        // command is sent only in that case.
        if (game->hasCombat()) {
            Command().isLeaveCombat(true);
            Frames(2);
        }
    }

    // The enemies are the second player of the combat. This and Enemies() need a combat on the
    // game entity, so they cannot be used before StartRun or after the battle is left.
    PlayerEntity* Opponent() { return game->combat()->Player2; }
    std::vector<UnitEntity*> Enemies() { return *Opponent()->combatUnits()->Units; }
    // Gives null for a unit without a battle view, so tests can check for a missing view without
    // touching the component.
    static UnitView* ViewOf(const UnitEntity& unit) {
        return unit.hasBattleView() ? unit.battleView()->Target : nullptr;
    }
    std::vector<UnitView*> BattleViewObjects() {
        std::vector<UnitView*> views;
        for (UnitView* view : engine->FindObjectsOfType<UnitView>(true)) {
            // Views already marked as destroyed are left out, so the result holds the living ones
            // only.
            if (!view->isDestroyed()) {
                views.push_back(view);
            }
        }
        return views;
    }
    // Looks through every scene of the engine, including one loaded for a zone, but only at root
    // objects. A "CaveRocks" at the top of its scene is counted, while a "Body" inside a fighter
    // is not.
    int ObjectsNamed(const std::string& name) {
        int count = 0;
        for (engine::Scene* scene : engine->scenes()) {
            for (engine::GameObject* object : scene->rootObjects()) {
                count += object->name() == name && !object->isDestroyed() ? 1 : 0;
            }
        }
        return count;
    }
    std::vector<std::string> ClipsPlayedOn(engine::AudioSource& source) {
        std::vector<std::string> clips;
        for (const engine::AudioPlay& play : source.oneShots()) {
            // A play without a clip keeps its place as "(none)", so the list is as long as the
            // number of plays.
            clips.push_back(play.clip != nullptr ? play.clip->id() : "(none)");
        }
        return clips;
    }
    std::vector<std::string> Warnings() { return LogLines(engine::LogType::Warning); }

    // The yaw is in degrees about the Y axis: 0 faces +Z and 180 faces -Z.
    engine::Transform& Spot(const std::string& name, const glm::vec3& at, float yaw) {
        engine::Transform& spot = Object(name).transform();
        spot.SetPosition(at);
        spot.SetRotation(engine::Euler({0, yaw, 0}));
        return spot;
    }
    engine::GameObject& Object(const std::string& name, engine::Transform* parent = nullptr) {
        return scene().CreateGameObject(name, parent);
    }
    // Returns the camera and hands back its audio source through `ears`. The source sits on a
    // child object, so "BattleCamera" gets a child named "BattleCameraEars".
    engine::Camera& CameraWithEars(const std::string& name, engine::AudioSource*& ears) {
        engine::GameObject& object = Object(name);
        auto& camera = object.AddComponent<engine::Camera>();
        ears = &Object(name + "Ears", &object.transform()).AddComponent<engine::AudioSource>();
        return camera;
    }

    std::unique_ptr<tween::TweenManager> tweens;
    // Initialised before the constructor's body runs, which binds it in the container and uses it
    // in BuildScene.
    TestInjector injector{container};
    PlayerEntity* player = nullptr;
    GameEntity* game = nullptr;

    // The pointers from here on are filled in by BuildScene. They belong to the engine's scene and
    // are not valid once the destructor has reset the engine.
    engine::AudioSource* strategyEars = nullptr;
    engine::AudioSource* battleEars = nullptr;
    engine::Camera* strategyCamera = nullptr;
    engine::Camera* battleCamera = nullptr;
    View::Systems::BindUnitsSystem* bind = nullptr;
    View::Systems::AnimateCombatSystem* animate = nullptr;
    View::Systems::CombatDeathViewSystem* graves = nullptr;
    View::Systems::TakeDamageColorFlashSystem* flash = nullptr;
    View::Behaviors::EffectsPool* pool = nullptr;
    // The party's spots face +Z, the enemies' face -Z (the second one turned a little more).
    std::vector<engine::Transform*> pointsA;
    std::vector<engine::Transform*> pointsB;

private:
    void BuildScene() {
        strategyCamera = &CameraWithEars("StrategyCamera", strategyEars);
        battleCamera = &CameraWithEars("BattleCamera", battleEars);
        // The camera stands 14 units up and 14 units behind A0, on the party's side of the field.
        battleCamera->transform().SetPosition({0, 14, -14});
        battleCamera->transform().SetRotation(engine::Euler({40, 0, 0}));
        engine::GameObject& systems = Object("BattleSystems");
        auto& cameras = systems.AddComponent<View::Systems::SetupCamerasSystem>();
        cameras._strategyCamera = strategyCamera;
        cameras._battleCamera = battleCamera;
        systems.AddComponent<View::Systems::CombatLoadSceneViewSystem>();
        systems.AddComponent<View::Systems::CombatUnloadSceneViewSystem>();
        pool = &Object("Effects").AddComponent<View::Behaviors::EffectsPool>();

        // The party stands in a row at z = 0 with its first spot in the middle. A0 and B0 are
        // exactly 10 units apart, as B0 lies 6 across and 8 ahead. B1 is turned to 150 degrees, so
        // a view that takes its spot's rotation can be told from one that simply faces -Z.
        pointsA = {&Spot("A0", {0, 0, 0}, 0), &Spot("A1", {-7, 0, 0}, 0),
                   &Spot("A2", {7, 0, 0}, 0)};
        pointsB = {&Spot("B0", {6, 0, 8}, 180), &Spot("B1", {-6, 0, 8}, 150),
                   &Spot("B2", {0, 0, 14}, 180)};
        bind = &systems.AddComponent<View::Systems::BindUnitsSystem>();
        // Index 0 is the party and index 1 the enemies. The animation system below is given the
        // same two lists, and the two must agree on where each unit stands.
        bind->spots = {pointsA, pointsB};
        animate = &systems.AddComponent<View::Systems::AnimateCombatSystem>();
        animate->spots = {pointsA, pointsB};
        animate->_stopDistance = 1.5F;
        animate->_animDelay = 0.25F;
        // Must match a state of the "anim.battle" controller in kGraph.
        animate->_attackStateName = "Attack";
        animate->_moveSFX = &Asset<ScriptableAudio>("sound.move");
        graves = &systems.AddComponent<View::Systems::CombatDeathViewSystem>();
        // The graves are the templates' own root objects and not copies placed in the scene, so no
        // grave stands there at the start.
        graves->_graveHero = &Template("grave.hero");
        graves->_graveEnemy = &Template("grave.enemy");
        graves->_graveBoss = &Template("grave.boss");
        flash = &systems.AddComponent<View::Systems::TakeDamageColorFlashSystem>();
        flash->_flashDuration = 0.3F;
        flash->_flashColor = {1, 0.2F, 0.2F, 1};
        // This is the particle system on the template itself, which serves as the pattern for hit
        // effects.
        flash->_effect = Template("effect.hit").GetComponent<engine::ParticleSystem>();
        flash->_hitSFX = &Asset<ScriptableAudio>("sound.hit");
        // Injection comes last, when the components are in place and their fields are set. A root
        // object added below this loop would not be injected here.
        for (engine::GameObject* root : scene().rootObjects()) {
            injector.InjectGameObject(*root);
        }
    }

    // Returns the template's own root, not a new instance, so a change made to it is a change to
    // the shared asset.
    engine::GameObject& Template(const std::string& id) {
        return engine->assets().Get<engine::Template>(id).root();
    }
};

}  // namespace presentation_testing
