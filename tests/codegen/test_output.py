import tempfile
import time
import unittest
from pathlib import Path

import support  # noqa: F401

from support import GAME_SCHEMA
from tavern_codegen.generate import render_folder, write


class OutputTest(unittest.TestCase):
    def test_unchanged_files_are_not_rewritten_and_stale_ones_go(self):
        files = render_folder(GAME_SCHEMA)
        with tempfile.TemporaryDirectory() as out:
            out = Path(out)
            self.assertEqual(len(write(files, out)), len(files))
            stale = out / "gen" / "old" / "gone.hpp"
            stale.parent.mkdir(parents=True)
            stale.write_text("old")
            keep = out / "other.txt"
            keep.write_text("not generated")
            lookup = out / "gen/command/command_components_lookup.hpp"
            stamp = lookup.stat().st_mtime_ns
            time.sleep(0.01)

            changed = dict(files)
            changed["gen/command/command_context.hpp"] += "// changed\n"
            written = write(changed, out)

            self.assertEqual(written, [out / "gen/command/command_context.hpp"])
            self.assertEqual(lookup.stat().st_mtime_ns, stamp)
            self.assertFalse(stale.exists())
            self.assertFalse(stale.parent.exists())
            self.assertTrue(keep.exists())

    def test_generation_is_deterministic(self):
        self.assertEqual(render_folder(GAME_SCHEMA), render_folder(GAME_SCHEMA))


if __name__ == "__main__":
    unittest.main()
