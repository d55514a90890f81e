#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace rtti {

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
    // The answers asked last, in front of all of them: a component look-up asks about each of
    // an object's few component classes in turn, and a slot is cheaper to read than the map.
    struct Recent {
        Key key{nullptr, 0};
        std::ptrdiff_t answer = kNoMatch;
    };
    constexpr std::size_t kRecent = 16;
    thread_local std::array<Recent, kRecent> recent;
    thread_local std::unordered_map<Key, std::ptrdiff_t, KeyHash> answers;

    auto* whole = static_cast<Byte*>(
        dynamic_cast<std::conditional_t<std::is_const_v<From>, const void*, void*>>(from));
    const Key key{&typeid(*from), reinterpret_cast<Byte*>(from) - whole};
    const auto answerFor = [&](std::ptrdiff_t answer) {
        return answer == kNoMatch ? nullptr : reinterpret_cast<To*>(whole + answer);
    };
    // Type descriptors are aligned: their low bits say nothing.
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(key.type) >> 4 ^
                           static_cast<std::uintptr_t>(key.from)) %
                          kRecent];
    if (slot.key == key) {
        return answerFor(slot.answer);
    }
    auto known = answers.find(key);
    if (known == answers.end()) {
        To* cast = dynamic_cast<To*>(from);
        known = answers
                    .emplace(key, cast == nullptr ? kNoMatch
                                                  : reinterpret_cast<const char*>(cast) - whole)
                    .first;
    }
    slot = {key, known->second};
    return answerFor(known->second);
}

}  // namespace rtti
