/*
 * Starts a take from outside with a generator and a log. TakeLoot has no log parameter, so the log
 * is held in a thread-local pointer for the length of the call, where Skip finds it from any depth
 * of nested loot.
 */
#include "progression/loot/loot_grant.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/random.hpp"
#include "progression/loot_item.hpp"

namespace Meta {

namespace {

// The log of the take in progress. Everything runs on the main thread; a take never outlives
// the call that started it.
thread_local engine::Log* currentLog = nullptr;

class LogScope {
public:
    explicit LogScope(engine::Log& log) : _previous(currentLog) { currentLog = &log; }
    // Puts back the outer take's log, also when an exception ends the take, so a grant started
    // inside another does not redirect the lines that follow it.
    ~LogScope() { currentLog = _previous; }
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;

private:
    engine::Log* _previous;
};

}  // namespace

LootGrant::LootGrant(engine::Engine& engine) : _log(engine.log()), _random(Seed(engine.random())) {}

SeededRandom LootGrant::Seed(engine::Random& random) {
    return SeededRandom::FromIndex(random.NextUInt());
}

GameEventEntity& LootGrant::Take(const LootItem& loot, Contexts& contexts, PlayerEntity& player) {
    return Take(loot, contexts, player, _random, _log);
}

GameEventEntity& LootGrant::Take(const LootItem& loot, Contexts& contexts, PlayerEntity& player,
                                 SeededRandom& random, engine::Log& log) {
    LogScope scope(log);
    // A take from outside has no enclosing loot event to pass; nested loot passes its own here
    // instead.
    return loot.TakeLoot(contexts, player, random, nullptr);
}

void LootGrant::Skip(const std::string& text) {
    if (currentLog != nullptr) {
        currentLog->Warning(text);
    }
}

}  // namespace Meta
