#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ecs {
class Entity;
}

namespace Storage {

// Which record of which entry stands for which entity, during one save or one rebuild. Lets a
// record name an entity of an earlier entry by its position there (the equipment of a worker
// names pieces of the "Inventory" entry).
class SaveSession {
public:
    void Remember(const std::string& entryId, std::int32_t position, ecs::Entity* entity);

    // The record position of `entity` in the entry; -1 when it has none.
    std::int32_t PositionOf(std::string_view entryId, const ecs::Entity* entity) const;
    // The entity rebuilt from record `position` of the entry; nullptr when none was.
    ecs::Entity* EntityAt(std::string_view entryId, std::int32_t position) const;

private:
    struct Entry {
        std::map<const ecs::Entity*, std::int32_t> positions;
        std::map<std::int32_t, ecs::Entity*> entities;
    };
    const Entry* Find(std::string_view entryId) const;

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace Storage
