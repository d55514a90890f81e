// Every Unit event: its listener interface and method, its registration accessors and its
// place in UnitEventSystems.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "every_event.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "gen/unit/unit_event_systems.hpp"

namespace {

using Core::Components::Unit::MoodType;

// Each override names its interface: the names are checked by the compiler (override, and the
// typed registration accessors), the order by the group's run.
class UnitRecorder : public IArmorListener,
                     public IDamageListener,
                     public IDefenceListener,
                     public IDefenceRemovedListener,
                     public IDiedListener,
                     public IDiedRemovedListener,
                     public IUnitEquipmentListener,
                     public IUnitEquipmentRemovedListener,
                     public IUnitGameObjectListener,
                     public IUnitGameObjectRemovedListener,
                     public IGuestListener,
                     public IHealthListener,
                     public IUnitLevelListener,
                     public IMoodListener,
                     public IMoodRemovedListener,
                     public IMovementViewListener,
                     public IOrderListener,
                     public IOrderRemovedListener,
                     public IOrderTakedListener,
                     public IOrderTakedRemovedListener,
                     public IUnitPlacementListener,
                     public IUnitPlacementRemovedListener,
                     public IUnitRankListener,
                     public IUnitRarityListener,
                     public IRevenueBonusListener,
                     public IRevenueBonusRemovedListener {
public:
    // The log is shared by reference with the code that reads it afterwards, and it must outlive
    // the recorder. A copy would leave the calls where nobody could see them.
    explicit UnitRecorder(CallLog& log) : log_(log) {}

    void OnArmor(UnitEntity*, float) override { log_.Hit("IArmorListener.OnArmor"); }
    void OnDamage(UnitEntity*, float) override { log_.Hit("IDamageListener.OnDamage"); }
    // Defence, Died, Guest and OrderTaked are flags, so their listeners receive the unit and no
    // value. Of these four, Guest alone has no Removed interface in the recorder.
    void OnDefence(UnitEntity*) override { log_.Hit("IDefenceListener.OnDefence"); }
    void OnDefenceRemoved(UnitEntity*) override {
        log_.Hit("IDefenceRemovedListener.OnDefenceRemoved");
    }
    void OnDied(UnitEntity*) override { log_.Hit("IDiedListener.OnDied"); }
    void OnDiedRemoved(UnitEntity*) override { log_.Hit("IDiedRemovedListener.OnDiedRemoved"); }
    // The signature differs from the inventory event of the same name only in its entity type. The
    // interface name in the logged text is what keeps the two apart for a reader of a failed
    // comparison.
    void OnEquipment(UnitEntity*, const std::vector<const EquipmentSlot*>&,
                     const std::vector<InventoryEntity*>&) override {
        log_.Hit("IUnitEquipmentListener.OnEquipment");
    }
    void OnEquipmentRemoved(UnitEntity*) override {
        log_.Hit("IUnitEquipmentRemovedListener.OnEquipmentRemoved");
    }
    void OnGameObject(UnitEntity*, engine::GameObject*) override {
        log_.Hit("IUnitGameObjectListener.OnGameObject");
    }
    void OnGameObjectRemoved(UnitEntity*) override {
        log_.Hit("IUnitGameObjectRemovedListener.OnGameObjectRemoved");
    }
    void OnGuest(UnitEntity*) override { log_.Hit("IGuestListener.OnGuest"); }
    void OnHealth(UnitEntity*, float, float) override { log_.Hit("IHealthListener.OnHealth"); }
    void OnLevel(UnitEntity*, int32_t) override { log_.Hit("IUnitLevelListener.OnLevel"); }
    void OnMood(UnitEntity*, const MoodType&) override { log_.Hit("IMoodListener.OnMood"); }
    void OnMoodRemoved(UnitEntity*) override { log_.Hit("IMoodRemovedListener.OnMoodRemoved"); }
    // The two vectors have the same type, so a swap of start and end would compile. The recorder
    // can't reveal it; the last test does, with different x values.
    void OnMovementView(UnitEntity*, const glm::vec3&, const glm::vec3&, float) override {
        log_.Hit("IMovementViewListener.OnMovementView");
    }
    void OnOrder(UnitEntity*, InventoryEntity*) override { log_.Hit("IOrderListener.OnOrder"); }
    void OnOrderRemoved(UnitEntity*) override { log_.Hit("IOrderRemovedListener.OnOrderRemoved"); }
    void OnOrderTaked(UnitEntity*) override { log_.Hit("IOrderTakedListener.OnOrderTaked"); }
    void OnOrderTakedRemoved(UnitEntity*) override {
        log_.Hit("IOrderTakedRemovedListener.OnOrderTakedRemoved");
    }
    // The placement is passed as an entity pointer from another context, and it may be null, as
    // AddAll shows.
    void OnPlacement(UnitEntity*, PlacementEntity*) override {
        log_.Hit("IUnitPlacementListener.OnPlacement");
    }
    void OnPlacementRemoved(UnitEntity*) override {
        log_.Hit("IUnitPlacementRemovedListener.OnPlacementRemoved");
    }
    void OnRank(UnitEntity*, int32_t) override { log_.Hit("IUnitRankListener.OnRank"); }
    void OnRarity(UnitEntity*, const RarityType*) override {
        log_.Hit("IUnitRarityListener.OnRarity");
    }
    void OnRevenueBonus(UnitEntity*, float) override {
        log_.Hit("IRevenueBonusListener.OnRevenueBonus");
    }
    void OnRevenueBonusRemoved(UnitEntity*) override {
        log_.Hit("IRevenueBonusRemovedListener.OnRevenueBonusRemoved");
    }

private:
    CallLog& log_;
};

// Twenty-six registrations stand for twenty-six interfaces. The lines follow the group's order,
// which makes them easy to compare with the expected list; AddAll deliberately runs the other way.
void RegisterAll(UnitEntity* e, UnitRecorder* r) {
    e->AddArmorListener(r);
    e->AddDamageListener(r);
    e->AddDefenceListener(r);
    e->AddDefenceRemovedListener(r);
    e->AddDiedListener(r);
    e->AddDiedRemovedListener(r);
    e->AddUnitEquipmentListener(r);
    e->AddUnitEquipmentRemovedListener(r);
    e->AddUnitGameObjectListener(r);
    e->AddUnitGameObjectRemovedListener(r);
    e->AddGuestListener(r);
    e->AddHealthListener(r);
    e->AddUnitLevelListener(r);
    e->AddMoodListener(r);
    e->AddMoodRemovedListener(r);
    e->AddMovementViewListener(r);
    e->AddOrderListener(r);
    e->AddOrderRemovedListener(r);
    e->AddOrderTakedListener(r);
    e->AddOrderTakedRemovedListener(r);
    e->AddUnitPlacementListener(r);
    e->AddUnitPlacementRemovedListener(r);
    e->AddUnitRankListener(r);
    e->AddUnitRarityListener(r);
    e->AddRevenueBonusListener(r);
    e->AddRevenueBonusRemovedListener(r);
}

// Seventeen components go on in the reverse of the expected order, from RevenueBonus back to
// Armor. Since registration follows the group's order, it is this function that separates the
// group's order from the order of the changes.
void AddAll(UnitEntity* e) {
    e->AddRevenueBonus(0);
    e->AddRarity(nullptr);
    e->AddRank(0);
    // Null stands in for the placement, as for the order and the game object below. The components
    // exist all the same, so their events are still expected.
    e->AddPlacement(nullptr);
    e->isOrderTaked(true);
    e->AddOrder(nullptr);
    e->AddMovementView({}, {}, 0);
    // The mood needs some value of its enumeration. Which one is chosen has no effect on the test,
    // as the recorder drops it.
    e->AddMood(MoodType::Wait);
    e->AddLevel(0);
    e->AddHealth(0, 0);
    e->isGuest(true);
    e->AddGameObject(nullptr);
    e->AddEquipment({}, {});
    e->isDied(true);
    e->isDefence(true);
    e->AddDamage(0);
    e->AddArmor(0);
}

// Nine components come off, one for each Removed interface of the recorder. Armor, Damage, Guest,
// Health, Level, MovementView, Rank and Rarity are left on because no removal of theirs could be
// heard.
void RemoveAll(UnitEntity* e) {
    e->RemoveRevenueBonus();
    e->RemovePlacement();
    // For a flag, setting false is the removal, and it has to lead to OnOrderTakedRemoved and not
    // to a second OnOrderTaked.
    e->isOrderTaked(false);
    e->RemoveOrder();
    e->RemoveMood();
    e->RemoveGameObject();
    e->RemoveEquipment();
    e->isDied(false);
    e->isDefence(false);
}

TEST(UnitEventsTest, EveryEventReachesItsListenerInTheGroupsOrder) {
    // Seventeen adds and nine removals make the twenty-six names. Comparing them as one vector
    // checks that each comes exactly once and in its place: OnMoodRemoved, for example, belongs
    // between OnMood and OnMovementView.
    EXPECT_EQ((HearEveryEvent<UnitEventSystems, UnitRecorder>(&Contexts::unit, RegisterAll, AddAll,
                                                              RemoveAll)),
              (std::vector<std::string>{
                  "IArmorListener.OnArmor",
                  "IDamageListener.OnDamage",
                  "IDefenceListener.OnDefence",
                  "IDefenceRemovedListener.OnDefenceRemoved",
                  "IDiedListener.OnDied",
                  "IDiedRemovedListener.OnDiedRemoved",
                  "IUnitEquipmentListener.OnEquipment",
                  "IUnitEquipmentRemovedListener.OnEquipmentRemoved",
                  "IUnitGameObjectListener.OnGameObject",
                  "IUnitGameObjectRemovedListener.OnGameObjectRemoved",
                  "IGuestListener.OnGuest",
                  "IHealthListener.OnHealth",
                  "IUnitLevelListener.OnLevel",
                  "IMoodListener.OnMood",
                  "IMoodRemovedListener.OnMoodRemoved",
                  "IMovementViewListener.OnMovementView",
                  "IOrderListener.OnOrder",
                  "IOrderRemovedListener.OnOrderRemoved",
                  "IOrderTakedListener.OnOrderTaked",
                  "IOrderTakedRemovedListener.OnOrderTakedRemoved",
                  "IUnitPlacementListener.OnPlacement",
                  "IUnitPlacementRemovedListener.OnPlacementRemoved",
                  "IUnitRankListener.OnRank",
                  "IUnitRarityListener.OnRarity",
                  "IRevenueBonusListener.OnRevenueBonus",
                  "IRevenueBonusRemovedListener.OnRevenueBonusRemoved",
              }));
}

// A unit moved to another placement hears OnPlacement with the new one and no removal; a
// repeated movement request is told again with its values.
TEST(UnitEventsTest, ReplacingTellsTheNewValuesAndNoRemoval) {
    // Placement is heard through two interfaces, so a replacement can be told from a removal
    // followed by an add: the latter would also raise the removal count.
    struct Listener : IUnitPlacementListener, IUnitPlacementRemovedListener, IMovementViewListener {
        void OnPlacement(UnitEntity*, PlacementEntity* target) override {
            placements.push_back(target);
        }
        void OnPlacementRemoved(UnitEntity*) override { ++removals; }
        void OnMovementView(UnitEntity*, const glm::vec3& start, const glm::vec3& end,
                            float stop) override {
            // Three floats stand for the whole request: the x of the start, the x of the end and
            // the stop value. The y and z parts are zero in this test and are not checked.
            moves.push_back({start.x, end.x, stop});
        }
        std::vector<PlacementEntity*> placements;
        int removals = 0;
        std::vector<std::vector<float>> moves;
    } listener;
    // The contexts own the setting for all three entities below and are declared after the
    // listener, so the listener is still alive when they are destroyed.
    Contexts contexts;
    UnitEventSystems systems(contexts);
    // Two separate entities are needed so that the old and the new placement have different
    // addresses and their order can be read from the vector.
    PlacementEntity* bar = contexts.placement().CreateEntity();
    PlacementEntity* kitchen = contexts.placement().CreateEntity();
    UnitEntity* unit = contexts.unit().CreateEntity();
    unit->AddUnitPlacementListener(&listener);
    unit->AddUnitPlacementRemovedListener(&listener);
    unit->AddMovementViewListener(&listener);
    unit->AddPlacement(bar);
    unit->AddMovementView(glm::vec3(1, 0, 0), glm::vec3(2, 0, 0), 0.5f);
    // This run reports the first placement and the first movement. Without it, both changes of
    // each component would fall into one run, and the first values would be lost before anyone was
    // told.
    systems.Execute();
    unit->ReplacePlacement(kitchen);
    // The values are the same as in the first request. The event must come again even so, because
    // it follows from the replacement and not from a difference in value.
    unit->ReplaceMovementView(glm::vec3(1, 0, 0), glm::vec3(2, 0, 0), 0.5f);
    systems.Execute();
    EXPECT_EQ(listener.placements, (std::vector<PlacementEntity*>{bar, kitchen}));
    // The unit has left the first placement by now, yet the count must still be 0: a listener that
    // cleans up after the old placement can't wait for OnPlacementRemoved when the unit is merely
    // moved.
    EXPECT_EQ(listener.removals, 0);
    // Two equal entries are expected, one from each run. A single entry would mean that the
    // repeated request had been dropped.
    EXPECT_EQ(listener.moves, (std::vector<std::vector<float>>{{1, 2, 0.5f}, {1, 2, 0.5f}}));

    // A real removal in a third run shows that the removed listener does work, so the count of 0
    // above was not due to a registration that never took effect.
    unit->RemovePlacement();
    systems.Execute();
    // The size stays at 2, so taking the placement off must not also call OnPlacement, for
    // instance with null.
    EXPECT_EQ(listener.placements.size(), 2u);
    EXPECT_EQ(listener.removals, 1);
}

}  // namespace
