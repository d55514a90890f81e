#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/address_set.hpp"
#include "platform/engine/erase_from.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/rtti/cached_cast.hpp"

namespace engine {

/// A scene's components of each type it was searched for, kept between searches.
///
/// The input, drawing and camera searches ask for the same few types many times a frame, and
/// a sweep over every object's components for each was a tenth of a frame. A kept list holds
/// every component of its type, active or not, in the engine's order; it is dropped when a
/// component of its type is added or removed, and loses the entries of objects that go.
class ComponentIndex {
public:
    template <class T>
    struct Entry {
        GameObject* object;
        T* component;
    };

    /// Every component of `objects` (the scene's, in its order) that is a T.
    template <class T>
    const std::vector<Entry<T>>& Of(const std::vector<std::unique_ptr<GameObject>>& objects);

    /// `component` was added to or is about to leave its object.
    void Changed(const Component& component) {
        for (List* list : HoldersOf(component)) {
            if (!list->stale) {
                list->Drop();
            }
        }
    }

    /// The objects leave the scene with their components; `oldest` is the least creation
    /// order among them.
    void Forget(const AddressSet<GameObject>& gone, std::uint64_t oldest) {
        for (auto& [type, list] : lists_) {
            if (!list->stale) {
                list->Forget(gone, oldest);
            }
        }
    }

private:
    struct List {
        virtual ~List() = default;
        virtual bool Holds(const Component& component) const = 0;
        virtual void Drop() = 0;
        virtual void Forget(const AddressSet<GameObject>& gone, std::uint64_t oldest) = 0;
        bool stale = true;
    };

    template <class T>
    struct Typed final : List {
        std::vector<Entry<T>> entries;
        bool Holds(const Component& component) const override {
            return rtti::CachedCast<const T>(&component) != nullptr;
        }
        void Drop() override {
            stale = true;
            entries.clear();
        }
        void Forget(const AddressSet<GameObject>& gone, std::uint64_t oldest) override {
            // The entries are in the engine's order, as the objects are.
            EraseFrom(
                entries, oldest,
                [](const Entry<T>& entry) { return entry.object->creationOrder(); },
                [&](const Entry<T>& entry) { return gone.Contains(entry.object); });
        }
    };

    // The lists of the types a component class is, worked out once per class (and again once
    // more lists are kept): whether a list holds a component depends on its class alone, and
    // asking every list of every component made was a large part of making an object.
    struct Holders {
        std::size_t lists = 0;
        std::vector<List*> of;
    };
    const std::vector<List*>& HoldersOf(const Component& component) {
        Holders& holders = holders_[&typeid(component)];
        // Lists are only ever added.
        if (holders.lists != lists_.size()) {
            holders.of.clear();
            for (auto& [type, list] : lists_) {
                if (list->Holds(component)) {
                    holders.of.push_back(list.get());
                }
            }
            holders.lists = lists_.size();
        }
        return holders.of;
    }

    std::unordered_map<std::type_index, std::unique_ptr<List>> lists_;
    // By the class's own descriptor: each is looked up by address, without hashing its name.
    std::unordered_map<const std::type_info*, Holders> holders_;
};

template <class T>
const std::vector<ComponentIndex::Entry<T>>& ComponentIndex::Of(
    const std::vector<std::unique_ptr<GameObject>>& objects) {
    std::unique_ptr<List>& slot = lists_[std::type_index(typeid(T))];
    if (slot == nullptr) {
        slot = std::make_unique<Typed<T>>();
    }
    auto& list = static_cast<Typed<T>&>(*slot);
    if (list.stale) {
        for (const auto& object : objects) {
            for (T* component : object->GetComponents<T>()) {
                list.entries.push_back({object.get(), component});
            }
        }
        list.stale = false;
    }
    return list.entries;
}

}  // namespace engine
