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
    explicit TypeId(const std::type_info& info) : index_(info) {}

    template <class T>
    static TypeId Of() {
        return TypeId(typeid(T));
    }

    /// The readable (demangled) name, for error texts and logs.
    std::string Name() const;

    std::size_t Hash() const { return index_.hash_code(); }

    friend bool operator==(const TypeId& a, const TypeId& b) { return a.index_ == b.index_; }
    friend bool operator<(const TypeId& a, const TypeId& b) { return a.index_ < b.index_; }

private:
    std::type_index index_;
};

}  // namespace di

template <>
struct std::hash<di::TypeId> {
    std::size_t operator()(const di::TypeId& id) const { return id.Hash(); }
};
