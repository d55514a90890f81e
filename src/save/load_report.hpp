#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Storage {

// What one rebuild dropped because a record names an asset that the content does not have (a
// renamed card, a removed placement): one line per record kind for the player, since the next
// save no longer holds those records.
class LoadReport {
public:
    void UnknownAsset(std::string_view entry, std::string_view id);

    bool empty() const { return _entries.empty(); }
    // "Inventory: 3 records name unknown assets (item.card.ghost, item.card.old)".
    std::vector<std::string> Lines() const;

private:
    struct Dropped {
        std::size_t records = 0;
        std::vector<std::string> ids;
    };
    std::map<std::string, Dropped, std::less<>> _entries;
};

}  // namespace Storage
