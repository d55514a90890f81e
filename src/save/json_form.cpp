/*
 * Implements the value rules for scalars, texts, date-times and small fixed records, plus the
 * names of enumeration keys and the placing of flag components. Each WriteValue replaces its
 * output node, and each ReadValue replaces its target, with null giving a zero, empty or default
 * value. Records are built from the simpler overloads, reading through ReadMember so that an error
 * picks up the member's name on its way out. Among the settings only the clock is used here, for
 * date-times; the other overloads ignore the settings or pass them on.
 */
#include "save/json_form.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/unit/ability_apply_stats.hpp"
#include "save/iso_date_time.hpp"
#include "save/local_clock.hpp"
#include "services/provide_ad_type.hpp"
#include "tavern/basic_rarity_type.hpp"
#include "tavern/price_info.hpp"
#include "tavern/seeded_random.hpp"

namespace Storage::JsonForm {
namespace {

// The JSON library holds a number as unsigned, signed or floating point, and each form needs its
// own range check before the cast. For int32_t, 2147483647 passes while 2147483648 is refused
// instead of wrapping to a negative value.
template <class Int>
Int ReadInteger(const Json& in) {
    using Limits = std::numeric_limits<Int>;
    if (in.is_null()) {
        return 0;
    }
    // is_number_integer is also true for unsigned numbers, so this test must come first; otherwise
    // a value above the int64_t maximum would be taken out as a signed one.
    if (in.is_number_unsigned()) {
        const auto value = in.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(Limits::max())) {
            throw JsonFormError(std::to_string(value) + " is out of range");
        }
        return static_cast<Int>(value);
    }
    if (in.is_number_integer()) {
        const auto value = in.get<std::int64_t>();
        // For uint32_t the minimum is 0, so negative values stop at the first comparison. The
        // second one is made unsigned, and only once the value is known to be positive.
        if (value < static_cast<std::int64_t>(Limits::min()) ||
            (value > 0 && static_cast<std::uint64_t>(value) > Limits::max())) {
            throw JsonFormError(std::to_string(value) + " is out of range");
        }
        return static_cast<Int>(value);
    }
    if (in.is_number_float()) {
        // A whole number written with a point ("2.0") is still that number.
        const double value = in.get<double>();
        // max() + 1 is a power of two, exact as a double (for 64 bits max() already rounds to it).
        const double upper = static_cast<double>(Limits::max()) + 1.0;
        // 2.5 fails the trunc comparison, and a value equal to upper is already one too large,
        // hence >=. All this precedes the cast because converting an out-of-range double to an
        // integer is undefined.
        if (!std::isfinite(value) || value != std::trunc(value) ||
            value < static_cast<double>(Limits::min()) || value >= upper) {
            throw JsonFormError(in.dump() + " is no integer in range");
        }
        return static_cast<Int>(value);
    }
    Unexpected(in, "an integer");
}

double ReadNumber(const Json& in) {
    if (in.is_null()) {
        return 0.0;
    }
    if (!in.is_number()) {
        Unexpected(in, "a number");
    }
    return in.get<double>();
}

// JSON has no notation for NaN or infinity, and the library would write them as null, which reads
// back as 0. The caller passes the limit of its own type, so an infinite float becomes the largest
// float and not the largest double.
double Finite(double value, double largest) {
    if (std::isnan(value)) {
        return 0.0;
    }
    if (std::isinf(value)) {
        return value > 0 ? largest : -largest;
    }
    return value;
}

// A name's position is taken as the numeric value of its enumerator, so 2 is Epic. The names are
// keys in saved dictionaries: reordering them would attach old entries to other values, and a
// renamed one would no longer be recognised on reading.
const char* const RarityNames[] = {"Simple", "Rare", "Epic", "Legendary"};
const char* const AdTypeNames[] = {"RewardItem", "RewardAFKBonus", "RewardDungeonBonus"};

// On false, value is left untouched, and the dictionary reader skips that member instead of
// failing.
template <class E, std::size_t N>
bool ParseName(std::string_view name, const char* const (&names)[N], E& value) {
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i]) {
            value = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

template <class E, std::size_t N>
const char* NameOf(E value, const char* const (&names)[N]) {
    // A negative value becomes a huge index here, so the one upper check covers both ends of the
    // table.
    const auto i = static_cast<std::size_t>(value);
    if (i >= N) {
        throw JsonFormError("no name for the enumeration value " + std::to_string(i));
    }
    return names[i];
}

}  // namespace

// The message gives the JSON kind, not the content. The path to the value is added by the callers
// that catch the error and rethrow it through Within.
void Unexpected(const Json& value, const char* expected) {
    throw JsonFormError(std::string("expected ") + expected + ", got " + value.type_name());
}

void RequireObject(const Json& value) {
    if (!value.is_object()) {
        Unexpected(value, "an object");
    }
}

void WriteValue(Json& out, bool value, const JsonSettings&) {
    out = value;
}
void WriteValue(Json& out, std::int32_t value, const JsonSettings&) {
    out = value;
}
void WriteValue(Json& out, std::uint32_t value, const JsonSettings&) {
    out = value;
}
void WriteValue(Json& out, std::int64_t value, const JsonSettings&) {
    out = value;
}

void WriteValue(Json& out, float value, const JsonSettings&) {
    // The shortest decimal text that reads back as the same float ("0.1", not the double
    // 0.10000000149011612 it widens to).
    const float finite =
        static_cast<float>(Finite(value, static_cast<double>(std::numeric_limits<float>::max())));
    // The shortest form of a float takes at most 15 characters, so there is room for the
    // terminator, which to_chars does not write and strtod needs.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, finite);
    *result.ptr = '\0';
    out = std::strtod(text, nullptr);
}

void WriteValue(Json& out, double value, const JsonSettings&) {
    out = Finite(value, std::numeric_limits<double>::max());
}

void WriteValue(Json& out, const std::string& value, const JsonSettings&) {
    out = value;
}

void WriteValue(Json& out, const Core::Types::CurrencyNumber& value, const JsonSettings&) {
    // The conversion fills the library's default JSON type, not the ordered one used for the save,
    // so the number passes through a temporary.
    nlohmann::json number;
    to_json(number, value);
    out = number.get<double>();
}

void WriteValue(Json& out, std::chrono::system_clock::time_point value,
                const JsonSettings& settings) {
    // The offset is asked for the moment being written, not for now, so a moment from another part
    // of the year can carry the offset that applied then.
    out = IsoDateTime::Format(value, settings.clock.UtcOffset(value));
}

void WriteValue(Json& out, const glm::vec3& value, const JsonSettings& settings) {
    // The ordered JSON type appends new members, so the order of these calls is the order in the
    // text.
    out = Json::object();
    WriteValue(out["x"], value.x, settings);
    WriteValue(out["y"], value.y, settings);
    WriteValue(out["z"], value.z, settings);
}

void WriteValue(Json& out, const glm::ivec2& value, const JsonSettings& settings) {
    out = Json::object();
    WriteValue(out["x"], static_cast<std::int32_t>(value.x), settings);
    WriteValue(out["y"], static_cast<std::int32_t>(value.y), settings);
}

void WriteValue(Json& out, const PriceInfo& value, const JsonSettings& settings) {
    out = Json::object();
    WriteValue(out["Amount"], value.Amount, settings);
    WriteValue(out["Currency"], value.Currency, settings);
}

void WriteValue(Json& out, const SeededRandom&, const JsonSettings&) {
    // Its state is private: a record writes public fields only.
    out = Json::object();
}

void WriteValue(Json& out, const CoreAbilities::Components::Unit::AbilityApplyStats& value,
                const JsonSettings& settings) {
    out = Json::object();
    WriteValue(out["Level"], value.Level, settings);
    WriteValue(out["Rank"], value.Rank, settings);
}

// Numbers are refused, even 0 and 1.
void ReadValue(const Json& in, bool& value, const JsonSettings&) {
    if (in.is_null()) {
        value = false;
    } else if (in.is_boolean()) {
        value = in.get<bool>();
    } else {
        Unexpected(in, "a boolean");
    }
}

void ReadValue(const Json& in, std::int32_t& value, const JsonSettings&) {
    value = ReadInteger<std::int32_t>(in);
}
void ReadValue(const Json& in, std::uint32_t& value, const JsonSettings&) {
    value = ReadInteger<std::uint32_t>(in);
}
void ReadValue(const Json& in, std::int64_t& value, const JsonSettings&) {
    value = ReadInteger<std::int64_t>(in);
}

void ReadValue(const Json& in, float& value, const JsonSettings&) {
    const double number = ReadNumber(in);
    const double largest = std::numeric_limits<float>::max();
    // Clamps before narrowing, as converting a double beyond the float range is undefined: 1e39
    // reads as the largest float.
    value = static_cast<float>(number > largest ? largest : number < -largest ? -largest : number);
}

void ReadValue(const Json& in, double& value, const JsonSettings&) {
    value = ReadNumber(in);
}

void ReadValue(const Json& in, std::string& value, const JsonSettings&) {
    if (in.is_null()) {
        value.clear();
    } else if (in.is_string()) {
        value = in.get<std::string>();
    } else {
        Unexpected(in, "a text");
    }
}

void ReadValue(const Json& in, Core::Types::CurrencyNumber& value, const JsonSettings&) {
    value = Core::Types::CurrencyNumber(ReadNumber(in));
}

void ReadValue(const Json& in, std::chrono::system_clock::time_point& value,
               const JsonSettings& settings) {
    if (in.is_null()) {
        value = {};
    } else if (in.is_string()) {
        // The current offset matters only for a text that names none; Parse otherwise takes the
        // one in the text.
        value = IsoDateTime::Parse(in.get_ref<const std::string&>(),
                                   settings.clock.UtcOffset(settings.clock.Now()));
    } else {
        Unexpected(in, "a date-time text");
    }
}

void ReadValue(const Json& in, glm::vec3& value, const JsonSettings& settings) {
    // Reset first, so a component missing from the object reads as 0 and not as whatever the
    // caller's vector held.
    value = glm::vec3(0.0f);
    if (in.is_null()) {
        return;
    }
    RequireObject(in);
    ReadMember(in, "x", value.x, settings);
    ReadMember(in, "y", value.y, settings);
    ReadMember(in, "z", value.z, settings);
}

void ReadValue(const Json& in, glm::ivec2& value, const JsonSettings& settings) {
    value = glm::ivec2(0);
    if (in.is_null()) {
        return;
    }
    RequireObject(in);
    // The components go through int32_t variables, the type the integer overload takes by
    // reference, and the vector is set once both have been read.
    std::int32_t x = 0;
    std::int32_t y = 0;
    ReadMember(in, "x", x, settings);
    ReadMember(in, "y", y, settings);
    value = glm::ivec2(x, y);
}

void ReadValue(const Json& in, PriceInfo& value, const JsonSettings& settings) {
    // Null and missing members leave the defaults of a new PriceInfo, never amounts from an
    // earlier use of the target.
    value = PriceInfo{};
    if (in.is_null()) {
        return;
    }
    RequireObject(in);
    ReadMember(in, "Amount", value.Amount, settings);
    ReadMember(in, "Currency", value.Currency, settings);
}

void ReadValue(const Json& in, SeededRandom& value, const JsonSettings&) {
    if (!in.is_null()) {
        RequireObject(in);
    }
    // Matches the empty object written for it: members of the object are ignored, and the target
    // becomes a newly constructed generator.
    value = SeededRandom();
}

void ReadValue(const Json& in, CoreAbilities::Components::Unit::AbilityApplyStats& value,
               const JsonSettings& settings) {
    // Clears earlier stats, so an object with only Level still leaves Rank at its default.
    value = {};
    if (in.is_null()) {
        return;
    }
    RequireObject(in);
    ReadMember(in, "Level", value.Level, settings);
    ReadMember(in, "Rank", value.Rank, settings);
}

// Writing a value without a name throws, while ParseEnumKey merely reports an unknown name as
// false.
const char* EnumKeyName(BasicRarityType value) {
    return NameOf(value, RarityNames);
}
const char* EnumKeyName(ProvideAdType value) {
    return NameOf(value, AdTypeNames);
}
bool ParseEnumKey(std::string_view name, BasicRarityType& value) {
    return ParseName(name, RarityNames, value);
}
bool ParseEnumKey(std::string_view name, ProvideAdType& value) {
    return ParseName(name, AdTypeNames, value);
}

// No fields are copied here, unlike in PutRecord: only the choice of record matters, and the
// shared one may end up in the slots of several entities.
void PutFlag(ecs::Entity& entity, int index, ecs::IComponent& shared) {
    ecs::IComponent* record = &shared;
    if (entity.HasComponent(index)) {
        record = entity.GetComponent(index);
    } else if (std::vector<ecs::IComponent*>& pool = entity.GetComponentPool(index);
               !pool.empty()) {
        // The pool is held by reference, so the pop takes the record out of the entity's real pool
        // and it cannot be handed out twice.
        record = pool.back();
        pool.pop_back();
    }
    // Runs even when the entity already holds this record, so that setting a flag again still goes
    // through as a replace.
    entity.ReplaceComponent(index, record);
}

}  // namespace Storage::JsonForm
