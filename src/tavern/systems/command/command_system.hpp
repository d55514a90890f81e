#pragma once

#include <vector>

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "platform/ecs/matcher.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Core::Systems::Command {

// The common form of the tavern's command systems: collects the commands that come to carry
// the acting Player and the system's command component, keeps those that pass Check, and
// carries them out in batch order.
//
// Every command is checked once more right before it is carried out. An earlier command of
// the same batch may have spent the balance, built on the point or removed a component the
// later one relies on; a command that no longer holds is dropped like a filtered one, so one
// frame's commands never overdraw a wallet or act on what another already took.
class CommandSystem : public ecs::ReactiveSystem<CommandEntity> {
public:
    using ReactiveSystem::Execute;

protected:
    // `command` is the matcher of the command component. `marksSuccess`: whether a command
    // that was carried out gets the Success flag.
    CommandSystem(Contexts& contexts, const ecs::Matcher& command, bool marksSuccess);

    // The command's conditions against the current state. Called only for a live command
    // that has Player (naming a live player) and the command component.
    virtual bool Check(CommandEntity& command) = 0;
    // Carries out a command that passed Check just now; false when it ended up changing
    // nothing (it then gets no Success).
    virtual bool Carry(CommandEntity& command) = 0;

    // The acting player of a command that passed the base checks.
    static PlayerEntity& ActingPlayer(CommandEntity& command) { return *command.player()->Target; }

    Contexts& _contexts;

private:
    bool Filter(CommandEntity* command) final;
    void Execute(std::vector<CommandEntity*>& commands) final;

    ecs::Matcher _matcher;
    bool _marksSuccess;
};

}  // namespace Core::Systems::Command
