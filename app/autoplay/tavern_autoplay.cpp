#include "autoplay/tavern_autoplay.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/offline_popup_paths.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/placement.hpp"
#include "gen/ui.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_driver.hpp"
#include "presentation/placement_point_view.hpp"
#include "ui/tavern/ui_next_building.hpp"
#include "ui/tavern/ui_revenue.hpp"

namespace tavern::app {

namespace {

constexpr const char* kScreens = "Canvas/Strategy/TavernScreens";
// Frames for a tap to be delivered and the panel it opens or closes to follow.
constexpr int kSettleFrames = 4;
// Frames for a panel's open clip to end (half a game second).
constexpr int kClipFrames = 16;
// Strokes toward a site out of view before the next site is tried.
constexpr int kMaxStrokes = 4;
// What covers the tavern, in the order it is tapped away, and the control that does it: the
// offline popup (collecting); the items popup of a reward until it is closed; a notice that asks
// to confirm what was tapped (a guests-rank rebuild, leaving a dungeon); a unit chooser left open
// over the dungeon's party (its card was given otherwise), which covers the dungeon's buttons; a
// reveal until its prizes are tapped through (a tap fast-forwards the one showing, the next moves
// on); a meta screen opened by a tap that meant the world (its tabs sit over the tavern), its
// panels innermost first, each closed by its Close button.
struct Cover {
    const char* shown;
    const char* tap;
};
constexpr Cover kCovers[] = {
    {kOfflinePopup, kOfflineCollect},
    {"Canvas/Strategy/ItemsPopup/Panel", "Canvas/Strategy/ItemsPopup/Panel/Close"},
    {"Canvas/Strategy/Notice", "Canvas/Strategy/Notice/Success"},
    {"Canvas/Strategy/DungeonUI/Dungeon/Chooser/Root",
     "Canvas/Strategy/DungeonUI/Dungeon/Chooser/Root/Close"},
    {"Canvas/Strategy/Meta/LootboxReveal/Panel", "Canvas/Strategy/Meta/LootboxReveal/Panel"},
    {"Canvas/Strategy/Meta/NewCardReveal/Panel", "Canvas/Strategy/Meta/NewCardReveal/Panel"},
    {"Canvas/Strategy/Meta/Cards/ItemChooser/Root",
     "Canvas/Strategy/Meta/Cards/ItemChooser/Root/Close"},
    {"Canvas/Strategy/Meta/Cards/CardPanel", "Canvas/Strategy/Meta/Cards/CardPanel/Close"},
    {"Canvas/Strategy/Meta/Cards/Panel", "Canvas/Strategy/Meta/Cards/Panel/Close"},
    {"Canvas/Strategy/Meta/Inventory/ItemPanel/Root",
     "Canvas/Strategy/Meta/Inventory/ItemPanel/Root/Close"},
    {"Canvas/Strategy/Meta/Inventory/Panel", "Canvas/Strategy/Meta/Inventory/Panel/Close"},
    {"Canvas/Strategy/Meta/Shop/Panel", "Canvas/Strategy/Meta/Shop/Panel/Close"},
    {"Canvas/Strategy/Meta/Puzzles/Panel", "Canvas/Strategy/Meta/Puzzles/Panel/Close"},
    {"Canvas/Strategy/Meta/Fusion/FusePanel/Root",
     "Canvas/Strategy/Meta/Fusion/FusePanel/Root/Close"},
    {"Canvas/Strategy/Meta/Fusion/Panel", "Canvas/Strategy/Meta/Fusion/Panel/Close"},
};

std::vector<std::string_view> CoverPaths() {
    std::vector<std::string_view> paths;
    for (const Cover& cover : kCovers) {
        paths.emplace_back(cover.shown);
    }
    return paths;
}

template <class T>
T* FindList(engine::Engine& engine) {
    const std::vector<T*> lists = engine.FindObjectsOfType<T>(true);
    return lists.empty() ? nullptr : lists.front();
}

}  // namespace

long TavernAutoplay::Step(double gameSeconds, bool mayStart) {
    if (wait_ > 0) {
        --wait_;
        return 0;
    }
    // A site tapped a moment ago: its build panel has opened by now.
    if (siteTapped_ > 0) {
        return FinishBuild();
    }
    // Still looking for the site a stroke was meant to bring into view.
    if (strokes_ > 0) {
        return Build();
    }
    if (!mayStart) {
        return 0;
    }
    long taps = 0;
    if (gameSeconds >= nextBubbles_) {
        nextBubbles_ = gameSeconds + 2.0;
        taps += TapBubbles();
    }
    if (gameSeconds >= nextBuild_) {
        nextBuild_ = gameSeconds + 10.0;
        taps += Build();
    }
    return taps;
}

long TavernAutoplay::ClearScreen() {
    // What was tapped away plays its close clip first; a tap meanwhile would start it again.
    if (clearing_ > 0) {
        --clearing_;
        return 0;
    }
    const long taps = ClearOne();
    clearing_ = taps > 0 ? kClipFrames : 0;
    return taps;
}

TavernAutoplay::TavernAutoplay(Contexts& contexts, engine::Engine& engine)
    : contexts_(contexts), engine_(engine), input_(engine), covers_(CoverPaths()) {}

long TavernAutoplay::ClearOne() {
    // Asked every frame: each cover's object is kept between frames, and the covers are not
    // looked at again while nothing that decides them has changed.
    const std::uint64_t structure = engine::GameObject::structureVersion();
    const std::uint64_t hierarchy = engine::GameObject::hierarchyVersion();
    if (structure == uncoveredStructure_ && hierarchy == uncoveredHierarchy_) {
        return 0;
    }
    // A cover may itself lie under another one (a lootbox's reveal over the items popup of the
    // same reward): its tap is refused, and the one on top is tapped instead.
    covers_.Look(engine_);
    bool shown = false;
    for (std::size_t i = 0; i < covers_.size(); ++i) {
        if (covers_.shown(i)) {
            if (input_.ClickPath(kCovers[i].tap).done) {
                return 1;
            }
            shown = true;
        }
    }
    if (shown) {
        return 0;
    }
    uncoveredStructure_ = structure;
    uncoveredHierarchy_ = hierarchy;
    return 0;
}

long TavernAutoplay::TapBubbles() {
    auto* bubbles = FindList<UI::UIRevenue>(engine_);
    if (bubbles == nullptr) {
        return 0;
    }
    long taps = 0;
    for (PlacementEntity* placement : bubbles->LinkedEntities()) {
        const auto* link = bubbles->FindLink(placement);
        auto* element = link != nullptr ? link->Element.get() : nullptr;
        if (element == nullptr || !placement->hasRevenue() ||
            placement->revenue()->Amount.Value() <= 0) {
            continue;
        }
        taps += input_.ClickObject(element->gameObject()).done ? 1 : 0;
    }
    return taps;
}

long TavernAutoplay::FinishBuild() {
    const std::string panel = std::string(kScreens) + "/BuildPanel/Panel";
    if (!input_.Shown(panel)) {
        // Still opening; after a while the tap is taken to have missed.
        --siteTapped_;
        return 0;
    }
    siteTapped_ = 0;
    const engine::GameObject* build = ui::UiDriver(engine_).Find(panel + "/Build");
    const auto* button = build != nullptr ? build->GetComponent<ui::Button>() : nullptr;
    const bool canBuild = button != nullptr && button->interactable;
    const ActionOutcome tap = input_.ClickPath(panel + (canBuild ? "/Build" : "/Close"));
    wait_ = kSettleFrames;
    const bool built = canBuild && tap.done && tap.message.empty();
    builds_ += built ? 1 : 0;
    return built ? 1 : 0;
}

long TavernAutoplay::Build() {
    auto* markers = FindList<UI::UINextBuilding>(engine_);
    if (markers == nullptr) {
        return 0;
    }
    const std::vector<GameEntity*> sites = markers->LinkedEntities();
    if (sites.empty()) {
        return 0;
    }
    // The site's tap selects it and the build panel opens on the selection; its button is
    // tapped once the panel is shown.
    GameEntity* site = sites[static_cast<std::size_t>(nextSite_) % sites.size()];
    if (!site->hasPlacementPointView() || site->placementPointView()->Value == nullptr) {
        ++nextSite_;
        return 0;
    }
    const engine::GameObject& object = site->placementPointView()->Value->gameObject();
    // Out of view: strokes toward it, each followed by a tap once the view has settled; after a
    // few the next site is tried.
    const ScreenInput::Reach reach = input_.TapOrPanToward(object, strokes_ < kMaxStrokes);
    if (reach == ScreenInput::Reach::Tapped) {
        ++nextSite_;
        strokes_ = 0;
        siteTapped_ = kClipFrames;
        wait_ = kSettleFrames;
        return 0;
    }
    if (reach == ScreenInput::Reach::Panned) {
        ++strokes_;
        wait_ = kClipFrames;
    } else {
        strokes_ = 0;
        ++nextSite_;
    }
    return 0;
}

}  // namespace tavern::app
