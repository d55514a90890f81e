#pragma once

#include <functional>

class CommandEntity;
class Contexts;

namespace UI {

// A new command of the local player, filled by `fill`; nothing without a local player.
void CreateLocalCommand(Contexts& contexts, const std::function<void(CommandEntity&)>& fill);

}  // namespace UI
