// The autoplay's walk over shown objects answers, for every path of its list, as the kept
// look-up of the path would: whichever object of several of a name the look-up finds, and
// wherever a change to the scenes leaves them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/shown_paths.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/ui/ui_driver.hpp"

namespace tavern::app {
namespace {

// Each pass applies one change and then compares two answers for every path: the one the walk
// gives and the one a look-up made on the spot gives. No expected value is written down, so a case
// only fails where the two disagree.
TEST(ShownPathsTest, AnswersAsTheLookUpOfEachPathWhateverChanges) {
    const auto folder = std::filesystem::temp_directory_path() / "tavern_shown_paths";
    engine::Engine engine(folder);
    engine::Scene& scene = engine.CreateScene("Test");
    // Two roots of one name, the first holding a hidden screen of the name the second shows.
    engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    engine::GameObject& screens = scene.CreateGameObject("Screens", &canvas.transform());
    engine::GameObject& popup = scene.CreateGameObject("Popup", &screens.transform());
    scene.CreateGameObject("Close", &popup.transform());
    engine::GameObject& notice = scene.CreateGameObject("Notice", &screens.transform());
    engine::GameObject& later = scene.CreateGameObject("Canvas");
    engine::GameObject& laterScreens = scene.CreateGameObject("Screens", &later.transform());
    // This popup gets no Close, so at first the path ending in Close exists only under the first
    // root, and one below the later root has to wait for its own case.
    engine::GameObject& laterPopup = scene.CreateGameObject("Popup", &laterScreens.transform());
    popup.SetActive(false);
    notice.SetActive(false);
    // The list mixes a path with its own beginnings, "Canvas/Screens" being the start of three
    // others, and ends with one that has an empty part and a last name no object bears.
    const std::vector<std::string_view> paths = {
        "Canvas/Screens/Popup", "Canvas/Screens/Popup/Close", "Canvas/Screens/Notice",
        "Canvas/Screens", "Canvas//Screens/Missing"};
    ShownPaths shown(paths);
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The changes add up: each starts from the scene the one before left, so their order matters.
    // No change after the destruction of popup or canvas uses that object again.
    const Case cases[] = {
        {"as made: the first popup is hidden, the later shown", [] {}},
        {"the first popup shows", [&] { popup.SetActive(true); }},
        {"the screens above it hide", [&] { screens.SetActive(false); }},
        {"they show again", [&] { screens.SetActive(true); }},
        {"the first popup hides again", [&] { popup.SetActive(false); }},
        {"the first popup is destroyed: the later one is found", [&] { scene.Destroy(popup); }},
        {"the later popup is renamed", [&] { laterPopup.SetName("Shelved"); }},
        {"a shown notice is moved below the later screens",
         [&] {
             notice.SetActive(true);
             // This takes the notice out of the first root before that root is destroyed, and its
             // path now leads through the second Canvas.
             notice.transform().SetParent(&laterScreens.transform());
         }},
        {"the later root hides", [&] { later.SetActive(false); }},
        {"a shown close is made below a new popup",
         [&] {
             // Undoes the hiding and the renaming of the two earlier cases, without which the path
             // to the new Close would be hidden or broken.
             later.SetActive(true);
             laterPopup.SetName("Popup");
             scene.CreateGameObject("Close", &laterPopup.transform());
         }},
        {"the first root is destroyed", [&] { scene.Destroy(canvas); }},
        {"a root of the name is made in another scene",
         [&] {
             engine::Scene& other = engine.CreateScene("Other");
             // The Canvas named later still stands in the first scene, so the name again has two
             // roots, now in different scenes.
             engine::GameObject& root = other.CreateGameObject("Canvas");
             other.CreateGameObject("Screens", &root.transform());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // The first round looks straight after the change, the second after a Frame with no
        // further change, so an answer carried over from the first look is compared as well.
        for (int frame = 0; frame < 2; ++frame) {
            shown.Look(engine);
            for (std::size_t i = 0; i < paths.size(); ++i) {
                EXPECT_EQ(shown.shown(i), ui::ObjectAtPath(std::string(paths[i])).Shown(engine))
                    << paths[i] << " " << frame;
            }
            engine.Frame(1.0f / 60.0f);
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tavern::app
