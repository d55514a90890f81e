#pragma once

class CommandEntity;
class Contexts;

namespace Core::Tasks {

// A new command entity in the local player's name, for the caller to give its command
// component; nullptr (and no entity) while there is no local player to act for.
CommandEntity* NewLocalCommand(Contexts& contexts);

}  // namespace Core::Tasks
