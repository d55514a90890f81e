/*
 * Runs four game systems in a frame loop and checks what each leaves behind: sites locked
 * according to their point, one-frame flags and events removed, and template objects replaced by
 * linked copies. Entities are created between frames, and one call of Frames(1) takes them through
 * all the systems in the order given at the start. The checks therefore look at the state after a
 * whole frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/entity_link.hpp"
#include "gen/game_event.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "platform/engine/scene.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/systems/create_entity_game_object_system.hpp"
#include "tavern/systems/game/cleanup_game_event_system.hpp"
#include "tavern/systems/game/cleanup_game_flags_system.hpp"
#include "tavern/systems/game/init_placement_point_system.hpp"
#include "tavern/systems/i_entity_game_object_listener.hpp"
#include "tavern/tavern_asset_types.hpp"
#include "tests/tavern/systems/tavern_frame_fixture.hpp"

namespace {

using Core::SystemType;

// A view that learns its entity; notes whom it was set up for.
class EntityView : public engine::Component, public Core::Behaviors::IEntityGameObjectListener {
public:
    // Each call adds an entry, so the list shows how often the view was set up as well as for
    // whom.
    void Setup(ecs::Entity& entity) override { entities.push_back(&entity); }
    std::vector<ecs::Entity*> entities;
};

class GameSystemsTest : public tavern::testing::TavernFrameFixture {
protected:
    GameSystemsTest() {
        // The asset types have to be registered before the JSON below is loaded, since it names
        // PlacementPoint as a type.
        Core::Scriptables::RegisterTavernAssetTypes(engine->assetTypes());
        LoadAssets(R"([
          {"type": "PlacementPoint", "id": "point.locked", "fields": {"_id": "a", "_locked": true}},
          {"type": "PlacementPoint", "id": "point.open", "fields": {"_id": "b"}}
        ])");
        // The point system must come before the flag cleanup: it works on sites with the init
        // flag, which the cleanup then clears in the same frame.
        StartLoop({SystemType::Of<Core::Systems::Game::InitPlacementPointSystem>(),
                   SystemType::Of<Core::Systems::Game::CleanupGameFlagsSystem>(),
                   SystemType::Of<Core::Systems::CreateEntityGameObjectSystem>(),
                   SystemType::Of<Core::Systems::GameEvent::CleanupGameEventSystem>()});
        Frames(1);
    }

    // `locked` is only the starting value. The test passes the opposite of what the point says, so
    // a site that was never set from its point would be noticed.
    GameEntity& Site(std::string_view point, bool locked) {
        GameEntity& site = *contexts.game().CreateEntity();
        site.AddPlacementPoint(&Asset<PlacementPoint>(point));
        site.AddId(std::string(point));
        site.isLock(locked);
        site.isInit(true);
        return site;
    }

    // The templates live in a scene of their own, so a copy can be told from its template by the
    // scene it is in.
    engine::Scene templates{"Templates"};
};

TEST_F(GameSystemsTest, SitesTakeTheirLockFromTheirPoint) {
    GameEntity& locked = Site("point.locked", false);
    GameEntity& open = Site("point.open", true);
    Frames(1);
    EXPECT_TRUE(locked.isLock());
    EXPECT_FALSE(open.isLock());
    EXPECT_FALSE(locked.isInit());
    EXPECT_FALSE(open.isInit());

    // Init is a one-frame flag: a site changed later is not set from its point again.
    locked.isLock(false);
    Frames(1);
    EXPECT_FALSE(locked.isLock());
}

TEST_F(GameSystemsTest, GameEventsLastOneFrame) {
    contexts.gameEvent().CreateEntity()->AddAFKRevenue(Core::Types::CurrencyNumber(1),
                                                       Core::Types::CurrencyNumber(2));
    // An event entity without any component must go as well, so the cleanup cannot depend on a
    // particular kind of event.
    contexts.gameEvent().CreateEntity();
    Frames(1);
    EXPECT_EQ(contexts.gameEvent().count(), 0U);
}

TEST_F(GameSystemsTest, EntitiesGetALinkedCopyOfTheirTemplate) {
    engine::GameObject& guest = templates.CreateGameObject("Guest");
    EntityView& templateView = guest.AddComponent<EntityView>();
    engine::GameObject& stool = templates.CreateGameObject("Stool");
    UnitEntity& unit = *contexts.unit().CreateEntity();
    // The component first holds the template; after the frame its Target is the copy made for this
    // entity.
    unit.AddGameObject(&guest);
    PlacementEntity& placement = *contexts.placement().CreateEntity();
    placement.AddGameObject(&stool);
    Frames(1);

    engine::GameObject& unitCopy = *unit.gameObject()->Target;
    engine::GameObject& placementCopy = *placement.gameObject()->Target;
    // The later checks mean nothing if the target is still the template, so the test stops here in
    // that case.
    ASSERT_NE(&unitCopy, &guest);
    ASSERT_NE(&placementCopy, &stool);
    EXPECT_EQ(&unitCopy.scene(), &scene());
    EXPECT_EQ(unitCopy.name(), "Guest");
    EXPECT_EQ(Core::GetEntityLink(unitCopy)->entity(), &unit);
    EXPECT_EQ(Core::GetEntityLink(placementCopy)->entity(), &placement);
    // The view on the copy was set up exactly once and with its own unit, while the view on the
    // template was never called.
    EXPECT_THAT(unitCopy.GetComponent<EntityView>()->entities, ::testing::ElementsAre(&unit));
    EXPECT_TRUE(templateView.entities.empty());

    // The two log lines are written for units only.
    EXPECT_THAT(LogLines(), ::testing::IsSupersetOf(
                                {"Begin setup unit entity gameobject " + guest.ToString(),
                                 "End setup unit entity gameobject " + unitCopy.ToString()}));
    // Counts the matching lines over the whole log: one begin and one end for the unit make 2, and
    // any line for the placement would raise the number.
    int setupLines = 0;
    for (const std::string& line : LogLines()) {
        setupLines += line.find("setup unit entity gameobject") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(setupLines, 2);

    // A replaced GameObject makes a new copy of what it then holds; the old copy stays.
    unit.ReplaceGameObject(&guest);
    Frames(1);
    EXPECT_NE(unit.gameObject()->Target, &unitCopy);
    // The earlier reference can still be used here because the old copy is not destroyed along
    // with the replacement.
    EXPECT_FALSE(unitCopy.isDestroyed());
    EXPECT_EQ(Core::GetEntityLink(*unit.gameObject()->Target)->entity(), &unit);
}

}  // namespace
