// A guest's whole visit in a running game, frame by frame: the core and the presentation
// installed from their installers, a scene with a walkable floor, one bar with two seats and a
// waiter, and a cellar that keeps an ale in stock; guests and the waiter run their graphs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "tests/tavern/tasks/game_world_fixture.hpp"
#include "tests/tavern/tasks/tavern_graphs_content.hpp"

namespace tavern::testing {
namespace {

// One guest comes in through the door shortly after the start; the next would come much
// later.
constexpr const char* kGame = R"([
  {"type": "SpawnGuestsSystem", "id": "system.spawn_guests", "fields": {"_startTimer": 1,
    "_rankTimeExpBase": 1, "_defaultTimerMin": 1000, "_defaultTimerMax": 1000,
    "_variants": ["unit.guest"]}},
  {"type": "CoreInstaller", "id": "installer.core", "fields": {"_fixedFPS": 30,
    "_coreConfig": "config.core", "_coreScriptableSystems": ["system.init_game",
      "system.default_items", "system.dependencies", "system.spawn_guests",
      "system.service_workers", "system.service_capacity"]}},
  {"type": "ViewInstaller", "id": "installer.view"},
  {"type": "Scene", "id": "Main", "objects": [
    {"name": "Floor", "components": [{"type": "NavMeshSurface", "fields": {"polygons": [
      [[-10, 0, -10], [10, 0, -10], [10, 0, 10], [-10, 0, 10]]]}}]},
    {"name": "OutPoint", "id": "out", "position": [0, 0, -9]},
    {"name": "WorkerPoint", "id": "worker", "position": [6, 0, 6]},
    {"name": "Installers", "components": [{"type": "CoreSceneInstaller",
      "fields": {"_outPoint": "#out", "_workerDefaultPoint": "#worker"}}]},
    {"name": "SiteA", "position": [-4, 0, 0], "components": [{"type": "PlacementPointView", "fields": {"_pointConfig": "point.a"}}]},
    {"name": "SiteE", "position": [8, 0, 6], "components": [{"type": "PlacementPointView", "fields": {"_pointConfig": "point.e"}}]},
    {"name": "Movement", "components": [{"type": "MoveToPlacementViewSystem"}]},
    {"name": "UnitViews", "components": [{"type": "SetupUnitViewSystem", "fields": {"_spawnPoint": "#out"}}]},
    {"name": "GameController", "components": [{"type": "GameController"}]}]}
])";

constexpr float kDt = 1.0F / 30.0F;
constexpr float kGuestSpeed = 4.0F;

class GuestVisitTest : public GameWorldFixture {
protected:
    GuestVisitTest() { StartGame({kTavernGraphs, kGraphTavernData, kGame}); }

    static glm::vec3 PositionOf(const UnitEntity& unit) {
        return unit.gameObject()->Target->transform().position();
    }
};

TEST_F(GuestVisitTest, AGuestWalksInSitsOrdersIsServedPaysAndWalksOut) {
    PlacementEntity* bar = Build("point.a");
    PlacementEntity* cellar = Build("point.e");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(cellar, nullptr);
    UnitEntity* waiter = HireWorker("card.waiter", *bar);
    ASSERT_NE(waiter, nullptr);
    ASSERT_TRUE(bar->hasView() && bar->view()->Target != nullptr) << "the bar has no view";
    ASSERT_TRUE(bar->hasGuestsPoints());
    ASSERT_EQ(cellar->itemsStorage()->Items.size(), 1U);
    InventoryEntity* ale = cellar->itemsStorage()->Items.front();

    // The milestones of the visit, in the order they are first seen.
    std::vector<std::string> seen;
    const auto note = [&](const std::string& milestone) {
        if (std::find(seen.begin(), seen.end(), milestone) == seen.end()) {
            seen.push_back(milestone);
        }
    };
    UnitEntity* guest = nullptr;
    glm::vec3 last{0.0F};
    glm::vec3 seat{0.0F};
    float longestStep = 0.0F;
    glm::vec3 waiterWhenServing{0.0F};
    double revenueAfterPaying = 0.0;
    const double gold = Balance("item.gold");

    const bool gone = RunUntil(
        [&] {
            if (guest == nullptr) {
                for (UnitEntity* unit : contexts.unit().GetEntities()) {
                    if (unit->isGuest() && unit->hasView()) {
                        guest = unit;
                        last = PositionOf(*unit);
                        note("in");
                    }
                }
                return false;
            }
            if (!guest->isEnabled()) {
                note("gone");
                return true;
            }
            const glm::vec3 here = PositionOf(*guest);
            longestStep = std::max(longestStep, glm::distance(here, last));
            last = here;
            if (guest->hasPlacement() && guest->hasPlacementIndex()) {
                note("seated at the bar");
                seat = bar->guestsPoints()
                           ->Points[static_cast<std::size_t>(guest->placementIndex()->Value)];
                if (glm::distance(here, seat) < 1e-3F) {
                    note("on its seat");
                }
            }
            if (guest->hasOrder()) {
                note("ordered");
            }
            if (guest->isOrderTaked() && !guest->isOrderComplete()) {
                note("order taken");
            }
            if (guest->isOrderComplete() && seen.back() == "order taken") {
                note("served");
                waiterWhenServing = PositionOf(*waiter);
            }
            if (StateOf(*guest) == "Eat") {
                note("paid");
                revenueAfterPaying = bar->hasRevenue() ? bar->revenue()->Amount.Value() : 0.0;
            }
            if (seen.back() == "paid" && !guest->hasPlacement()) {
                note("left");
            }
            if (StateOf(*guest) == "Out") {
                note("walking out");
            }
            return false;
        },
        3600, kDt);

    ASSERT_TRUE(gone) << "the visit did not end; last milestone: " << seen.back();
    EXPECT_THAT(seen, ::testing::ElementsAre("in", "seated at the bar", "on its seat", "ordered",
                                             "order taken", "served", "paid", "left", "walking out",
                                             "gone"));
    // The waiter served from the serve target in front of the guest's seat.
    EXPECT_LT(glm::distance(waiterWhenServing, seat + glm::vec3(0, 0, -1)), 1e-3F);
    // It walked: never further in one frame than its speed allows.
    EXPECT_LE(longestStep, kGuestSpeed * kDt * 1.01F + 1e-4F);
    // The guest ordered the cellar's ale: 3 gold, times the base revenue of 10.
    EXPECT_FALSE(ale->isEnabled()) << "the eaten ale is destroyed";
    EXPECT_DOUBLE_EQ(revenueAfterPaying, 30.0);
    // Its last steps were out of the door.
    EXPECT_LT(glm::distance(last, glm::vec3(0, 0, -9)), 0.05F);
    // The waiter took the revenue in for the player.
    ASSERT_TRUE(RunUntil([&] { return !bar->hasRevenue(); }, 600, kDt));
    EXPECT_DOUBLE_EQ(Balance("item.gold") - gold, 30.0);
}

}  // namespace
}  // namespace tavern::testing
