import unittest

import support  # noqa: F401

from support import component, schema_folder
from tavern_codegen.errors import SchemaError
from tavern_codegen.generate import render_folder

GOOD = {"class": '"Core.Components.LevelComponent"', "contexts": '["Game"]', "kind": '"data"',
        "fields": '[{ name = "Value", type = "int32_t" }]'}


def with_keys(**changes) -> str:
    keys = dict(GOOD)
    for key, value in changes.items():
        if value is None:
            keys.pop(key)
        else:
            keys[key] = value
    return component(**keys)


class SchemaErrorTest(unittest.TestCase):
    def assert_error(self, files: dict[str, str], file: str, entry: str, words: str):
        with schema_folder(files) as folder:
            with self.assertRaises(SchemaError) as caught:
                render_folder(folder)
        error = caught.exception
        self.assertEqual((error.file, error.entry), (file, entry))
        self.assertIn(words, str(error))
        self.assertTrue(str(error).startswith(f"{file}: {entry}: " if entry else f"{file}: "))

    def test_component_mistakes_name_file_and_entry(self):
        level = "Core.Components.LevelComponent"
        cases = [
            ("unknown key", with_keys(colour='"red"'), level, "unknown key(s) colour"),
            ("unknown kind", with_keys(kind='"tag"'), level, "unknown kind 'tag'"),
            ("listener written", with_keys(kind='"listener"'), level, "generated from 'events'"),
            ("unknown context", with_keys(contexts='["Nowhere"]'), level, "'Nowhere' is not listed"),
            ("no Component suffix", with_keys(**{"class": '"Core.Level"'}), "Core.Level", "must end in 'Component'"),
            ("unknown type", with_keys(fields='[{ name = "Value", type = "Mystery*" }]'), level,
             "unknown type 'Mystery'"),
            ("flag with fields", with_keys(kind='"flag"'), level, "a flag has no fields"),
            ("data without fields", with_keys(fields=None), level, "at least one field"),
            ("event target any", with_keys(events='[{ event = "added", target = "any" }]'), level,
             "target 'any' is not supported"),
            ("unknown event", with_keys(events='[{ event = "changed" }]'), level, "unknown event 'changed'"),
            ("unknown index kind", with_keys(index='{ name = "Level", kind = "sorted" }'), level,
             "unknown index kind 'sorted'"),
            ("json_skip of no field", with_keys(json_skip='["Units"]'), level, "'Units', which is not a field"),
            ("reserved accessor", with_keys(**{"class": '"Core.EnabledComponent"', "kind": '"flag"',
                                               "fields": None}), "Core.EnabledComponent",
             "would hide a member of ecs::Entity"),
            ("index of no field", with_keys(index='{ name = "Level", kind = "primary", field = "Rank" }'),
             level, "'Rank' is not a field"),
            ("flag indexed", with_keys(kind='"flag"', fields=None, index='{ name = "L", kind = "multi" }'),
             level, "a flag cannot be indexed"),
            ("listener name", with_keys(**{"class": '"Core.FooListenerComponent"'}), "Core.FooListenerComponent",
             "reserved for listener components"),
            ("scriptable_ignore not a bool",
             with_keys(fields='[{ name = "Value", type = "int32_t", scriptable_ignore = "yes" }]'), level,
             "'scriptable_ignore' must be true or false"),
        ]
        for what, text, entry, words in cases:
            with self.subTest(what):
                self.assert_error({"game.toml": text}, "game.toml", entry, words)

    def test_clashes_between_entries(self):
        twice = component(**GOOD) + component(**GOOD)
        self.assert_error({"game.toml": twice}, "game.toml", "Core.Components.LevelComponent",
                          "declared twice")
        other = dict(GOOD, **{"class": '"Meta.LevelComponent"'})
        self.assert_error({"game.toml": component(**GOOD), "meta.toml": component(**other)},
                          "meta.toml", "Meta.LevelComponent", "used twice in context Game")

    def test_file_level_mistakes(self):
        self.assert_error({"game.toml": "[[component]\n"}, "game.toml", "", "not valid TOML")
        self.assert_error({"game.toml": "[[system]]\nname = 'x'\n"}, "game.toml", "system",
                          "unknown top-level entry")
        self.assert_error({"types.toml": '[[type]]\nname = "X"\n'}, "types.toml", "type X",
                          "exactly one of 'header' and 'forward'")
        self.assert_error({"contexts.toml": 'contexts = ["Game", "Game"]\n'}, "contexts.toml",
                          "contexts", "listed twice")
        self.assert_error({"root.toml": '[root]\npost_construct = ["Step"]\n'}, "root.toml", "root",
                          "come from 'members'")
        self.assert_error({"a.toml": "[root]\n", "b.toml": "[root]\n"}, "b.toml", "root",
                          "already given in a.toml")


if __name__ == "__main__":
    unittest.main()
