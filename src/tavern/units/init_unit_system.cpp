/*
 * Fills in what a unit lacks once it has an Asset. Every value is added only when absent, so
 * levels, ranks or seeds set earlier, for instance by a load, survive.
 */
#include "tavern/units/init_unit_system.hpp"

#include <cstdint>
#include <limits>

#include "gen/contexts.hpp"
#include "platform/engine/engine.hpp"
#include "tavern/seeded_random.hpp"

namespace Core::Systems::Unit {

InitUnitSystem::InitUnitSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.unit().CreateCollector(UnitMatcher::Asset())),
      _random(engine.random()) {}

bool InitUnitSystem::Filter(UnitEntity* entity) {
    return entity->hasAsset();
}

void InitUnitSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* unit : entities) {
        if (!unit->hasLevel()) {
            unit->AddLevel(1);
        }
        if (!unit->hasRank()) {
            unit->AddRank(1);
        }
        if (!unit->hasSeed()) {
            // The draw is signed and stored unsigned with the same bits: -1 becomes 4294967295.
            const int seed = _random.Range(std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max());
            unit->AddSeed(static_cast<std::uint32_t>(seed));
        }
        // A unit collected again (its Asset replaced) keeps the generator it draws from.
        if (!unit->hasRandom()) {
            // The seed has to be in place by now, as equal seeds are to give equal generators.
            unit->AddRandom(SeededRandom::FromIndex(unit->seed()->Value));
        }
        // The new energy starts with an empty set of visited placements.
        if (unit->isGuest() && !unit->hasEnergy()) {
            unit->AddEnergy(_random.Range(DefaultUnitEnergyMin, DefaultUnitEnergyMax), {});
        }
    }
}

}  // namespace Core::Systems::Unit
