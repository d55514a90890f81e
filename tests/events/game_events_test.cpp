// Every Game event: its listener interface and method, its registration accessors and its
// place in GameEventSystems.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/levels/loot_level.hpp"
#include "every_event.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/game/game_event_systems.hpp"
#include "gen/placement.hpp"

namespace {

using Core::Types::CurrencyNumber;

// Each override names its interface: the names are checked by the compiler (override, and the
// typed registration accessors), the order by the group's run.
class GameRecorder : public IGameGameObjectListener,
                     public IGameGameObjectRemovedListener,
                     public ILevelListener,
                     public ILevelRemovedListener,
                     public IGamePlacementListener,
                     public IGamePlacementRemovedListener,
                     public IGamePriceListener,
                     public IGameSelectedListener,
                     public IGameSelectedRemovedListener,
                     public IZoneListener,
                     public IZoneRemovedListener {
public:
    // HearEveryEvent constructs the recorder from its own log, so a recorder needs a constructor
    // that takes just a CallLog reference.
    explicit GameRecorder(CallLog& log) : log_(log) {}

    // The arguments stay unnamed because AddAll passes null for the pointers; a recorder must not
    // look into them. The logged text is compared word for word with the expected list below, so
    // the two have to be changed together.
    void OnGameObject(GameEntity*, engine::GameObject*) override {
        log_.Hit("IGameGameObjectListener.OnGameObject");
    }
    void OnGameObjectRemoved(GameEntity*) override {
        log_.Hit("IGameGameObjectRemovedListener.OnGameObjectRemoved");
    }
    void OnLevel(GameEntity*, const LevelConfig*) override { log_.Hit("ILevelListener.OnLevel"); }
    void OnLevelRemoved(GameEntity*) override { log_.Hit("ILevelRemovedListener.OnLevelRemoved"); }
    void OnPlacement(GameEntity*, PlacementEntity*) override {
        log_.Hit("IGamePlacementListener.OnPlacement");
    }
    void OnPlacementRemoved(GameEntity*) override {
        log_.Hit("IGamePlacementRemovedListener.OnPlacementRemoved");
    }
    void OnPrice(GameEntity*, const CurrencyNumber&, const InventoryScriptableEntity*) override {
        log_.Hit("IGamePriceListener.OnPrice");
    }
    void OnSelected(GameEntity*) override { log_.Hit("IGameSelectedListener.OnSelected"); }
    void OnSelectedRemoved(GameEntity*) override {
        log_.Hit("IGameSelectedRemovedListener.OnSelectedRemoved");
    }
    void OnZone(GameEntity*, const ZoneConfig*) override { log_.Hit("IZoneListener.OnZone"); }
    void OnZoneRemoved(GameEntity*) override { log_.Hit("IZoneRemovedListener.OnZoneRemoved"); }

private:
    CallLog& log_;
};

// One recorder goes into a separate list for each interface, so the order of these lines has no
// effect on the log. A listener left out here would be missing from the result and fail the test.
// The signature has to match the function pointer that HearEveryEvent takes, as do those of AddAll
// and RemoveAll.
void RegisterAll(GameEntity* e, GameRecorder* r) {
    e->AddGameGameObjectListener(r);
    e->AddGameGameObjectRemovedListener(r);
    e->AddLevelListener(r);
    e->AddLevelRemovedListener(r);
    e->AddGamePlacementListener(r);
    e->AddGamePlacementRemovedListener(r);
    e->AddGamePriceListener(r);
    e->AddGameSelectedListener(r);
    e->AddGameSelectedRemovedListener(r);
    e->AddZoneListener(r);
    e->AddZoneRemovedListener(r);
}

// The components are set in the reverse of the order expected in the log, from zone to game
// object, so a log in the right order cannot come from the order of the changes. The pointers are
// null on purpose: a component counts as present whatever it holds, so its event is still due.
void AddAll(GameEntity* e) {
    e->AddZone(nullptr);
    e->isSelected(true);
    e->AddPrice({}, nullptr);
    e->AddPlacement(nullptr);
    e->AddLevel(nullptr);
    e->AddGameObject(nullptr);
}

// Runs on an entity that AddAll filled and whose additions were taken by an earlier run. The price
// is left in place, since the recorder has no interface for its removal. The order is again the
// reverse of the one expected.
void RemoveAll(GameEntity* e) {
    e->RemoveZone();
    e->isSelected(false);
    e->RemovePlacement();
    e->RemoveLevel();
    e->RemoveGameObject();
}

// Two entities feed one run: the filled one gives six calls and the emptied one five, so the list
// has eleven entries. Both hold registrations for all the interfaces, so an event told to the
// wrong one of the pair, told twice or not told at all breaks the equality.
TEST(GameEventsTest, EveryEventReachesItsListenerInTheGroupsOrder) {
    EXPECT_EQ((HearEveryEvent<GameEventSystems, GameRecorder>(&Contexts::game, RegisterAll, AddAll,
                                                              RemoveAll)),
              (std::vector<std::string>{
                  "IGameGameObjectListener.OnGameObject",
                  "IGameGameObjectRemovedListener.OnGameObjectRemoved",
                  "ILevelListener.OnLevel",
                  "ILevelRemovedListener.OnLevelRemoved",
                  "IGamePlacementListener.OnPlacement",
                  "IGamePlacementRemovedListener.OnPlacementRemoved",
                  "IGamePriceListener.OnPrice",
                  "IGameSelectedListener.OnSelected",
                  "IGameSelectedRemovedListener.OnSelectedRemoved",
                  "IZoneListener.OnZone",
                  "IZoneRemovedListener.OnZoneRemoved",
              }));
}

// The tracking of a build task: one call with the placement, then it unregisters itself.
TEST(GameEventsTest, APlacementListenerThatLeavesAfterItsFirstCallHearsOneReplace) {
    // Keeps the placements it is given in order, so the test can tell one call with the right
    // target from several calls or one with null.
    struct Tracker : IGamePlacementListener {
        void OnPlacement(GameEntity* entity, PlacementEntity* target) override {
            placements.push_back(target);
            // Leaving from within its own call is allowed. As the tracker is the only listener,
            // the whole listener component goes with it, which the last check confirms.
            entity->RemoveGamePlacementListener(this);
        }
        std::vector<PlacementEntity*> placements;
    } tracker;
    Contexts contexts;
    GameEventSystems systems(contexts);
    PlacementEntity* built = contexts.placement().CreateEntity();
    GameEntity* point = contexts.game().CreateEntity();
    point->AddGamePlacementListener(&tracker);
    // Null and then the built placement are set before the same run, so the tracker gets one call
    // and sees only the later value. Running the group between the two would use up its only call
    // on the null.
    point->AddPlacement(nullptr);
    point->ReplacePlacement(built);
    systems.Execute();
    // This change is collected as well but finds nobody registered, so the recorded list still
    // holds just the one placement.
    point->ReplacePlacement(nullptr);
    systems.Execute();
    EXPECT_EQ(tracker.placements, (std::vector<PlacementEntity*>{built}));
    EXPECT_FALSE(point->hasGamePlacementListener());
}

// The configuration is compared by address: the listener must receive the very object that was
// given to the entity, as a pointer to its base type, and not a copy.
TEST(GameEventsTest, TheDungeonLevelPassesItsConfig) {
    struct Listener : ILevelListener {
        void OnLevel(GameEntity*, const LevelConfig* config) override { configs.push_back(config); }
        std::vector<const LevelConfig*> configs;
    } listener;
    // Declared before the contexts so that it outlives the entity, whose level component refers to
    // it by pointer.
    const LootLevel level;
    Contexts contexts;
    GameEventSystems systems(contexts);
    GameEntity* game = contexts.game().CreateEntity();
    game->AddLevelListener(&listener);
    game->AddLevel(&level);
    systems.Execute();
    EXPECT_EQ(listener.configs, (std::vector<const LevelConfig*>{&level}));
}

}  // namespace
