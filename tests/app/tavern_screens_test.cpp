// The tavern's screens in the shipped game, driven through the inspection API in the real
// frame loop: the build panel and its markers, the making slots, the revenue bubbles, the
// offline popup after a load, the rank gauge, the navigation bar and the volume options.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "game_host.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/game_event.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/audio_mixer.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/ui_driver.hpp"
#include "tavern/formulas/placement_context_extensions.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "tests/save/manual_clock.hpp"
#include "ui/tavern/ui_making_item_view.hpp"
#include "ui/tavern/ui_making_items.hpp"
#include "ui/tavern/ui_next_building.hpp"
#include "ui/tavern/ui_revenue.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScreens = "Canvas/Strategy/TavernScreens";
constexpr float kFrame = 1.0F / 30;

class TavernScreensTest : public ::testing::Test {
protected:
    TavernScreensTest()
        : data_(fs::path(::testing::TempDir()) /
                (std::string("tavern_screens_") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                 std::to_string(::getpid()))) {
        fs::remove_all(data_);
    }
    ~TavernScreensTest() override {
        host_.reset();
        std::error_code ignored;
        fs::remove_all(data_, ignored);
    }

    // A host on the shipped content and this test's data folder, run until the game began.
    GameHost& Start() {
        HostSettings settings;
        settings.assets = TAVERN_DEFAULT_ASSETS_DIR;
        settings.data = data_ / "data";
        settings.clock = &clock_;
        host_ = std::make_unique<GameHost>(settings);
        Frames(15);
        return *host_;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            host_->Frame(kFrame);
        }
    }
    Contexts& contexts() { return host_->contexts(); }
    ui::UiDriver Driver() { return ui::UiDriver(host_->engine()); }

    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = Driver().Find(std::string(kScreens) + "/" + path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    std::string TextAt(const std::string& path) { return Get<ui::Text>(path).text; }
    bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }

    GameEntity* Site(const std::string& id) {
        for (GameEntity* site : contexts().game().GetEntities()) {
            if (site->hasPlacementPoint() && site->placementPoint()->Value->Id() == id) {
                return site;
            }
        }
        ADD_FAILURE() << "no site " << id;
        return nullptr;
    }
    PlacementEntity* Placement(const std::string& templateId) {
        for (PlacementEntity* placement : contexts().placement().GetEntities()) {
            if (placement->hasAsset() && placement->asset()->Value->Id() == templateId) {
                return placement;
            }
        }
        return nullptr;
    }
    // What the tap on a site does (the camera input's part): it becomes the selection.
    void Select(GameEntity* site) { contexts().uI().ReplaceSelection(site); }

    // The object at `path` (names joined by "/") below `root`; elements of one list share
    // their names, so paths from the canvas are ambiguous for them.
    static engine::GameObject& Below(engine::GameObject& root, const std::string& path) {
        engine::GameObject* at = &root;
        std::size_t from = 0;
        while (at != nullptr && from <= path.size()) {
            const std::size_t to = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, to - from);
            engine::GameObject* next = nullptr;
            for (engine::Transform* child : at->transform().children()) {
                if (child->gameObject().name() == name) {
                    next = &child->gameObject();
                }
            }
            at = next;
            from = to + 1;
        }
        EXPECT_NE(at, nullptr) << path;
        return *at;
    }

    // A tap at the middle of an element as it is on screen now.
    void TapOn(const engine::GameObject& element) {
        Driver().Tap(element.GetComponent<ui::RectTransform>()->screenRect().center());
        Frames(1);
    }

    double Gold() {
        return host_->container()
            .Resolve<Core::Services::ICurrencyProvider>()
            .SoftCurrencyItemPrimary()
            ->currency()
            ->Value.Value();
    }

    fs::path data_;
    Storage::Testing::ManualClock clock_{Storage::Testing::At()};
    std::unique_ptr<GameHost> host_;
};

TEST_F(TavernScreensTest, TheBuildPanelShowsTheLastSiteSelectedAndBuildsThere) {
    Start();
    auto& markers = Get<UI::UINextBuilding>("Lists/BuildMarkers");
    GameEntity* terrace = Site("point.terrace");
    GameEntity* fireside = Site("point.table_2");
    const auto* terraceMarker = markers.FindLink(terrace);
    ASSERT_NE(terraceMarker, nullptr) << "a locked site that does not hide shows its lock";
    engine::GameObject& marker = terraceMarker->Element.get()->gameObject();
    EXPECT_TRUE(Below(marker, "Locker").activeSelf());
    EXPECT_EQ(Below(marker, "Locker/Rank").GetComponent<ui::Text>()->text, "2");
    EXPECT_FALSE(Below(marker, "Price").activeSelf());

    Select(terrace);
    Frames(1);
    EXPECT_TRUE(Shown("BuildPanel/Panel"));
    EXPECT_EQ(TextAt("BuildPanel/Panel/Rank"), "You need tavern rank 2");
    EXPECT_TRUE(Shown("BuildPanel/Panel/Rank"));
    EXPECT_TRUE(Shown("BuildPanel/Panel/Lock"));
    EXPECT_FALSE(Shown("BuildPanel/Panel/Price"));
    EXPECT_FALSE(Get<ui::Button>("BuildPanel/Panel/Build").interactable);
    EXPECT_EQ(TextAt("BuildPanel/Panel/Name"), "Terrace bench");

    // An open panel takes the next site as well: name, price, rank text and lock.
    Select(fireside);
    Frames(1);
    EXPECT_EQ(TextAt("BuildPanel/Panel/Name"), "Table");
    EXPECT_FALSE(Shown("BuildPanel/Panel/Rank"));
    EXPECT_FALSE(Shown("BuildPanel/Panel/Lock"));
    const PriceInfo price = Core::Components::Placement::ContextExtensions::GetNextBuildPrice(
        contexts().placement(), *fireside->placementPoint()->Value,
        *fireside->placementPoint()->Value->Variants().front());
    EXPECT_EQ(TextAt("BuildPanel/Panel/Price/Text"), price.Amount.ToShortString());
    ASSERT_LE(price.Amount.Value(), Gold());
    const ui::TapResult build = Driver().Click(std::string(kScreens) + "/BuildPanel/Panel/Build");
    ASSERT_TRUE(build.ok()) << build.message;
    Frames(15);

    bool built = false;
    for (PlacementEntity* placement : contexts().placement().GetEntities()) {
        built = built || (placement->hasOwnerPoint() &&
                          placement->ownerPoint()->Value == fireside->placementPoint()->Value);
    }
    EXPECT_TRUE(built) << "built at the fireside, not the terrace";
    EXPECT_FALSE(contexts().uI().hasSelection());
    EXPECT_FALSE(Shown("BuildPanel/Panel"));
    EXPECT_EQ(markers.FindLink(fireside), nullptr) << "the built site's marker goes";
}

}  // namespace
}  // namespace tavern::app
