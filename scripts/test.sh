#!/bin/sh
# Sets up a fresh Debian machine, builds with the dev preset (sanitizers, warnings as
# errors) and runs every test.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev
cmake --build --preset dev -j"$(nproc)"
ctest --preset dev -j"$(nproc)"
