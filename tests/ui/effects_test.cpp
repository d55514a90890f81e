// The floating effects in the frame loop: the reward and damage popups and what they read,
// the new-rank animation, and what a load or a failed command shows (nothing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"
#include "platform/ui/graphic.hpp"
#include "tests/progression/objectives_fixture.hpp"
#include "tests/ui/canvas_world.hpp"

namespace ui_testing {
namespace {

// Runs five effect systems on a small screen built from these entries. Each popup system clones
// its template under the layer its "#" id points to, while the rank system writes into a label of
// its own. A test sets components on placement, unit, effect or player entities, runs a frame,
// then reads the texts back through the object tree. Popups from earlier steps stay under their
// layer, so later expectations count them too.
constexpr const char* kEntries = R"([
  {"type": "ObjectivesConfig", "id": "config.objectives", "fields": {}},
  {"type": "GenerateObjectivesSystem", "id": "system.generate", "fields": {"_objectives": []}},
  {"type": "InitComplexitySystem", "id": "system.complexity", "fields": {"_ranksStep": 0}},
  {"type": "Template", "id": "test.price_popup", "root": {"name": "Popup",
    "components": [{"type": "RectTransform"}, {"type": "UIPrice", "fields": {"_priceText": "#price_text"}}],
    "children": [{"name": "Text", "id": "price_text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}},
  {"type": "Template", "id": "test.text_popup", "root": {"name": "Popup",
    "components": [{"type": "RectTransform"}],
    "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}},
  {"type": "Template", "id": "test.effects", "root": {"name": "Effects",
    "components": [{"type": "RectTransform"},
      {"type": "GiveRateFromPlacementRankReward", "fields": {"_template": "test.price_popup", "_parent": "#fx_ranks", "_lifespan": 2}},
      {"type": "UnitProcessTakeAnyReward", "fields": {"_template": "test.price_popup", "_parent": "#fx_units"}},
      {"type": "HealEffectSystem", "fields": {"_template": "test.text_popup", "_parent": "#fx_battle"}},
      {"type": "TakeDamageEffectSystem", "fields": {"_template": "test.text_popup", "_parent": "#fx_battle"}},
      {"type": "ShowNewRankEffect", "fields": {"_rank": "#fx_rank", "_stateName": "NewRank"}}],
    "children": [
      {"name": "Ranks", "id": "fx_ranks", "components": [{"type": "RectTransform"}]},
      {"name": "Units", "id": "fx_units", "components": [{"type": "RectTransform"}]},
      {"name": "Battle", "id": "fx_battle", "components": [{"type": "RectTransform"}]},
      {"name": "Rank", "id": "fx_rank", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}}
])";

class EffectsTest : public CanvasWorld<tavern::testing::ObjectivesTest> {
protected:
    // Load comes first because Screen builds "test.effects" from the entries. The closing frame
    // lets the systems run once before a test makes its own changes.
    void SetUp() override {
        Load(kEntries);
        effects = &Screen("test.effects");
        StartObjectives("[]");
        InjectScreens();
        Frames(1);
    }

    // The texts of the popups under the layer, oldest first.
    std::vector<std::string> Shown(const std::string& layer) {
        // The layer must be one of the screen's children, since the result of Find is dereferenced
        // unchecked. The text is searched for below each popup because both templates keep it on a
        // child, not on the root.
        std::vector<std::string> texts;
        for (engine::Transform* popup :
             driver.Find("Canvas/Effects/" + layer)->transform().children()) {
            texts.push_back(popup->gameObject().GetComponentInChildren<ui::Text>()->text);
        }
        return texts;
    }

    engine::GameObject* effects = nullptr;
};

TEST_F(EffectsTest, APlacementRankPopupShowsOnlyARankTheTavernPays) {
    PlacementEntity& hall = Build("placement.hall");
    Frames(1);
    EXPECT_TRUE(Shown("Ranks").empty()) << "a new placement's first rank pays nothing";
    hall.ReplaceRank(3);
    Frames(1);
    EXPECT_EQ(Shown("Ranks"), (std::vector<std::string>{"30"}));
    // Writes the value already held. The count stays at one: the "30" popup is still there and no
    // second one joins it.
    hall.ReplaceRank(3);
    Frames(1);
    EXPECT_EQ(Shown("Ranks").size(), 1U) << "the same rank again pays nothing";
    // A placement rebuilt with its saved rank comes with it.
    PlacementEntity& loaded = *contexts.placement().CreateEntity();
    loaded.AddOwnerPoint(&point("point.second"));
    // Rank 4 is above the hall's 3, yet it is this entity's first rank, so it counts as a starting
    // value and not as a rise.
    loaded.AddRank(4);
    Frames(1);
    EXPECT_EQ(Shown("Ranks").size(), 1U);
    EXPECT_EQ(contexts.uI().GetGroup(UIMatcher::Lifespan()).count(), 1)
        << "the popup ends by its lifespan";
}

TEST_F(EffectsTest, UnitEffectsFloatTheirValueAndARewardedUnitShowsOneRewardByPrecedence) {
    UnitEntity& unit = *contexts.unit().CreateEntity();
    // The view component is present but holds null: the popups below have to appear without a view
    // object.
    unit.AddView(nullptr);
    UnitEffectEntity& heal = *contexts.unitEffect().CreateEntity();
    heal.AddTarget(&unit);
    heal.AddHeal(12.5F);
    UnitEffectEntity& hit = *contexts.unitEffect().CreateEntity();
    hit.AddTarget(&unit);
    hit.AddTakeDamage(12.5F);
    // Both rewards wait in the same frame, and only the revenue shows: 1500 becomes "+1.5K" and
    // the 3 gets no popup.
    unit.AddProcessTakeRevenue(CurrencyNumber(1500));
    unit.AddProcessWorkReward(CurrencyNumber(3));
    Frames(1);
    // 12.5 loses its fraction in both texts; rounding half up would give 13. Healing carries a
    // plus sign, damage none.
    EXPECT_EQ(Shown("Battle"), (std::vector<std::string>{"+12", "12"}));
    EXPECT_EQ(Shown("Units"), (std::vector<std::string>{"+1.5K"}));
    // With the revenue gone, the work reward is free to show. The older popup outlives the
    // component it came from, so "+4" is listed after it.
    unit.RemoveProcessTakeRevenue();
    unit.ReplaceProcessWorkReward(CurrencyNumber(4));
    Frames(1);
    EXPECT_EQ(Shown("Units"), (std::vector<std::string>{"+1.5K", "+4"}));
}

TEST_F(EffectsTest, TheRankAnimationPlaysOnlyForARankRisenInPlay) {
    ui::Text& rank = *driver.Find("Canvas/Effects/Rank")->GetComponent<ui::Text>();
    // The flag has to be up in the frame that sees rank 3.
    player().isLoaded(true);
    player().ReplaceRank(3);
    Frames(1);
    player().isLoaded(false);
    // Frames after the flag drops prove that the rank is skipped for good, not held back and shown
    // late.
    Frames(2);
    EXPECT_EQ(rank.text, "") << "the rank the player came with";
    player().ReplaceRank(4);
    Frames(1);
    EXPECT_EQ(rank.text, "4");
}

}  // namespace
}  // namespace ui_testing
