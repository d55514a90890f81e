#!/bin/sh
# Sets up a fresh Debian machine, builds the optimised `tavern` program and plays the shipped
# tavern for five game minutes with autoplay. The save goes to tavern-data/ (or $1); run it
# again to load the save and collect the offline revenue. More minutes: TAVERN_MINUTES=30.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
cmake --build --preset release --target tavern -j"$(nproc)"
exec build/release/app/tavern run --minutes "${TAVERN_MINUTES:-5}" --autoplay --data "${1:-tavern-data}"
