#pragma once

#include <cstdint>
#include <string_view>

#include "model/player/storage_value.hpp"

// Reads of a stored value as the number and boolean types the game asks for. A text is
// parsed (numbers in the current number format, Core::Types::NumberFormat::Current(), with an
// optional sign and surrounding white space); other values are converted. `key` names the
// entry in errors: StorageFormatError for text that does not parse, StorageOverflowError for a
// value outside the type's range.

// Whole numbers keep their value, reals round to the nearest integer (halves to the even one),
// booleans give 1 and 0, and null gives `nullValue`.
std::int32_t StorageToInt(std::string_view key, const StorageValue& value, std::int32_t nullValue);

// The words true and false in any letter case; numbers are true unless 0; null is false.
bool StorageToBool(std::string_view key, const StorageValue& value);

// Numbers to the nearest float (beyond its range: infinity); booleans give 1 and 0; null 0.
float StorageToFloat(std::string_view key, const StorageValue& value);
