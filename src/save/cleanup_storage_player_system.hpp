#pragma once

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/system.hpp"

class PlayerEntity;

namespace Storage {

// Clears the one-frame Loaded flag in the cleanup phase (of the Postprocessing layer), so
// exactly one execute phase sees it after a game began.
class CleanupStoragePlayerSystem : public ecs::ICleanupSystem {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;
    using Inject = di::Deps<Contexts>;

    explicit CleanupStoragePlayerSystem(Contexts& contexts);

    void Cleanup() override;

private:
    ecs::Group<PlayerEntity>& _group;
};

}  // namespace Storage

TAVERN_REGISTER_SYSTEM(Storage::CleanupStoragePlayerSystem);
