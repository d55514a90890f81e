// Movement tasks in a running game: a graph names a building site by its point asset, as the
// site registers itself in the Game context's "Id" index, and the scene's default worker point
// comes from the scene installer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tavern/tasks/game_world_fixture.hpp"
#include "tests/tavern/tasks/tavern_graphs_content.hpp"

namespace tavern::testing {
namespace {

class MovementGraphTest : public GameWorldFixture {
protected:
    MovementGraphTest() {
        standInArrival = true;
        StartGame({kTavernGraphs, kGraphTavernData, kPlainScene});
    }
};

TEST_F(MovementGraphTest, AWalkerFindsThePlacementOnANamedSiteSkipsAnEmptySiteAndGoesToThePost) {
    PlacementEntity* bar = Build("point.a");
    UnitEntity* walker = Spawn("unit.walker");
    ASSERT_TRUE(RunUntil([&] { return Owner(*walker) != nullptr && walker->hasView(); }));
    Owner(*walker)->SwitchGraph(Asset<graph::StateMachineAsset>("graph.walker"));

    ASSERT_TRUE(RunUntil([&] { return StateOf(*walker) == "Done"; }));
    // Nothing stands on site B: that step ends at once, without a walk.
    EXPECT_THAT(ArrivalsOf(walker),
                ::testing::ElementsAre(bar->gameObject()->Target->transform().position(),
                                       glm::vec3(6, 0, 6)));
    EXPECT_EQ(bar->gameObject()->Target->transform().position(), glm::vec3(-4, 0, 0));
}

}  // namespace
}  // namespace tavern::testing
