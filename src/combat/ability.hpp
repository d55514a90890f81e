#pragma once

// Configuration asset of an ability; dungeon combat gives it its settings.
class Ability {};
