#!/bin/sh
# Instructions per entity (per call for the lookup) of the ECS hot paths under callgrind.
# Counts, unlike times, do not depend on what else the machine runs.
#   bench/ecs/instructions.sh [build dir, default build/release]
set -eu
build=${1:-build/release}
program=$build/bench/ecs/ecs_instructions
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
[ -x "$program" ] || { echo "build ecs_instructions first: cmake --build --preset release --target ecs_instructions" >&2; exit 1; }

measure() {  # case entities rounds
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/$1.$2" \
        "$program" "$1" "$2" "$3" >"$out/log" 2>&1 || { cat "$out/log" >&2; exit 1; }
    total=$(sed -n 's/^totals: *//p' "$out/$1.$2" | cut -d' ' -f1)
    allocs=$(sed -n 's/^allocations \([0-9.]*\).*/\1/p' "$out/log")
    printf '%-16s %8s %10s   %s allocations\n' "$1" "$2" \
        "$(awk -v t="$total" -v n="$(($2 * $3))" 'BEGIN { printf "%.0f", t / n }')" "$allocs"
}

printf '%-16s %8s %10s\n' operation entities instr/op
for entities in 1000 100000; do
    rounds=$((entities == 1000 ? 20 : 2))
    for name in create_destroy add_remove replace iterate; do
        measure "$name" "$entities" "$rounds"
    done
done
measure lookup 1000 10
