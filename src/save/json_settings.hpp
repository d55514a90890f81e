#pragma once

namespace Storage {

class ILocalClock;
class StoreScriptableDataManager;

// What the record writer and reader of the save file's nested texts need beyond the values:
// the registry that turns asset references into identifiers and back, and the clock whose
// local offset date-times are written with.
struct JsonSettings {
    const StoreScriptableDataManager& registry;
    const ILocalClock& clock;
};

}  // namespace Storage
