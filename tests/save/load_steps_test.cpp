/*
 * Follows a load step by step: Load clears the running state and flags its entities,
 * DestroyFlagged removes them, and the service's Cleanup rebuilds from the file. The fixture first
 * saves a rich state from one world and then builds the same state in a second world on the same
 * folder. The tests stop between the steps or let SystemsLoop drive them, and check what each
 * leaves behind. From Load until the rebuild ends, IsLoading is true and saving is refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gen/player/i_player_rank_listener.hpp"
#include "rich_state.hpp"
#include "save/cleanup_storage_player_system.hpp"
#include "save/save_file_error.hpp"
#include "systems_loop.hpp"

namespace Storage::Testing {
namespace {

// Does nothing when called; the tests need its address, which must still be registered on the
// player after the clearing.
class RankListener : public IPlayerRankListener {
public:
    void OnRank(PlayerEntity*, int32_t) override {}
};

// Lines of the log from the first `first` on, as many as `expected` holds.
std::vector<std::string> LinesFrom(const engine::Log& log, const std::string& first,
                                   std::size_t count) {
    const std::vector<std::string> lines = log.Lines(engine::LogType::Info);
    auto start = std::find(lines.begin(), lines.end(), first);
    // A missing start line gives an empty list, so the comparison in the test fails and nothing is
    // read past the end.
    if (start == lines.end()) {
        return {};
    }
    // Takes fewer than `count` lines when the log ends sooner. The explicit type lets the unsigned
    // count and the signed distance be compared.
    return std::vector<std::string>(start,
                                    start + std::min<std::ptrdiff_t>(count, lines.end() - start));
}

// A saved rich state, and a second run of the game, with a state of its own, about to load it.
class LoadStepsTest : public ::testing::Test {
protected:
    LoadStepsTest() {
        {
            // The inner block ends this world before the second one opens the same folder; Persist
            // leaves the file that the tests load.
            SaveWorld saved(folder.path());
            BuildRichState(saved);
            saved.service->Persist();
        }
        world = std::make_unique<SaveWorld>(folder.path());
        BuildRichState(*world);
        world->player().AddPlayerRankListener({&listener});
        // A unit with an asset but no card, worker or placement link, to show that the clearing
        // reaches loose units too.
        unit = world->contexts.unit().CreateEntity();
        unit->AddAsset(world->assets.hero);
    }

    TempFolder folder;
    // The player in `world` holds a pointer to this listener, so it is declared first and outlives
    // the world.
    RankListener listener;
    std::unique_ptr<SaveWorld> world;
    UnitEntity* unit = nullptr;
};

TEST_F(LoadStepsTest, ClearingKeepsTheStaticEntitiesProtectedPartsAndFlagsTheRest) {
    const auto placements = world->contexts.placement().GetEntities();
    const auto items = world->contexts.inventory().GetEntities();
    // Copies of the pointers, so the checks reach the entities from before the load whatever the
    // contexts list afterwards.
    std::vector<PlacementEntity*> oldPlacements(placements.begin(), placements.end());
    std::vector<InventoryEntity*> oldItems(items.begin(), items.end());
    GameEntity& bar = world->point(world->assets.barPoint);

    ASSERT_TRUE(world->service->Load());
    EXPECT_TRUE(world->service->IsLoading());

    PlayerEntity& player = world->player();
    std::vector<std::string> kept;
    for (int index : player.GetComponentIndices()) {
        kept.push_back(PlayerComponentsLookup::componentNames()[index]);
    }
    // Everything else that the rich state put on the player, such as prices and counters, is gone.
    EXPECT_EQ(kept, (std::vector<std::string>{"Local", "Rank", "PlayerRankListener"}));
    EXPECT_EQ(player.playerRankListener()->value, std::vector<IPlayerRankListener*>{&listener});

    std::vector<std::string> site;
    for (int index : bar.GetComponentIndices()) {
        site.push_back(GameComponentsLookup::componentNames()[index]);
    }
    // The price that the rich state gave this point has been removed with the rest.
    EXPECT_EQ(site, (std::vector<std::string>{"Id", "PlacementPoint"}));

    for (PlacementEntity* placement : oldPlacements) {
        // Destroyed is a flag at this stage. The entity stays enabled until DestroyFlagged runs,
        // which this test does not call, so the old pointers may still be used.
        EXPECT_TRUE(placement->isEnabled() && placement->isDestroyed());
    }
    for (InventoryEntity* item : oldItems) {
        EXPECT_TRUE(item->isEnabled() && item->isDestroyed());
    }
    EXPECT_TRUE(unit->isDestroyed());
    for (ObjectiveEntity* objective : world->contexts.objective().GetEntities()) {
        EXPECT_TRUE(objective->isDestroyed());
    }
    // Loot items go at once; the camera is never cleared.
    EXPECT_EQ(
        world->contexts.game().GetGroup(GameMatcher::AllOf({GameMatcher::LootItem()})).count(), 0);
    EXPECT_TRUE(world->contexts.game().hasStrategyCamera());

    // Unit, Inventory and Game appear twice, so the list pins the order of the clearing passes and
    // not just which contexts are cleared.
    EXPECT_EQ(
        LinesFrom(world->engine.log(), "CleanupCurrentContexts", 11),
        (std::vector<std::string>{
            "CleanupCurrentContexts", "Cleanup Context: Inventory", "Cleanup Context: Unit",
            "Cleanup Context: Player", "Cleanup Context: Game", "Cleanup Context: Placement",
            "Cleanup Context: Unit", "Cleanup Context: Inventory", "Cleanup Context: Objective",
            "Cleanup Context: Game", "CleanupCurrentContexts:End"}));
}

TEST_F(LoadStepsTest, TheRebuildWaitsForTheNextLateCleanupAndLoadedLastsOneExecutePhase) {
    SystemsLoop loop;
    std::vector<bool> loadedSeen;
    std::vector<std::size_t> placementsSeen;
    ExecuteStep probe([&] {
        PlayerEntity* player = world->contexts.player().localEntity();
        loadedSeen.push_back(player->isLoaded());
        placementsSeen.push_back(world->contexts.placement().GetEntities().size());
    });
    CleanupStep destroySystems([&] { world->DestroyFlagged(); });
    CleanupStoragePlayerSystem cleanupLoaded(world->contexts);
    loop.Add(SystemsLoop::Basic, probe);
    loop.Add(SystemsLoop::Postprocessing, cleanupLoaded);
    // Goes in before the service, so that the flagged entities are gone when the rebuild starts in
    // the same phase.
    loop.Add(SystemsLoop::Late, destroySystems);
    loop.Add(SystemsLoop::Late, *world->service);

    ASSERT_TRUE(world->service->Load());
    EXPECT_FALSE(world->engine.log().Contains("LoadGameState"));
    loop.Frame();  // the cleared state runs once; the rebuild ends this frame
    EXPECT_FALSE(world->service->IsLoading());
    loop.Frame();
    loop.Frame();
    // The probe runs ahead of the rebuild in frame one and sees false. In frame two it sees the
    // new Loaded flag, which the Postprocessing step then removes, so frame three sees false
    // again.
    EXPECT_EQ(loadedSeen, (std::vector<bool>{false, true, false}));
    // The first 2 are the old placements, flagged but still present; the later ones are the two
    // rebuilt from the file.
    EXPECT_EQ(placementsSeen, (std::vector<std::size_t>{2, 2, 2}));

    EXPECT_EQ(
        LinesFrom(world->engine.log(), "LoadGameState", 8),
        (std::vector<std::string>{"LoadGameState", "LoadGameState:Inventory", "Entity:0",
                                  "Load context: Inventory", "Comp name: Asset",
                                  "Comp name: Currency", "Comp name: PrimaryItem", "Entity:1"}));
    EXPECT_FALSE(world->engine.log().Contains("Load context: Camera"));
    EXPECT_TRUE(world->engine.log().Contains("LoadGameState:Game"));
}

TEST_F(LoadStepsTest, SavingIsRefusedWhileTheLoadIsPending) {
    const std::string before = FileOperations().ReadAll(world->service->SaveFilePath());
    ASSERT_TRUE(world->service->Load());
    // The state is cleared but not yet rebuilt, so a save now would replace the good file with a
    // nearly empty one.
    EXPECT_THROW(world->service->Persist(), SaveRefusedError);
    EXPECT_EQ(FileOperations().ReadAll(world->service->SaveFilePath()), before);

    world->DestroyFlagged();
    world->service->Cleanup();
    world->clock.Advance(std::chrono::minutes(5));
    world->service->Persist();
    // Five minutes are 300 seconds: the save stamps the player with the clock's time at that
    // moment.
    EXPECT_EQ(world->player().lastLeave()->Time, At(300));
}

TEST_F(LoadStepsTest, AnEntryMissingFromTheFileIsLeftAsTheClearingLeftIt) {
    std::string text = FileOperations().ReadAll(world->service->SaveFilePath());
    auto root = nlohmann::ordered_json::parse(text);
    // With no entry to rebuild from, the two old placements are cleared and none replace them,
    // while the objective still comes back. An entry with an unknown name is ignored.
    root["Contexts"].erase("Placements");
    root["Contexts"]["Unknown"] = {{"Entities", nlohmann::ordered_json::array()}};
    world->service->LoadFromText(root.dump());
    world->DestroyFlagged();
    world->service->Cleanup();
    EXPECT_EQ(world->contexts.placement().count(), 0);
    EXPECT_EQ(world->contexts.objective().count(), 1);
}

}  // namespace
}  // namespace Storage::Testing
