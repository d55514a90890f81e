#pragma once

// Configuration asset of a battle level; dungeon combat gives it its settings.
class LevelConfig {};
