#pragma once

#include <cstdint>
#include <string>

#include "tavern/seeded_random.hpp"

class Contexts;
class GameEventEntity;
class LootItem;
class PlayerEntity;

namespace engine {
class Engine;
class Log;
class Random;
}  // namespace engine

namespace Meta {

// One grant of loot from the outside (a rank reward, a purchase, a zone's end, an ad): a fresh
// generator seeded from the engine's shared random source, serving every take of the grant,
// each take with its own loot event. While a take runs, a give the content cannot make (an
// empty list of candidates) is skipped with one line in the engine's log.
class LootGrant {
public:
    explicit LootGrant(engine::Engine& engine);

    // The generator of a grant: FromIndex of a uniform 32-bit integer of `random`.
    static SeededRandom Seed(engine::Random& random);

    // Takes `loot` for `player` with this grant's generator; returns the new loot event.
    GameEventEntity& Take(const LootItem& loot, Contexts& contexts, PlayerEntity& player);
    // The same with a generator of the caller's (one that several takes share), a skipped give
    // written to `log`.
    static GameEventEntity& Take(const LootItem& loot, Contexts& contexts, PlayerEntity& player,
                                 SeededRandom& random, engine::Log& log);

    SeededRandom& random() { return _random; }

    // Writes the line of a skipped give to the log of the take in progress; nowhere when the
    // take did not come through a grant (content built in code, in tests).
    static void Skip(const std::string& text);

private:
    engine::Log& _log;
    SeededRandom _random;
};

}  // namespace Meta
