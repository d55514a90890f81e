#pragma once

#include <cstdint>

namespace Common {

// A reference to an entity that outlasts the frame: it gives the entity only while it is still
// the same one. Entity objects are reused once destroyed, so the pointer alone may come to
// name another entity; the creation index tells them apart.
template <class TEntity>
class LiveEntity {
public:
    LiveEntity() = default;
    explicit LiveEntity(TEntity* entity)
        : _entity(entity), _creation(entity != nullptr ? entity->creationIndex() : -1) {}

    // The entity, or nullptr once it has been destroyed (or when there was none).
    TEntity* Get() const {
        return _entity != nullptr && _entity->isEnabled() && _entity->creationIndex() == _creation
                   ? _entity
                   : nullptr;
    }

    bool Is(const TEntity* entity) const { return entity != nullptr && Get() == entity; }

private:
    TEntity* _entity = nullptr;
    std::int32_t _creation = -1;
};

}  // namespace Common
