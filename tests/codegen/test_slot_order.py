import functools
import re
import unittest

from support import GAME_SCHEMA, schema_folder, component

from tavern_codegen.generate import render_folder
from tavern_codegen.model import build_model
from tavern_codegen.naming import slot_sort_key
from tavern_codegen.schema import load_schema


def rule_compare(a: str, b: str) -> int:
    """The slot rule, written independently: letters case-blind, a point before everything."""
    def weight(ch: str) -> tuple[int, str]:
        return (0, "") if ch == "." else (1, ch.lower())
    for x, y in zip(a, b):
        if weight(x) != weight(y):
            return -1 if weight(x) < weight(y) else 1
    return (len(a) > len(b)) - (len(a) < len(b))


def emitted_indices(files: dict[str, str], context: str) -> dict[str, int]:
    snake = re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", context).lower()
    header = files[f"gen/{snake}/{snake}_components_lookup.hpp"]
    return {m[1]: int(m[2]) for m in re.finditer(r"static constexpr int (\w+) = (\d+);", header)}


class SlotOrderTest(unittest.TestCase):
    def test_known_pairs(self):
        cases = [
            ("Core.Components.Game.PlacementComponent", "Core.Components.GameObjectComponent"),
            ("CoreCombat.Components.Unit.ZComponent", "DamageListenerComponent"),
            ("CoreCombat.Components.Game.ZoneComponent", "CoreConfigComponent"),
            ("CoreConfigComponent", "Meta.Components.Game.AComponent"),
            ("Core.Components.ZComponent", "CoreConfigComponent"),
            ("Meta.Components.Game.LootboxCountersComponent", "Meta.Components.Game.LootItemComponent"),
            ("Objectives.Components.TakeObjectiveRewardComponent", "SuccessListenerComponent"),
            ("Core.Components.uiComponent", "Core.Components.UpgradeComponent"),
        ]
        for first, second in cases:
            with self.subTest(first=first, second=second):
                self.assertLess(slot_sort_key(first), slot_sort_key(second))
                self.assertLess(rule_compare(first, second), 0)

    def test_command_context_emits_the_rule_order(self):
        schema = load_schema(GAME_SCHEMA)
        model = build_model(schema)
        classes = [c.full_name for c in model.components if "Command" in c.contexts]
        expected = sorted(classes, key=functools.cmp_to_key(rule_compare))
        names = {c.full_name: c.name for c in model.components}
        indices = emitted_indices(render_folder(GAME_SCHEMA), "Command")

        self.assertEqual(indices.pop("TotalComponents"), len(expected))
        self.assertEqual(indices, {names[full]: i for i, full in enumerate(expected)})

    def test_command_indices_table(self):
        indices = emitted_indices(render_folder(GAME_SCHEMA), "Command")
        table = {"AttachServiceWorker": 0, "Player": 7, "Success": 10, "UpgradeWorkersCapacity": 21,
                 "UseItem": 22, "ActivateAbility": 23, "EnableDefence": 25, "MergePuzzleCard": 31,
                 "TakeObjectiveReward": 33, "SuccessListener": 34, "TotalComponents": 35}
        for name, index in table.items():
            with self.subTest(name=name):
                self.assertEqual(indices[name], index)

    def test_input_context_is_empty(self):
        indices = emitted_indices(render_folder(GAME_SCHEMA), "Input")
        self.assertEqual(indices, {"TotalComponents": 0})

    def test_listener_components_sort_by_bare_name(self):
        schema = component(**{"class": '"Zed.Components.PriceComponent"', "contexts": '["Game"]',
                              "kind": '"data"', "fields": '[{ name = "Value", type = "int32_t" }]',
                              "events": '[{ event = "added" }]'})
        schema += component(**{"class": '"Alpha.Components.LevelComponent"', "contexts": '["Game"]',
                               "kind": '"flag"'})
        with schema_folder({"game.toml": schema}) as folder:
            indices = emitted_indices(render_folder(folder), "Game")
        self.assertEqual(indices, {"Level": 0, "PriceListener": 1, "Price": 2, "TotalComponents": 3})


if __name__ == "__main__":
    unittest.main()
