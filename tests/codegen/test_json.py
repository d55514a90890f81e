import re
import unittest

import support  # noqa: F401

from support import GAME_SCHEMA, component, schema_folder
from tavern_codegen.errors import SchemaError
from tavern_codegen.generate import render_folder

JSON = '[json]\nheader = "save/json_form.hpp"\nvalues = ["Money"]\nkeys = ["Grade"]\n'
TYPES = ('[[type]]\nname = "Money"\nheader = "money.hpp"\n\n'
         '[[type]]\nname = "Grade"\nforward = "enum class Grade : int;"\n\n'
         '[[type]]\nname = "Item"\nforward = "class Item;"\n\n'
         '[[type]]\nname = "View"\nforward = "class View;"\n')


def forms(source: str) -> list[str]:
    return re.findall(r"case \w+ComponentsLookup::(\w+):", source)


class GameFormsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = render_folder(GAME_SCHEMA)

    def test_every_saved_component_has_a_form(self):
        saved = {
            "inventory": ["Asset", "Level", "Rank", "Currency", "Count", "PrimaryItem", "Price"],
            "player": ["Rank", "Price", "LastPrice", "ZonePoint", "ServiceWorkers", "RankRewards",
                       "ObjectiveCounter", "ObjectivesProgress", "ObjectivesCapacity", "LastLeave",
                       "SafePointState", "AdsItemsTime", "ZoneRewards", "DungeonLevel",
                       "KeyValueStorage", "CustomObjectivesQueue"],
            "game": ["PlacementPoint", "Price", "Lock", "LootItem", "LootboxCounters",
                     "PriceIncreaseLevel"],
            "placement": ["Asset", "OwnerPoint", "Level", "Rank", "BaseRevenue", "Revenue", "Price",
                          "GuestsCapacityPrice", "WorkersCapacityPrice", "GuestsRank",
                          "GuestsRankPrice", "Guests", "Workers", "RevenueScale", "ItemMakingRank",
                          "ItemMakingRankPrice"],
            "objective": ["Asset", "Complete", "Progress", "CollectCurrency", "CollectCount", "Reward",
                          "CurrencyReward", "Complicate", "FuseItems", "VisitZone", "ServeGuests",
                          "CollectTakeLoot", "PlayerRankTask", "PlacementRankTask",
                          "BuildPlacementTask", "CollectCountComplexity", "CustomLevel", "Index",
                          "Daily"],
        }
        for context, names in saved.items():
            with self.subTest(context=context):
                have = set(forms(self.files[f"gen/json/{context}_components_json.cpp"]))
                self.assertLessEqual(set(names), have)

    def test_entity_scene_and_callback_fields_have_no_form(self):
        player = forms(self.files["gen/json/player_components_json.cpp"])
        game = forms(self.files["gen/json/game_components_json.cpp"])
        self.assertNotIn("CombatUnits", player)  # entity lists: a stored model of its own
        self.assertNotIn("GameObject", game)
        self.assertNotIn("PostprocessCallbacks", game)
        self.assertNotIn("CoreConfig", game)  # wrapper
        self.assertFalse(any(name.endswith("Listener") for name in player))

    def test_json_skip_fields_are_left_out(self):
        source = self.files["gen/json/placement_components_json.cpp"]
        guests = source[source.index("// Guests:"):source.index("GuestsForm{")]
        self.assertIn('json["Capacity"]', guests)
        self.assertNotIn("Units", guests)


class SchemaFormsTest(unittest.TestCase):
    def render(self, components: str, json: str = JSON) -> dict[str, str]:
        with schema_folder({"types.toml": TYPES, "json.toml": json, "game.toml": components}) as folder:
            return render_folder(folder)

    def test_fields_are_written_in_declaration_order(self):
        files = self.render(component(
            **{"class": '"A.CostComponent"', "contexts": '["Game"]', "kind": '"data"',
               "fields": '[{ name = "Zeta", type = "Money" }, { name = "Alpha", type = "const Item*" },'
                         ' { name = "Tags", type = "std::map<Grade, std::vector<int32_t>>" }]'}))
        source = files["gen/json/game_components_json.cpp"]
        self.assertEqual(re.findall(r'json\["(\w+)"\]', source), ["Zeta", "Alpha", "Tags"])
        self.assertEqual(forms(source), ["Cost"])

    def test_non_const_pointers_and_unknown_keys_have_no_form(self):
        for fields in ('[{ name = "Target", type = "View*" }]',
                       '[{ name = "Owner", type = "UnitEntity*" }]',
                       '[{ name = "Map", type = "std::map<int32_t, int32_t>" }]'):
            with self.subTest(fields=fields):
                files = self.render(component(**{"class": '"A.HoldComponent"', "contexts": '["Game"]',
                                                 "kind": '"data"', "fields": fields}))
                self.assertEqual(forms(files["gen/json/game_components_json.cpp"]), [])

    def test_flags_put_the_entity_class_shared_record(self):
        files = self.render(component(**{"class": '"A.LockComponent"', "contexts": '["Game", "Unit"]',
                                         "kind": '"flag"'}))
        self.assertIn("JsonForm::PutFlag(entity, index, UnitEntity::lockComponent);",
                      files["gen/json/unit_components_json.cpp"])

    def test_a_schema_without_json_gets_no_forms(self):
        with schema_folder({"game.toml": component(**{"class": '"A.LockComponent"',
                                                      "contexts": '["Game"]', "kind": '"flag"'})}) as folder:
            files = render_folder(folder)
        self.assertFalse(any(path.startswith("gen/json/") for path in files))

    def test_mistakes_are_errors(self):
        flag = component(**{"class": '"A.LockComponent"', "contexts": '["Game"]', "kind": '"flag"'})
        for json, message in (
            ('[json]\nvalues = []\n', "missing 'header'"),
            ('[json]\nheader = "x.hpp"\nvalues = ["Nothing"]\n', "types.toml does not declare"),
            ('[json]\nheader = "x.hpp"\nextra = 1\n', "unknown key"),
        ):
            with self.subTest(json=json):
                with self.assertRaisesRegex(SchemaError, message):
                    self.render(flag, json)


if __name__ == "__main__":
    unittest.main()
