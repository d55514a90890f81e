// The shipped objectives played by the autoplayer: the opening sequence in order, each one
// completed and paid, and a second run that loads them and goes on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_host.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/objective.hpp"
#include "gen/player.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "platform/engine/engine.hpp"
#include "progression/objective_group.hpp"
#include "progression/objectives/generate_objectives_system.hpp"
#include "run_command.hpp"
#include "tavern/systems/rewards/currency_gain.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Plays the shipped game twice on one data folder, with an observer attached to each run. The
// observers subscribe to entity groups at the start and keep plain lists and counts that the test
// reads once the run has returned. The first run also plants objectives that are still open when
// the game saves. The test then parses that save and hands it to the second observer, which
// compares the loaded entities with it and checks that progress still counts. The runs must go in
// this order and share the folder. These ids are the opening objectives in the order they are
// expected.
const std::vector<std::string> kOpening = {"objective.build_fireside", "objective.serve_guests",
                                           "objective.collect_gold",   "objective.fuse_card",
                                           "objective.rank_table",     "objective.player_rank",
                                           "objective.open_chest"};

// Records what the objectives do during a run.
class ObjectivesWatch : public RunObserver {
public:
    // Each handler fires when an entity comes to match its group, so one that needs several
    // components is called once they are all there. The handlers capture this, so the observer has
    // to outlive the run or be unsubscribed in Stopped.
    void Started(GameHost& host) override {
        Contexts& contexts = host.contexts();
        // A new objective has its template, owner and Init flag together once it is made.
        created_ =
            contexts.objective()
                .GetGroup(
                    ObjectiveMatcher::AllOf({ObjectiveMatcher::Asset(), ObjectiveMatcher::Player(),
                                             ObjectiveMatcher::Init()}))
                .OnEntityAdded.Subscribe([this](auto&, ObjectiveEntity* objective, int, auto*) {
                    created.push_back(objective->asset()->Value->name());
                });
        taken_ = contexts.command()
                     .GetGroup(CommandMatcher::AllOf(
                         {CommandMatcher::TakeObjectiveReward(), CommandMatcher::Success()}))
                     .OnEntityAdded.Subscribe([this](auto&, CommandEntity* command, int, auto*) {
                         ObjectiveEntity& objective = *command->takeObjectiveReward()->Entity;
                         taken.push_back(objective.asset()->Value->name());
                         // The flag alone does not mean a piece was chosen, so the reward is read
                         // only where it exists.
                         if (objective.isGenericReward() && objective.hasReward()) {
                             genericPaid.push_back(objective.reward()->Item->name());
                         }
                     });
        gains_ = contexts.inventory()
                     .GetGroup(InventoryMatcher::Give())
                     .OnEntityAdded.Subscribe([this](auto&, InventoryEntity* gain, int, auto*) {
                         // Counts gifts, not amounts: a single gift of 25 silver adds 1 to the
                         // silver entry.
                         if (gain->hasAsset()) {
                             ++gainsOf[gain->asset()->Value->name()];
                         }
                     });
        loaded_ = contexts.player()
                      .GetGroup(PlayerMatcher::Loaded())
                      .OnEntityAdded.Subscribe(
                          [this](auto&, PlayerEntity*, int, auto*) { sawLoaded = true; });
    }
    // Drops the handlers but keeps the recorded lists, since the test reads them after the run has
    // ended.
    void Stopped(GameHost&) override {
        created_.Unsubscribe();
        taken_.Unsubscribe();
        gains_.Unsubscribe();
        loaded_.Unsubscribe();
    }

    std::vector<std::string> created;
    std::vector<std::string> taken;
    // The piece each taken generic reward paid.
    std::vector<std::string> genericPaid;
    std::map<std::string, int> gainsOf;
    // Stays false in a run that starts a new game, and tells SecondRun from which frame the loaded
    // state can be compared.
    bool sawLoaded = false;

private:
    ecs::Subscription created_;
    ecs::Subscription taken_;
    ecs::Subscription gains_;
    ecs::Subscription loaded_;
};

// Near the end of the first run, objectives that stay open across the save: silver to
// collect at a high fixed level, a far rank, chests to open far more often than a run can (its
// generic reward chosen in the next frame), and one queued objective.
class FirstRun : public ObjectivesWatch {
public:
    void AfterFrame(GameHost& host) override {
        // 29.5 * 60 is 1770 seconds, so in a run of 30 minutes about 30 seconds are left. That is
        // enough frames for the generic reward to be chosen before the save, and little time for
        // the new objectives to progress.
        if (added_ || host.engine().time().time() < 29.5 * 60.0) {
            return;
        }
        added_ = true;
        Contexts& contexts = host.contexts();
        PlayerEntity& player = *contexts.player().localEntity();
        auto& assets = host.engine().assets();
        ObjectiveEntity& silver = Objectives::Systems::GenerateObjectivesSystem::Create(
            contexts, assets.Get<ObjectiveScriptableEntity>("objective.collect_silver"), player);
        silver.ReplaceCustomLevel(40);
        Objectives::Systems::GenerateObjectivesSystem::Create(
            contexts, assets.Get<ObjectiveScriptableEntity>("objective.rank_up_far"), player);
        ObjectiveEntity& chests = Objectives::Systems::GenerateObjectivesSystem::Create(
            contexts, assets.Get<ObjectiveScriptableEntity>("objective.open_chest"), player);
        // Starts at 0 of 1000, so the objective is still open at the save. CheckAgainstSave needs
        // at least one such open objective with a chosen generic reward.
        chests.ReplaceCollectCount(0, 1000);
        // Replaces the whole queue with this one entry, which gives the comparison of the saved
        // queue something to work on.
        player.ReplaceCustomObjectivesQueue(
            {&assets.Get<ObjectiveScriptableEntity>("objective.serve_more")});
    }

private:
    bool added_ = false;
};

// The second run checks the loaded objectives against the file in the first frame after the
// load, then gains silver and sees the open silver objective count on from its Current.
class SecondRun : public ObjectivesWatch {
public:
    explicit SecondRun(json saved) : saved_(std::move(saved)) {}

    // Works in two consecutive frames once the load was seen. The first finds checked_ at 0,
    // compares with the file, notes the silver progress and gives 25 silver. The next finds 1 and
    // checks that the gift was counted. After that checked_ is 2 and the method returns at once.
    void AfterFrame(GameHost& host) override {
        if (!sawLoaded || checked_ > 1) {
            return;
        }
        Contexts& contexts = host.contexts();
        PlayerEntity& player = *contexts.player().localEntity();
        if (checked_++ == 0) {
            CheckAgainstSave(contexts, player);
            silver_ = OpenSilver(contexts);
            ASSERT_NE(silver_, nullptr);
            // Read before the gift, so that the gift is not part of the baseline.
            before_ = silver_->collectCurrency()->Current.Value();
            const auto& silver =
                host.engine().assets().Get<InventoryScriptableEntity>("item.silver");
            Core::Systems::CurrencyGain::Give(contexts, player, silver, 25.0);
            return;
        }
        ASSERT_TRUE(silver_->isEnabled());
        // At least, not exactly, because the autoplayer can earn silver in the same frame. From a
        // baseline of 10 the objective must show 35 or more.
        EXPECT_GE(silver_->collectCurrency()->Current.Value(), before_ + 25.0);
    }
    double silverAtStart() const { return before_; }
    // Null until the check after the load has found the objective. The entity belongs to the
    // contexts of the run's host, so after the run compare this with null only and do not read
    // through it.
    ObjectiveEntity* silver() const { return silver_; }

private:
    // Completed objectives are passed over because the gift is meant to be counted by one that is
    // still open. Returns null if there is none.
    static ObjectiveEntity* OpenSilver(Contexts& contexts) {
        for (ObjectiveEntity* objective : contexts.objective().GetEntities()) {
            if (objective->hasCollectCurrency() && !objective->isComplete() &&
                objective->asset()->Value->name() == "objective.collect_silver") {
                return objective;
            }
        }
        return nullptr;
    }

    // Matches loaded objectives to saved records by index and template name, then compares the
    // components each record holds. A component is stored as a string that is itself JSON, hence
    // the second parse for each. The records are const, and reading an absent key of a const json
    // object is undefined, so optional components are tested with contains first.
    void CheckAgainstSave(Contexts& contexts, PlayerEntity& player) {
        const json& records = saved_["Contexts"]["Objectives"]["Entities"];
        int openGenericRewards = 0;
        // Two objectives made in one frame share an index.
        std::map<std::pair<int, std::string>, ObjectiveEntity*> byIndex;
        for (ObjectiveEntity* objective : contexts.objective().GetEntities()) {
            if (objective->hasAsset() && objective->hasPlayer()) {
                // The saved Asset text is JSON too and keeps its quotes, so the name gets quotes
                // here to make the keys equal, as in {3, "objective.open_chest"} with the quotes
                // part of the string.
                byIndex[{objective->index()->Value,
                         "\"" + objective->asset()->Value->name() + "\""}] = objective;
            }
        }
        // The loop below goes over the records only. The equal count is what catches a loaded
        // objective that has no record.
        ASSERT_EQ(byIndex.size(), records.size());
        for (const json& record : records) {
            const json& components = record["ComponentsJson"];
            const int index = json::parse(components["Index"].get<std::string>())["Value"];
            const std::pair<int, std::string> key{index, components["Asset"].get<std::string>()};
            SCOPED_TRACE(key.second);
            // Must come before the lookup, because operator[] on the map would add a null pointer
            // for an unknown key.
            ASSERT_EQ(byIndex.count(key), 1U);
            ObjectiveEntity& objective = *byIndex[key];
            if (components.contains("CollectCurrency")) {
                const json task = json::parse(components["CollectCurrency"].get<std::string>());
                EXPECT_DOUBLE_EQ(objective.collectCurrency()->Amount.Value(),
                                 task["Amount"].get<double>());
                // Current may already be above the saved value, since a frame has been played
                // since the load. The target amount may not move. The same holds for CollectCount
                // below.
                EXPECT_GE(objective.collectCurrency()->Current.Value(),
                          task["Current"].get<double>());
            }
            if (components.contains("CollectCount")) {
                const json task = json::parse(components["CollectCount"].get<std::string>());
                EXPECT_EQ(objective.collectCount()->Target, task["Target"].get<int>());
                EXPECT_GE(objective.collectCount()->Current, task["Current"].get<int>());
            }
            if (components.contains("PlayerRankTask")) {
                const json task = json::parse(components["PlayerRankTask"].get<std::string>());
                EXPECT_EQ(objective.playerRankTask()->StartRank, task["StartRank"].get<int>());
            }
            // The generic flag comes back with the template; the chosen piece from the file.
            if (components.contains("Reward")) {
                const json reward = json::parse(components["Reward"].get<std::string>());
                ASSERT_TRUE(objective.hasReward());
                // dump gives the item as JSON text with its quotes, so the name is quoted to
                // match.
                EXPECT_EQ("\"" + objective.reward()->Item->name() + "\"", reward["Item"].dump());
                EXPECT_EQ(objective.reward()->Count, reward["Count"].get<int>());
                if (objective.isGenericReward() && !components.contains("Complete")) {
                    ++openGenericRewards;
                }
            }
            if (components.contains("CurrencyReward")) {
                const json reward = json::parse(components["CurrencyReward"].get<std::string>());
                EXPECT_DOUBLE_EQ(objective.currencyReward()->Amount.Value(),
                                 reward["Amount"].get<double>());
            }
            // Init is one of the components the created list waits for, so a loaded objective must
            // not carry it and pass for a new one.
            EXPECT_FALSE(objective.isInit());
        }
        EXPECT_GE(openGenericRewards, 1) << "no open objective with a generic reward was saved";
        const json& stored = saved_["Contexts"]["Player"]["Entities"][0]["ComponentsJson"];
        const json counter = json::parse(stored["ObjectiveCounter"].get<std::string>());
        EXPECT_EQ(player.objectiveCounter()->Value, counter["Value"].get<int>());
        const json levels = json::parse(stored["ObjectivesProgress"].get<std::string>())["Levels"];
        // The loop sees only groups that were loaded. Comparing the sizes catches one that is in
        // the file but did not come back.
        EXPECT_EQ(player.objectivesProgress()->Levels.size(), levels.size());
        for (const auto& [group, level] : player.objectivesProgress()->Levels) {
            EXPECT_EQ(level, levels[group->name()].get<int>()) << group->name();
        }
        const json queue = json::parse(stored["CustomObjectivesQueue"].get<std::string>())["Items"];
        // An assertion, not an expectation, because the loop indexes both lists up to this size.
        ASSERT_EQ(player.customObjectivesQueue()->Items.size(), queue.size());
        for (std::size_t i = 0; i < queue.size(); ++i) {
            EXPECT_EQ(player.customObjectivesQueue()->Items[i]->name(),
                      queue[i].get<std::string>());
        }
        const json storage = json::parse(stored["KeyValueStorage"].get<std::string>())["Map"];
        EXPECT_EQ(player.GetStorageValue("LastTaskIndex", std::optional<std::string>()),
                  storage["LastTaskIndex"].get<std::string>());
    }

    json saved_;
    // 0 before the comparison with the file, 1 while the gift waits to be checked, 2 when both are
    // done.
    int checked_ = 0;
    ObjectiveEntity* silver_ = nullptr;
    double before_ = 0;
};

class ObjectivesRunTest : public ::testing::Test {
protected:
    ObjectivesRunTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two checkouts running this suite at once out of each other's folder.
        root_ = fs::path(::testing::TempDir()) /
                (std::string("tavern_app_") + info->name() + "_" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left, because the first run has
        // to start a new game.
        fs::remove_all(root_);
    }
    ~ObjectivesRunTest() override {
        // With an error code remove_all reports a failure there and does not throw, which a
        // destructor must not do.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // Both runs use the same data folder and nothing clears it between them, so a second call
    // loads what the first saved. The output streams are emptied first, so each check sees only
    // the text of its own run. Returns the result of RunGame, 0 for success.
    int Run(double minutes, RunObserver& observer) {
        RunOptions options;
        options.minutes = minutes;
        options.autoplay = true;
        options.assets = TAVERN_DEFAULT_ASSETS_DIR;
        options.data = root_ / "data";
        out_.str({});
        err_.str({});
        return RunGame(options, out_, err_, &observer);
    }

    fs::path root_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ObjectivesRunTest, TheOpeningObjectivesArePlayedInOrderAndASecondRunGoesOnWithThem) {
    FirstRun first;
    ASSERT_EQ(Run(30, first), 0) << err_.str();
    EXPECT_EQ(err_.str(), "");
    // Guards the range taken from created below, which would otherwise reach past its end. The
    // expected list has the same length: the first objective plus the six others.
    ASSERT_GE(first.created.size(), kOpening.size());
    // The tutorial hands out the first objective (the guests to serve); the opening list goes
    // on from there in its order.
    std::vector<std::string> expected = {"objective.serve_guests"};
    for (const std::string& id : kOpening) {
        if (id != expected.front()) {
            expected.push_back(id);
        }
    }
    // Only the first seven are compared. Later ones are free to vary and include those FirstRun
    // adds.
    EXPECT_EQ(std::vector<std::string>(first.created.begin(),
                                       first.created.begin() + static_cast<long>(expected.size())),
              expected);
    for (const std::string& id : kOpening) {
        EXPECT_NE(std::find(first.taken.begin(), first.taken.end(), id), first.taken.end())
            << id << " was not completed and taken";
    }
    // The rewards: gems only objectives give, and the cook's spare copy beside the first.
    EXPECT_GE(first.gainsOf["item.gems"], 2);
    EXPECT_GE(first.gainsOf["item.card.cook"], 2);
    // These are gifts, not amounts, so the count has to reach the number of rewards taken.
    EXPECT_GE(first.gainsOf["item.reviews"], static_cast<int>(first.taken.size()));
    // The chest objective's generic reward: a puzzle piece from the shipped pools, paid.
    ASSERT_FALSE(first.genericPaid.empty());
    for (const std::string& piece : first.genericPaid) {
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix.
        EXPECT_EQ(piece.rfind("item.piece.", 0), 0U) << piece;
        EXPECT_GE(first.gainsOf[piece], 1) << piece;
    }

    // Read between the runs, since the second one uses the same folder and may write the file
    // again.
    std::ifstream file(root_ / "data" / "SavedData.dat", std::ios::binary);
    const json saved = json::parse(file);
    SecondRun second(saved);
    ASSERT_EQ(Run(3, second), 0) << err_.str();
    EXPECT_EQ(err_.str(), "");
    EXPECT_NE(out_.str().find("tavern: loaded"), std::string::npos);
    // The checks in SecondRun are skipped without a word if no load is ever seen. A found silver
    // objective proves that they were reached.
    ASSERT_NE(second.silver(), nullptr);
}

}  // namespace
}  // namespace tavern::app
