#pragma once

namespace tavern::testing {

// A small tavern run by behaviour graphs built from the task library. Bars (A and B: two seats,
// each with a serve target in front of it, and a worker post in the bar's view) and an
// inn (C, profitable, one seat) seat guests and employ waiters; a kitchen (K) makes ale with
// its cook; a pantry (P) stores ale and keeps one in stock. Guests and workers walk, so a
// test either runs the presentation or stands in for the walk (GameWorldFixture).
//
// The guests' graphs: without a placement, search one (out through "OutPoint" and gone once
// the energy is spent); at a placement, walk to the seat, sit down and order; with nothing
// ordered get up at once; else wait for service (30 s at most, then cancel the order and
// leave dissatisfied); served, pay and rate, eat (the order is cleared), leave pleased.
//
// The waiters' graph: find a waiting guest, take its order, fetch the item, take it to the
// guest's seat and serve it with a GiveOrder command; collect the revenue the placement holds,
// and get the work reward. The cook's graph: start making at its slot, wait for the result,
// carry it to the storage and hand it in, and get the work reward. The walker's graph (for a
// unit that is neither guest nor worker, switched to it by hand) walks to the placement on
// site A, to the empty site B and to the default worker point.
inline constexpr const char* kTavernGraphs = R"([
  {"type": "StateMachineGraph", "id": "graph.guest.default", "fields": {"start": "Search",
    "states": [
      {"name": "Search", "actions": [{"task": "GuestSearchPlacement"}],
       "transitions": [
         {"to": "Seated", "condition": {"task": "UnitHasComponent", "params": {"ComponentName": "Placement"}}},
         {"to": "Out", "condition": {"task": "CheckEnergy"}, "negate": true}]},
      {"name": "Seated"},
      {"name": "Out", "actions": [{"task": "GuestMoveOut", "params": {"StopDistance": 0.1}}],
       "transitions": [{"to": "Gone", "when": "succeeded"}]},
      {"name": "Gone", "actions": [{"task": "SetUnitFlagComponentAction",
        "params": {"ComponentName": "Destroyed"}}]}]}},
  {"type": "StateMachineGraph", "id": "graph.guest.visit", "fields": {"start": "Walk",
    "states": [
      {"name": "Walk", "actions": [{"task": "MoveToPlacement"}],
       "transitions": [{"to": "Sit", "when": "finished"}]},
      {"name": "Sit", "actions": [{"task": "AttachToPlacementPoint"}, {"task": "GuestMakeOrder"}],
       "transitions": [
         {"to": "Wait", "condition": {"task": "UnitHasComponent", "params": {"ComponentName": "Order"}}},
         {"to": "Leave", "when": "finished"}]},
      {"name": "Wait", "actions": [
         {"task": "SetMood", "params": {"Mood": "Wait"}},
         {"task": "PlacementInteractAction",
          "params": {"InteractAnimType": "Idle", "HasCustomDuration": true, "Duration": 30}}],
       "transitions": [
         {"to": "Pay", "condition": {"task": "UnitHasComponent", "params": {"ComponentName": "OrderComplete"}}},
         {"to": "Cancel", "when": "finished"}]},
      {"name": "Cancel", "actions": [{"task": "GuestCancelOrder"},
                                     {"task": "SetMood", "params": {"Mood": "Dissatisfied"}}],
       "transitions": [{"to": "Leave", "when": "finished"}]},
      {"name": "Pay", "actions": [{"task": "GuestPay"}, {"task": "GuestProcessRate"},
                                  {"task": "SetMood", "params": {"Mood": "Pleased"}}],
       "transitions": [{"to": "Eat", "when": "finished"}]},
      {"name": "Eat", "actions": [{"task": "ClearGuestOrder"}],
       "transitions": [{"to": "Leave", "when": "finished"}]},
      {"name": "Leave", "actions": [{"task": "GuestLeavePlacement"}]}]}},
  {"type": "StateMachineGraph", "id": "graph.worker.waiter", "fields": {"start": "Search",
    "states": [
      {"name": "Search", "actions": [{"task": "WorkerSearchClient"}],
       "transitions": [
         {"to": "Collect", "condition": {"task": "CheckPlacementRevenue"}},
         {"to": "Take", "when": "succeeded"}]},
      {"name": "Take", "actions": [{"task": "WorkerTakeOrder"}],
       "transitions": [{"to": "Fetch", "when": "succeeded"}]},
      {"name": "Fetch", "actions": [{"task": "MoveToOrderItem"}],
       "transitions": [{"to": "Carry", "when": "succeeded"}]},
      {"name": "Carry", "actions": [{"task": "MoveToPlacement"}],
       "transitions": [{"to": "Serve", "when": "succeeded"}]},
      {"name": "Serve", "actions": [{"task": "WorkerGiveClientOrder"}],
       "transitions": [{"to": "Search", "when": "succeeded"}]},
      {"name": "Collect", "actions": [{"task": "WorkerTakeRevenue"}, {"task": "WorkerProcessReward"}],
       "transitions": [{"to": "Search", "when": "finished"}]}]}},
  {"type": "StateMachineGraph", "id": "graph.walker", "fields": {"start": "ToBar",
    "states": [
      {"name": "ToBar", "actions": [{"task": "MoveToPlacementByPoint", "params": {"PointId": "point.a"}}],
       "transitions": [{"to": "ToEmptySite", "when": "succeeded"}]},
      {"name": "ToEmptySite", "actions": [{"task": "MoveToPlacementByPoint", "params": {"PointId": "point.b"}}],
       "transitions": [{"to": "ToPost", "when": "succeeded"}]},
      {"name": "ToPost", "actions": [{"task": "MoveToWorkerPoint"}],
       "transitions": [{"to": "Done", "when": "succeeded"}]},
      {"name": "Done"}]}},
  {"type": "StateMachineGraph", "id": "graph.worker.cook", "fields": {"start": "Cook",
    "states": [
      {"name": "Cook", "actions": [{"task": "WorkerCooking"}],
       "transitions": [{"to": "Wait", "when": "succeeded"}]},
      {"name": "Wait", "transitions": [{"to": "Store", "condition": {"task": "HasCookingResult"}}]},
      {"name": "Store", "actions": [{"task": "WorkerMoveToStorage"}],
       "transitions": [{"to": "Hand", "when": "succeeded"}]},
      {"name": "Hand", "actions": [{"task": "WorkerTakeCookingResult"}, {"task": "WorkerProcessReward"}],
       "transitions": [{"to": "Cook", "when": "finished"}]}]}}
])";

// The tavern's data: currencies, providers, tuning (workers add nothing to revenue), the
// core's systems, the units, cards, items and placements named above.
inline constexpr const char* kGraphTavernData = R"([
  {"type": "InventoryScriptableEntity", "id": "item.gems", "fields": {"_id": "gems", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.gold", "fields": {"_id": "gold", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.silver", "fields": {"_id": "silver", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.reviews", "fields": {"_id": "reviews", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.ale", "fields": {"_id": "ale",
    "HasPrice": true, "PriceAmount": 3, "PriceCurrency": "item.gold"}},
  {"type": "InventoryScriptableEntity", "id": "item.bread", "fields": {"_id": "bread"}},
  {"type": "CurrencyProviderScriptable", "id": "provider.currency", "fields": {
    "_hardCurrencyItem": {"Amount": 5, "Currency": "item.gems"},
    "_softCurrencyItemPrimary": {"Amount": 1000, "Currency": "item.gold"},
    "_softCurrencyItemSecondary": {"Amount": 20, "Currency": "item.silver"},
    "_reviewsCurrencyItem": {"Amount": 0, "Currency": "item.reviews"}}},
  {"type": "AssortmentProvider", "id": "provider.assortment"},
  {"type": "CoreConfig", "id": "config.core", "fields": {
    "_startPlayerRankPrice": {"Amount": 100000, "Currency": "item.reviews"},
    "_rankProgression": 10, "_playerUpgradeExpBase": 1.5, "_placementUpgradeExpBase": 1.0,
    "_unitUpgradeExpBase": 1.1, "_workerRevenueSwitchLevel": 10,
    "_workerRevenueBaseValue": 0, "_workerRevenueExpBase": 1.1,
    "_itemUpgradeExpBase": 1.1, "_mergePuzzleNum": 10,
    "_defaultGuestGraph": "graph.guest.default"}},
  {"type": "InitGameSystem", "id": "system.init_game"},
  {"type": "InitDefaultItemsSystem", "id": "system.default_items"},
  {"type": "DependenciesPlacementsSystem", "id": "system.dependencies"},
  {"type": "SetupServiceWorkerFSMSystem", "id": "system.service_workers"},
  {"type": "UpdateServiceWorkersCapacitySystem", "id": "system.service_capacity"},
  {"type": "RarityType", "id": "rarity.epic", "fields": {"_basicRarityType": 2, "_level": 3,
    "_levelsPerRank": 10, "_destructItem": {"Amount": 40, "Currency": "item.gems"}}},
  {"type": "Template", "id": "prefab.guest", "root": {"name": "Guest", "components": [
    {"type": "FSMOwner"}, {"type": "UnitView"}, {"type": "Animator"}]}},
  {"type": "Template", "id": "prefab.worker", "root": {"name": "Worker", "components": [
    {"type": "FSMOwner"}, {"type": "UnitView"}, {"type": "Animator"}]}},
  {"type": "Template", "id": "prefab.placement", "root": {"name": "Placement"}},
  {"type": "Template", "id": "view.bar", "root": {"name": "BarView", "components": [
    {"type": "PlacementView", "fields": {"_guestPoints": ["#seat0", "#seat1"], "_workersPoints": ["#post"]}}],
    "children": [
      {"name": "Seat0", "id": "seat0", "position": [1, 0, 0],
       "components": [{"type": "InteractPoint", "fields": {"ServeTarget": "#serve0"}}],
       "children": [{"name": "Serve0", "id": "serve0", "position": [0, 0, -1]}]},
      {"name": "Seat1", "id": "seat1", "position": [-1, 0, 0],
       "components": [{"type": "InteractPoint", "fields": {"ServeTarget": "#serve1"}}],
       "children": [{"name": "Serve1", "id": "serve1", "position": [0, 0, -1]}]},
      {"name": "Post", "id": "post", "position": [0, 0, 2]}]}},
  {"type": "UnitScriptableEntity", "id": "unit.guest", "fields": {"IsGuest": true,
    "HasGameObject": true, "GameObjectTarget": "prefab.guest", "MovementSpeedValue": 4,
    "_preferences": ["placement.bar", "placement.inn"]}},
  {"type": "UnitScriptableEntity", "id": "unit.waiter", "fields": {"HasWorker": true,
    "HasGameObject": true, "GameObjectTarget": "prefab.worker", "MovementSpeedValue": 4,
    "HasRarity": true, "RarityValue": "rarity.epic"}},
  {"type": "UnitScriptableEntity", "id": "unit.walker", "fields": {
    "HasGameObject": true, "GameObjectTarget": "prefab.worker", "MovementSpeedValue": 4}},
  {"type": "UnitScriptableEntity", "id": "unit.cook", "fields": {"HasWorker": true,
    "HasGameObject": true, "GameObjectTarget": "prefab.worker", "MovementSpeedValue": 4}},
  {"type": "InventoryScriptableEntity", "id": "card.waiter", "fields": {"_id": "card.waiter",
    "IsCount": true, "HasUnit": true, "UnitAsset": "unit.waiter"}},
  {"type": "InventoryScriptableEntity", "id": "card.waiter.second", "fields": {"_id": "card.waiter.second",
    "IsCount": true, "HasUnit": true, "UnitAsset": "unit.waiter"}},
  {"type": "InventoryScriptableEntity", "id": "card.cook", "fields": {"_id": "card.cook",
    "IsCount": true, "HasUnit": true, "UnitAsset": "unit.cook"}},
  {"type": "PlacementScriptableEntity", "id": "placement.bar", "fields": {"_id": "bar",
    "_levelsPerRank": 10, "HasPrice": true, "PriceAmount": 100, "PriceCurrency": "item.gold",
    "HasBaseRevenue": true, "BaseRevenueValue": 10,
    "HasGuests": true, "GuestsCapacity": 2, "HasWorkers": true, "WorkersCapacity": 2,
    "HasGameObject": true, "GameObjectTarget": "prefab.placement",
    "_guestBehavior": "graph.guest.visit", "_workerBehavior": "graph.worker.waiter",
    "_views": ["view.bar"]}},
  {"type": "PlacementScriptableEntity", "id": "placement.inn", "fields": {"_id": "inn",
    "_levelsPerRank": 10, "HasPrice": true, "PriceAmount": 100, "PriceCurrency": "item.gold",
    "HasBaseRevenue": true, "BaseRevenueValue": 10, "IsProfitable": true,
    "HasGuests": true, "GuestsCapacity": 1, "HasWorkers": true, "WorkersCapacity": 1,
    "HasGameObject": true, "GameObjectTarget": "prefab.placement",
    "_guestBehavior": "graph.guest.visit", "_workerBehavior": "graph.worker.waiter"}},
  {"type": "PlacementScriptableEntity", "id": "placement.kitchen", "fields": {"_id": "kitchen",
    "_levelsPerRank": 10, "HasPrice": true, "PriceAmount": 100, "PriceCurrency": "item.gold",
    "HasItemMaking": true, "ItemMakingDuration": 1, "IsItemMakingRank": true,
    "_makingItems": ["item.ale"], "HasWorkers": true, "WorkersCapacity": 1,
    "HasGameObject": true, "GameObjectTarget": "prefab.placement",
    "_workerBehavior": "graph.worker.cook"}},
  {"type": "PlacementScriptableEntity", "id": "placement.pantry", "fields": {"_id": "pantry",
    "_levelsPerRank": 10, "HasPrice": true, "PriceAmount": 100, "PriceCurrency": "item.gold",
    "HasItemsStorage": true, "ItemsStorageCapacity": 4, "_availableStorageItems": ["item.ale"],
    "HasGameObject": true, "GameObjectTarget": "prefab.placement"}},
  {"type": "PlacementScriptableEntity", "id": "placement.cellar", "fields": {"_id": "cellar",
    "_levelsPerRank": 10, "HasPrice": true, "PriceAmount": 100, "PriceCurrency": "item.gold",
    "HasItemsStorage": true, "ItemsStorageCapacity": 1, "_availableStorageItems": ["item.ale"],
    "HasItemsStorageEnsure": true, "ItemsStorageEnsureItems": ["item.ale"],
    "HasGameObject": true, "GameObjectTarget": "prefab.placement"}},
  {"type": "PlacementPoint", "id": "point.a", "fields": {"_id": "a", "_variants": ["placement.bar"]}},
  {"type": "PlacementPoint", "id": "point.b", "fields": {"_id": "b", "_variants": ["placement.bar"]}},
  {"type": "PlacementPoint", "id": "point.c", "fields": {"_id": "c", "_variants": ["placement.inn"]}},
  {"type": "PlacementPoint", "id": "point.k", "fields": {"_id": "k", "_variants": ["placement.kitchen"]}},
  {"type": "PlacementPoint", "id": "point.p", "fields": {"_id": "p", "_variants": ["placement.pantry"]}},
  {"type": "PlacementPoint", "id": "point.e", "fields": {"_id": "e", "_variants": ["placement.cellar"]}}
])";

// A game without presentation: a guest spawner that spawns nobody, the core installer, and a
// scene of the exit and default worker points, the building sites, the unit views (a unit's
// own view behaviour) and the systems loop.
inline constexpr const char* kPlainScene = R"([
  {"type": "SpawnGuestsSystem", "id": "system.spawn_guests"},
  {"type": "CoreInstaller", "id": "installer.core", "fields": {"_fixedFPS": 30,
    "_coreConfig": "config.core", "_coreScriptableSystems": ["system.init_game",
      "system.default_items", "system.dependencies", "system.spawn_guests",
      "system.service_workers", "system.service_capacity"]}},
  {"type": "Scene", "id": "Main", "objects": [
    {"name": "OutPoint", "id": "out", "position": [0, 0, -9]},
    {"name": "WorkerPoint", "id": "worker", "position": [6, 0, 6]},
    {"name": "Installers", "components": [{"type": "CoreSceneInstaller",
      "fields": {"_outPoint": "#out", "_workerDefaultPoint": "#worker"}}]},
    {"name": "SiteA", "position": [-4, 0, 0], "components": [{"type": "PlacementPointView", "fields": {"_pointConfig": "point.a"}}]},
    {"name": "SiteB", "position": [4, 0, 0], "components": [{"type": "PlacementPointView", "fields": {"_pointConfig": "point.b"}}]},
    {"name": "SiteC", "position": [0, 0, 4], "components": [{"type": "PlacementPointView", "fields": {"_pointConfig": "point.c"}}]},
    {"name": "SiteK", "position": [-4, 0, 6], "components": [{"type": "PlacementPointView", "fields": {"_pointConfig": "point.k"}}]},
    {"name": "SiteP", "position": [4, 0, 6], "components": [{"type": "PlacementPointView", "fields": {"_pointConfig": "point.p"}}]},
    {"name": "SiteE", "position": [8, 0, 6], "components": [{"type": "PlacementPointView", "fields": {"_pointConfig": "point.e"}}]},
    {"name": "UnitViews", "components": [{"type": "SetupUnitViewSystem"}]},
    {"name": "GameController", "components": [{"type": "GameController"}]}]}
])";

}  // namespace tavern::testing
