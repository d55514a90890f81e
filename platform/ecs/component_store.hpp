#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ecs/arena.hpp"
#include "platform/ecs/component.hpp"

namespace ecs {

// A context's records: per slot, the pool of spare records (shared by all its entities) and the
// arena that owns the records the context made. Records it did not make (a shared flag
// instance) may pass through a pool but are never freed here.
class ComponentStore {
public:
    explicit ComponentStore(int totalComponents)
        : pools_(static_cast<std::size_t>(totalComponents)),
          arenas_(static_cast<std::size_t>(totalComponents)) {}

    std::vector<IComponent*>& pool(int index) { return pools_.at(static_cast<std::size_t>(index)); }
    // For a slot number already checked.
    std::vector<IComponent*>& poolAt(int index) { return pools_[static_cast<std::size_t>(index)]; }

    // The top of the slot's pool (keeping its old values), else a new default record.
    template <class T>
    T* Create(int index) {
        std::vector<IComponent*>& spare = pool(index);
        if (!spare.empty()) {
            IComponent* record = spare.back();
            spare.pop_back();
            return static_cast<T*>(record);
        }
        return CreateNew<T>(index);
    }

private:
    template <class T>
    T* CreateNew(int index) {
        std::unique_ptr<ArenaBase>& arena = arenas_[static_cast<std::size_t>(index)];
        if (!arena) {
            arena = std::make_unique<Arena<T>>();
        } else if (arena->type() != typeid(T)) {
            throw std::logic_error("Component slot " + std::to_string(index) +
                                   " holds records of another class.");
        }
        return static_cast<Arena<T>&>(*arena).New();
    }

    std::vector<std::vector<IComponent*>> pools_;
    std::vector<std::unique_ptr<ArenaBase>> arenas_;
};

}  // namespace ecs
