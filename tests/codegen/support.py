"""Helpers for the generator tests: schema folders written on the fly."""

import os
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "codegen"))
GAME_SCHEMA = ROOT / "src" / "model" / "schema"


def schema_folder(files: dict[str, str]) -> tempfile.TemporaryDirectory:
    """A temporary schema folder holding the given files (name -> TOML text)."""
    folder = tempfile.TemporaryDirectory()
    base = {"contexts.toml": 'contexts = ["Game", "Unit"]\n'}
    base.update(files)
    for name, text in base.items():
        Path(folder.name, name).write_text(text, encoding="utf-8")
    return folder


def component(**keys) -> str:
    """One [[component]] table from keyword values already written as TOML."""
    lines = ["[[component]]"] + [f"{key} = {value}" for key, value in keys.items()]
    return "\n".join(lines) + "\n"
