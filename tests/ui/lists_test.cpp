/*
 * Checks how a list component turns inventory entities into child objects under a parent, and how
 * a builder fills a grid from plain data. The entity tests call MakeList, then in most cases
 * Start, after which they add or remove Count components and run frames so that the list can
 * react. Children and ElementEntities then read the outcome from the hierarchy and from the UI
 * context. MakeList sets the content pointer that Children dereferences, so it has to come first.
 * The builder test needs no entities and checks part of its result before a frame has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/system_registry.hpp"
#include "gen/inventory.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/hierarchy_version.hpp"
#include "platform/ui/graphic.hpp"
#include "ui/elements/ui_element_mono_system.hpp"
#include "ui/elements/ui_list_builder.hpp"
#include "ui/elements/ui_scene_error.hpp"
#include "ui/widgets/ui_icon_item.hpp"
#include "ui_fixture.hpp"

namespace ui_testing {
namespace {

// An element that shows its entity's count in its object's name.
class CountElement : public UI::UIEntityLinkedElement<InventoryEntity> {
public:
    // The name is written only here, from the target's Count, so the target must still have that
    // component when it is linked.
    void Setup(UIEntity* uiEntity, InventoryEntity* target) override {
        UIEntityLinkedElement::Setup(uiEntity, target);
        gameObject().SetName("Item" + std::to_string(target->count()->Value));
    }
    // Counts the calls so that a test can compare them with the number of frames run.
    void UpdateState() override { ++updates; }
    int updates = 0;
};

// The inventory entities that have a Count, in count order.
class CountList : public UI::UIElementMonoSystem<InventoryEntity> {
public:
    // Membership depends on Count alone: RemoveCount takes an entity out of the list without
    // destroying the entity.
    ecs::Group<InventoryEntity>& Group() override {
        return contexts().inventory().GetGroup(InventoryMatcher::Count());
    }
};

TAVERN_REGISTER_SYSTEM(CountList);

class ListsTest : public UITest {
protected:
    // The list on the canvas, its elements under "Content" after two fixed children.
    CountList& MakeList(bool withElement = true, bool updateItems = false) {
        engine::GameObject& element = templates.CreateGameObject("Element");
        element.AddComponent<ui::RectTransform>();
        if (withElement) {
            element.AddComponent<CountElement>();
        }
        content = &Rect("Content", {400, 400}).gameObject();
        // Header and Footer take sibling indexes 0 and 1, so a start index of 2 places the first
        // element right behind them.
        Rect("Header", {10, 10}, content);
        Rect("Footer", {10, 10}, content);
        auto& list = canvasObject->AddComponent<CountList>();
        list._template = &element;
        list._parent = engine::WeakRef<engine::Transform>(&content->transform());
        list._startSortingIndex = 2;
        list._updateItems = updateItems;
        // The fields are filled in before Injected, and a refused template makes MakeList itself
        // throw, before Start is reached.
        return Injected(list);
    }

    InventoryEntity* Item(int count) {
        InventoryEntity* entity = contexts.inventory().CreateEntity();
        entity->AddCount(count);
        return entity;
    }

    std::vector<std::string> Children() const {
        std::vector<std::string> names;
        for (engine::Transform* child : content->transform().children()) {
            names.push_back(child->gameObject().name());
        }
        return names;
    }

    // Header and Footer do not add to this number: it is expected to be 0 while both are present.
    int ElementEntities() { return contexts.uI().GetGroup(UIMatcher::Rect()).count(); }

    engine::GameObject* content = nullptr;
};

TEST_F(ListsTest, ALinkMadeAfterARemovalTakesTheFreedPlaceInTheOrder) {
    MakeList();
    Start();
    InventoryEntity* a = Item(1);
    InventoryEntity* b = Item(2);
    Item(3);
    Frames(1);
    EXPECT_EQ(Children(),
              (std::vector<std::string>{"Header", "Footer", "Item1", "Item2", "Item3"}));
    // The elements sit at sibling indexes 2, 3 and 4. Losing Item2 frees the second place, and
    // Item4 takes it ahead of Item3 although it came later and has the higher count.
    b->RemoveCount();
    Frames(1);
    Item(4);
    Frames(1);
    EXPECT_EQ(Children(),
              (std::vector<std::string>{"Header", "Footer", "Item1", "Item4", "Item3"}));
    (void)a;
}

// The order is set again after every change of the set, yet an element already in its place
// is not moved: that would count as a change of the hierarchy all the same.
TEST_F(ListsTest, ASortThatFindsEveryElementInPlaceLeavesTheHierarchyAlone) {
    CountList& list = MakeList();
    Start();
    Item(1);
    InventoryEntity* last = Item(2);
    Frames(1);
    last->RemoveCount();
    // Read after RemoveCount, so the comparison covers Execute alone. Item1 already sits at index
    // 2 and needs no move; the object of Item2 has left by the end of the next frame.
    const std::uint64_t before = engine::HierarchyVersion();
    list.Execute();
    EXPECT_EQ(engine::HierarchyVersion(), before);
    Frames(1);
    EXPECT_EQ(Children(), (std::vector<std::string>{"Header", "Footer", "Item1"}));
}

TEST_F(ListsTest, AnEntityInAndOutInOneFrameGetsNoElement) {
    MakeList();
    Start();
    Frames(1);
    // The entity joins and leaves the group between two frames, so the list meets it only after
    // its Count is gone.
    InventoryEntity* passing = Item(7);
    passing->RemoveCount();
    Frames(1);
    EXPECT_EQ(Children(), (std::vector<std::string>{"Header", "Footer"}));
    EXPECT_EQ(ElementEntities(), 0);
}

TEST_F(ListsTest, ADestroyedListTakesItsElementsAndTheirUIEntitiesWithIt) {
    CountList& list = MakeList();
    Start();
    Item(1);
    Item(2);
    Frames(1);
    ASSERT_EQ(ElementEntities(), 2);
    // Only the list component is destroyed, not Content, which is why the two fixed children must
    // survive.
    engine::Destroy(list);
    Frames(2);
    EXPECT_EQ(ElementEntities(), 0);
    EXPECT_EQ(Children(), (std::vector<std::string>{"Header", "Footer"}));
    Item(3);
    Frames(1);
    EXPECT_EQ(ElementEntities(), 0) << "a gone list makes no elements";
}

TEST_F(ListsTest, ARefreshedListRefusesATemplateWithoutAnElement) {
    EXPECT_THROW(
        {
            try {
                // The inner catch checks the message and rethrows; without the rethrow
                // EXPECT_THROW would see no exception and fail.
                MakeList(false, true);
            } catch (const UI::UISceneError& error) {
                EXPECT_STREQ(error.what(),
                             "list Canvas: _updateItems needs an element on the template's root");
                throw;
            }
        },
        UI::UISceneError);
}

TEST_F(ListsTest, ARefreshedListUpdatesEveryElementEachFrame) {
    MakeList(true, true);
    Start();
    Item(1);
    Frames(3);
    // Index 2 is the first place after Header and Footer. Three updates in three frames mean that
    // the element is updated in the very frame that creates it.
    auto* element = content->transform().GetChild(2).gameObject().GetComponent<CountElement>();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->updates, 3);
}

TEST_F(ListsTest, UpdateListTwiceInAFrameLeavesOnlyTheSecondSetAtTheFront) {
    engine::GameObject& tile = templates.CreateGameObject("Tile");
    tile.AddComponent<ui::RectTransform>();
    tile.AddComponent<ui::Text>();
    auto& grid = Rect("Grid", {100, 100});
    Rect("Other", {10, 10}, &grid.gameObject());
    auto& builder = grid.gameObject().AddComponent<UI::UIListBuilder>();
    builder._itemTemplate = &tile;
    const auto label = [](int index, ui::Text& text, const std::string& data) {
        text.SetText(std::to_string(index) + data);
    };
    // No frame runs between the two calls, so the second has to replace a set that was only just
    // made. Items must hold just d and e at indexes 0 and 1 straight away.
    builder.UpdateList<ui::Text, std::string>(std::vector<std::string>{"a", "b", "c"}, label);
    builder.UpdateList<ui::Text, std::string>(std::vector<std::string>{"d", "e"}, label);
    ASSERT_EQ(builder.Items().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(builder.Items()[i].get()->transform().GetSiblingIndex(), i);
    }
    Frames(1);
    std::vector<std::string> shown;
    for (engine::Transform* child : grid.transform().children()) {
        auto* text = child->gameObject().GetComponent<ui::Text>();
        // A child without a Text is listed by its object name, so Other appears in the result and
        // any tile left from the first set would show up too.
        shown.push_back(text != nullptr ? text->text : child->gameObject().name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0d", "1e", "Other"}));
    builder.UpdateList<ui::Text, std::string>(std::vector<std::string>{}, label);
    EXPECT_TRUE(builder.Items().empty());
}

}  // namespace
}  // namespace ui_testing
