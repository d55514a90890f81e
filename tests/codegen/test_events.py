import re
import unittest

import support  # noqa: F401

from support import GAME_SCHEMA, component, schema_folder
from tavern_codegen.errors import SchemaError
from tavern_codegen.generate import render_folder

# Each group's systems in run order: by component name, added before removed.
GAME_GROUPS = {
    "Command": ["Success"],
    "Game": ["GameGameObject", "GameGameObjectRemoved", "Level", "LevelRemoved", "GamePlacement",
             "GamePlacementRemoved", "GamePrice", "GameSelected", "GameSelectedRemoved", "Zone",
             "ZoneRemoved"],
    "Inventory": ["Count", "Currency", "InventoryEquipment", "InventoryEquipmentRemoved",
                  "InventoryLevel", "InventoryPrice", "InventoryRank", "InventoryRarity",
                  "ReadyToOrder", "ReadyToOrderRemoved", "TargetUnit"],
    "Objective": ["BuildPlacementTask", "CollectCount", "CollectCurrency", "CollectTakeLoot",
                  "Complete", "CurrencyReward", "FuseItems", "PlacementRankTask", "PlayerRankTask",
                  "Progress", "Reward", "ServeGuests", "VisitZone"],
    "Placement": ["PlacementGameObject", "PlacementGameObjectRemoved", "Guests", "GuestsRemoved",
                  "GuestsCapacityPrice", "GuestsRank", "GuestsRankPrice", "ItemMakingRank",
                  "ItemMakingRankPrice", "ItemMakingResult", "ItemsStorage", "PlacementLevel",
                  "PlacementPrice", "PlacementRank", "Revenue", "RevenueRemoved", "PlacementSelected",
                  "PlacementSelectedRemoved", "Workers", "WorkersCapacityPrice"],
    "Player": ["CombatUnits", "CombatUnitsRemoved", "EndPlayZone", "KeyValueStorage", "PlayerPrice",
               "PlayerRank", "RankRewards", "RankRewardsRemoved", "ServiceWorkers", "ZonePoint",
               "ZonePointRemoved"],
    "Unit": ["Armor", "Damage", "Defence", "DefenceRemoved", "Died", "DiedRemoved", "UnitEquipment",
             "UnitEquipmentRemoved", "UnitGameObject", "UnitGameObjectRemoved", "Guest", "Health",
             "UnitLevel", "Mood", "MoodRemoved", "MovementView", "Order", "OrderRemoved", "OrderTaked",
             "OrderTakedRemoved", "UnitPlacement", "UnitPlacementRemoved", "UnitRank", "UnitRarity",
             "RevenueBonus", "RevenueBonusRemoved"],
}

SNAKE = {"Command": "command", "Game": "game", "Inventory": "inventory", "Objective": "objective",
         "Placement": "placement", "Player": "player", "Unit": "unit"}


def group_order(files: dict[str, str], context: str) -> list[str]:
    source = files[f"gen/{SNAKE[context]}/{SNAKE[context]}_event_systems.cpp"]
    return re.findall(r"Add\(std::make_shared<(\w+)EventSystem>\(contexts\)\);", source)


class GameGroupsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = render_folder(GAME_SCHEMA)

    def test_every_group_runs_its_systems_in_component_name_order(self):
        for context, expected in GAME_GROUPS.items():
            with self.subTest(context=context):
                self.assertEqual(group_order(self.files, context), expected)
        self.assertEqual(sum(len(events) for events in GAME_GROUPS.values()), 93)

    def test_contexts_without_events_have_no_group(self):
        for context in ("game_event", "input", "ui", "unit_effect"):
            with self.subTest(context=context):
                self.assertFalse(any(path.startswith(f"gen/{context}/") and "event_system" in path
                                     for path in self.files))

    def test_groups_are_features_and_share_one_umbrella(self):
        header = self.files["gen/unit/unit_event_systems.hpp"]
        self.assertIn('#include "frame/feature.hpp"', header)
        self.assertIn("class UnitEventSystems : public Feature {", header)
        self.assertIn("explicit UnitEventSystems(Contexts& contexts);", header)
        umbrella = self.files["gen/event_systems.hpp"]
        for context in GAME_GROUPS:
            self.assertIn(f'#include "gen/{SNAKE[context]}/{SNAKE[context]}_event_systems.hpp"', umbrella)


PRICE = component(**{
    "class": '"Core.Components.PriceComponent"', "contexts": '["Game", "Unit"]', "kind": '"data"',
    "fields": '[{ name = "Amount", type = "double" }, { name = "Tags", type = "std::vector<int32_t>" }]',
    "events": '[{ event = "removed" }, { event = "added" }]'})
SELECTED = component(**{"class": '"View.SelectedComponent"', "contexts": '["Game"]', "kind": '"flag"',
                        "events": '[{ event = "added" }, { event = "removed" }]'})
GROUP_BASE = '[event_systems]\ngroup = { header = "frame/feature.hpp", base = "Feature" }\n'


class EventSystemShapeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with schema_folder({"game.toml": PRICE + SELECTED}) as folder:
            cls.files = render_folder(folder)

    def test_filters_test_the_component_and_the_listener_component(self):
        source = self.files["gen/game/game_event_systems.cpp"]
        cases = [
            ("GamePriceEventSystem", "entity->hasPrice() && entity->hasGamePriceListener()", "Added"),
            ("GamePriceRemovedEventSystem", "!entity->hasPrice() && entity->hasGamePriceRemovedListener()",
             "Removed"),
            ("SelectedEventSystem", "entity->isSelected() && entity->hasSelectedListener()", "Added"),
            ("SelectedRemovedEventSystem", "!entity->isSelected() && entity->hasSelectedRemovedListener()",
             "Removed"),
        ]
        for system, test, event in cases:
            with self.subTest(system=system):
                self.assertIn(f"bool {system}::Filter(GameEntity* entity) {{\n    return {test};\n}}", source)
                self.assertRegex(source, rf"{system}::{system}\(Contexts& contexts\)[^{{]*"
                                         rf"GameMatcher::\w+\(\)\),\s*ecs::GroupEvent::{event}\)\)")

    def test_added_events_pass_the_fields_of_the_component_taken_once(self):
        source = self.files["gen/unit/unit_event_systems.cpp"]
        added = source[source.index("void UnitPriceEventSystem::Execute"):]
        added = added[: added.index("\n}\n")]
        self.assertEqual(added.count("entity->price()"), 1)
        self.assertIn("listener->OnPrice(entity, component->Amount, component->Tags);", added)
        self.assertIn("listenerBuffer_.assign(listeners.begin(), listeners.end());", added)
        removed = source[source.index("void UnitPriceRemovedEventSystem::Execute"):]
        self.assertIn("listener->OnPriceRemoved(entity);", removed)

    def test_added_system_comes_first_whatever_the_schema_order(self):
        self.assertEqual(re.findall(r"make_shared<(\w+)>", self.files["gen/game/game_event_systems.cpp"]),
                         ["GamePriceEventSystem", "GamePriceRemovedEventSystem", "SelectedEventSystem",
                          "SelectedRemovedEventSystem"])

    def test_without_a_declared_base_groups_are_plain_system_lists(self):
        header = self.files["gen/game/game_event_systems.hpp"]
        self.assertIn('#include "platform/ecs/systems.hpp"', header)
        self.assertIn("class GameEventSystems : public ecs::Systems {", header)

    def test_declared_base_is_included_and_derived_from(self):
        with schema_folder({"game.toml": PRICE, "events.toml": GROUP_BASE}) as folder:
            header = render_folder(folder)["gen/game/game_event_systems.hpp"]
        self.assertIn('#include "frame/feature.hpp"', header)
        self.assertIn("class GameEventSystems : public Feature {", header)


class EventSystemsErrorTest(unittest.TestCase):
    def test_mistakes_in_the_event_systems_table(self):
        cases = [
            ("twice", {"a.toml": GROUP_BASE, "b.toml": GROUP_BASE}, "b.toml", "already given in a.toml"),
            ("no group", {"a.toml": "[event_systems]\n"}, "a.toml", "missing 'group'"),
            ("unknown key", {"a.toml": GROUP_BASE + 'colour = "red"\n'}, "a.toml", "unknown key(s) colour"),
            ("group not a table", {"a.toml": '[event_systems]\ngroup = "Feature"\n'}, "a.toml",
             "'group' must be a table"),
            ("group without base", {"a.toml": '[event_systems]\ngroup = { header = "f.hpp" }\n'}, "a.toml",
             "missing 'base'"),
        ]
        for label, files, file, words in cases:
            with self.subTest(label):
                with schema_folder(files) as folder:
                    with self.assertRaises(SchemaError) as caught:
                        render_folder(folder)
                self.assertEqual((caught.exception.file, caught.exception.entry), (file, "event_systems"))
                self.assertIn(words, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
