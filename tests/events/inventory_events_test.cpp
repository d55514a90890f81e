// Every Inventory event: its listener interface and method, its registration accessors and its
// place in InventoryEventSystems.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "every_event.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/inventory/inventory_event_systems.hpp"

namespace {

using Core::Types::CurrencyNumber;

// Each override names its interface: the names are checked by the compiler (override, and the
// typed registration accessors), the order by the group's run.
class InventoryRecorder : public ICountListener,
                          public ICurrencyListener,
                          public IInventoryEquipmentListener,
                          public IInventoryEquipmentRemovedListener,
                          public IInventoryLevelListener,
                          public IInventoryPriceListener,
                          public IInventoryRankListener,
                          public IInventoryRarityListener,
                          public IReadyToOrderListener,
                          public IReadyToOrderRemovedListener,
                          public ITargetUnitListener {
public:
    // The log is held by reference and not owned, so it must outlive the recorder. All the
    // overrides write to this one log, which is what lets calls from different interfaces be
    // compared in a single order.
    explicit InventoryRecorder(CallLog& log) : log_(log) {}

    // The arguments stay unnamed because this recorder notes only that a call came. The text is a
    // plain string the compiler can't compare with the method around it, so it has to match the
    // expected list letter for letter.
    void OnCount(InventoryEntity*, int32_t) override { log_.Hit("ICountListener.OnCount"); }
    void OnCurrency(InventoryEntity*, const CurrencyNumber&) override {
        log_.Hit("ICurrencyListener.OnCurrency");
    }
    void OnEquipment(InventoryEntity*, const std::vector<const EquipmentSlot*>&,
                     const std::vector<InventoryEntity*>&) override {
        log_.Hit("IInventoryEquipmentListener.OnEquipment");
    }
    void OnEquipmentRemoved(InventoryEntity*) override {
        log_.Hit("IInventoryEquipmentRemovedListener.OnEquipmentRemoved");
    }
    // Method names such as OnLevel, OnPrice and OnRank recur in the interfaces of other contexts,
    // so the logged text carries the interface name as well.
    void OnLevel(InventoryEntity*, int32_t) override {
        log_.Hit("IInventoryLevelListener.OnLevel");
    }
    void OnPrice(InventoryEntity*, const CurrencyNumber&,
                 const InventoryScriptableEntity*) override {
        log_.Hit("IInventoryPriceListener.OnPrice");
    }
    void OnRank(InventoryEntity*, int32_t) override { log_.Hit("IInventoryRankListener.OnRank"); }
    void OnRarity(InventoryEntity*, const RarityType*) override {
        log_.Hit("IInventoryRarityListener.OnRarity");
    }
    void OnReadyToOrder(InventoryEntity*) override {
        log_.Hit("IReadyToOrderListener.OnReadyToOrder");
    }
    void OnReadyToOrderRemoved(InventoryEntity*) override {
        log_.Hit("IReadyToOrderRemovedListener.OnReadyToOrderRemoved");
    }
    void OnTargetUnit(InventoryEntity*, UnitEntity*) override {
        log_.Hit("ITargetUnitListener.OnTargetUnit");
    }

private:
    CallLog& log_;
};

// One recorder is registered once per interface, its pointer converting to a different base each
// time. A new event needs a base class, an override, a line here, a line in AddAll and a name in
// the expected list; left out here, it would never be heard.
void RegisterAll(InventoryEntity* e, InventoryRecorder* r) {
    e->AddCountListener(r);
    e->AddCurrencyListener(r);
    e->AddInventoryEquipmentListener(r);
    e->AddInventoryEquipmentRemovedListener(r);
    e->AddInventoryLevelListener(r);
    e->AddInventoryPriceListener(r);
    e->AddInventoryRankListener(r);
    e->AddInventoryRarityListener(r);
    e->AddReadyToOrderListener(r);
    e->AddReadyToOrderRemovedListener(r);
    e->AddTargetUnitListener(r);
}

// The components go on from TargetUnit back to Count, the exact reverse of the expected order. A
// log that merely followed the order of these changes would come out backwards and not match.
void AddAll(InventoryEntity* e) {
    e->AddTargetUnit(nullptr);
    // ReadyToOrder is a flag with no value, so it is set to true here and to false in RemoveAll,
    // in place of an Add and Remove pair.
    e->isReadyToOrder(true);
    e->AddRarity(nullptr);
    e->AddRank(0);
    e->AddPrice({}, nullptr);
    e->AddLevel(0);
    e->AddEquipment({}, {});
    e->AddCurrency({});
    e->AddCount(0);
}

// ReadyToOrder and Equipment are the two components with a removed listener in the recorder. The
// other seven stay on the entity.
void RemoveAll(InventoryEntity* e) {
    e->isReadyToOrder(false);
    e->RemoveEquipment();
}

TEST(InventoryEventsTest, EveryEventReachesItsListenerInTheGroupsOrder) {
    // Eleven names are expected, nine from AddAll and two from RemoveAll. A removed name stands
    // right after its added one, not at the end. The extra parentheses stop the commas in the
    // template arguments and in the braces from splitting the macro's arguments.
    EXPECT_EQ((HearEveryEvent<InventoryEventSystems, InventoryRecorder>(
                  &Contexts::inventory, RegisterAll, AddAll, RemoveAll)),
              (std::vector<std::string>{
                  "ICountListener.OnCount",
                  "ICurrencyListener.OnCurrency",
                  "IInventoryEquipmentListener.OnEquipment",
                  "IInventoryEquipmentRemovedListener.OnEquipmentRemoved",
                  "IInventoryLevelListener.OnLevel",
                  "IInventoryPriceListener.OnPrice",
                  "IInventoryRankListener.OnRank",
                  "IInventoryRarityListener.OnRarity",
                  "IReadyToOrderListener.OnReadyToOrder",
                  "IReadyToOrderRemovedListener.OnReadyToOrderRemoved",
                  "ITargetUnitListener.OnTargetUnit",
              }));
}

// A wallet whose Currency changes twice in a frame is told once, with the last amount; the two
// equipment lists are the component's own.
TEST(InventoryEventsTest, ListenersGetTheLastValuesAndTheComponentsOwnLists) {
    struct Listener : ICurrencyListener, IInventoryEquipmentListener {
        void OnCurrency(InventoryEntity*, const CurrencyNumber& value) override {
            amounts.push_back(value.Value());
        }
        void OnEquipment(InventoryEntity*, const std::vector<const EquipmentSlot*>& slots,
                         const std::vector<InventoryEntity*>& items) override {
            // The address of the referenced vector is kept, not its contents, so a temporary copy
            // handed to the listener would show up as a different address.
            slotLists.push_back(&slots);
            itemLists.push_back(&items);
        }
        std::vector<double> amounts;
        std::vector<const void*> slotLists;
        std::vector<const void*> itemLists;
    } listener;
    // The listener is declared before the contexts, so it is destroyed after them and the pointers
    // registered on the wallet stay valid throughout.
    Contexts contexts;
    InventoryEventSystems systems(contexts);
    InventoryEntity* wallet = contexts.inventory().CreateEntity();
    wallet->AddCurrencyListener(&listener);
    wallet->AddInventoryEquipmentListener(&listener);
    wallet->AddCurrency(CurrencyNumber(5));
    // Both amounts are set before the single Execute, so 5 is already gone when the group runs.
    wallet->ReplaceCurrency(CurrencyNumber(6));
    wallet->AddEquipment({nullptr}, {wallet});
    systems.Execute();
    // Comparing the whole vector checks the number of calls too: {5, 6} or {6, 6} would fail just
    // as {5} would.
    EXPECT_EQ(listener.amounts, (std::vector<double>{6}));
    EXPECT_EQ(listener.slotLists, (std::vector<const void*>{&wallet->equipment()->Slots}));
    EXPECT_EQ(listener.itemLists, (std::vector<const void*>{&wallet->equipment()->Items}));
}

}  // namespace
