/*
 * Keeps a two-way map between record positions and entities for each entry Id. Remember fills both
 * directions, and the lookups answer -1 or nullptr for an unknown entry as well as for an unknown
 * member.
 */
#include "save/save_session.hpp"

namespace Storage {

void SaveSession::Remember(const std::string& entryId, std::int32_t position, ecs::Entity* entity) {
    Entry& entry = _entries[entryId];
    // emplace keeps the first pairing: an entity remembered at 3 and then at 5 still has position
    // 3, though EntityAt finds it at both.
    entry.positions.emplace(entity, position);
    entry.entities.emplace(position, entity);
}

const SaveSession::Entry* SaveSession::Find(std::string_view entryId) const {
    auto found = _entries.find(entryId);
    return found == _entries.end() ? nullptr : &found->second;
}

std::int32_t SaveSession::PositionOf(std::string_view entryId, const ecs::Entity* entity) const {
    const Entry* entry = Find(entryId);
    if (entry == nullptr) {
        return -1;
    }
    auto found = entry->positions.find(entity);
    return found == entry->positions.end() ? -1 : found->second;
}

ecs::Entity* SaveSession::EntityAt(std::string_view entryId, std::int32_t position) const {
    const Entry* entry = Find(entryId);
    if (entry == nullptr) {
        return nullptr;
    }
    auto found = entry->entities.find(position);
    return found == entry->entities.end() ? nullptr : found->second;
}

}  // namespace Storage
