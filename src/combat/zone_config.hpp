#pragma once

// Configuration asset of a dungeon zone; dungeon combat gives it its settings.
class ZoneConfig {};
