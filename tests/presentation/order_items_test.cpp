// Trays of orders: in a worker's hands while it carries the order, at the guest's seat once
// served, and gone when the order ends.
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "presentation/items/hide_placement_order_item_system.hpp"
#include "presentation/items/hide_worker_order_item_system.hpp"
#include "presentation/items/show_placement_order_item_system.hpp"
#include "presentation/items/show_worker_order_item_system.hpp"
#include "presentation/placement_view.hpp"
#include "presentation/placements/interact_point.hpp"
#include "presentation/unit_view.hpp"
#include "tests/presentation/presentation_fixture.hpp"

namespace {

// References such as "#seat" name nodes by their id within the same template. The tray's one
// child, Slot, is where an item's model goes. The ale has HasView and a ViewTarget, while the
// bread has neither, for the case of an item without a model.
constexpr const char* kItems = R"([
  {"type": "Template", "id": "prefab.tray", "root": {"name": "Tray", "children": [{"name": "Slot"}]}},
  {"type": "Template", "id": "prefab.ale", "root": {"name": "Ale"}},
  {"type": "Template", "id": "prefab.hands", "root": {"name": "Worker",
    "components": [{"type": "UnitView", "fields": {"_handsSocket": "#hands"}}],
    "children": [{"name": "Hands", "id": "hands"}]}},
  {"type": "Template", "id": "prefab.table", "root": {"name": "Table",
    "components": [{"type": "PlacementView", "fields": {"_guestPoints": ["#seat"]}}],
    "children": [{"name": "Seat", "id": "seat",
      "components": [{"type": "InteractPoint", "fields": {"EatPoint": "#eat"}}],
      "children": [{"name": "Eat", "id": "eat"}]}]}},
  {"type": "InventoryScriptableEntity", "id": "item.ale",
   "fields": {"_id": "ale", "HasView": true, "ViewTarget": "prefab.ale"}},
  {"type": "InventoryScriptableEntity", "id": "item.bread", "fields": {"_id": "bread"}}
])";

// The four systems are scene components made by the member initializers, so they exist before the
// constructor body loads the assets and injects them. The tests change components on a worker or a
// guest, call Run, and then look at the children of the hands socket or the eat point.
class OrderItemsTest : public presentation_testing::PresentationTest {
protected:
    OrderItemsTest() {
        LoadAssets(kItems);
        engine::GameObject* tray = engine->assets().FindTemplate("prefab.tray");
        // Both systems that show trays get the prefab before they are injected, so it is in place
        // from their first use.
        showWorker._trayPrefab = tray;
        showSeat._trayPrefab = tray;
        container.Inject(showWorker);
        container.Inject(hideWorker);
        container.Inject(showSeat);
        container.Inject(hideSeat);

        engine::GameObject& table =
            engine->Instantiate(*engine->assets().FindTemplate("prefab.table"));
        placement = contexts.placement().CreateEntity();
        // The table's view is attached straight to the entity, without the systems that normally
        // make one; the seat lookups need nothing more.
        placement->AddView(table.GetComponent<PlacementView>(), 0);
        eatPoint = table.GetComponent<PlacementView>()->GetGuestPoint(0)->EatPoint;
    }

    InventoryEntity* Item(const char* definition) {
        InventoryEntity* item = contexts.inventory().CreateEntity();
        item->AddAsset(&engine->assets().Get<InventoryScriptableEntity>(definition));
        return item;
    }

    // A worker with a real view, whose hands socket is where the tray will hang. Its worker
    // component is given a null value here, as these tests need just its presence.
    UnitEntity* Worker() {
        engine::GameObject& look =
            engine->Instantiate(*engine->assets().FindTemplate("prefab.hands"));
        UnitEntity* worker = contexts.unit().CreateEntity();
        worker->AddWorker(nullptr);
        worker->AddView(look.GetComponent<UnitView>());
        return worker;
    }

    // Placement and index together say which seat is meant. The index is 0 because the table has a
    // single seat, so guests made in turn share it.
    UnitEntity* SeatedGuest() {
        UnitEntity* guest = contexts.unit().CreateEntity();
        guest->AddAsset(nullptr);
        guest->isGuest(true);
        guest->AddPlacement(placement);
        guest->AddPlacementIndex(0);
        return guest;
    }

    void Run() {
        // All four systems run in every pass, the showing one before the hiding one of each pair,
        // so a test also notices a system that acts when it should not. The frame afterwards gives
        // destroyed trays time to go before children are counted.
        for (ecs::IExecuteSystem* system : std::initializer_list<ecs::IExecuteSystem*>{
                 &showWorker, &hideWorker, &showSeat, &hideSeat}) {
            system->Execute();
        }
        Frames(1);
    }

    // Null when nothing hangs on the holder. Other children are not expected, so the first child
    // is taken as the tray.
    static engine::Transform* Tray(engine::Transform& holder) {
        return holder.childCount() == 0 ? nullptr : &holder.GetChild(0);
    }
    // Needs a tray that is not null and has its Slot child; an empty slot gives an empty name,
    // which stands for a tray without an item.
    static std::string ItemIn(engine::Transform* tray) {
        engine::Transform& slot = tray->GetChild(0);
        return slot.childCount() == 0 ? "" : slot.GetChild(0).gameObject().name();
    }

    View::Systems::ShowWorkerOrderItemSystem& showWorker =
        Object("ShowWorker").AddComponent<View::Systems::ShowWorkerOrderItemSystem>();
    View::Systems::HideWorkerOrderItemSystem& hideWorker =
        Object("HideWorker").AddComponent<View::Systems::HideWorkerOrderItemSystem>();
    View::Systems::ShowPlacementOrderItemSystem& showSeat =
        Object("ShowSeat").AddComponent<View::Systems::ShowPlacementOrderItemSystem>();
    View::Systems::HidePlacementOrderItemSystem& hideSeat =
        Object("HideSeat").AddComponent<View::Systems::HidePlacementOrderItemSystem>();
    PlacementEntity* placement = nullptr;
    engine::Transform* eatPoint = nullptr;
};

TEST_F(OrderItemsTest, AServedOrderGoesFromTheWorkersHandsToTheGuestsSeatAndAway) {
    InventoryEntity* ale = Item("item.ale");
    UnitEntity* guest = SeatedGuest();
    guest->AddOrder(ale);
    UnitEntity* worker = Worker();
    engine::Transform& hands = *worker->view()->Target->HandsSocket();

    // The order alone does not put a tray in the hands; the order is also marked as taken.
    worker->AddOrder(ale);
    worker->isOrderTaked(true);
    Run();
    engine::Transform* carried = Tray(hands);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->gameObject().name(), "Tray");
    EXPECT_EQ(carried->localPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(ItemIn(carried), "Ale");

    // The worker keeps its order and just loses the mark, which is enough to take the tray away.
    worker->isOrderTaked(false);
    Run();
    EXPECT_EQ(hands.childCount(), 0);

    guest->isOrderComplete(true);
    guest->isOrderTaked(true);
    Run();
    engine::Transform* served = Tray(*eatPoint);
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(ItemIn(served), "Ale");

    // At the seat it is the end of the order itself that removes the tray.
    guest->RemoveOrder();
    Run();
    EXPECT_EQ(eatPoint->childCount(), 0);
}

TEST_F(OrderItemsTest, AGuestSeatedWithoutAnOrderClearsATrayLeftOnTheSeat) {
    InventoryEntity* ale = Item("item.ale");
    UnitEntity* earlier = SeatedGuest();
    earlier->AddOrder(ale);
    // The completed order is enough to show the tray at the seat; the taken mark is not set here.
    earlier->isOrderComplete(true);
    Run();
    ASSERT_EQ(eatPoint->childCount(), 1);
    // The guest keeps its completed order and gives up just its seat, so the tray's fate depends
    // on leaving alone.
    earlier->RemovePlacementIndex();
    earlier->RemovePlacement();
    Run();
    ASSERT_EQ(eatPoint->childCount(), 1) << "the tray stays when the guest just leaves";

    // The new guest gets the same seat 0 but has no order, and its arrival is what clears the
    // leftover tray.
    SeatedGuest();
    Run();
    EXPECT_EQ(eatPoint->childCount(), 0);
}

TEST_F(OrderItemsTest, AnItemWithoutAModelShowsAnEmptyTrayInHandsAndNothingAtTheSeat) {
    InventoryEntity* bread = Item("item.bread");
    UnitEntity* worker = Worker();
    worker->AddOrder(bread);
    // The worker and the guest hold the same bread, so one pass checks both rules: the hands get a
    // tray with an empty slot, while the seat gets no tray at all.
    worker->isOrderTaked(true);
    UnitEntity* guest = SeatedGuest();
    guest->AddOrder(bread);
    guest->isOrderComplete(true);
    Run();
    engine::Transform* carried = Tray(*worker->view()->Target->HandsSocket());
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(ItemIn(carried), "");
    EXPECT_EQ(eatPoint->childCount(), 0);
}

}  // namespace
