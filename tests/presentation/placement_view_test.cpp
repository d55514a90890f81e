// Placement views: the first view and swaps, seats, the guest points, the guest-rank steps,
// the upgrade effect, the selection outline, the removal of views and building sites.
#include <string>
#include <vector>

#include "frame/entity_link.hpp"
#include "gen/event_systems.hpp"
#include "gen/game.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/outline.hpp"
#include "platform/engine/particle_system.hpp"
#include "platform/engine/renderer.hpp"
#include "presentation/effects/effects_pool.hpp"
#include "presentation/placement_point_view.hpp"
#include "presentation/placement_view.hpp"
#include "presentation/placements/cleanup_placement_index_system.hpp"
#include "presentation/placements/destroy_placement_view_system.hpp"
#include "presentation/placements/guest_rank_view_step.hpp"
#include "presentation/placements/init_default_view_system.hpp"
#include "presentation/placements/interact_point.hpp"
#include "presentation/placements/setup_placement_view_system.hpp"
#include "presentation/unit_view.hpp"
#include "tavern/placement_point.hpp"
#include "tests/presentation/presentation_fixture.hpp"

namespace {

using presentation_testing::Near;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// A small view of four seats and two add-on groups, a big one of two seats and one group,
// and a view that is no model of the placement.
constexpr const char* kPlacements = R"([
  {"type": "Template", "id": "view.small", "root": {"name": "SmallView", "components": [
    {"type": "PlacementView", "fields": {
      "_guestPoints": ["#s0", "#s1", "#s2", "#s3"], "_centerSnapPoint": "#center",
      "_guestsGradeAdditionals": [{"Items": ["#lamp"]}, {"Items": ["#rug"]}]}}],
    "children": [
      {"name": "Seat0", "id": "s0", "position": [1, 0, 0], "components": [{"type": "InteractPoint",
        "fields": {"EatPoint": "#eat0"}}], "children": [{"name": "Eat0", "id": "eat0"}]},
      {"name": "Seat1", "id": "s1", "position": [2, 0, 0], "components": [{"type": "InteractPoint"}]},
      {"name": "Seat2", "id": "s2", "position": [3, 0, 0], "components": [{"type": "InteractPoint"}]},
      {"name": "Seat3", "id": "s3", "position": [4, 0, 0], "components": [{"type": "InteractPoint"}]},
      {"name": "Center", "id": "center", "position": [0, 1, 0]},
      {"name": "Lamp", "id": "lamp", "active": false},
      {"name": "Rug", "id": "rug", "active": false}]}},
  {"type": "Template", "id": "view.big", "root": {"name": "BigView", "components": [
    {"type": "PlacementView", "fields": {"_guestPoints": ["#b0", "#b1"],
      "_guestsGradeAdditionals": [{"Items": ["#banner"]}]}}],
    "children": [
      {"name": "Seat0", "id": "b0", "components": [{"type": "InteractPoint"}]},
      {"name": "Seat1", "id": "b1", "components": [{"type": "InteractPoint"}]},
      {"name": "Banner", "id": "banner", "active": false}]}},
  {"type": "Template", "id": "view.other", "root": {"name": "OtherView",
    "components": [{"type": "PlacementView"}]}},
  {"type": "Template", "id": "prefab.sparks", "root": {"name": "Sparks", "rotation": [0, 90, 0],
    "components": [{"type": "ParticleSystem", "fields": {"duration": 1, "playOnAwake": false}}]}},
  {"type": "Template", "id": "prefab.shed", "root": {"name": "Shed",
    "components": [{"type": "PlacementView"}]}},
  {"type": "PlacementScriptableEntity", "id": "placement.bar",
   "fields": {"_id": "bar", "_views": ["view.small", "view.big"], "_gradeEffect": "prefab.sparks"}},
  {"type": "PlacementScriptableEntity", "id": "placement.shed", "fields": {"_id": "shed"}}
])";

// The systems are run by hand. A change to a placement reaches its view's listeners when Events
// runs, while the view set-up applies the current state straight away; several tests rely on that
// difference.
class PlacementViewTest : public presentation_testing::PresentationTest {
protected:
    PlacementViewTest() {
        LoadAssets(kPlacements);
        // Injecting the pool makes it the instance for this engine, which the upgrade effect needs
        // to find.
        container.Inject(pool);
    }

    const PlacementScriptableEntity& Definition(const char* id) {
        return engine->assets().Get<PlacementScriptableEntity>(id);
    }
    // The component on the template itself and not on a copy in the scene. Requests for a new view
    // hold such template pointers, so the tests can compare them by address.
    PlacementView* Model(const char* id) {
        return engine->assets().FindTemplate(id)->GetComponent<PlacementView>();
    }

    // A placement in its first frame, its object made, its first view in place.
    PlacementEntity* Build(const char* definition, engine::GameObject* object = nullptr) {
        // The default object stands at x = 10, so a local position taken for a world one shows up
        // in the results.
        if (object == nullptr) {
            object = &Object("Placement");
            object->transform().SetPosition({10, 0, 0});
        }
        PlacementEntity* placement = contexts.placement().CreateEntity();
        placement->AddAsset(&Definition(definition));
        placement->AddGameObject(object);
        placement->isInit(true);
        // The first system asks for a view and the second makes it. In the other order the
        // placement would still be without a view after one round.
        initDefault.Execute();
        setupView.Execute();
        return placement;
    }

    // Needs a placement that has its view. The reference belongs to the current model, so it has
    // to be fetched again after a swap.
    PlacementView& ViewOf(PlacementEntity* placement) { return *placement->view()->Target; }

    // A negative seat leaves the index off, which marks the guest as still waiting for a seat.
    UnitEntity* Guest(PlacementEntity* placement, int seat = -1) {
        UnitEntity* guest = contexts.unit().CreateEntity();
        guest->isGuest(true);
        guest->AddPlacement(placement);
        if (seat >= 0) {
            guest->AddPlacementIndex(seat);
        }
        return guest;
    }

    // Replaces the guests and the capacity in one step, so the listeners see both change together
    // at the next Events call.
    void SetGuests(PlacementEntity* placement, std::vector<UnitEntity*> guests, int capacity) {
        ecs::OrderedSet<UnitEntity*> units;
        for (UnitEntity* guest : guests) {
            units.insert(guest);
        }
        placement->ReplaceGuests(std::move(units), capacity);
    }

    // Reads each seat's own active flag, in the order of the view's guest points, whatever the
    // state of its parents.
    std::vector<bool> SeatsActive(PlacementView& view) {
        std::vector<bool> active;
        for (View::Behaviors::InteractPoint* point : view._guestPoints) {
            active.push_back(point->gameObject().activeSelf());
        }
        return active;
    }

    void Events() { events.Execute(); }

    View::Systems::InitDefaultViewSystem initDefault{contexts};
    View::Systems::SetupPlacementViewSystem setupView{contexts, container};
    View::Systems::DestroyPlacementViewSystem destroyView{contexts};
    PlacementEventSystems events{contexts};
    View::Behaviors::EffectsPool& pool =
        Object("Effects").AddComponent<View::Behaviors::EffectsPool>();
};

TEST_F(PlacementViewTest, TheFirstViewIsTheTemplatesFirstModelMadeInsideThePlacement) {
    PlacementEntity* bar = Build("placement.bar");
    ASSERT_TRUE(bar->hasView());
    // The set-up has used up the request; one left behind would make the same view again in the
    // next pass.
    EXPECT_FALSE(bar->hasUpdateView());
    EXPECT_EQ(bar->view()->PrefabIndex, 0);
    engine::GameObject& model = ViewOf(bar).gameObject();
    EXPECT_EQ(model.name(), "SmallView");
    EXPECT_EQ(model.transform().parent(), &bar->gameObject()->Target->transform());
    // The model takes its place at the parent's origin, so its world position is that of the
    // placement's object.
    EXPECT_EQ(model.transform().position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(Core::GetLinkedEntity(model), bar);
    EXPECT_EQ(ViewOf(bar).placement(), bar) << "set up for the placement";

    // A template without models shows the view on the placement's own object.
    engine::GameObject& shed = engine->Instantiate(*engine->assets().FindTemplate("prefab.shed"));
    PlacementEntity* plain = Build("placement.shed", &shed);
    EXPECT_EQ(plain->view()->Target, shed.GetComponent<PlacementView>());
    // The definition lists no views, so there is no place in a list to report and the index is -1.
    EXPECT_EQ(plain->view()->PrefabIndex, -1);
}

TEST_F(PlacementViewTest, ASwapReplacesTheModelAndAModelOutsideTheListHasIndexMinusOne) {
    PlacementEntity* bar = Build("placement.bar");
    // Kept from before the swap so that the old model can be checked once the view points to the
    // new one.
    engine::GameObject& small = ViewOf(bar).gameObject();
    bar->ReplaceUpdateView(Model("view.big"));
    setupView.Execute();
    EXPECT_TRUE(small.isDestroyed());
    // The link to the entity is cleared along with the destruction, so the old object no longer
    // leads back to the placement.
    EXPECT_EQ(Core::GetLinkedEntity(small), nullptr);
    EXPECT_EQ(ViewOf(bar).gameObject().name(), "BigView");
    EXPECT_EQ(bar->view()->PrefabIndex, 1);

    bar->ReplaceUpdateView(Model("view.other"));
    setupView.Execute();
    EXPECT_EQ(ViewOf(bar).gameObject().name(), "OtherView");
    // The model is still made and shown although the definition does not list it; the index just
    // tells that it has no place in the list.
    EXPECT_EQ(bar->view()->PrefabIndex, -1);
}

TEST_F(PlacementViewTest, TheViewWritesTheWorldPositionsOfItsSeatsOnItsFirstFrame) {
    PlacementEntity* bar = Build("placement.bar");
    // The set-up alone writes no points; they appear once the view has had its first frame.
    EXPECT_FALSE(bar->hasGuestsPoints());
    Frames(1);
    ASSERT_TRUE(bar->hasGuestsPoints());
    // The seats lie at x = 1 to 4 inside the model, and the placement at x = 10 is added to each.
    EXPECT_THAT(bar->guestsPoints()->Points, ElementsAre(glm::vec3(11, 0, 0), glm::vec3(12, 0, 0),
                                                         glm::vec3(13, 0, 0), glm::vec3(14, 0, 0)));
    PlacementView& view = ViewOf(bar);
    // Indexes just below and just above the four seats give null instead of reading outside the
    // list.
    EXPECT_EQ(view.GetGuestPoint(-1), nullptr);
    EXPECT_EQ(view.GetGuestPoint(4), nullptr);
    EXPECT_EQ(view.GetGuestPoint(3), view._guestPoints[3]);
    EXPECT_THAT(view.CenterSnapPoint().position(), Near(glm::vec3(10, 1, 0)));
    // The template sets no point for the interface, so the view's own transform stands in for it.
    EXPECT_EQ(&view.UiSnapPoint(), &view.transform());
}

TEST_F(PlacementViewTest, AGuestGetsTheSmallestFreeSeat) {
    struct Case {
        std::vector<int> held;
        int expected;
    };
    // Seats are searched from 0 upwards for the first gap. With 0 and 2 held the answer is 1, and
    // with 0 and 1 held it is 2, the last seat that a capacity of 3 allows.
    const Case cases[] = {{{0, 2}, 1}, {{1, 2}, 0}, {{}, 0}, {{0, 1}, 2}};
    for (const Case& c : cases) {
        // Each case has its own placement, so seats held in an earlier case don't count in a later
        // one.
        PlacementEntity* bar = Build("placement.bar");
        std::vector<UnitEntity*> guests;
        for (int seat : c.held) {
            guests.push_back(Guest(bar, seat));
        }
        UnitEntity* newcomer = Guest(bar);
        guests.push_back(newcomer);
        SetGuests(bar, guests, 3);
        Events();
        ASSERT_TRUE(newcomer->hasPlacementIndex());
        EXPECT_EQ(newcomer->placementIndex()->Value, c.expected);
    }
}

TEST_F(PlacementViewTest, EveryGuestWithoutASeatIsSeatedInOnePass) {
    PlacementEntity* bar = Build("placement.bar");
    UnitEntity* seated = Guest(bar, 1);
    UnitEntity* first = Guest(bar);
    UnitEntity* second = Guest(bar);
    // The first guest takes 0. For the second guest that seat must already count as held, as must
    // seat 1, which leaves 2. Working from the seats as they were before the pass would give both
    // guests seat 0.
    SetGuests(bar, {first, seated, second}, 4);
    Events();
    ASSERT_TRUE(first->hasPlacementIndex());
    ASSERT_TRUE(second->hasPlacementIndex());
    EXPECT_EQ(first->placementIndex()->Value, 0);
    EXPECT_EQ(second->placementIndex()->Value, 2);
    EXPECT_EQ(seated->placementIndex()->Value, 1);
}

TEST_F(PlacementViewTest, TheCapacitySwitchesTheSeats) {
    PlacementEntity* bar = Build("placement.bar");
    SetGuests(bar, {}, 4);
    Events();
    EXPECT_THAT(SeatsActive(ViewOf(bar)), ElementsAre(true, true, true, true));
    // Lowering the capacity must also switch seats off again, from the end of the list: seats 2
    // and 3 go and 0 and 1 stay.
    SetGuests(bar, {}, 2);
    Events();
    EXPECT_THAT(SeatsActive(ViewOf(bar)), ElementsAre(true, true, false, false));
}

TEST_F(PlacementViewTest, TheSetUpRunsTheGuestsListenerAtOnce) {
    PlacementEntity* bar = contexts.placement().CreateEntity();
    bar->AddAsset(&Definition("placement.bar"));
    UnitEntity* guest = Guest(bar);
    // The guests are set before any view exists, so no listener could have heard of this change
    // when it was made.
    SetGuests(bar, {guest}, 1);
    bar->AddGameObject(&Object("Bar"));
    bar->isInit(true);
    initDefault.Execute();
    setupView.Execute();
    // Events is never called here. Were the set-up to leave the guests to the next change, all
    // four seats would stay active and the guest would wait without a seat.
    EXPECT_THAT(SeatsActive(ViewOf(bar)), ElementsAre(true, false, false, false));
    ASSERT_TRUE(guest->hasPlacementIndex());
    EXPECT_EQ(guest->placementIndex()->Value, 0);
}

TEST(GuestRankViewStep, StepsRunThroughEachTemplatesBaseAndAddOns) {
    // The numbers are add-on groups per template. The first template covers ranks 1 to 3, its base
    // and two groups, and the second covers ranks 4 and 5, its base and one group.
    const std::vector<int> counts = {2, 1};
    struct Case {
        int rank;
        int templateIndex;
        int group;
        bool pastEnd;
    };
    // Group -1 means the bare template. Rank 4 is past the three steps of template 0, so it is the
    // base of template 1. Ranks 6 and 7 have no step of their own and stay on the last one, marked
    // as past the end.
    const Case cases[] = {{1, 0, -1, false}, {2, 0, 0, false}, {3, 0, 1, false}, {4, 1, -1, false},
                          {5, 1, 0, false},  {6, 1, 0, true},  {7, 1, 0, true}};
    for (const Case& c : cases) {
        View::GuestRankViewStep step;
        ASSERT_TRUE(View::FindGuestRankViewStep(counts, c.rank, step)) << c.rank;
        EXPECT_EQ(step.TemplateIndex, c.templateIndex) << c.rank;
        EXPECT_EQ(step.Group, c.group) << c.rank;
        EXPECT_EQ(step.PastEnd, c.pastEnd) << c.rank;
    }
    View::GuestRankViewStep step;
    // Ranks begin at 1, so 0 has no step, and an empty list of templates has none for any rank.
    EXPECT_FALSE(View::FindGuestRankViewStep(counts, 0, step));
    EXPECT_FALSE(View::FindGuestRankViewStep({}, 1, step));
}

TEST_F(PlacementViewTest, TheGuestRankSwitchesAddOnsOrAsksForTheNextModel) {
    PlacementEntity* bar = Build("placement.bar");
    PlacementView& small = ViewOf(bar);
    engine::GameObject& lamp = *small._guestsGradeAdditionals[0].Items[0];
    engine::GameObject& rug = *small._guestsGradeAdditionals[1].Items[0];

    // The small view has two groups, so rank 3 is its last step and needs no other model.
    bar->AddGuestsRank(3);
    Events();
    EXPECT_TRUE(rug.activeSelf()) << "step (0, group 1)";
    EXPECT_TRUE(lamp.activeSelf()) << "the steps before it are applied too";
    EXPECT_FALSE(bar->hasUpdateView());

    // The two models offer five steps, so 7 runs past them and settles on the last step of the big
    // model. The small one is showing, hence the request.
    bar->ReplaceGuestsRank(7);
    Events();
    ASSERT_TRUE(bar->hasUpdateView()) << "past the end, on view 0: the last model";
    EXPECT_EQ(bar->updateView()->NewView, Model("view.big"));

    setupView.Execute();
    PlacementView& big = ViewOf(bar);
    engine::GameObject& banner = *big._guestsGradeAdditionals[0].Items[0];
    // The banner is on without an Events call, so the set-up of the new model applied the rank
    // itself.
    EXPECT_TRUE(banner.activeSelf()) << "a model swapped in shows every step it passed";
    EXPECT_FALSE(bar->hasUpdateView());
    // A lower rank works backwards too: step 1 belongs to the small model, which is not the one
    // showing, so it is asked for again.
    bar->ReplaceGuestsRank(1);
    Events();
    ASSERT_TRUE(bar->hasUpdateView());
    EXPECT_EQ(bar->updateView()->NewView, Model("view.small"));
}

// A loaded placement has its guest rank before its first model is made; whatever model it
// ends on shows every add-on the rank earned.
TEST_F(PlacementViewTest, AModelBuiltAtAGuestRankShowsEveryStepUpToIt) {
    struct Case {
        int rank;
        const char* model;
        std::vector<bool> addOns;  // lamp, rug of the small model; banner of the big one
    };
    // The small model covers ranks 1 to 3 and the big one 4 and 5. Rank 9 is past the end and
    // shows the same as rank 5.
    const Case cases[] = {{1, "SmallView", {false, false}}, {2, "SmallView", {true, false}},
                          {3, "SmallView", {true, true}},   {4, "BigView", {false}},
                          {5, "BigView", {true}},           {9, "BigView", {true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // Build is not used here, since the rank has to be on the entity before its first model is
        // made.
        PlacementEntity* bar = contexts.placement().CreateEntity();
        bar->AddAsset(&Definition("placement.bar"));
        bar->AddGuestsRank(c.rank);
        bar->AddGameObject(&Object("Placement"));
        bar->isInit(true);
        initDefault.Execute();
        setupView.Execute();
        // A rank of the next model asks for it from the first model's set-up.
        setupView.Execute();
        // A further event pass must settle on the same model; a request appearing here would mean
        // that the rank and the view disagree.
        Events();
        EXPECT_FALSE(bar->hasUpdateView());
        PlacementView& view = ViewOf(bar);
        EXPECT_EQ(view.gameObject().name(), c.model);
        std::vector<bool> active;
        // The number of groups depends on the model, so the length of this list also tells the two
        // models apart.
        for (const auto& group : view._guestsGradeAdditionals) {
            active.push_back(group.Items[0]->activeSelf());
        }
        EXPECT_EQ(active, c.addOns);
        // Takes the view away before the next case, which runs the same systems over the same
        // contexts.
        bar->isDestroyed(true);
        destroyView.Execute();
    }
}

TEST_F(PlacementViewTest, RankChangesPlayTheUpgradeEffectExceptInTheFirstFrame) {
    PlacementEntity* bar = Build("placement.bar");
    bar->AddRank(1);
    bar->AddGuestsRank(1);
    // Build leaves Init set, so these first ranks count as the state a placement starts with and
    // not as an upgrade.
    Events();
    EXPECT_EQ(pool.IdleCount("Sparks"), 0) << "no effect while Init is set";

    bar->isInit(false);
    bar->ReplaceRank(2);
    Events();
    // One copy plays and a full reserve lies idle, which means that the pool was asked exactly
    // once.
    ASSERT_EQ(pool.IdleCount("Sparks"), View::Behaviors::EffectsPool::ReserveNum);
    auto* sparks = scene().FindObjectOfType<engine::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->gameObject().name(), "Sparks");
    // The effect plays at the view's centre point, one unit above the placement, and not at the
    // placement's origin.
    EXPECT_THAT(sparks->transform().position(), Near(glm::vec3(10, 1, 0)));
    // The template is turned by 90 degrees about Y, which takes +Z to +X.
    EXPECT_THAT(sparks->transform().rotation() * glm::vec3(0, 0, 1), Near(glm::vec3(1, 0, 0)))
        << "the effect template's own rotation";
    EXPECT_TRUE(pool.IsInUse(*sparks));

    // This rank sets off the effect as well. The first copy is still in use, so the second effect
    // takes one from the reserve and leaves one fewer idle.
    bar->AddItemMakingRank(2);
    Events();
    EXPECT_EQ(pool.IdleCount("Sparks"), View::Behaviors::EffectsPool::ReserveNum - 1);
}

TEST_F(PlacementViewTest, ASelectedPlacementOutlinesItsGuests) {
    PlacementEntity* bar = Build("placement.bar");
    engine::GameObject& look = Object("GuestLook");
    // The guest's look needs a renderer for an outline to apply to.
    look.AddComponent<engine::SkinnedMeshRenderer>();
    UnitView& guestView = look.AddComponent<UnitView>();
    UnitEntity* guest = Guest(bar);
    guest->AddView(&guestView);
    // Ties the view to its guest entity, in the same order as for a real unit: first the view on
    // the entity, then the set-up.
    guestView.Setup(*guest);
    SetGuests(bar, {guest}, 2);
    Events();

    bar->isSelected(true);
    Events();
    EXPECT_NE(look.GetComponent<engine::Outline>(), nullptr);
    bar->isSelected(false);
    Events();
    // Removal of the outline component is complete after a frame, so the check waits for one.
    Frames(1);
    EXPECT_EQ(look.GetComponent<engine::Outline>(), nullptr);
}

TEST_F(PlacementViewTest, ADestroyedPlacementLosesItsViewAndTheOwnObjectStays) {
    PlacementEntity* bar = Build("placement.bar");
    engine::GameObject& model = ViewOf(bar).gameObject();
    // This placement uses the shed itself as its view, unlike the bar, whose model was made for it
    // from a template.
    engine::GameObject& shed = engine->Instantiate(*engine->assets().FindTemplate("prefab.shed"));
    PlacementEntity* plain = Build("placement.shed", &shed);
    bar->isDestroyed(true);
    plain->isDestroyed(true);
    destroyView.Execute();
    EXPECT_FALSE(bar->hasView());
    EXPECT_TRUE(model.isDestroyed());
    EXPECT_FALSE(plain->hasView());
    // The view component is taken off the entity, but the object belongs to the placement and not
    // to the view system, so it must survive.
    EXPECT_FALSE(shed.isDestroyed());

    // Gone with its object, the view no longer listens.
    Frames(1);
    // A listener left on the entity would hold on to a view whose object has been destroyed.
    EXPECT_FALSE(bar->hasGuestsListener());
    EXPECT_FALSE(bar->hasGuestsRankListener());
    EXPECT_FALSE(bar->hasPlacementSelectedListener());
}

TEST_F(PlacementViewTest, AUnitThatLeavesItsPlacementLosesItsSeat) {
    View::Systems::CleanupPlacementIndexSystem cleanup{contexts};
    PlacementEntity* bar = Build("placement.bar");
    UnitEntity* leaving = Guest(bar, 2);
    UnitEntity* staying = Guest(bar, 1);
    // Just the placement is removed, leaving a seat index that belongs to no placement; that
    // combination is what the clean-up looks for. The staying unit still has both parts and keeps
    // its seat.
    leaving->RemovePlacement();
    cleanup.Execute();
    EXPECT_FALSE(leaving->hasPlacementIndex());
    EXPECT_TRUE(staying->hasPlacementIndex());
}

TEST_F(PlacementViewTest, ABuildingSiteMakesItsEntityAndTakesThePlacementBuiltOnIt) {
    // The name given to the point's asset comes back as the id of the site's entity.
    auto& point = engine->assets().Create<PlacementPoint>("point.bar");
    auto& other = engine->assets().Create<PlacementPoint>("point.kitchen");
    engine::GameObject& site = Object("Site");
    site.transform().SetPosition({20, 0, 5});
    // A quarter turn lets the test see that the building takes over the site's rotation as well as
    // its position.
    site.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    engine::GameObject& empty = Object("Empty", &site.transform());
    engine::GameObject& built = Object("Built", &site.transform());
    built.SetActive(false);
    auto& siteView = site.AddComponent<View::Behaviors::PlacementPointView>();
    siteView._pointConfig = &point;
    siteView._defaultView = &empty;
    siteView._additionalView = &built;
    int resets = 0;
    int placements = 0;
    // The listeners are added before the injection because the site fires its reset event during
    // it; added later, they would miss the one reset that is counted.
    siteView._onReset.AddListener([&] { ++resets; });
    siteView._onPlacement.AddListener([&] { ++placements; });
    container.Inject(siteView);

    GameEntity* entity = siteView.pointEntity();
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->placementPoint()->Value, &point);
    EXPECT_EQ(entity->placementPointView()->Value, &siteView);
    EXPECT_EQ(entity->gameObject()->Target, &site);
    EXPECT_EQ(entity->id()->Value, "point.bar");
    EXPECT_TRUE(entity->isInit());
    EXPECT_EQ(Core::GetLinkedEntity(site), entity);
    EXPECT_EQ(resets, 1);

    PlacementEntity* elsewhere = contexts.placement().CreateEntity();
    // A placement that belongs to another point must leave this site empty, even though it is
    // complete with an object.
    elsewhere->AddOwnerPoint(&other);
    elsewhere->AddGameObject(&Object("Kitchen"));
    EXPECT_FALSE(entity->hasPlacement());

    engine::GameObject& barObject = Object("Bar");
    PlacementEntity* bar = contexts.placement().CreateEntity();
    bar->AddOwnerPoint(&point);
    bar->AddGameObject(&barObject);
    // The site takes the placement as soon as it has its owner point and object, without waiting
    // for an event pass.
    ASSERT_TRUE(entity->hasPlacement());
    EXPECT_EQ(entity->placement()->Target, bar);
    EXPECT_EQ(placements, 1);

    // The position, the rotation and the switch between the empty and the built look are checked
    // after the event pass.
    Events();
    EXPECT_EQ(barObject.transform().position(), glm::vec3(20, 0, 5));
    // The site's quarter turn about Y points the building's +Z along +X.
    EXPECT_THAT(barObject.transform().rotation() * glm::vec3(0, 0, 1), Near(glm::vec3(1, 0, 0)));
    EXPECT_FALSE(empty.activeSelf());
    EXPECT_TRUE(built.activeSelf());
}

}  // namespace
