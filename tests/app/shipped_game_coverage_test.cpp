// The shipped game played by the autoplayer for ten game minutes on a fresh data folder, then
// loaded once more: every system of the presentation and of the save feature must have done
// its work (but the battle views', which the tavern has no battle for), every kind of command the
// autoplayer taps must have been carried out, and the game must have logged no error.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "game_host.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/game_event.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "platform/ecs/event.hpp"
#include "platform/engine/audio_clip.hpp"
#include "platform/engine/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "presentation/effects/effects_pool.hpp"
#include "presentation/placement_point_view.hpp"
#include "presentation/placement_view.hpp"
#include "presentation/placements/interact_point.hpp"
#include "presentation/placements/setup_view_by_guest_rank_system.hpp"
#include "presentation/props/storage_view.hpp"
#include "presentation/unit_view.hpp"
#include "run_command.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// The shipped upgrade effect's pool id: its template's name.
constexpr const char* kGradeEffect = "GradeEffect";

// Counts what the game's systems did, from the components they change (through group events)
// and from what they leave in the scene (read after every frame). It costs the game nothing.
class CoverageProbe : public RunObserver {
public:
    std::map<std::string, long> counts;
    std::set<std::string> clipsPlayed;
    int highestItemMakingRank = 0;
    // The strategy camera, or the battle camera while a battle is on.
    bool strategyCameraIsMain = false;

    ~CoverageProbe() override {
        for (ecs::Subscription& subscription : subscriptions_) {
            subscription.Unsubscribe();
        }
    }

    void Started(GameHost& host) override {
        Contexts& contexts = host.contexts();
        Added(contexts.unit().GetGroup(UnitMatcher::View()), [this](UnitEntity* unit) {
            // A variant is instantiated under the unit's own object.
            const engine::GameObject* own =
                unit->hasGameObject() ? unit->gameObject()->Target : nullptr;
            const UnitView* view = unit->view()->Target;
            if (own != nullptr && view != nullptr &&
                view->transform().parent() == &own->transform()) {
                ++counts["unit view variant chosen"];
            }
        });
        Added(contexts.unit().GetGroup(UnitMatcher::MovementPath()),
              [this](UnitEntity*) { ++counts["movement path computed"]; });
        Removed(contexts.unit().GetGroup(UnitMatcher::MovementComplete()), [this](UnitEntity* u) {
            if (!u->hasMovementPath()) {
                ++counts["arrived walk cleaned up"];
            }
        });
        Removed(contexts.unit().GetGroup(UnitMatcher::PlacementIndex()), [this](UnitEntity* u) {
            if (u->isEnabled() && !u->hasPlacementIndex() && !u->hasPlacement()) {
                ++counts["seat of a leaving guest freed"];
            }
        });
        Added(contexts.placement().GetGroup(PlacementMatcher::UpdateView()),
              [this](PlacementEntity*) { ++counts["placement view requested"]; });
        Removed(contexts.placement().GetGroup(PlacementMatcher::UpdateView()),
                [this](PlacementEntity* placement) {
                    if (placement->hasUpdateView() || !placement->hasView() ||
                        placement->view()->Target == nullptr ||
                        placement->view()->PrefabIndex < 0) {
                        return;
                    }
                    ++counts["placement view swapped in"];
                    const int index = placement->view()->PrefabIndex;
                    const auto before = viewIndex_.find(placement);
                    if (before != viewIndex_.end() && before->second != index) {
                        ++counts["placement view swapped for another"];
                    }
                    viewIndex_[placement] = index;
                });
        Removed(contexts.placement().GetGroup(PlacementMatcher::View()),
                [this](PlacementEntity* placement) {
                    if (!placement->hasView() && placement->isDestroyed()) {
                        ++counts["view of a destroyed placement removed"];
                    }
                });
        Removed(contexts.player().GetGroup(PlayerMatcher::Loaded()), [this](PlayerEntity* p) {
            if (!p->isLoaded()) {
                ++counts["loaded flag cleared"];
            }
        });
        Added(contexts.unit().GetGroup(UnitMatcher::OrderComplete()),
              [this, &contexts](UnitEntity* guest) { CheckServer(contexts, *guest); });
        Added(contexts.gameEvent().GetGroup(GameEventMatcher::AFKRevenue()),
              [this](GameEventEntity*) { ++counts["offline revenue computed"]; });
        Added(contexts.command().GetGroup(CommandMatcher::Success()),
              [this](CommandEntity* c) { ++counts[std::string("carried: ") + CommandKind(*c)]; });
        for (const auto& [kind, matcher] : Commands()) {
            const std::string name = kind;
            Added(contexts.command().GetGroup(matcher), [this, name](CommandEntity* command) {
                if (command->hasPlayer()) {
                    ++counts["issued: " + name];
                }
            });
        }
    }

    void AfterFrame(GameHost& host) override {
        Contexts& contexts = host.contexts();
        for (UnitEntity* unit : contexts.unit().GetEntities()) {
            if (unit->hasWorker() && unit->hasView() && unit->view()->Target != nullptr) {
                Track(unit->view()->Target->HandsSocket(), "tray in a worker's hands");
            }
        }
        for (PlacementEntity* placement : contexts.placement().GetEntities()) {
            if (placement->hasItemMakingRank()) {
                highestItemMakingRank =
                    std::max(highestItemMakingRank, placement->itemMakingRank()->Value);
            }
            const PlacementView* view = placement->hasView() ? placement->view()->Target : nullptr;
            if (view == nullptr) {
                continue;
            }
            for (int seat = 0; const auto* point = view->GetGuestPoint(seat); ++seat) {
                Track(point->EatPoint, "tray at a guest's seat");
            }
            const auto* shelf = view->gameObject().GetComponent<View::Behaviors::StorageView>();
            if (shelf != nullptr && placement->hasItemsStorage()) {
                for (const InventoryEntity* item : placement->itemsStorage()->Items) {
                    const engine::GameObject* model = shelf->ShownObject(item);
                    if (model != nullptr && shown_.insert(model).second) {
                        ++counts["item model shown on a shelf"];
                    }
                }
            }
        }
        if (const auto* pool = View::Behaviors::EffectsPool::Instance()) {
            const int idle = pool->IdleCount(kGradeEffect);
            // The first request hands one copy out and puts the reserves on the stack.
            if (idle < idleEffects_ || (idleEffects_ == 0 && idle > 0)) {
                ++counts["effect taken from the pool"];
            } else if (idle > idleEffects_) {
                ++counts["effect returned to the pool"];
            }
            idleEffects_ = idle;
        }
        if (contexts.game().hasUIAudioSource()) {
            engine::AudioSource* source = contexts.game().uIAudioSource()->Value;
            for (const engine::AudioPlay& play : source->oneShots()) {
                clipsPlayed.insert(play.clip != nullptr ? play.clip->id() : "(none)");
            }
            source->ClearPlays();
        }
    }

    void Stopped(GameHost& host) override {
        Contexts& contexts = host.contexts();
        counts["guest rank of a viewed placement read"] += static_cast<long>(
            host.container().Resolve<View::Systems::SetupViewByGuestRankSystem>().placementsRead());
        for (GameEntity* site : contexts.game().GetEntities()) {
            const View::Behaviors::PlacementPointView* point =
                site->hasPlacementPointView() ? site->placementPointView()->Value : nullptr;
            if (point != nullptr && site->hasPlacement() && point->_defaultView != nullptr &&
                !point->_defaultView->activeSelf() && point->_additionalView != nullptr &&
                point->_additionalView->activeSelf()) {
                ++counts["building site shows its placement"];
            }
        }
        GameContext& game = contexts.game();
        if (game.hasStrategyCamera() && game.hasBattleCamera() && game.hasUIAudioSource() &&
            game.hasMainCamera()) {
            // The autoplayed dungeon run may end the ten minutes in a battle, shown by the
            // battle camera.
            const bool inBattle = game.localEntity() != nullptr && game.localEntity()->hasCombat();
            const engine::Camera* strategy = game.strategyCamera()->Value;
            const engine::Camera* battle = game.battleCamera()->Value;
            const engine::Camera* shown = inBattle ? battle : strategy;
            const engine::Camera* hidden = inBattle ? strategy : battle;
            strategyCameraIsMain =
                game.mainCamera()->Value == shown && shown->gameObject().activeSelf() &&
                !hidden->gameObject().activeSelf() &&
                &game.uIAudioSource()->Value->transform() == &shown->transform().GetChild(0);
        }
    }

private:
    using Matchers = std::vector<std::pair<const char*, ecs::Matcher>>;

    // The commands the autoplayer taps.
    static Matchers Commands() {
        return {{"TakeRevenue", CommandMatcher::TakeRevenue()},
                {"UpgradePlacement", CommandMatcher::UpgradePlacement()},
                {"AttachWorker", CommandMatcher::AttachWorker()},
                {"AttachServiceWorker", CommandMatcher::AttachServiceWorker()},
                {"BuildPlacement", CommandMatcher::BuildPlacement()},
                {"UpgradeGuestsCapacity", CommandMatcher::UpgradeGuestsCapacity()},
                {"UpgradeGuestsRank", CommandMatcher::UpgradeGuestsRank()},
                {"UpgradeItemsMakingCapacity", CommandMatcher::UpgradeItemsMakingCapacity()}};
    }

    static std::string CommandKind(const CommandEntity& command) {
        for (const auto& [kind, matcher] : Commands()) {
            if (matcher.Matches(command)) {
                return kind;
            }
        }
        return "other";
    }

    template <class TEntity, class Handler>
    void Added(ecs::Group<TEntity>& group, Handler handler) {
        subscriptions_.push_back(group.OnEntityAdded.Subscribe(
            [handler](auto&, TEntity* entity, int, auto*) { handler(entity); }));
    }
    template <class TEntity, class Handler>
    void Removed(ecs::Group<TEntity>& group, Handler handler) {
        subscriptions_.push_back(group.OnEntityRemoved.Subscribe(
            [handler](auto&, TEntity* entity, int, auto*) { handler(entity); }));
    }

    // One of those serving a guest (two may have taken its order) stands where its seat says
    // a worker serves from.
    void CheckServer(Contexts& contexts, UnitEntity& guest) {
        const PlacementEntity* placement =
            guest.hasPlacement() ? guest.placement()->Target : nullptr;
        if (placement == nullptr || !placement->hasView() || !guest.hasPlacementIndex() ||
            placement->view()->Target == nullptr) {
            return;
        }
        const auto* seat = placement->view()->Target->GetGuestPoint(guest.placementIndex()->Value);
        bool onTarget = false;
        for (UnitEntity* worker : contexts.unit().GetEntities()) {
            if (worker->hasClient() && worker->client()->Target == &guest &&
                worker->hasGameObject() && seat != nullptr && seat->ServeTarget != nullptr) {
                const glm::vec3 at = worker->gameObject()->Target->transform().position();
                onTarget = onTarget || glm::distance(at, seat->ServeTarget->position()) < 0.05F;
            }
        }
        ++counts[onTarget ? "served from the seat's serve target" : "served from elsewhere"];
    }

    // A tray comes when the slot gains a child and goes when it has none again.
    void Track(const engine::Transform* slot, const std::string& what) {
        if (slot == nullptr) {
            return;
        }
        const bool holds = slot->childCount() > 0;
        bool& held = holding_[slot];
        if (holds && !held) {
            ++counts[what + " shown"];
        } else if (!holds && held) {
            ++counts[what + " hidden"];
        }
        held = holds;
    }

    std::vector<ecs::Subscription> subscriptions_;
    std::map<const engine::Transform*, bool> holding_;
    std::set<const engine::GameObject*> shown_;
    std::map<const PlacementEntity*, int> viewIndex_;
    int idleEffects_ = 0;
};

class ShippedGameCoverageTest : public ::testing::Test {
protected:
    // Its own folder per process: test runs of other checkouts may share the temporary folder.
    ShippedGameCoverageTest()
        : data_(fs::path(::testing::TempDir()) /
                ("tavern_shipped_coverage_" + std::to_string(::getpid()))) {
        fs::remove_all(data_);
    }
    ~ShippedGameCoverageTest() override {
        std::error_code ignored;
        fs::remove_all(data_, ignored);
    }

    int Run(double minutes, CoverageProbe& probe) {
        RunOptions options;
        options.minutes = minutes;
        options.autoplay = true;
        options.assets = TAVERN_DEFAULT_ASSETS_DIR;
        options.data = data_;
        out_.str({});
        err_.str({});
        return RunGame(options, out_, err_, &probe);
    }

    // The position the save's "Camera" entry holds, or nothing when it holds none.
    std::vector<double> SavedCameraPosition() const {
        std::ifstream in(data_ / "SavedData.dat", std::ios::binary);
        const nlohmann::json save = nlohmann::json::parse(in, nullptr, false);
        const nlohmann::json* entities = nullptr;
        if (save.is_object() && save.contains("Contexts") && save["Contexts"].contains("Camera")) {
            entities = &save["Contexts"]["Camera"]["Entities"];
        }
        if (entities == nullptr || !entities->is_array() || entities->size() != 1) {
            return {};
        }
        const nlohmann::json model =
            nlohmann::json::parse((*entities)[0]["SimpleModelJson"].get<std::string>());
        const nlohmann::json& position = model["Position"];
        return {position["x"].get<double>(), position["y"].get<double>(),
                position["z"].get<double>()};
    }

    // Moves the player's last leave in the save a year back, as if they came back much later.
    void LeaveLongAgo() const {
        const fs::path file = data_ / "SavedData.dat";
        nlohmann::json save;
        {
            std::ifstream in(file, std::ios::binary);
            save = nlohmann::json::parse(in);
        }
        nlohmann::json& player = save["Contexts"]["Player"]["Entities"][0]["ComponentsJson"];
        nlohmann::json leave = nlohmann::json::parse(player["LastLeave"].get<std::string>());
        std::string time = leave["Time"].get<std::string>();
        time.replace(0, 4, std::to_string(std::stoi(time.substr(0, 4)) - 1));
        leave["Time"] = time;
        player["LastLeave"] = leave.dump();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << save.dump();
    }

    fs::path data_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ShippedGameCoverageTest, TenAutoplayedMinutesUseEverySystemAndCarryEveryCommand) {
    CoverageProbe fresh;
    ASSERT_EQ(Run(10, fresh), 0) << out_.str() << err_.str();
    EXPECT_EQ(err_.str().find("game error"), std::string::npos) << err_.str();
    EXPECT_NE(out_.str().find("tavern: new game"), std::string::npos) << out_.str();
    const std::vector<double> camera = SavedCameraPosition();
    LeaveLongAgo();
    // Loading the save again tears the placements down and pays for the time away.
    CoverageProbe reloaded;
    ASSERT_EQ(Run(0.1, reloaded), 0) << out_.str() << err_.str();
    EXPECT_EQ(err_.str().find("game error"), std::string::npos) << err_.str();

    for (const std::string what : {"unit view variant chosen",
                                   "movement path computed",
                                   "arrived walk cleaned up",
                                   "seat of a leaving guest freed",
                                   "placement view requested",
                                   "placement view swapped in",
                                   "guest rank of a viewed placement read",
                                   "tray in a worker's hands shown",
                                   "tray in a worker's hands hidden",
                                   "tray at a guest's seat shown",
                                   "tray at a guest's seat hidden",
                                   "item model shown on a shelf",
                                   "effect taken from the pool",
                                   "effect returned to the pool",
                                   "loaded flag cleared",
                                   "issued: TakeRevenue",
                                   "issued: UpgradePlacement",
                                   "issued: AttachWorker",
                                   "issued: AttachServiceWorker",
                                   "issued: BuildPlacement",
                                   "issued: UpgradeGuestsCapacity",
                                   "issued: UpgradeItemsMakingCapacity",
                                   "carried: TakeRevenue",
                                   "carried: UpgradePlacement",
                                   "carried: AttachWorker",
                                   "carried: AttachServiceWorker",
                                   "carried: BuildPlacement",
                                   "carried: UpgradeGuestsCapacity",
                                   "carried: UpgradeGuestsRank"}) {
        EXPECT_GT(fresh.counts[what], 0) << what;
    }
    EXPECT_EQ(fresh.counts["served from elsewhere"], 0);
    // Raising the item-making rank is carried without a Success flag; the rank tells.
    EXPECT_GE(fresh.highestItemMakingRank, 2);
    EXPECT_TRUE(fresh.strategyCameraIsMain);
    // The upgrade effect's sound (escalating within its time-out), the kitchen fire's, the
    // door's and the tray's.

    for (const std::string clip : {"clip.grade", "clip.fire", "clip.door"}) {
        EXPECT_EQ(fresh.clipsPlayed.count(clip), 1U) << clip;
    }
    EXPECT_TRUE(fresh.clipsPlayed.count("clip.tray") + fresh.clipsPlayed.count("clip.tray.clink") >
                0);
    // The rig glides over what is selected, at its own height.
    ASSERT_EQ(camera.size(), 3U);
    EXPECT_EQ(camera[1], 0);

    for (const std::string what : {"view of a destroyed placement removed",
                                   "offline revenue computed", "placement view swapped in"}) {
        EXPECT_GT(reloaded.counts[what], 0) << what;
    }
}

}  // namespace
}  // namespace tavern::app
