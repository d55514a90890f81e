#!/usr/bin/env python3
"""Generates the typed component API from a schema folder (see SCHEMA.md).

  generate.py --schema src/model/schema --out build/generated [--stamp FILE]
  generate.py --schema src/model/schema --out build/generated --list
"""

import argparse
import sys
from pathlib import Path

# Runs inside the source tree from the build; leave no bytecode caches there.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from tavern_codegen.errors import SchemaError  # noqa: E402
from tavern_codegen.generate import render_folder, write  # noqa: E402


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--schema", required=True, type=Path, help="folder of *.toml schema files")
    parser.add_argument("--out", required=True, type=Path, help="output folder (gets gen/...)")
    parser.add_argument("--list", action="store_true", help="print the output files, write nothing")
    parser.add_argument("--stamp", type=Path, help="file touched after a successful run")
    args = parser.parse_args()
    try:
        files = render_folder(args.schema)
    except SchemaError as error:
        print(f"tavern codegen: {args.schema}/{error}", file=sys.stderr)
        return 1
    if args.list:
        for relative in files:
            print((args.out / relative).as_posix())
        return 0
    write(files, args.out)
    if args.stamp:
        args.stamp.parent.mkdir(parents=True, exist_ok=True)
        args.stamp.touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
