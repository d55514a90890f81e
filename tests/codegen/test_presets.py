import unittest

import support  # noqa: F401

from support import component, schema_folder
from tavern_codegen.errors import SchemaError
from tavern_codegen.generate import render_folder

# A Unit context with a flag, a data component, an entity reference, a set of references, a
# component left out of the presets, a listener and a value a scene file cannot hold.
COMPONENTS = "".join([
    component(**{"class": '"Core.Components.Unit.BossComponent"', "contexts": '["Unit"]',
                 "kind": '"flag"'}),
    component(**{"class": '"Core.Components.Unit.LevelComponent"', "contexts": '["Unit"]',
                 "kind": '"data"', "fields": '[{ name = "Value", type = "int32_t" }]',
                 "events": '[{ event = "added", target = "self" }]'}),
    component(**{"class": '"Core.Components.Unit.ClientComponent"', "contexts": '["Unit"]',
                 "kind": '"data"', "fields": '[{ name = "Target", type = "UnitEntity*" },'
                                             ' { name = "When", type = "std::chrono::system_clock::time_point" }]'}),
    component(**{"class": '"Core.Components.Unit.FriendsComponent"', "contexts": '["Unit"]',
                 "kind": '"data"', "fields": '[{ name = "Units", type = "ecs::OrderedSet<UnitEntity*>" }]'}),
    component(**{"class": '"Core.Components.Unit.RandomComponent"', "contexts": '["Unit"]',
                 "kind": '"data"', "fields": '[{ name = "Seed", type = "int32_t" }]',
                 "template": '["MonoEntityIgnore"]'}),
])


def render(files: dict[str, str]) -> dict[str, str]:
    with schema_folder(files) as folder:
        return render_folder(folder)


class PresetOutputTest(unittest.TestCase):
    def setUp(self):
        files = render({"unit.toml": COMPONENTS, "presets.toml": '[[preset]]\ncontext = "Unit"\n'})
        self.header = files["gen/presets/unit_mono_entity.hpp"]
        self.source = files["gen/presets/unit_mono_entity.cpp"]

    def test_every_component_but_listeners_and_ignored_ones_has_its_settings(self):
        for line in ["bool IsBoss{};", "bool HasLevel{};", "int32_t LevelValue{};",
                     "bool HasClient{};", "UnitMonoEntity* ClientTarget{};",
                     "std::vector<UnitMonoEntity*> FriendsUnits{};"]:
            self.assertIn(line, self.header)
        for absent in ["Random", "LevelListener", "ClientWhen"]:
            self.assertNotIn(absent, self.header)

    def test_setup_sets_flags_replaces_chosen_components_and_refers_through_presets(self):
        self.assertIn("entity.isBoss(IsBoss);", self.source)
        self.assertIn("if (HasLevel) {\n        entity.ReplaceLevel(LevelValue);", self.source)
        self.assertIn("entity.ReplaceClient(Referenced(ClientTarget), "
                      "std::chrono::system_clock::time_point{});", self.source)
        self.assertIn("newUnits.insert(&preset->ReferencedEntity());", self.source)

    def test_no_preset_entry_no_preset(self):
        files = render({"unit.toml": COMPONENTS})
        self.assertFalse([path for path in files if path.startswith("gen/presets/")])

    def test_a_preset_of_an_unknown_context_is_refused(self):
        with self.assertRaisesRegex(SchemaError, "'context' must name a context"):
            render({"unit.toml": COMPONENTS, "presets.toml": '[[preset]]\ncontext = "Cellar"\n'})


if __name__ == "__main__":
    unittest.main()
