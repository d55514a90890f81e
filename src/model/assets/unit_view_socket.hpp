#pragma once

// The attachment sockets of a unit's view.
enum class UnitViewSocket { Weapon = 0, HandR = 1, Head = 2 };
