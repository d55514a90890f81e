#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

/// `dynamic_cast<To*>(from)`, with each answer remembered.
///
/// Component look-ups and injection ask the same few questions of every object, frame after
/// frame, and a failing dynamic_cast compares type names level by level up the hierarchy. The
/// answer depends only on the object's dynamic type and on which of its subobjects `from`
/// points at, and a complete object of one type always has one layout, so the answer is kept
/// as an offset from the start of the complete object.
template <class To, class From>
To* CachedCast(From* from) {
    static_assert(std::is_polymorphic_v<From>, "CachedCast looks at the dynamic type");
    if (from == nullptr) {
        return nullptr;
    }
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    struct Key {
        const std::type_info* type;
        std::ptrdiff_t from;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.type) ^ static_cast<std::size_t>(key.from);
        }
    };
    constexpr std::ptrdiff_t kNoMatch = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<Key, std::ptrdiff_t, KeyHash> answers;

    auto* whole = static_cast<Byte*>(
        dynamic_cast<std::conditional_t<std::is_const_v<From>, const void*, void*>>(from));
    const Key key{&typeid(*from), reinterpret_cast<Byte*>(from) - whole};
    const auto known = answers.find(key);
    if (known != answers.end()) {
        return known->second == kNoMatch ? nullptr : reinterpret_cast<To*>(whole + known->second);
    }
    To* cast = dynamic_cast<To*>(from);
    answers.emplace(key, cast == nullptr ? kNoMatch : reinterpret_cast<const char*>(cast) - whole);
    return cast;
}

}  // namespace engine
