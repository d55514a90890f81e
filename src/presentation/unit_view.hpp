#pragma once

// The scene component that shows a unit, in the tavern and in battle; the presentation gives it
// its behaviour.
class UnitView {};
