#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace di {

/// Identity of a C++ type (top-level const ignored), comparable, hashable and nameable.
class TypeId {
public:
    explicit TypeId(const std::type_info& info) : index_(info), hash_(index_.hash_code()) {}

    /// Made once per type: the hash reads the whole type name.
    template <class T>
    static TypeId Of() {
        static const TypeId id(typeid(T));
        return id;
    }

    /// The readable (demangled) name, for error texts and logs.
    std::string Name() const;

    std::size_t Hash() const { return hash_; }

    friend bool operator==(const TypeId& a, const TypeId& b) { return a.index_ == b.index_; }
    friend bool operator<(const TypeId& a, const TypeId& b) { return a.index_ < b.index_; }

private:
    std::type_index index_;
    std::size_t hash_;
};

}  // namespace di

template <>
struct std::hash<di::TypeId> {
    std::size_t operator()(const di::TypeId& id) const { return id.Hash(); }
};
