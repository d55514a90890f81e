/*
 * Builds the frame loop that the objective tests run in and gives them short ways to create, find
 * and feed objectives. StartObjectives loads a test's assets, binds services, systems and event
 * groups into the container, then starts it and adds the game controller. The helpers work on the
 * same contexts the loop reads, so what they create is handled in the next frame a test runs.
 */
#include "tests/progression/objectives_fixture.hpp"

#include <algorithm>

#include "frame/container_helper.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/objective/objective_event_systems.hpp"
#include "progression/objectives/objectives_asset_types.hpp"
#include "progression/objectives/objectives_feature.hpp"
#include "tavern/systems/cards/destruct_item_system.hpp"
#include "tavern/systems/command/cleanup_commands_system.hpp"
#include "tavern/systems/rewards/currency_gain.hpp"

namespace tavern::testing {

// Names the systems this loop runs. Fusing stands before the objectives, so that they can count a
// fuse in the frame of its command, and the command cleanup stands after them. LateProbe comes
// last in the list, yet its action still sees the frame's commands.
class ObjectivesTest::Feature : public Core::BaseFeature {
public:
    Feature() : BaseFeature("Test") {}
    std::vector<Core::SystemType> SupportedSystems() const override {
        std::vector<Core::SystemType> types{
            Core::SystemType::Of<Core::Systems::Command::DestructItemSystem>()};
        for (const Core::SystemType& type : Objectives::ObjectivesFeature().SupportedSystems()) {
            types.push_back(type);
        }
        types.push_back(Core::SystemType::Of<Core::Systems::Command::CleanupCommandsSystem>());
        types.push_back(Core::SystemType::Of<LateProbe>());
        return types;
    }
};

// The types must be registered before Load reads entries that name them.
ObjectivesTest::ObjectivesTest() {
    Objectives::RegisterObjectivesAssetTypes(engine->assetTypes());
}

// Members of this class are destroyed after this body but before those of the base, where engine
// lives. Without the reset the controller would outlive feature_, the event groups and lateProbe.
ObjectivesTest::~ObjectivesTest() {
    // The scene (and its game controller) goes before the features it runs.
    engine.reset();
}

void ObjectivesTest::StartObjectives(const std::string& entries, std::string_view config,
                                     std::string_view generator, std::string_view complexity) {
    // Loading comes first, because the Get calls below look up the loaded entries by id.
    Load(entries);
    BindContexts();
    container.Bind<Core::Services::ICurrencyProvider>().FromInstance(currencies());
    container.Bind<Objectives::Scriptables::ObjectivesConfig>().FromInstance(
        Get<Objectives::Scriptables::ObjectivesConfig>(config));
    container.Bind<Storage::StoreScriptableDataManager>().AsSingle().NonLazy();
    for (const Core::SystemClass* system : Core::SystemRegistry::Game().PlainSystems()) {
        system->bindSingle(container);
    }
    const Core::ScriptableSystem* hosted[] = {
        &Get<Objectives::Systems::GenerateObjectivesSystem>(generator),
        &Get<Objectives::Systems::InitComplexitySystem>(complexity)};
    Core::Installers::ContainerHelper::BindScriptableSystems(container, hosted);
    // The container gets the member itself, so a test can set or clear lateProbe.action between
    // frames and the loop sees it.
    container.Bind<LateProbe>().FromInstance(lateProbe).ViewableAs<ecs::ISystem>();
    // The features are bound by reference, so this object has to keep them alive while the loop
    // exists.
    feature_ = std::make_unique<Feature>();
    container.Bind<Core::BaseFeature>().FromInstance(*feature_);
    gameEvents_ = std::make_unique<GameEventSystems>(contexts);
    placementEvents_ = std::make_unique<PlacementEventSystems>(contexts);
    playerEvents_ = std::make_unique<PlayerEventSystems>(contexts);
    objectiveEvents_ = std::make_unique<ObjectiveEventSystems>(contexts);
    container.Bind<::Feature>().FromInstance(*gameEvents_);
    container.Bind<::Feature>().FromInstance(*placementEvents_);
    container.Bind<::Feature>().FromInstance(*playerEvents_);
    container.Bind<::Feature>().FromInstance(*objectiveEvents_);
    // The bindings above must be complete before the start, and the controller is added to a
    // started container.
    container.Start();
    AddGameController();
}

std::vector<ObjectiveEntity*> ObjectivesTest::Objectives() {
    std::vector<ObjectiveEntity*> found;
    for (ObjectiveEntity* objective : contexts.objective().GetEntities()) {
        if (objective->hasAsset() && objective->hasPlayer()) {
            found.push_back(objective);
        }
    }
    // An objective without an index sorts as -1, ahead of index 0. The sort is not stable, so
    // objectives with equal or no index have no fixed order.
    std::sort(found.begin(), found.end(), [](ObjectiveEntity* a, ObjectiveEntity* b) {
        return (a->hasIndex() ? a->index()->Value : -1) < (b->hasIndex() ? b->index()->Value : -1);
    });
    return found;
}

ObjectiveEntity& ObjectivesTest::Add(std::string_view id) {
    return Objectives::Systems::GenerateObjectivesSystem::Create(contexts, Template(id), player());
}

// Compares templates by address. Of several objectives from one template it returns the first by
// index, and null when there is none.
ObjectiveEntity* ObjectivesTest::Find(std::string_view id) {
    for (ObjectiveEntity* objective : Objectives()) {
        if (objective->asset()->Value == &Template(id)) {
            return objective;
        }
    }
    return nullptr;
}

// This queues a command; nothing is paid until a frame runs.
void ObjectivesTest::Take(ObjectiveEntity& objective) {
    Command().AddTakeObjectiveReward(&objective);
}

InventoryEntity& ObjectivesTest::GiveGain(PlayerEntity& owner, std::string_view currency,
                                          double amount) {
    return Core::Systems::CurrencyGain::Give(contexts, owner, item(currency), amount);
}

GameEntity& ObjectivesTest::Site(std::string_view pointId) {
    GameEntity& site = *contexts.game().CreateEntity();
    // The site is known by the point's name, not by the asset id passed in.
    site.AddId(point(pointId).name());
    return site;
}

}  // namespace tavern::testing
