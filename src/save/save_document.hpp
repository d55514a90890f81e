#pragma once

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

    // One line of JSON, the entries in model order. Text that is not UTF-8 is written with
    // replacement characters rather than failing the whole save.
    static std::string Write(const ContextsStorageModel& model);

    // Reads a whole file: an object whose "Contexts" holds entries, each an object with
    // "Entities" an array of records or null (or null itself). Members that are no entry of
    // `configs` are ignored; the reader does not look at "Version". Every nested text of a
    // known entry is read into its stored form here, so a file with any text that does not
    // parse is refused as a whole: SaveFileError, with the path to what is wrong.
    static ContextsStorageModel Read(std::string_view text,
                                     const std::vector<EntitySerializeConfig>& configs,
                                     const JsonSettings& settings);
};

}  // namespace Storage
