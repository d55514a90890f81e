import re
import unittest

import support  # noqa: F401

from support import GAME_SCHEMA, component, schema_folder
from tavern_codegen.errors import SchemaError
from tavern_codegen.generate import render_folder

# A Unit context with one component of each shape a definition stamps.
COMPONENTS = "".join([
    component(**{"class": '"Core.Components.Unit.BossComponent"', "contexts": '["Unit"]',
                 "kind": '"flag"', "template": '["ScriptableEntity"]'}),
    component(**{"class": '"Core.Components.Unit.CountComponent"', "contexts": '["Unit"]',
                 "kind": '"data"', "template": '["ScriptableEntity"]',
                 "fields": '[{ name = "Value", type = "int32_t", scriptable_ignore = true }]'}),
    component(**{"class": '"Core.Components.Unit.SpeedComponent"', "contexts": '["Unit"]',
                 "kind": '"data"', "template": '["ScriptableEntity", "Required"]',
                 "fields": '[{ name = "Value", type = "float" }]'}),
    component(**{"class": '"Core.Components.Unit.GuestsComponent"', "contexts": '["Unit"]',
                 "kind": '"data"', "template": '["ScriptableEntity"]',
                 "fields": '[{ name = "Units", type = "std::vector<int32_t>", scriptable_ignore = true },'
                           ' { name = "Capacity", type = "int32_t" },'
                           ' { name = "Ensure", type = "std::shared_ptr<const std::vector<int32_t>>" }]'}),
    component(**{"class": '"Core.Components.Unit.NameComponent"', "contexts": '["Unit"]',
                 "kind": '"data"', "fields": '[{ name = "Value", type = "std::string" }]'}),
])


def asset(order: str, **extra) -> str:
    lines = ["[[asset]]", 'context = "Unit"', 'header = "model/assets/unit_scriptable_entity.hpp"',
             f"order = {order}"] + [f"{key} = {value}" for key, value in extra.items()]
    return "\n".join(lines) + "\n"


GOOD_ORDER = '["Speed", "Guests", "Boss", "Count"]'


def render(files: dict[str, str]) -> dict[str, str]:
    with schema_folder(files) as folder:
        return render_folder(folder)


class AssetOutputTest(unittest.TestCase):
    def setUp(self):
        self.files = render({"unit.toml": COMPONENTS, "assets.toml": asset(GOOD_ORDER)})
        self.header = self.files["gen/assets/unit_scriptable_entity_base.hpp"]
        self.source = self.files["gen/assets/unit_scriptable_entity_base.cpp"]

    def test_settings_follow_the_order_and_the_shapes(self):
        setting = re.compile(r" {4}[^/(]+ (\w+)(?:\{\}| = .+);\Z")
        names = [m.group(1) for m in map(setting.match, self.header.splitlines()) if m]
        # Required: no switch; all fields ignored or a flag: Is; otherwise Has and the
        # unignored fields.
        self.assertEqual(names, ["SpeedValue", "HasGuests", "GuestsCapacity", "GuestsEnsure",
                                 "IsBoss", "IsCount"])

    def test_setup_walks_the_order(self):
        body = self.source[self.source.index("::Setup(UnitEntity& entity)"):self.source.index("::Setup(ecs::Entity&")]
        steps = [line.strip() for line in body.splitlines()]
        expected = [
            "entity.AddSpeed(SpeedValue);",
            "if (HasGuests) {",
            "entity.AddGuests(std::vector<int32_t>{}, GuestsCapacity, GuestsEnsure);",
            "}",
            "entity.isBoss(IsBoss);",
            "if (IsCount) {",
            "entity.AddCount(int32_t{});",
            "}",
        ]
        self.assertEqual([s for s in steps if s.startswith(("entity.", "if", "}"))][:len(expected)], expected)

    def test_fields_read_under_the_setting_names(self):
        self.assertIn('visit("HasGuests", HasGuests);', self.source)
        self.assertIn('VisitShared(visit, "GuestsEnsure", GuestsEnsure);', self.source)
        self.assertNotIn('"GuestsUnits"', self.source)
        self.assertIn("std::make_shared<const std::vector<int32_t>>()", self.header)

    def test_registration_names_every_asset_class(self):
        source = self.files["gen/assets/definition_asset_types.cpp"]
        self.assertIn('types.Register<UnitScriptableEntity>("UnitScriptableEntity");', source)

    def test_game_schema_registers_six_definition_classes(self):
        source = render_folder(GAME_SCHEMA)["gen/assets/definition_asset_types.cpp"]
        self.assertEqual(source.count("types.Register<"), 6)


class AssetErrorTest(unittest.TestCase):
    def assert_error(self, files: dict[str, str], file: str, entry: str, words: str):
        with self.assertRaises(SchemaError) as caught:
            render(files)
        self.assertEqual((caught.exception.file, caught.exception.entry), (file, entry))
        self.assertIn(words, str(caught.exception))

    def test_asset_entry_mistakes_name_the_entry(self):
        cases = [
            ("order leaves a component out", asset('["Speed", "Guests", "Boss"]'), "leaves out Count"),
            ("order names an unmarked component", asset('["Speed", "Guests", "Boss", "Count", "Name"]'),
             "'Name', which is not marked ScriptableEntity"),
            ("order names no component", asset('["Speed", "Guests", "Boss", "Count", "Nope"]'),
             "'Nope', which is not a component of Unit"),
            ("order names one twice", asset('["Speed", "Guests", "Boss", "Count", "Boss"]'),
             "'Boss' twice"),
            ("unknown key", asset(GOOD_ORDER, colour='"red"'), "unknown key(s) colour"),
            ("includes not a list", asset(GOOD_ORDER, includes='"x.hpp"'), "'includes' must be a list"),
        ]
        for label, text, words in cases:
            with self.subTest(label):
                self.assert_error({"unit.toml": COMPONENTS, "assets.toml": text}, "assets.toml",
                                  "asset Unit", words)

    def test_asset_given_twice(self):
        self.assert_error({"unit.toml": COMPONENTS, "assets.toml": asset(GOOD_ORDER) + asset(GOOD_ORDER)},
                          "assets.toml", "asset Unit", "already given")

    def test_marked_components_need_an_asset(self):
        self.assert_error({"unit.toml": COMPONENTS}, "unit.toml", "Core.Components.Unit.BossComponent",
                          "has no [[asset]] entry")

    def test_template_marker_mistakes(self):
        level = "Core.Components.LevelComponent"
        cases = [
            ("unknown marker", '["Scriptable"]', "unknown template marker 'Scriptable'"),
            ("required alone", '["Required"]', "only applies together with 'ScriptableEntity'"),
        ]
        for label, markers, words in cases:
            with self.subTest(label):
                text = component(**{"class": f'"{level}"', "contexts": '["Game"]', "kind": '"data"',
                                    "fields": '[{ name = "Value", type = "int32_t" }]', "template": markers})
                self.assert_error({"game.toml": text}, "game.toml", level, words)


if __name__ == "__main__":
    unittest.main()
