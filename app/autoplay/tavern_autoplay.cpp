#include "autoplay/tavern_autoplay.hpp"

#include <string>
#include <vector>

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
#include "ui/tavern/ui_next_building.hpp"
#include "ui/tavern/ui_revenue.hpp"

namespace tavern::app {

namespace {

constexpr const char* kScreens = "Canvas/Strategy/TavernScreens";
constexpr const char* kItemsPopup = "Canvas/Strategy/ItemsPopup/Panel";
// The meta screens' panels, innermost first, each closed by its Close button.
constexpr const char* kMetaPanels[] = {"Canvas/Strategy/Meta/Cards/ItemChooser/Root",
                                       "Canvas/Strategy/Meta/Cards/CardPanel",
                                       "Canvas/Strategy/Meta/Cards/Panel",
                                       "Canvas/Strategy/Meta/Inventory/ItemPanel/Root",
                                       "Canvas/Strategy/Meta/Inventory/Panel",
                                       "Canvas/Strategy/Meta/Shop/Panel",
                                       "Canvas/Strategy/Meta/Puzzles/Panel",
                                       "Canvas/Strategy/Meta/Fusion/FusePanel/Root",
                                       "Canvas/Strategy/Meta/Fusion/Panel"};
constexpr const char* kReveals[] = {"Canvas/Strategy/Meta/LootboxReveal/Panel",
                                    "Canvas/Strategy/Meta/NewCardReveal/Panel"};

bool Shown(const ui::UiDriver& driver, const std::string& path) {
    const engine::GameObject* object = driver.Find(std::string(kScreens) + "/" + path);
    return object != nullptr && object->activeInHierarchy();
}

template <class T>
T* FindList(engine::Engine& engine) {
    const std::vector<T*> lists = engine.FindObjectsOfType<T>(true);
    return lists.empty() ? nullptr : lists.front();
}

}  // namespace

long TavernAutoplay::Step(double gameSeconds) {
    long taps = ClearScreen();
    if (taps > 0) {
        return taps;
    }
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
    ui::UiDriver driver(engine_);
    if (Shown(driver, "OfflineRevenue/Popup")) {
        return driver.Click(std::string(kScreens) + "/OfflineRevenue/Popup/Collect").ok() ? 1 : 0;
    }
    // The items popup of a reward covers the tavern until it is closed.
    const engine::GameObject* items = driver.Find(kItemsPopup);
    if (items != nullptr && items->activeInHierarchy()) {
        return driver.Click(std::string(kItemsPopup) + "/Close").ok() ? 1 : 0;
    }
    // A reveal covers the screen until its prizes are tapped through: a tap fast-forwards the
    // one showing, the next moves on.
    for (const char* reveal : kReveals) {
        const engine::GameObject* panel = driver.Find(reveal);
        if (panel != nullptr && panel->activeInHierarchy()) {
            return driver.Click(reveal).ok() ? 1 : 0;
        }
    }
    // A meta screen opened by a tap that meant the world (its tabs sit over the tavern) is
    // closed again.
    for (const char* panel : kMetaPanels) {
        const engine::GameObject* shown = driver.Find(panel);
        if (shown != nullptr && shown->activeInHierarchy()) {
            return driver.Click(std::string(panel) + "/Close").ok() ? 1 : 0;
        }
    }
    return 0;
}

long TavernAutoplay::TapBubbles() {
    auto* bubbles = FindList<UI::UIRevenue>(engine_);
    if (bubbles == nullptr) {
        return 0;
    }
    ui::UiDriver driver(engine_);
    long taps = 0;
    for (PlacementEntity* placement : bubbles->LinkedEntities()) {
        const auto* link = bubbles->FindLink(placement);
        auto* element = link != nullptr ? link->Element.get() : nullptr;
        if (element == nullptr || !placement->hasRevenue() ||
            placement->revenue()->Amount.Value() <= 0) {
            continue;
        }
        const auto* rect = element->GetComponent<ui::RectTransform>();
        if (rect != nullptr && element->gameObject().activeInHierarchy()) {
            driver.Tap(rect->screenRect().center());
            ++taps;
        }
    }
    return taps;
}

long TavernAutoplay::Build() {
    ui::UiDriver driver(engine_);
    const std::string panel = std::string(kScreens) + "/BuildPanel/Panel";
    if (Shown(driver, "BuildPanel/Panel")) {
        const engine::GameObject* build = driver.Find(panel + "/Build");
        const auto* button = build != nullptr ? build->GetComponent<ui::Button>() : nullptr;
        const bool canBuild = button != nullptr && button->interactable;
        return driver.Click(panel + (canBuild ? "/Build" : "/Close")).ok() ? 1 : 0;
    }
    auto* markers = FindList<UI::UINextBuilding>(engine_);
    if (markers == nullptr) {
        return 0;
    }
    const std::vector<GameEntity*> sites = markers->LinkedEntities();
    if (sites.empty()) {
        return 0;
    }
    // The site's tap selects it; the build panel opens on the selection, and the next step
    // taps its button.
    GameEntity* site = sites[static_cast<std::size_t>(nextSite_++) % sites.size()];
    contexts_.uI().ReplaceSelection(site);
    nextBuild_ -= 9.0;
    return 1;
}

}  // namespace tavern::app
