// The fusion screen of the shipped game: the slider's count, a fuse carried through to its
// effect, a refused fuse that leaves the panel open, and a card with no duplicate left.
#include <string>

#include "meta_screen_fixture.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/selectable.hpp"
#include "presentation/effects/particles_targeting.hpp"
#include "ui/meta/fusion/ui_characters_item_fuse.hpp"

namespace meta_testing {
namespace {

const std::string kFusion = "Canvas/Strategy/Meta/Fusion/";
const std::string kGrid = kFusion + "Panel/Grid";
const std::string kPanel = kFusion + "FusePanel/Root";

// Each test calls Start, then OpenBard, and reads the results from the canvas and from the bard's
// stack. The helpers look their objects up again on every call, so none of them holds a pointer
// from before a fuse.
class FusionScreenTest : public MetaScreenTest {
protected:
    // Gives the bard card `copies` times and opens its fuse panel from the fusion list.
    void OpenBard(int copies) {
        Give("item.card.bard", copies);
        // Give tries to close the received-items popup, but that click can't succeed while a
        // reveal covers it. The reveals must be tapped away before the navigation bar can be
        // reached.
        DismissReveals();
        ASSERT_TRUE(Tap("Canvas/Strategy/TavernScreens/NavBar/Fusion").ok());
        Frames(10);
        ASSERT_TRUE(Tap(CardTile()).ok());
        Frames(10);
        ASSERT_TRUE(Shown(kPanel));
    }
    std::string CardTile() {
        for (engine::Transform* child : Find(kGrid)->transform().children()) {
            auto* card = child->gameObject().GetComponent<UI::UICharactersItemFuse>();
            // Matched by entity because tiles made from one template share a name. ElementPath may
            // rename the tile to make its path unique.
            if (card != nullptr && card->TargetEntity() == Stack("item.card.bard")) {
                return ElementPath(child->gameObject());
            }
        }
        // This path matches no element, so a missing tile fails the tap or text check with a
        // readable message.
        return kGrid + "/<no bard>";
    }
    ui::Slider& Slider() { return *Find(kPanel + "/Slider")->GetComponent<ui::Slider>(); }
    // The effects' parent sits outside the fuse panel, so an effect can still be counted once the
    // panel has closed.
    int Effects() { return Find(kFusion + "Effects")->transform().childCount(); }
};

TEST_F(FusionScreenTest, SixCopiesAtTheRightEndFuseFiveAndTheEffectFliesToItsTarget) {
    Start();
    OpenBard(6);
    EXPECT_EQ(TextOf(CardTile() + "/Num"), "5");
    EXPECT_EQ(TextOf(CardTile() + "/Price/Text"), "+20") << "an epic copy pays 20 silver";
    // One copy is always kept, so six copies give a maximum of 5, worth 5 * 20 = 100. No frame
    // runs before the reads below: the labels must change within SetValue.
    Slider().SetValue(1);
    EXPECT_EQ(TextOf(kPanel + "/Num"), "5");
    EXPECT_EQ(TextOf(kPanel + "/Amount/Text"), "100");
    const double silver = Balance("item.silver");

    ASSERT_TRUE(Tap(kPanel + "/Confirm").ok());
    EXPECT_EQ(Stack("item.card.bard")->count()->Value, 1);
    EXPECT_DOUBLE_EQ(Balance("item.silver"), silver + 5 * 20);
    ASSERT_EQ(Effects(), 1);
    engine::GameObject& effect = Find(kFusion + "Effects")->transform().GetChild(0).gameObject();
    EXPECT_EQ(effect.GetComponent<View::Behaviors::ParticlesTargeting>()->Target,
              Find(kFusion + "Target")->transform().position());
    Wait(0.5f);
    EXPECT_FALSE(Shown(kPanel)) << "the panel closes";
    Wait(1.0f);
    EXPECT_EQ(Effects(), 0) << "the effect goes after its particles' duration";
}

TEST_F(FusionScreenTest, TheSlidersCountRoundsHalfToEven) {
    Start();
    OpenBard(5);  // FuseMax 4: x = 3t + 1
    // The halves show the rounding: 1/6 gives 1.5 and reads 2, 1/2 gives 2.5 and also reads 2, 5/6
    // gives 3.5 and reads 4. Rounding halves up would read 3 in the middle.
    const struct {
        float position;
        const char* count;
    } cases[] = {{0, "1"}, {1.0f / 6, "2"}, {0.5f, "2"}, {5.0f / 6, "4"}, {1, "4"}};
    for (const auto& c : cases) {
        Slider().SetValue(c.position);
        EXPECT_EQ(TextOf(kPanel + "/Num"), c.count) << "at " << c.position;
    }
}

TEST_F(FusionScreenTest, TwoCopiesReadOneAtBothEnds) {
    Start();
    OpenBard(2);
    EXPECT_EQ(TextOf(kPanel + "/Min"), "1");
    EXPECT_EQ(TextOf(kPanel + "/Max"), "1");
    for (float position : {0.0f, 1.0f}) {
        ASSERT_TRUE(Slide(kPanel + "/Slider", position).ok());
        EXPECT_EQ(TextOf(kPanel + "/Num"), "1");
    }
}

TEST_F(FusionScreenTest, ARefusedFusePlaysNoEffectPaysNothingAndLeavesThePanelOpen) {
    Start();
    OpenBard(3);
    const double silver = Balance("item.silver");
    // Removed only after the panel is open, so that the refusal happens at Confirm.
    Stack("item.card.bard")->RemoveRarity();  // a card without a rarity has no fuse value
    ASSERT_TRUE(Tap(kPanel + "/Confirm").ok());
    // As long as the successful fuse is given to close its panel, so a panel still shown here
    // means it was refused.
    Wait(0.5f);
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_EQ(Effects(), 0);
    EXPECT_DOUBLE_EQ(Balance("item.silver"), silver);
    EXPECT_EQ(Stack("item.card.bard")->count()->Value, 3);
}

TEST_F(FusionScreenTest, ACardDownToOneCopyCantBeConfirmed) {
    Start();
    OpenBard(2);
    // Another screen fuses the duplicate while this panel is open.
    Stack("item.card.bard")->ReplaceCount(1);
    Frames(2);
    ASSERT_TRUE(Slide(kPanel + "/Slider", 1).ok());
    EXPECT_EQ(TextOf(kPanel + "/Num"), "1") << "never a fuse of none";
    EXPECT_FALSE(Interactable(kPanel + "/Confirm"));
    const double silver = Balance("item.silver");
    // Clicked through the driver because Tap would record a test failure if the click is turned
    // down, which is an acceptable outcome here.
    driver().Click(kPanel + "/Confirm");
    Frames(5);
    EXPECT_EQ(Stack("item.card.bard")->count()->Value, 1);
    EXPECT_DOUBLE_EQ(Balance("item.silver"), silver);
    EXPECT_TRUE(Shown(kPanel));
}

}  // namespace
}  // namespace meta_testing
