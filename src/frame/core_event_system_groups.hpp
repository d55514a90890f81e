#pragma once

#include "frame/feature.hpp"
#include "gen/event_systems.hpp"
#include "platform/di/container.hpp"
#include "platform/di/deps.hpp"

namespace Core::Installers {

// The core's event-system groups, made with the contexts root. They are made as one because a
// group's constructor needs the root and states no injection.
struct CoreEventSystemGroups {
    using Inject = di::Deps<Contexts>;
    explicit CoreEventSystemGroups(Contexts& contexts)
        : game(contexts),
          unit(contexts),
          placement(contexts),
          inventory(contexts),
          player(contexts),
          command(contexts) {}

    // Binds each group as a feature, in this order: they run last in Late.
    void BindFeatures(di::Container& container) {
        container.Bind<Feature>().FromInstance(game).NonLazy();
        container.Bind<Feature>().FromInstance(unit).NonLazy();
        container.Bind<Feature>().FromInstance(placement).NonLazy();
        container.Bind<Feature>().FromInstance(inventory).NonLazy();
        container.Bind<Feature>().FromInstance(player).NonLazy();
        container.Bind<Feature>().FromInstance(command).NonLazy();
    }

    GameEventSystems game;
    UnitEventSystems unit;
    PlacementEventSystems placement;
    InventoryEventSystems inventory;
    PlayerEventSystems player;
    CommandEventSystems command;
};

}  // namespace Core::Installers
