#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "frame/currency_number.hpp"
#include "platform/ecs/component.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/ecs/ordered_set.hpp"
#include "save/json_form_error.hpp"
#include "save/json_settings.hpp"
#include "save/store_scriptable_data_manager.hpp"

enum class BasicRarityType;
enum class ProvideAdType;
struct PriceInfo;
class SeededRandom;

namespace CoreAbilities::Components::Unit {
struct AbilityApplyStats;
}

namespace Storage {

// JSON whose objects keep their members in the order they were written.
using Json = nlohmann::ordered_json;

// The value rules of the save file's nested texts, one WriteValue and ReadValue per kind of
// value. The generated record forms of the components call them field by field.
//
// Writing: integers and booleans as themselves; floats, doubles and CurrencyNumber as
// numbers, non-finite ones never as invalid JSON (NaN as 0, infinities as the largest finite
// value of their sign); texts as strings; a reference to a configuration asset as its
// registry identifier (the empty text when it has none), a missing one as null; lists and
// sets as arrays in iteration order; optional and shared values as null or the value;
// dictionaries as objects keyed by the asset's identifier (in identifier order, keys without
// one left out), the enumeration value's name or the text; date-times as ISO 8601 text with
// the local offset; vectors as {"x", "y"(, "z")}.
//
// Reading is strict about kinds (a text where a number belongs is a JsonFormError naming the
// path) and lenient about absence: null reads as 0, false, the empty text, an empty list or
// no asset, and a member that is missing keeps the field's default. An identifier the registry
// does not know reads as no asset; a dictionary member whose key it does not know is dropped.
namespace JsonForm {

// "expected an object, got a string".
[[noreturn]] void Unexpected(const Json& value, const char* expected);
void RequireObject(const Json& value);

void WriteValue(Json& out, bool value, const JsonSettings& settings);
void WriteValue(Json& out, std::int32_t value, const JsonSettings& settings);
void WriteValue(Json& out, std::uint32_t value, const JsonSettings& settings);
void WriteValue(Json& out, std::int64_t value, const JsonSettings& settings);
void WriteValue(Json& out, float value, const JsonSettings& settings);
void WriteValue(Json& out, double value, const JsonSettings& settings);
void WriteValue(Json& out, const std::string& value, const JsonSettings& settings);
void WriteValue(Json& out, const Core::Types::CurrencyNumber& value, const JsonSettings& settings);
void WriteValue(Json& out, std::chrono::system_clock::time_point value,
                const JsonSettings& settings);
void WriteValue(Json& out, const glm::vec3& value, const JsonSettings& settings);
void WriteValue(Json& out, const glm::ivec2& value, const JsonSettings& settings);
void WriteValue(Json& out, const PriceInfo& value, const JsonSettings& settings);
void WriteValue(Json& out, const SeededRandom& value, const JsonSettings& settings);
void WriteValue(Json& out, const CoreAbilities::Components::Unit::AbilityApplyStats& value,
                const JsonSettings& settings);

void ReadValue(const Json& in, bool& value, const JsonSettings& settings);
void ReadValue(const Json& in, std::int32_t& value, const JsonSettings& settings);
void ReadValue(const Json& in, std::uint32_t& value, const JsonSettings& settings);
void ReadValue(const Json& in, std::int64_t& value, const JsonSettings& settings);
void ReadValue(const Json& in, float& value, const JsonSettings& settings);
void ReadValue(const Json& in, double& value, const JsonSettings& settings);
void ReadValue(const Json& in, std::string& value, const JsonSettings& settings);
void ReadValue(const Json& in, Core::Types::CurrencyNumber& value, const JsonSettings& settings);
void ReadValue(const Json& in, std::chrono::system_clock::time_point& value,
               const JsonSettings& settings);
void ReadValue(const Json& in, glm::vec3& value, const JsonSettings& settings);
void ReadValue(const Json& in, glm::ivec2& value, const JsonSettings& settings);
void ReadValue(const Json& in, PriceInfo& value, const JsonSettings& settings);
void ReadValue(const Json& in, SeededRandom& value, const JsonSettings& settings);
void ReadValue(const Json& in, CoreAbilities::Components::Unit::AbilityApplyStats& value,
               const JsonSettings& settings);

// Enumerations used as dictionary keys, by the names of their values.
const char* EnumKeyName(BasicRarityType value);
const char* EnumKeyName(ProvideAdType value);
bool ParseEnumKey(std::string_view name, BasicRarityType& value);
bool ParseEnumKey(std::string_view name, ProvideAdType& value);

// Reads member `name` of `object` into `field` when present; an error names the member.
template <class T>
void ReadMember(const Json& object, const char* name, T& field, const JsonSettings& settings);

// The templates below call each other for nested values, so all are declared first.
template <class E>
requires std::is_enum_v<E>
void WriteValue(Json& out, E value, const JsonSettings& settings);
template <class E>
requires std::is_enum_v<E>
void ReadValue(const Json& in, E& value, const JsonSettings& settings);
template <class T>
void WriteValue(Json& out, const T* asset, const JsonSettings& settings);
template <class T>
void ReadValue(const Json& in, const T*& asset, const JsonSettings& settings);
template <class T>
void WriteValue(Json& out, const std::optional<T>& value, const JsonSettings& settings);
template <class T>
void ReadValue(const Json& in, std::optional<T>& value, const JsonSettings& settings);
template <class T>
void WriteValue(Json& out, const std::shared_ptr<const T>& value, const JsonSettings& settings);
template <class T>
void ReadValue(const Json& in, std::shared_ptr<const T>& value, const JsonSettings& settings);
template <class T, class A>
void WriteValue(Json& out, const std::vector<T, A>& value, const JsonSettings& settings);
template <class T, class A>
void ReadValue(const Json& in, std::vector<T, A>& value, const JsonSettings& settings);
template <class T, class C, class A>
void WriteValue(Json& out, const std::set<T, C, A>& value, const JsonSettings& settings);
template <class T, class C, class A>
void ReadValue(const Json& in, std::set<T, C, A>& value, const JsonSettings& settings);
template <class T, class H>
void WriteValue(Json& out, const ecs::OrderedSet<T, H>& value, const JsonSettings& settings);
template <class T, class H>
void ReadValue(const Json& in, ecs::OrderedSet<T, H>& value, const JsonSettings& settings);
template <class K, class V, class C, class A>
void WriteValue(Json& out, const std::map<K, V, C, A>& map, const JsonSettings& settings);
template <class K, class V, class C, class A>
void ReadValue(const Json& in, std::map<K, V, C, A>& map, const JsonSettings& settings);
template <class... Ts>
void WriteValue(Json& out, const std::variant<Ts...>& value, const JsonSettings& settings);
template <class... Ts>
void ReadValue(const Json& in, std::variant<Ts...>& value, const JsonSettings& settings);

// Other enumerations, as the numbers of their values.
template <class E>
requires std::is_enum_v<E>
void WriteValue(Json& out, E value, const JsonSettings& /*settings*/) {
    out = static_cast<std::int64_t>(value);
}
template <class E>
requires std::is_enum_v<E>
void ReadValue(const Json& in, E& value, const JsonSettings& settings) {
    std::int32_t number = 0;
    ReadValue(in, number, settings);
    value = static_cast<E>(number);
}

// A reference to a configuration asset.
template <class T>
void WriteValue(Json& out, const T* asset, const JsonSettings& settings) {
    if (asset == nullptr) {
        out = nullptr;
    } else {
        out = settings.registry.GetGuid(asset);
    }
}
template <class T>
void ReadValue(const Json& in, const T*& asset, const JsonSettings& settings) {
    if (in.is_null()) {
        asset = nullptr;
    } else if (in.is_string()) {
        asset = settings.registry.GetObject<T>(in.get_ref<const std::string&>());
    } else {
        Unexpected(in, "an asset identifier");
    }
}

template <class T>
void WriteValue(Json& out, const std::optional<T>& value, const JsonSettings& settings) {
    if (value) {
        WriteValue(out, *value, settings);
    } else {
        out = nullptr;
    }
}
template <class T>
void ReadValue(const Json& in, std::optional<T>& value, const JsonSettings& settings) {
    if (in.is_null()) {
        value.reset();
    } else {
        T read{};
        ReadValue(in, read, settings);
        value = std::move(read);
    }
}

// A value shared read-only (a definition's list handed to every entity it set up): written as
// the value, read back into a value of its own.
template <class T>
void WriteValue(Json& out, const std::shared_ptr<const T>& value, const JsonSettings& settings) {
    if (value) {
        WriteValue(out, *value, settings);
    } else {
        out = nullptr;
    }
}
template <class T>
void ReadValue(const Json& in, std::shared_ptr<const T>& value, const JsonSettings& settings) {
    if (in.is_null()) {
        value.reset();
    } else {
        auto read = std::make_shared<T>();
        ReadValue(in, *read, settings);
        value = std::move(read);
    }
}

namespace detail {

template <class TRange>
void WriteArray(Json& out, const TRange& range, const JsonSettings& settings) {
    out = Json::array();
    for (const auto& element : range) {
        Json item;
        WriteValue(item, element, settings);
        out.push_back(std::move(item));
    }
}

// Each element of an array (null: none), with its position in errors.
template <class T, class TAdd>
void ReadArray(const Json& in, const JsonSettings& settings, TAdd add) {
    if (in.is_null()) {
        return;
    }
    if (!in.is_array()) {
        Unexpected(in, "an array");
    }
    for (std::size_t i = 0; i < in.size(); ++i) {
        T element{};
        try {
            ReadValue(in[i], element, settings);
        } catch (const JsonFormError& error) {
            throw error.Within("[" + std::to_string(i) + "]");
        }
        add(std::move(element));
    }
}

}  // namespace detail

template <class T, class A>
void WriteValue(Json& out, const std::vector<T, A>& value, const JsonSettings& settings) {
    detail::WriteArray(out, value, settings);
}
template <class T, class A>
void ReadValue(const Json& in, std::vector<T, A>& value, const JsonSettings& settings) {
    value.clear();
    detail::ReadArray<T>(in, settings, [&](T&& element) { value.push_back(std::move(element)); });
}

template <class T, class C, class A>
void WriteValue(Json& out, const std::set<T, C, A>& value, const JsonSettings& settings) {
    detail::WriteArray(out, value, settings);
}
template <class T, class C, class A>
void ReadValue(const Json& in, std::set<T, C, A>& value, const JsonSettings& settings) {
    value.clear();
    detail::ReadArray<T>(in, settings, [&](T&& element) { value.insert(std::move(element)); });
}

template <class T, class H>
void WriteValue(Json& out, const ecs::OrderedSet<T, H>& value, const JsonSettings& settings) {
    detail::WriteArray(out, value, settings);
}
template <class T, class H>
void ReadValue(const Json& in, ecs::OrderedSet<T, H>& value, const JsonSettings& settings) {
    value = ecs::OrderedSet<T, H>();
    detail::ReadArray<T>(in, settings, [&](T&& element) { value.insert(element); });
}

// Dictionaries keyed by configuration assets, enumerations or texts.
template <class K, class V, class C, class A>
void WriteValue(Json& out, const std::map<K, V, C, A>& map, const JsonSettings& settings) {
    out = Json::object();
    if constexpr (std::is_pointer_v<K>) {
        // Asset addresses order the map differently from run to run; identifiers do not.
        std::vector<std::pair<const std::string*, const V*>> entries;
        for (const auto& [key, value] : map) {
            const std::string& id = settings.registry.GetGuid(key);
            if (!id.empty()) {
                entries.emplace_back(&id, &value);
            }
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return *a.first < *b.first; });
        for (const auto& [id, value] : entries) {
            WriteValue(out[*id], *value, settings);
        }
    } else if constexpr (std::is_enum_v<K>) {
        for (const auto& [key, value] : map) {
            WriteValue(out[EnumKeyName(key)], value, settings);
        }
    } else {
        static_assert(std::is_same_v<K, std::string>, "dictionary keys: assets, enums, texts");
        for (const auto& [key, value] : map) {
            WriteValue(out[key], value, settings);
        }
    }
}
template <class K, class V, class C, class A>
void ReadValue(const Json& in, std::map<K, V, C, A>& map, const JsonSettings& settings) {
    map.clear();
    if (in.is_null()) {
        return;
    }
    if (!in.is_object()) {
        Unexpected(in, "an object");
    }
    for (const auto& [name, item] : in.items()) {
        K key{};
        if constexpr (std::is_pointer_v<K>) {
            key = settings.registry.GetObject<std::remove_cv_t<std::remove_pointer_t<K>>>(name);
            if (key == nullptr) {
                continue;
            }
        } else if constexpr (std::is_enum_v<K>) {
            if (!ParseEnumKey(name, key)) {
                continue;
            }
        } else {
            key = name;
        }
        V value{};
        try {
            ReadValue(item, value, settings);
        } catch (const JsonFormError& error) {
            throw error.Within(name);
        }
        map.insert_or_assign(std::move(key), std::move(value));
    }
}

// A value of the player's key-value storage: its plain JSON value. Whole numbers come back as
// 64-bit integers, other numbers as doubles.
template <class... Ts>
void WriteValue(Json& out, const std::variant<Ts...>& value, const JsonSettings& settings) {
    std::visit(
        [&](const auto& held) {
            using H = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<H, std::monostate>) {
                out = nullptr;
            } else if constexpr (std::is_same_v<H, bool> || std::is_same_v<H, std::string>) {
                out = held;
            } else if constexpr (std::is_integral_v<H>) {
                out = static_cast<std::int64_t>(held);
            } else {
                static_assert(std::is_floating_point_v<H>, "storage values: numbers, texts");
                WriteValue(out, static_cast<double>(held), settings);
            }
        },
        value);
}
template <class... Ts>
void ReadValue(const Json& in, std::variant<Ts...>& value, const JsonSettings& /*settings*/) {
    using Variant = std::variant<Ts...>;
    if (in.is_null()) {
        value = Variant(std::in_place_type<std::monostate>);
    } else if (in.is_boolean()) {
        value = Variant(std::in_place_type<bool>, in.get<bool>());
    } else if (in.is_number_integer() && !in.is_number_unsigned()) {
        value = Variant(std::in_place_type<std::int64_t>, in.get<std::int64_t>());
    } else if (in.is_number_unsigned() &&
               in.get<std::uint64_t>() <=
                   static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        value = Variant(std::in_place_type<std::int64_t>, in.get<std::int64_t>());
    } else if (in.is_number()) {
        value = Variant(std::in_place_type<double>, in.get<double>());
    } else if (in.is_string()) {
        value = Variant(std::in_place_type<std::string>, in.get<std::string>());
    } else {
        Unexpected(in, "a boolean, number, text or null");
    }
}

template <class T>
void ReadMember(const Json& object, const char* name, T& field, const JsonSettings& settings) {
    auto found = object.find(name);
    if (found == object.end()) {
        return;
    }
    try {
        ReadValue(*found, field, settings);
    } catch (const JsonFormError& error) {
        throw error.Within(name);
    }
}

}  // namespace JsonForm

// How the save file writes and reads one component class, and puts a read record on an
// entity. The generated <Ctx>ComponentsJson tables hold one per component that has a form.
struct ComponentJsonForm {
    Json (*write)(const ecs::IComponent& component, const JsonSettings& settings);
    // A new record from a nested text's value (an object); fields it lacks keep their defaults.
    std::shared_ptr<ecs::IComponent> (*read)(const Json& json, const JsonSettings& settings);
    // Puts the read record on the entity in slot `index` as a replace, so the entity's change
    // events fire; the record's fields move to a record of the context's pool.
    void (*put)(ecs::Entity& entity, int index, ecs::IComponent& read);
};

namespace JsonForm {

template <class TRecord>
void PutRecord(ecs::Entity& entity, int index, ecs::IComponent& read) {
    TRecord* record = entity.CreateComponent<TRecord>(index);
    *record = std::move(static_cast<TRecord&>(read));
    entity.ReplaceComponent(index, record);
}

// A flag: the record the entity holds (replaced by itself), else a spare one of the pool,
// else the entity class's shared record.
void PutFlag(ecs::Entity& entity, int index, ecs::IComponent& shared);

}  // namespace JsonForm

}  // namespace Storage
