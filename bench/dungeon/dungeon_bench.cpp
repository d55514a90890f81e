// The dungeon map's node states: every node's reachability from the first level over zones of
// four fully linked levels a line. The search expands each level once, so 24 lines cost a few
// times 12 (a search that expanded every path would grow fourfold a line).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "combat/levels/i_levels_provider.hpp"
#include "ui/dungeon/dungeon_paths.hpp"

namespace {

class LinkedLevel : public ILevelItem {
public:
    explicit LinkedLevel(std::vector<std::int32_t> next) : _next(std::move(next)) {}
    const LevelConfig* Level() const override { return nullptr; }
    const std::vector<std::int32_t>& NextIndices() const override { return _next; }

private:
    std::vector<std::int32_t> _next;
};

class Line : public ILevelLineItem {
public:
    std::vector<const ILevelItem*> Levels() const override {
        std::vector<const ILevelItem*> levels;
        for (const auto& level : levels_) {
            levels.push_back(&level);
        }
        return levels;
    }
    std::vector<LinkedLevel> levels_;
};

// A zone of `lines` lines of four levels, each linked to all four of the next line.
class LinkedZone : public ILevelsProviderItem {
public:
    explicit LinkedZone(int lines) {
        for (int i = 0; i < lines; ++i) {
            Line line;
            for (int j = 0; j < 4; ++j) {
                line.levels_.emplace_back(i + 1 < lines ? std::vector<std::int32_t>{0, 1, 2, 3}
                                                        : std::vector<std::int32_t>{});
            }
            lines_.push_back(std::move(line));
        }
    }
    const ZoneConfig* Zone() const override { return nullptr; }
    std::vector<const ILevelLineItem*> LevelLines() const override {
        std::vector<const ILevelLineItem*> lines;
        for (const auto& line : lines_) {
            lines.push_back(&line);
        }
        return lines;
    }

private:
    std::vector<Line> lines_;
};

// The states of every node of the map as the dungeon screen computes them, the run on the first
// line; the last line is the one the search has to reach through all the others.
void BM_NodeStates(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const LinkedZone zone(lines);
    for (auto _ : state) {
        int reachable = 0;
        for (int i = 0; i < lines; ++i) {
            for (int j = 0; j < 4; ++j) {
                reachable += UI::DungeonPaths::CheckPaths(zone, {0, 0}, {i, j}) ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(reachable);
    }
    state.SetComplexityN(lines);
}

}  // namespace

BENCHMARK(BM_NodeStates)->Arg(12)->Arg(24)->Complexity();

BENCHMARK_MAIN();
