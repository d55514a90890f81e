#pragma once

namespace Core::Scriptables {

// The tavern's tuning constants, a configuration asset that the Game context also holds in its
// unique CoreConfig component. The tavern simulation gives it its settings.
class CoreConfig {};

}  // namespace Core::Scriptables
