#pragma once

#include <cstdint>
#include <vector>

#include "frame/currency_number.hpp"
#include "frame/system_registry.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace Core::Scriptables {
class CoreConfig;
}

namespace Core::Systems::Player {

// Raises a player's rank for every rank price its reviews wallet reaches; the reviews are
// never spent. Each rank-up moves the price to the greater of price x the player upgrade
// base and price + the rank progression x (rank + 1). However large the balance, even
// infinite, the climb ends: at the highest rank, or once the price stops growing.
class UpdatePlayerRankSystem : public ecs::ReactiveSystem<InventoryEntity> {
public:
    using Inject = di::Deps<Contexts, const Scriptables::CoreConfig>;
    UpdatePlayerRankSystem(Contexts& contexts, const Scriptables::CoreConfig& config);
    using ReactiveSystem::Execute;

protected:
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;

private:
    struct Ladder;

    // The price after a rank-up at `price` and `rank`.
    double NextPrice(double price, std::int32_t rank) const;
    // Whether that rank-up is priced by the progression step rather than the growth factor.
    bool Stepped(double price, std::int32_t rank) const;
    // Every rank-up the reviews pay for, up to the highest rank an int holds.
    void Climb(Types::CurrencyNumber reviews, PlayerEntity& owner) const;
    // Takes at once the run of progression-priced rank-ups that the reviews pay for; false
    // when there is none.
    bool Leap(Types::CurrencyNumber reviews, Ladder& ladder) const;
    static void Reach(PlayerEntity& owner, const Ladder& ladder);

    const Scriptables::CoreConfig& _config;
};

TAVERN_REGISTER_SYSTEM(UpdatePlayerRankSystem);

}  // namespace Core::Systems::Player
