#include "save/store_data_trigger.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "rich_state.hpp"
#include "save/cleanup_storage_player_system.hpp"
#include "systems_loop.hpp"

namespace Storage::Testing {
namespace {

// Runs the systems loop in the engine's update step, as the game's controller does.
class LoopRunner : public engine::Component {
public:
    SystemsLoop* loop = nullptr;

protected:
    void Update() override { loop->Frame(); }
};

// Calls a test's step in the engine's update step.
class FocusLoser : public engine::Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override { onUpdate(); }
};

// A run of the game with the trigger and the loop in its scene.
class StoreDataTriggerTest : public ::testing::Test {
protected:
    void Start(SaveWorld& world) {
        loop.Add(SystemsLoop::Basic, probe);
        loop.Add(SystemsLoop::Postprocessing, cleanupLoaded.emplace(world.contexts));
        destroySystems.emplace([&world] { world.DestroyFlagged(); });
        loop.Add(SystemsLoop::Late, *destroySystems);
        loop.Add(SystemsLoop::Late, *world.service);
        engine::GameObject& root = world.engine.activeScene()->CreateGameObject("Storage");
        root.AddComponent<LoopRunner>().loop = &loop;
        trigger = &root.AddComponent<StoreDataTrigger>();
        trigger->Construct(world.contexts, *world.service);
        current = &world;
    }

    // Frames of 0.05 s, the number of execute phases that saw Loaded.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            current->engine.Frame(0.05f);
        }
    }

    int LoadedPhases() const {
        return static_cast<int>(std::count(seen.begin(), seen.end(), true));
    }

    // A save of a rich state left in the folder by an earlier session; its text.
    std::string SavedBefore() {
        {
            SaveWorld saved(folder.path());
            BuildRichState(saved);
            saved.service->Persist();
        }
        return FileOperations().ReadAll(folder.path() / "SavedData.dat");
    }

    TempFolder folder;
    SystemsLoop loop;
    std::vector<bool> seen;
    ExecuteStep probe{[this] { seen.push_back(current->player().isLoaded()); }};
    std::optional<CleanupStoragePlayerSystem> cleanupLoaded;
    std::optional<CleanupStep> destroySystems;
    StoreDataTrigger* trigger = nullptr;
    SaveWorld* current = nullptr;
};

TEST_F(StoreDataTriggerTest, WithoutASaveANewGameBeginsAfterTheDelayAndTheFirstFocusLossSaves) {
    SaveWorld world(folder.path());
    BuildRichState(world);
    Start(world);
    EXPECT_TRUE(world.engine.log().Contains("StoreDataTrigger:Construct"));

    Frames(3);  // 0.15 s: not yet
    world.engine.SetFocus(false);
    world.engine.Quit();
    EXPECT_TRUE(folder.Files().empty());
    EXPECT_EQ(LoadedPhases(), 0);

    Frames(3);
    EXPECT_EQ(LoadedPhases(), 1);
    EXPECT_FALSE(world.player().isLoaded());
    world.engine.SetFocus(true);
    EXPECT_TRUE(folder.Files().empty());
    world.engine.SetFocus(false);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"SavedData.dat"});
    EXPECT_TRUE(world.service->Loads(FileOperations().ReadAll(world.service->SaveFilePath())));
}

TEST_F(StoreDataTriggerTest, WithASaveTheRebuiltPlayerIsLoadedForOneExecutePhase) {
    SavedBefore();
    SaveWorld world(folder.path());
    Start(world);
    Frames(4);  // the load runs in the fourth frame's delayed calls, the rebuild in its cleanup
    EXPECT_TRUE(world.engine.log().Contains("LoadGameState"));
    EXPECT_EQ(LoadedPhases(), 0);
    Frames(5);
    EXPECT_EQ(LoadedPhases(), 1);
    EXPECT_EQ(world.player().rank()->Value, 9);
}

TEST_F(StoreDataTriggerTest, AFocusLossBetweenTheLoadAndTheRebuildSavesNothing) {
    const std::string before = SavedBefore();
    const std::filesystem::path file = folder.path() / "SavedData.dat";
    SaveWorld world(folder.path());
    // Loses focus in the update step of the frame whose delayed calls ran the load, before the
    // loop's cleanup phase rebuilds.
    engine::GameObject& pause = world.engine.activeScene()->CreateGameObject("Pause");
    bool lostFocus = false;
    pause.AddComponent<FocusLoser>().onUpdate = [&] {
        if (world.service->IsLoading() && !lostFocus) {
            lostFocus = true;
            world.engine.SetFocus(false);
        }
    };
    Start(world);
    Frames(4);
    ASSERT_TRUE(lostFocus);
    EXPECT_EQ(FileOperations().ReadAll(file), before);
    EXPECT_FALSE(world.service->IsLoading());

    world.clock.Advance(std::chrono::minutes(1));
    world.engine.SetFocus(true);
    world.engine.SetFocus(false);
    EXPECT_NE(FileOperations().ReadAll(file), before);
    EXPECT_EQ(world.player().lastLeave()->Time, At(60));
    EXPECT_EQ(FileOperations().ReadAll(folder.path() / "SavedData.dat.bak"), before);
}

TEST_F(StoreDataTriggerTest, ALoadBegunBeforeTheDelayIsRebuiltOnceAndSavingResumesAfterIt) {
    const std::string before = SavedBefore();
    const std::filesystem::path file = folder.path() / "SavedData.dat";
    SaveWorld world(folder.path());
    Start(world);
    // The developer's "Load", in the update step after the loop's third frame: its rebuild is
    // still pending when the trigger's own load is due, in the fourth frame's delayed calls.
    engine::GameObject& developer = world.engine.activeScene()->CreateGameObject("Developer");
    int updates = 0;
    bool loaded = false;
    developer.AddComponent<FocusLoser>().onUpdate = [&] {
        if (++updates == 3) {
            loaded = world.service->Load();
        }
    };
    Frames(8);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(world.service->IsLoading());
    EXPECT_EQ(LoadedPhases(), 1);
    EXPECT_EQ(world.player().rank()->Value, 9);

    world.clock.Advance(std::chrono::minutes(1));
    world.engine.SetFocus(false);
    EXPECT_EQ(world.service->SavesWritten(), 1U);
    EXPECT_TRUE(FileOperations().ReadAll(file) != before);
    EXPECT_EQ(world.player().lastLeave()->Time, At(60));
}

// A run that moved a bad save aside may stop before it saves: the backup alone is still the
// game to load.
TEST_F(StoreDataTriggerTest, ABackupLeftAloneIsLoaded) {
    SavedBefore();
    std::filesystem::rename(folder.path() / "SavedData.dat", folder.path() / "SavedData.dat.bak");
    SaveWorld world(folder.path());
    Start(world);
    Frames(9);
    EXPECT_EQ(LoadedPhases(), 1);
    EXPECT_EQ(world.player().rank()->Value, 9);
}

TEST_F(StoreDataTriggerTest, AFileThatDoesNotLoadStartsANewGameAndKeepsTheFile) {
    FileOperations().WriteDurably(folder.path() / "SavedData.dat", "{\"Contexts\":");
    SaveWorld world(folder.path());
    BuildRichState(world);
    Start(world);
    Frames(6);
    EXPECT_EQ(LoadedPhases(), 1);
    EXPECT_EQ(world.player().rank()->Value, 9);
    world.engine.Quit();
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"SavedData.dat", "SavedData.dat.bad"}));
    EXPECT_EQ(FileOperations().ReadAll(folder.path() / "SavedData.dat.bad"), "{\"Contexts\":");
}

}  // namespace
}  // namespace Storage::Testing
