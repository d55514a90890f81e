/*
 * Builds a placement on a free point and charges the player for it. Check and Carry both resolve
 * the variant and its price from the command and the current state, and nothing is stored between
 * them. As CommandSystem repeats Check just before Carry, a second command for the same point in
 * one batch finds the point taken and is refused.
 */
#include "tavern/systems/command/build_placement_system.hpp"

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "tavern/formulas/placement_context_extensions.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/systems/command/wallet.hpp"
#include "tavern/systems/placement/placement_on_point.hpp"

namespace Core::Systems::Command {

namespace {

// The variant the command asks for; nullptr when Index names none.
const PlacementScriptableEntity* Variant(
    const Components::Command::BuildPlacementComponent& build) {
    // The negative test must precede the cast to size_t below, where -1 would turn into a huge
    // number. With 3 variants, indices 0 to 2 are accepted.
    if (build.Target == nullptr || build.Index < 0) {
        return nullptr;
    }
    const auto& variants = build.Target->Variants();
    return static_cast<std::size_t>(build.Index) < variants.size() ? variants[build.Index]
                                                                   : nullptr;
}

}  // namespace

BuildPlacementSystem::BuildPlacementSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::BuildPlacement(), true) {}

bool BuildPlacementSystem::Check(CommandEntity& command) {
    const auto& build = *command.buildPlacement();
    const PlacementScriptableEntity* variant = Variant(build);
    if (variant == nullptr) {
        return false;
    }
    const PlacementPoint& point = *build.Target;
    const PlayerEntity& player = ActingPlayer(command);
    // A player without a rank component fails any point that requires a rank; a point without a
    // requirement never looks at the player's rank.
    if (point.HasRequiresRank() &&
        (!player.hasRank() || player.rank()->Value < point.RequiresRank())) {
        return false;
    }
    // Occupancy is looked up by the point's address, so the point object itself is the key.
    if (GetEntityWithOwnerPoint(_contexts.placement(), &point) != nullptr || IsLocked(point)) {
        return false;
    }
    const PriceInfo price = Components::Placement::ContextExtensions::GetNextBuildPrice(
        _contexts.placement(), point, *variant);
    // Find gives nullptr when the player has no wallet of this currency, and Covers turns that
    // into a refusal.
    return Wallet::Covers(Wallet::Find(_contexts, player, price.Currency), price.Amount);
}

bool BuildPlacementSystem::Carry(CommandEntity& command) {
    const auto& build = *command.buildPlacement();
    const PlacementScriptableEntity& variant = *Variant(build);
    const PlacementPoint& point = *build.Target;
    // The build price grows with the placements of the variant, so it is taken first.
    const PriceInfo price = Components::Placement::ContextExtensions::GetNextBuildPrice(
        _contexts.placement(), point, variant);
    InventoryEntity& wallet = *Wallet::Find(_contexts, ActingPlayer(command), price.Currency);
    Placement::PlacementOnPoint::Create(_contexts.placement(), point, variant, false);
    Wallet::Pay(wallet, price.Amount);
    return true;
}

// Looks for the site entity whose id is the point's name. When there is one, its flag decides
// alone: a point whose asset says locked can be built on once the site's Lock is cleared.
bool BuildPlacementSystem::IsLocked(const PlacementPoint& point) {
    // The site's Lock is the current state; a point without a site entity has only its asset.
    if (const GameEntity* site = GetEntityWithId(_contexts.game(), point.name())) {
        return site->isLock();
    }
    return point.Locked();
}

}  // namespace Core::Systems::Command
