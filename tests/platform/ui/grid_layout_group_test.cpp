/*
 * Compares GridLayoutGroup::Arrange() with placing the same cells by hand. Each case builds two
 * equal containers with five equal children: the grid arranges the first set in one call, and the
 * test sets anchors, size and position on the second set one by one. The results are then compared
 * exactly, without a tolerance, from the stored fields to the rectangle on screen.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/ui/grid_layout_group.hpp"
#include "ui_fixture.hpp"

namespace ui::testing {
namespace {

class GridLayoutGroupTest : public UiTest {};

// A grid places each child exactly where setting its size and then its anchored position by
// hand (each walking up to the canvas on its own) places a twin under a twin of the grid,
// wherever the grid stands: under the canvas, scaled by its scaler, or with no canvas above,
// where a child that is a canvas itself spans the screen.
TEST_F(GridLayoutGroupTest, PlacesEachChildAsSettingItsCellByHandDoes) {
    struct Case {
        const char* name;
        bool underCanvas;
        float scaleFactor;
        bool childCanvas;
    };
    const Case cases[] = {
        {"under the canvas", true, 1, false},
        {"under a scaled canvas", true, 1.5f, false},
        {"a child that is a canvas, no canvas above", false, 1, true},
    };
    const glm::vec2 cell{100, 50};
    const glm::vec2 spacing{10, 5};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Added to the shared canvas for this case only and destroyed at its end. In the last case
        // the grids are roots outside this canvas, so the scaler has no part in their placement.
        auto* scaler = &canvasObject().AddComponent<CanvasScaler>();
        scaler->scaleFactor = c.scaleFactor;
        // Gives the grid and its twin the same 400x300 rectangle. Without a canvas above, the
        // object is a plain root that needs its RectTransform added here.
        const auto makeGrid = [&](const std::string& name) -> engine::GameObject& {
            engine::GameObject& grid = c.underCanvas
                                           ? Element(name, nullptr, {600, 450}, {400, 300}, false)
                                           : scene().CreateGameObject(name);
            if (!c.underCanvas) {
                grid.AddComponent<RectTransform>().sizeDelta = {400, 300};
            }
            return grid;
        };
        engine::GameObject& gridObject = makeGrid("Grid");
        engine::GameObject& twinGrid = makeGrid("Twin");
        auto& grid = gridObject.AddComponent<GridLayoutGroup>();
        grid.cellSize = cell;
        grid.spacing = spacing;
        grid.columns = 3;
        std::vector<RectTransform*> children;
        std::vector<RectTransform*> twins;
        // The children start with a position and size unlike a cell's, so a child that was never
        // arranged can't pass for a placed one.
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& child =
                Element("Cell" + std::to_string(i), &gridObject, {7, 9}, {30, 20});
            if (c.childCanvas && i == 1) {
                child.AddComponent<Canvas>();
            }
            children.push_back(child.GetComponent<RectTransform>());
            engine::GameObject& twin =
                Element("TwinCell" + std::to_string(i), &twinGrid, {7, 9}, {30, 20});
            if (c.childCanvas && i == 1) {
                twin.AddComponent<Canvas>();
            }
            twins.push_back(twin.GetComponent<RectTransform>());
        }
        // An inactive child keeps no cell.
        children[2]->gameObject().SetActive(false);
        // Arranged by a direct call, with no frame in between, so the comparison sees what this
        // call alone did.
        grid.Arrange();

        // Counts the cells handed out, not the children. Child 2 is inactive, so child 3 takes
        // cell 2 at (220, 0) and child 4 takes cell 3, the first of the second row, at (0, -55).
        int at = 0;
        for (std::size_t i = 0; i < twins.size(); ++i) {
            if (i == 2) {
                continue;
            }
            RectTransform& twin = *twins[i];
            // With anchors and pivot at the upper left, positions count from the grid's upper left
            // corner, and rows go down as negative y. These fields are written before the two
            // setters, which place the twin by them.
            twin.anchorMin = twin.anchorMax = twin.pivot = {0, 1};
            twin.SetSizeDelta(cell);
            twin.SetAnchoredPosition({static_cast<float>(at % 3) * (cell.x + spacing.x),
                                      -static_cast<float>(at / 3) * (cell.y + spacing.y)});
            ++at;
            SCOPED_TRACE("child " + std::to_string(i));
            const RectTransform& child = *children[i];
            EXPECT_EQ(child.sizeDelta, twin.sizeDelta);
            EXPECT_EQ(child.anchoredPosition, twin.anchoredPosition);
            EXPECT_EQ(child.transform().localPosition(), twin.transform().localPosition());
            const Rect placed = child.screenRect();
            const Rect expected = twin.screenRect();
            EXPECT_EQ(placed.min(), expected.min());
            EXPECT_EQ(placed.size(), expected.size());
        }
        EXPECT_EQ(children[2]->sizeDelta, glm::vec2(30, 20)) << "the inactive child is left";

        // Destroys both grids and the scaler, then runs a frame, so that the next case doesn't
        // meet a second scaler on the canvas.
        engine::Destroy(gridObject);
        engine::Destroy(twinGrid);
        engine::Destroy(*scaler);
        Frame();
    }
}

}  // namespace
}  // namespace ui::testing
