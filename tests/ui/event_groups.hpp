#pragma once

#include "frame/feature.hpp"
#include "gen/event_systems.hpp"
#include "platform/di/container.hpp"

namespace ui_testing {

// The event-system groups the shipped core installs, for tests whose screens listen to
// entities: bound as features, they run last in Late as in the game.
struct EventGroups {
    explicit EventGroups(Contexts& contexts)
        : game(contexts),
          unit(contexts),
          placement(contexts),
          inventory(contexts),
          player(contexts),
          command(contexts) {}

    void Bind(di::Container& container) {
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

}  // namespace ui_testing
