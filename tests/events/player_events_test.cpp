// Every Player event: its listener interface and method, its registration accessors and its
// place in PlayerEventSystems.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "every_event.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "gen/player/player_event_systems.hpp"

namespace {

using Core::Types::CurrencyNumber;

// Each override names its interface: the names are checked by the compiler (override, and the
// typed registration accessors), the order by the group's run.
class PlayerRecorder : public ICombatUnitsListener,
                       public ICombatUnitsRemovedListener,
                       public IEndPlayZoneListener,
                       public IKeyValueStorageListener,
                       public IPlayerPriceListener,
                       public IPlayerRankListener,
                       public IRankRewardsListener,
                       public IRankRewardsRemovedListener,
                       public IServiceWorkersListener,
                       public IZonePointListener,
                       public IZonePointRemovedListener {
public:
    // The log belongs to the caller and must live longer than the recorder, which only refers to
    // it.
    explicit PlayerRecorder(CallLog& log) : log_(log) {}

    // Both lists are optional, so a listener has to tell a list that is absent from one that is
    // present but empty.
    void OnCombatUnits(PlayerEntity*, const std::optional<std::vector<InventoryEntity*>>&,
                       const std::optional<std::vector<UnitEntity*>>&) override {
        log_.Hit("ICombatUnitsListener.OnCombatUnits");
    }
    void OnCombatUnitsRemoved(PlayerEntity*) override {
        log_.Hit("ICombatUnitsRemovedListener.OnCombatUnitsRemoved");
    }
    // The bool is the component's value and not a sign that it was added or removed. The event can
    // therefore arrive with false.
    void OnEndPlayZone(PlayerEntity*, bool) override {
        log_.Hit("IEndPlayZoneListener.OnEndPlayZone");
    }
    void OnKeyValueStorage(PlayerEntity*, const std::map<std::string, StorageValue>&) override {
        log_.Hit("IKeyValueStorageListener.OnKeyValueStorage");
    }
    void OnPrice(PlayerEntity*, const CurrencyNumber&, const InventoryScriptableEntity*) override {
        log_.Hit("IPlayerPriceListener.OnPrice");
    }
    void OnRank(PlayerEntity*, int32_t) override { log_.Hit("IPlayerRankListener.OnRank"); }
    void OnRankRewards(PlayerEntity*, const std::set<int32_t>&, int32_t) override {
        log_.Hit("IRankRewardsListener.OnRankRewards");
    }
    void OnRankRewardsRemoved(PlayerEntity*) override {
        log_.Hit("IRankRewardsRemovedListener.OnRankRewardsRemoved");
    }
    void OnServiceWorkers(PlayerEntity*, const ecs::OrderedSet<UnitEntity*>&, int32_t) override {
        log_.Hit("IServiceWorkersListener.OnServiceWorkers");
    }
    // Three integers of the same type follow each other, and the compiler can't tell them apart.
    // The recorder ignores them; their order is checked with real numbers in the last test.
    void OnZonePoint(PlayerEntity*, int32_t, int32_t, int32_t, bool,
                     const ecs::OrderedSet<glm::ivec2, Vector2IntHash>&) override {
        log_.Hit("IZonePointListener.OnZonePoint");
    }
    void OnZonePointRemoved(PlayerEntity*) override {
        log_.Hit("IZonePointRemovedListener.OnZonePointRemoved");
    }

private:
    CallLog& log_;
};

// Registration is per entity: the recorder hears about this player only. All eleven interfaces
// need a line, the three Removed ones included, since registering for an event does not cover its
// removal.
void RegisterAll(PlayerEntity* e, PlayerRecorder* r) {
    e->AddCombatUnitsListener(r);
    e->AddCombatUnitsRemovedListener(r);
    e->AddEndPlayZoneListener(r);
    e->AddKeyValueStorageListener(r);
    e->AddPlayerPriceListener(r);
    e->AddPlayerRankListener(r);
    e->AddRankRewardsListener(r);
    e->AddRankRewardsRemovedListener(r);
    e->AddServiceWorkersListener(r);
    e->AddZonePointListener(r);
    e->AddZonePointRemovedListener(r);
}

// Eight components are added from ZonePoint back to CombatUnits, opposite to the expected order,
// so a match can't come from calls made in the order of these lines.
void AddAll(PlayerEntity* e) {
    e->AddZonePoint(0, 0, 0, false, {});
    e->AddServiceWorkers({}, 0);
    e->AddRankRewards({}, 0);
    e->AddRank(0);
    e->AddPrice({}, nullptr);
    e->AddKeyValueStorage({});
    // Adding the component with false must still be reported. This differs from a flag setter,
    // where false means taking the component away.
    e->AddEndPlayZone(false);
    e->AddCombatUnits({}, {});
}

// ZonePoint, RankRewards and CombatUnits are the components whose removal the recorder can hear.
// Their order is again the reverse of the group's.
void RemoveAll(PlayerEntity* e) {
    e->RemoveZonePoint();
    e->RemoveRankRewards();
    e->RemoveCombatUnits();
}

TEST(PlayerEventsTest, EveryEventReachesItsListenerInTheGroupsOrder) {
    // The eight adds and three removals give the eleven names below, with each removal directly
    // behind its add. The order is part of the check, so sorting the names or grouping the
    // removals would make the test fail.
    EXPECT_EQ((HearEveryEvent<PlayerEventSystems, PlayerRecorder>(&Contexts::player, RegisterAll,
                                                                  AddAll, RemoveAll)),
              (std::vector<std::string>{
                  "ICombatUnitsListener.OnCombatUnits",
                  "ICombatUnitsRemovedListener.OnCombatUnitsRemoved",
                  "IEndPlayZoneListener.OnEndPlayZone",
                  "IKeyValueStorageListener.OnKeyValueStorage",
                  "IPlayerPriceListener.OnPrice",
                  "IPlayerRankListener.OnRank",
                  "IRankRewardsListener.OnRankRewards",
                  "IRankRewardsRemovedListener.OnRankRewardsRemoved",
                  "IServiceWorkersListener.OnServiceWorkers",
                  "IZonePointListener.OnZonePoint",
                  "IZonePointRemovedListener.OnZonePointRemoved",
              }));
}

// Several rank-ups in one run are told once, with the final rank; the zone point passes all
// five fields in declaration order.
TEST(PlayerEventsTest, ListenersGetTheFinalValuesInFieldOrder) {
    struct Listener : IPlayerRankListener, IZonePointListener {
        // Each rank is appended, so an extra call with an earlier rank would leave more than one
        // element.
        void OnRank(PlayerEntity*, int32_t value) override { ranks.push_back(value); }
        void OnZonePoint(PlayerEntity*, int32_t zoneIndex, int32_t lineIndex, int32_t levelIndex,
                         bool isCompleted,
                         const ecs::OrderedSet<glm::ivec2, Vector2IntHash>& visited) override {
            // The five fields are turned into integers to fit one vector. The bool becomes 1 or 0,
            // and the size needs the cast because braces reject a narrowing conversion from its
            // unsigned type. Assignment replaces the earlier content, so this field keeps the last
            // call and does not count calls.
            point = {zoneIndex, lineIndex, levelIndex, isCompleted ? 1 : 0,
                     static_cast<int>(visited.size())};
        }
        std::vector<int32_t> ranks;
        std::vector<int> point;
    } listener;
    Contexts contexts;
    PlayerEventSystems systems(contexts);
    PlayerEntity* player = contexts.player().CreateEntity();
    player->AddPlayerRankListener(&listener);
    player->AddZonePointListener(&listener);
    // Rank passes through 1 and 2 to 3 before the group runs once, so 3 is the one value left to
    // tell.
    player->AddRank(1);
    player->ReplaceRank(2);
    player->ReplaceRank(3);
    // The hash is part of the set's type, so the same one must be named here as in the listener's
    // signature.
    ecs::OrderedSet<glm::ivec2, Vector2IntHash> visited;
    visited.insert(glm::ivec2(0, 1));
    // The values 4, 5 and 6 all differ, so any swap among the zone, line and level indexes shows
    // up. With completed set and one visited point, the listener should store {4, 5, 6, 1, 1}.
    player->AddZonePoint(4, 5, 6, true, visited);
    systems.Execute();
    EXPECT_EQ(listener.ranks, (std::vector<int32_t>{3}));
    EXPECT_EQ(listener.point, (std::vector<int>{4, 5, 6, 1, 1}));
}

}  // namespace
