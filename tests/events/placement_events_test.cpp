// Every Placement event: its listener interface and method, its registration accessors and its
// place in PlacementEventSystems.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "every_event.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/placement/placement_event_systems.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"

namespace {

using Core::Types::CurrencyNumber;

// Each override names its interface: the names are checked by the compiler (override, and the
// typed registration accessors), the order by the group's run.
class PlacementRecorder : public IPlacementGameObjectListener,
                          public IPlacementGameObjectRemovedListener,
                          public IGuestsListener,
                          public IGuestsRemovedListener,
                          public IGuestsCapacityPriceListener,
                          public IGuestsRankListener,
                          public IGuestsRankPriceListener,
                          public IItemMakingRankListener,
                          public IItemMakingRankPriceListener,
                          public IItemMakingResultListener,
                          public IItemsStorageListener,
                          public IPlacementLevelListener,
                          public IPlacementPriceListener,
                          public IPlacementRankListener,
                          public IRevenueListener,
                          public IRevenueRemovedListener,
                          public IPlacementSelectedListener,
                          public IPlacementSelectedRemovedListener,
                          public IWorkersListener,
                          public IWorkersCapacityPriceListener {
public:
    // The recorder keeps a reference to a log owned elsewhere, so the log has to outlive it. The
    // reference also means a recorder can't be assigned to another one.
    explicit PlacementRecorder(CallLog& log) : log_(log) {}

    void OnGameObject(PlacementEntity*, engine::GameObject*) override {
        log_.Hit("IPlacementGameObjectListener.OnGameObject");
    }
    void OnGameObjectRemoved(PlacementEntity*) override {
        log_.Hit("IPlacementGameObjectRemovedListener.OnGameObjectRemoved");
    }
    // The set of units and the number beside it arrive in one call, so a change to either part of
    // the component is told as a whole and not as two events.
    void OnGuests(PlacementEntity*, const ecs::OrderedSet<UnitEntity*>&, int32_t) override {
        log_.Hit("IGuestsListener.OnGuests");
    }
    void OnGuestsRemoved(PlacementEntity*) override {
        log_.Hit("IGuestsRemovedListener.OnGuestsRemoved");
    }
    void OnGuestsCapacityPrice(PlacementEntity*, const PriceInfo&) override {
        log_.Hit("IGuestsCapacityPriceListener.OnGuestsCapacityPrice");
    }
    void OnGuestsRank(PlacementEntity*, int32_t) override {
        log_.Hit("IGuestsRankListener.OnGuestsRank");
    }
    // Amount, currency and rank are passed as three separate values here, whereas
    // OnGuestsCapacityPrice gets one PriceInfo. The last test covers both forms with real values.
    void OnGuestsRankPrice(PlacementEntity*, const CurrencyNumber&,
                           const InventoryScriptableEntity*, int32_t) override {
        log_.Hit("IGuestsRankPriceListener.OnGuestsRankPrice");
    }
    void OnItemMakingRank(PlacementEntity*, int32_t) override {
        log_.Hit("IItemMakingRankListener.OnItemMakingRank");
    }
    void OnItemMakingRankPrice(PlacementEntity*, const CurrencyNumber&,
                               const InventoryScriptableEntity*, int32_t) override {
        log_.Hit("IItemMakingRankPriceListener.OnItemMakingRankPrice");
    }
    void OnItemMakingResult(PlacementEntity*,
                            const std::vector<const InventoryScriptableEntity*>&) override {
        log_.Hit("IItemMakingResultListener.OnItemMakingResult");
    }
    void OnItemsStorage(PlacementEntity*, const std::vector<InventoryEntity*>&, int32_t) override {
        log_.Hit("IItemsStorageListener.OnItemsStorage");
    }
    // The entity type in the signature keeps this OnLevel apart from those of other contexts: a
    // class listening to placements and units alike would have two overloads, not a clash.
    void OnLevel(PlacementEntity*, int32_t) override {
        log_.Hit("IPlacementLevelListener.OnLevel");
    }
    void OnPrice(PlacementEntity*, const CurrencyNumber&,
                 const InventoryScriptableEntity*) override {
        log_.Hit("IPlacementPriceListener.OnPrice");
    }
    void OnRank(PlacementEntity*, int32_t) override { log_.Hit("IPlacementRankListener.OnRank"); }
    void OnRevenue(PlacementEntity*, const CurrencyNumber&) override {
        log_.Hit("IRevenueListener.OnRevenue");
    }
    void OnRevenueRemoved(PlacementEntity*) override {
        log_.Hit("IRevenueRemovedListener.OnRevenueRemoved");
    }
    // Selected carries no data, so the entity is the only argument. Setting and clearing are told
    // through two separate interfaces, and a listener that wants both must register for both.
    void OnSelected(PlacementEntity*) override {
        log_.Hit("IPlacementSelectedListener.OnSelected");
    }
    void OnSelectedRemoved(PlacementEntity*) override {
        log_.Hit("IPlacementSelectedRemovedListener.OnSelectedRemoved");
    }
    void OnWorkers(PlacementEntity*, const ecs::OrderedSet<UnitEntity*>&, int32_t) override {
        log_.Hit("IWorkersListener.OnWorkers");
    }
    void OnWorkersCapacityPrice(PlacementEntity*, const PriceInfo&) override {
        log_.Hit("IWorkersCapacityPriceListener.OnWorkersCapacityPrice");
    }

private:
    CallLog& log_;
};

// Each accessor takes its own interface type, so the call compiles only if the recorder derives
// from that interface. Twenty registrations stand against twenty names in the expected list, and
// an event without its line here would be missing from the log.
void RegisterAll(PlacementEntity* e, PlacementRecorder* r) {
    e->AddPlacementGameObjectListener(r);
    e->AddPlacementGameObjectRemovedListener(r);
    e->AddGuestsListener(r);
    e->AddGuestsRemovedListener(r);
    e->AddGuestsCapacityPriceListener(r);
    e->AddGuestsRankListener(r);
    e->AddGuestsRankPriceListener(r);
    e->AddItemMakingRankListener(r);
    e->AddItemMakingRankPriceListener(r);
    e->AddItemMakingResultListener(r);
    e->AddItemsStorageListener(r);
    e->AddPlacementLevelListener(r);
    e->AddPlacementPriceListener(r);
    e->AddPlacementRankListener(r);
    e->AddRevenueListener(r);
    e->AddRevenueRemovedListener(r);
    e->AddPlacementSelectedListener(r);
    e->AddPlacementSelectedRemovedListener(r);
    e->AddWorkersListener(r);
    e->AddWorkersCapacityPriceListener(r);
}

// Every component with an event, in an order unlike the group's.
void AddAll(PlacementEntity* e) {
    // Empty braces build a default value of whatever type the parameter has. These sixteen calls
    // run in the exact reverse of the group's order, from WorkersCapacityPrice back to GameObject.
    e->AddWorkersCapacityPrice({});
    e->AddWorkers({}, 0);
    // A flag is switched on by its setter and has no Add method here; RemoveAll switches it off in
    // the same way.
    e->isSelected(true);
    e->AddRevenue({});
    e->AddRank(0);
    e->AddPrice({}, nullptr);
    e->AddLevel(0);
    e->AddItemsStorage({}, 0);
    e->AddItemMakingResult({});
    e->AddItemMakingRankPrice({}, nullptr, 0);
    e->AddItemMakingRank(0);
    e->AddGuestsRankPrice({}, nullptr, 0);
    e->AddGuestsRank(0);
    e->AddGuestsCapacityPrice({});
    e->AddGuests({}, 0);
    // A null game object is enough to raise the event: OnGameObject is expected in the log
    // although the component holds no object.
    e->AddGameObject(nullptr);
}

// Every component with a removed event.
void RemoveAll(PlacementEntity* e) {
    // These four match the four Removed interfaces of the recorder. The remaining twelve
    // components have no such interface there, so nothing could be heard from taking them off.
    e->isSelected(false);
    e->RemoveRevenue();
    e->RemoveGuests();
    e->RemoveGameObject();
}

TEST(PlacementEventsTest, EveryEventReachesItsListenerInTheGroupsOrder) {
    // Twenty names are expected: sixteen adds and four removals. Each removal follows its own add,
    // as with OnGuests and OnGuestsRemoved, so the list is not a block of adds followed by a block
    // of removals. Renaming or reordering events in the group means changing this list along with
    // the recorder's strings.
    EXPECT_EQ((HearEveryEvent<PlacementEventSystems, PlacementRecorder>(
                  &Contexts::placement, RegisterAll, AddAll, RemoveAll)),
              (std::vector<std::string>{
                  "IPlacementGameObjectListener.OnGameObject",
                  "IPlacementGameObjectRemovedListener.OnGameObjectRemoved",
                  "IGuestsListener.OnGuests",
                  "IGuestsRemovedListener.OnGuestsRemoved",
                  "IGuestsCapacityPriceListener.OnGuestsCapacityPrice",
                  "IGuestsRankListener.OnGuestsRank",
                  "IGuestsRankPriceListener.OnGuestsRankPrice",
                  "IItemMakingRankListener.OnItemMakingRank",
                  "IItemMakingRankPriceListener.OnItemMakingRankPrice",
                  "IItemMakingResultListener.OnItemMakingResult",
                  "IItemsStorageListener.OnItemsStorage",
                  "IPlacementLevelListener.OnLevel",
                  "IPlacementPriceListener.OnPrice",
                  "IPlacementRankListener.OnRank",
                  "IRevenueListener.OnRevenue",
                  "IRevenueRemovedListener.OnRevenueRemoved",
                  "IPlacementSelectedListener.OnSelected",
                  "IPlacementSelectedRemovedListener.OnSelectedRemoved",
                  "IWorkersListener.OnWorkers",
                  "IWorkersCapacityPriceListener.OnWorkersCapacityPrice",
              }));
}

// The values each added event passes, read from the component when the group runs.
TEST(PlacementEventsTest, AddedEventsPassTheFieldsInDeclarationOrder) {
    // One object listens to two events but stores them in separate fields, so a price delivered to
    // the wrong method would not go unnoticed.
    struct Listener : IGuestsRankPriceListener, IGuestsCapacityPriceListener {
        void OnGuestsRankPrice(PlacementEntity*, const CurrencyNumber& amount,
                               const InventoryScriptableEntity* currency,
                               int32_t playerRank) override {
            // The amount is reduced to its number so that the three values can be compared as one
            // tuple.
            rankPrice = {amount.Value(), currency, playerRank};
        }
        void OnGuestsCapacityPrice(PlacementEntity*, const PriceInfo& price) override {
            // The price is copied, because the parameter is a reference and the checks run after
            // the call has returned.
            capacityPrice = price;
        }
        // The braces start the tuple at 0, null and 0. If the event were never raised, the
        // comparison with 25, the currency and 3 would fail on defined values.
        std::tuple<double, const InventoryScriptableEntity*, int32_t> rankPrice{};
        PriceInfo capacityPrice;
    } listener;
    Contexts contexts;
    PlacementEventSystems systems(contexts);
    // A real object is created so that the currency has an address that is not null. Creating it
    // needs the complete type, which the include of the asset header provides; the recorder gets
    // by with pointers to it.
    const InventoryScriptableEntity gems;
    const InventoryScriptableEntity* currency = &gems;
    PlacementEntity* e = contexts.placement().CreateEntity();
    e->AddGuestsRankPriceListener(&listener);
    e->AddGuestsCapacityPriceListener(&listener);
    // The two prices use different amounts, 25 here and 40 below, so values that crossed between
    // the events would be seen. The rank of 3 differs from both.
    e->AddGuestsRankPrice(CurrencyNumber(25), currency, 3);
    e->AddGuestsCapacityPrice(PriceInfo{CurrencyNumber(40), currency});
    // The listener's fields still hold their starting values up to this point; both events are
    // delivered within this one run.
    systems.Execute();
    // The currency is compared by address, so the listener must receive the very object that was
    // put into the component. Whole amounts such as 25 are exact in a double, and plain equality
    // is enough.
    EXPECT_EQ(listener.rankPrice, std::make_tuple(25.0, currency, 3));
    EXPECT_EQ(listener.capacityPrice.Amount.Value(), 40.0);
    EXPECT_EQ(listener.capacityPrice.Currency, currency);
}

}  // namespace
