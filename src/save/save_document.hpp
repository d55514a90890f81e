#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "save/entity_serialize_config.hpp"
#include "save/save_models.hpp"

namespace Storage {

// The save file's outer document: the entries and their records, with every nested text.
class SaveDocument {
public:
    SaveDocument() = delete;

    // Far above any save the game writes (a tavern of thousands of items stays below a
    // megabyte): a larger file is refused before it is read into memory.
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{64} << 20;
    // The outer document nests six levels (root, Contexts, entry, Entities, record,
    // ComponentsJson) and a nested text three; both are refused beyond these.
    static constexpr int MaxDepth = 8;
    static constexpr int MaxNestedDepth = 8;
    // The message for a file of `bytes` above MaxFileBytes.
    static std::string TooLarge(std::uintmax_t bytes);

    // One line of JSON, the entries in model order. Text that is not UTF-8 is written with
    // replacement characters rather than failing the whole save.
    static std::string Write(const ContextsStorageModel& model);

    // Reads a whole file: an object whose "Contexts" holds entries, each an object with
    // "Entities" an array of records or null (or null itself). Members that are no entry of
    // `configs` are ignored; the reader does not look at "Version". Every nested text of a
    // known entry is read into its stored form here, so a file with any text that does not
    // parse is refused as a whole: SaveFileError, with the path to what is wrong. So is a
    // file above the size or depth limits, one that lacks a record of a required entry, and
    // a value that its entry's check finds the game could never have produced; values above
    // a cap are held at it and counted in the model's Held.
    static ContextsStorageModel Read(std::string_view text,
                                     const std::vector<EntitySerializeConfig>& configs,
                                     const JsonSettings& settings);
};

}  // namespace Storage
