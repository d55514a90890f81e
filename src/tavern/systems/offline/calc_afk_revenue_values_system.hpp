#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frame/currency_number.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/scriptable_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"

class Contexts;

namespace Core::Services {
class ICurrencyProvider;
}

namespace Storage {
class ILocalClock;
}

namespace Storage::Systems {

// Pays out the time the game was closed, once a saved game is loaded, a configuration asset:
// every profitable placement earns its revenue for the guest visits it would have had
// (`_unitPerMin` per minute and seat, over at most `_maxTimeInSeconds`), its workers (or the
// player's service workers) share those visits and earn their rewards, credited to their
// card owners, and an AFKRevenue game event announces both totals.
class CalcAFKRevenueValuesSystem : public Core::ScriptableReactiveSystem<PlayerEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    using ConstructDeps = di::Deps<Contexts, Core::Services::ICurrencyProvider, ILocalClock>;
    void Construct(Contexts& contexts, Core::Services::ICurrencyProvider& currencyProvider,
                   const ILocalClock& clock);

    void Fields(engine::FieldVisitor& visit) override;

    std::int32_t MaxTimeInSeconds() const { return _maxTimeInSeconds; }

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<PlayerEntity>& context) override;
    bool Filter(PlayerEntity* entity) override;
    void Execute(std::vector<PlayerEntity*>& entities) override;

private:
    struct Totals {
        double revenue = 0;
        double rewards = 0;
    };

    // The minutes away that count: never negative, never more than the longest absence.
    double MinutesAway(const PlayerEntity& player) const;
    void PayPlacement(PlacementEntity& placement, double minutes, Totals& totals);
    // Rewards the units that worked the visits: each shares visits / units of them.
    void RewardWorkers(const std::vector<UnitEntity*>& workers, double visits, Totals& totals);
    std::vector<UnitEntity*> WorkersOf(const PlacementEntity& placement) const;

    float _unitPerMin = 0.25F;
    std::int32_t _maxTimeInSeconds = 0;

    ecs::Group<PlacementEntity>* _placements = nullptr;
    Contexts* _contexts = nullptr;
    Core::Services::ICurrencyProvider* _currencyProvider = nullptr;
    const ILocalClock* _clock = nullptr;
};

}  // namespace Storage::Systems

TAVERN_REGISTER_SYSTEM(Storage::Systems::CalcAFKRevenueValuesSystem);
