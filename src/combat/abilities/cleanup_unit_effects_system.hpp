#pragma once

#include "frame/system_registry.hpp"
#include "gen/unit_effect.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

class Contexts;

namespace CoreAbilities::Systems {

// Ability requests live for the frame they were made in.
class CleanupUnitEffectsSystem : public Core::Systems::GroupCleanupSystem<UnitEffectEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit CleanupUnitEffectsSystem(Contexts& contexts);

protected:
    void Clean(UnitEffectEntity& effect) override;
};

}  // namespace CoreAbilities::Systems

TAVERN_REGISTER_SYSTEM(CoreAbilities::Systems::CleanupUnitEffectsSystem);
