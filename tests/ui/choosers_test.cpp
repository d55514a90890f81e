/*
 * Drives the unit and item choosers directly, by their own methods and by messages to their game
 * object, and checks who receives the answer and whether the popup closes. A request comes either
 * as a call with handlers or as a message naming a requester object, and a later request replaces
 * the earlier one. FilterLog and Asker just record what reaches them, so the tests read the
 * outcome from their vectors. Popups start hidden, which makes a visible root proof that a request
 * opened it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gen/inventory.hpp"
#include "platform/engine/game_object.hpp"
#include "ui/choosers/choose_requests.hpp"
#include "ui/choosers/i_choose_item_list.hpp"
#include "ui/choosers/i_request_choose_item_reciever.hpp"
#include "ui/choosers/ui_choose_item.hpp"
#include "ui/choosers/ui_choose_unit.hpp"
#include "ui_fixture.hpp"

namespace ui_testing {
namespace {

using UI::ChooseItemFilterParams;

// A list that records the filters it was given.
class FilterLog : public engine::Component, public UI::IChooseItemList {
public:
    // Keeps a copy per call, so the size of `filters` tells how many times the chooser refiltered
    // and not just the last filter.
    void SetupFilter(const ChooseItemFilterParams& filterParams) override {
        filters.push_back(filterParams);
    }
    std::vector<ChooseItemFilterParams> filters;
};

// A screen that asked by message and records the answers.
class Asker : public engine::Component, public UI::IRequestChooseItemReciever {
public:
    void OnChooseItem(InventoryEntity* item) override { answers.push_back(item); }
    std::vector<InventoryEntity*> answers;
};

using Card = UI::UIEntityLinkedElement<InventoryEntity>;

class ChoosersTest : public UITest {
protected:
    // A chooser object that stays active, with its popup root and (for units) detach button.
    template <class T>
    T& Chooser(const std::string& name) {
        // Builds the object with Root beneath it and, for units, Detach beneath Root. The chooser
        // sits on the outer object so that it can still take messages while Root is inactive.
        engine::GameObject& object = scene().CreateGameObject(name);
        engine::GameObject& root = scene().CreateGameObject("Root", &object.transform());
        root.SetActive(false);
        auto& chooser = object.AddComponent<T>();
        chooser._root = engine::WeakRef<engine::GameObject>(&root);
        // `if constexpr` drops this branch for other chooser types, so T needs no `_detachButton`
        // member to compile.
        if constexpr (std::is_same_v<T, UI::UIChooseUnit>) {
            engine::GameObject& detach = scene().CreateGameObject("Detach", &root.transform());
            chooser._detachButton = engine::WeakRef<engine::GameObject>(&detach);
        }
        return chooser;
    }

    // A card element of the list, bound to a fresh inventory entity.
    Card& CardOf(InventoryEntity*& entity) {
        // `entity` is a reference to the caller's pointer: the test gets the card back and,
        // through it, the entity to compare answers with.
        entity = contexts.inventory().CreateEntity();
        auto& card = scene().CreateGameObject("Card").AddComponent<Card>();
        card.Setup(nullptr, entity);
        return card;
    }

    // Reads the object's own flag, not its parents', so Detach is judged separately from Root. The
    // reference must still point to a live object.
    static bool Shown(const engine::WeakRef<engine::GameObject>& object) {
        return object.get()->activeSelf();
    }
};

TEST_F(ChoosersTest, AUnitCallRequestOffersDetachOnlyForASlotAndAnswersItsHandlers) {
    auto& chooser = Chooser<UI::UIChooseUnit>("Units");
    InventoryEntity* entity = nullptr;
    Card& card = CardOf(entity);
    std::vector<std::pair<int, InventoryEntity*>> chosen;
    std::vector<int> detached;
    auto choose = [&](int index, InventoryEntity* item) { chosen.emplace_back(index, item); };
    auto detach = [&](int index) { detached.push_back(index); };

    // An index of -1 stands for no slot: detach stays hidden, yet the choose handler still
    // receives the -1, as the pair {-1, entity} shows.
    chooser.ChooseItem(-1, choose, detach);
    EXPECT_TRUE(Shown(chooser._root));
    EXPECT_FALSE(Shown(chooser._detachButton));
    chooser.gameObject().SendMessage("ChooseCharacter", std::any(&card));
    EXPECT_EQ(chosen, (std::vector<std::pair<int, InventoryEntity*>>{{-1, entity}}));
    EXPECT_FALSE(Shown(chooser._root));

    chooser.ChooseItem(2, choose, detach);
    EXPECT_TRUE(Shown(chooser._detachButton));
    chooser.gameObject().SendMessage("DetachCharacter");
    EXPECT_EQ(detached, std::vector<int>{2});
    EXPECT_FALSE(Shown(chooser._root));
    // Still the one choice from the first request: detaching must not also report a choice.
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(ChoosersTest, AMessageRequestTakesTheAnswerAwayFromAnEarlierCallsHandlers) {
    auto& chooser = Chooser<UI::UIChooseUnit>("Units");
    auto& asker = scene().CreateGameObject("Dungeon").AddComponent<Asker>();
    InventoryEntity* entity = nullptr;
    Card& card = CardOf(entity);
    int handled = 0;
    // Both handlers raise the same counter, so a call to either one would make the final check for
    // 0 fail.
    chooser.ChooseItem(
        1, [&](int, InventoryEntity*) { ++handled; }, [&](int) { ++handled; });

    // The filter asks for units; the chooser lists every card all the same.
    ChooseItemFilterParams filter;
    filter.HasUnit = true;
    EXPECT_TRUE(UI::RequestChooseItem(&chooser.gameObject(), filter, &asker.gameObject()));
    EXPECT_TRUE(Shown(chooser._root));
    EXPECT_FALSE(Shown(chooser._detachButton));
    chooser.gameObject().SendMessage("ChooseCharacter", std::any(&card));
    EXPECT_EQ(asker.answers, std::vector<InventoryEntity*>{entity});
    // Called directly because the detach button is hidden for a message request; the earlier
    // call's detach handler must stay silent too.
    chooser.DetachCharacter();
    EXPECT_EQ(handled, 0);

    // A requester without a receiver: the answer is dropped, the popup still closes.
    engine::GameObject& mute = scene().CreateGameObject("Mute");
    UI::RequestChooseItem(&chooser.gameObject(), filter, &mute);
    chooser.ChooseCharacter(&card);
    EXPECT_FALSE(Shown(chooser._root));
    // The count stays at 1, which shows that the silent requester replaced the asker instead of
    // leaving it to be answered again.
    EXPECT_EQ(asker.answers.size(), 1u);
}

TEST_F(ChoosersTest, TheItemChooserRefiltersItsListAtOnceAndAnswersTheLatestRequester) {
    auto& chooser = Chooser<UI::UIChooseItem>("Items");
    auto& list = chooser.gameObject().AddComponent<FilterLog>();
    // The list is added to the object before Construct runs; the assertion that follows requires
    // List() to return it.
    chooser.Construct();
    ASSERT_EQ(chooser.List(), &list);
    auto& first = scene().CreateGameObject("First").AddComponent<Asker>();
    auto& second = scene().CreateGameObject("Second").AddComponent<Asker>();
    ChooseItemFilterParams weapons;
    weapons.HasSlot = true;
    ChooseItemFilterParams any;

    UI::RequestChooseItem(&chooser.gameObject(), weapons, &first.gameObject());
    ASSERT_EQ(list.filters.size(), 1u);
    EXPECT_TRUE(list.filters[0].HasSlot);
    EXPECT_TRUE(Shown(chooser._root));
    // Sent while the first request is still open and unanswered, so this covers replacing a
    // requester without closing the popup in between.
    UI::RequestChooseItem(&chooser.gameObject(), any, &second.gameObject());
    ASSERT_EQ(list.filters.size(), 2u);
    EXPECT_FALSE(list.filters[1].HasSlot);

    InventoryEntity* item = contexts.inventory().CreateEntity();
    chooser.ChooseItemApply(item);
    EXPECT_TRUE(first.answers.empty());
    EXPECT_EQ(second.answers, std::vector<InventoryEntity*>{item});
    EXPECT_FALSE(Shown(chooser._root));

    // Nothing receives a request on an object without a chooser.
    EXPECT_FALSE(UI::RequestChooseItem(&second.gameObject(), any, &first.gameObject()));
}

}  // namespace
}  // namespace ui_testing
