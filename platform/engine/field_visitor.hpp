#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/asset_error.hpp"
#include "platform/engine/copy_codec.hpp"
#include "platform/engine/field_name.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/json_glm.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/type_name.hpp"

namespace engine {

/// How references to other objects are written in a field's JSON and found again.
class ReferenceCodec {
public:
    virtual ~ReferenceCodec() = default;
    /// `field` is the same pointer as `target`, as the field's own type holds it.
    virtual nlohmann::json Encode(const Object* target, const void* field) = 0;
    /// The object `value` names, nullptr for JSON null. Raises std::invalid_argument with the
    /// reason when it names nothing. A codec that hands back a field's pointer unchanged (as
    /// copies do for objects outside the copied subtree) sets `unchanged` to it instead: it is
    /// taken as it is, without looking through it, so a pointer to a deleted object is never
    /// touched.
    virtual Object* Decode(const nlohmann::json& value, const void*& unchanged) = 0;
};

class FieldVisitor;

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsWeakRef : std::false_type {};
template <class T>
struct IsWeakRef<WeakRef<T>> : std::true_type {};

template <class T>
concept ObjectPointer =
    std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>;

/// A plain record with its own field list, such as a price of an amount and a currency.
template <class T>
concept Record = !std::is_base_of_v<Object, T> && requires(T & record, FieldVisitor& visit) {
    record.Fields(visit);
};

/// A type that brings its own JSON form, which a copy must go through to come out the same.
template <class T>
concept OwnJson = requires(nlohmann::json& json, const T& value) {
    to_json(json, value);
};

/// A count, level or index: the JSON library would cut a fraction off and wrap a number the
/// member cannot hold, so a hand-edited 2.5 or -1 would load as another value.
template <class T>
concept WholeNumber =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
    !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
    !std::is_same_v<T, char32_t>;

/// Why `json` cannot be read into a T exactly, or "" when it can (or when it is no number,
/// which the library names itself).
template <WholeNumber T>
std::string WholeNumberProblem(const nlohmann::json& json) {
    bool fits = true;
    if (json.is_number_unsigned()) {
        fits = std::in_range<T>(json.get<std::uint64_t>());
    } else if (json.is_number_integer()) {
        fits = std::in_range<T>(json.get<std::int64_t>());
    } else if (json.is_number_float()) {
        const double number = json.get<double>();
        if (std::trunc(number) != number) {
            return "expected a whole number, not " + json.dump();
        }
        // The upper bound plus one is a power of two, exact as a double.
        fits = number >= static_cast<double>(std::numeric_limits<T>::min()) &&
               number < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    }
    if (!fits) {
        return json.dump() + " is out of range: from " +
               std::to_string(std::numeric_limits<T>::min()) + " to " +
               std::to_string(std::numeric_limits<T>::max());
    }
    return {};
}

/// Values whose JSON round trip gives back an equal value, so a copy may take them as they
/// are. Unordered maps are left out: read back from JSON they may iterate in another order.
template <class T>
struct CopiedAsIs
    : std::bool_constant<(std::is_arithmetic_v<T> && !std::is_same_v<T, long double>) ||
                         (std::is_enum_v<T> && !OwnJson<T>)> {};
template <>
struct CopiedAsIs<std::string> : std::true_type {};
template <>
struct CopiedAsIs<nlohmann::json> : std::true_type {};
template <int Size, class T, glm::qualifier Q>
struct CopiedAsIs<glm::vec<Size, T, Q>> : CopiedAsIs<T> {};
template <class T, glm::qualifier Q>
struct CopiedAsIs<glm::qua<T, Q>> : CopiedAsIs<T> {};
template <class E, class A>
struct CopiedAsIs<std::vector<E, A>> : CopiedAsIs<E> {};
template <class K, class V, class C, class A>
struct CopiedAsIs<std::map<K, V, C, A>>
    : std::bool_constant<CopiedAsIs<K>::value && CopiedAsIs<V>::value> {};

}  // namespace detail

/// `object` seen as a U. A scene object stands for its first U component, and a component for
/// its scene object. Raises std::invalid_argument when it is neither.
template <class U>
U* ObjectCast(Object* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (auto* match = dynamic_cast<U*>(object)) {
        return match;
    }
    if constexpr (std::is_base_of_v<Component, U>) {
        GameObject* owner = dynamic_cast<GameObject*>(object);
        if (auto* component = dynamic_cast<Component*>(object)) {
            owner = &component->gameObject();
        }
        if (owner != nullptr) {
            if (U* match = owner->GetComponent<U>()) {
                return match;
            }
            throw std::invalid_argument("object \"" + owner->name() + "\" has no " + TypeName<U>());
        }
    } else if constexpr (std::is_same_v<U, GameObject>) {
        if (auto* component = dynamic_cast<Component*>(object)) {
            return &component->gameObject();
        }
    }
    throw std::invalid_argument(object->ToString() + " is not a " + TypeName<U>());
}

/// Walks the editor fields of a component, asset or record, one `visit("Name", member)` per
/// field, to read them from JSON or write them to it.
///
/// Supported members: numbers, bools, strings, enums (as numbers), glm vectors and
/// quaternions, anything nlohmann::json converts, raw nlohmann::json, records with their own
/// `Fields`, vectors of any of these, and pointers (or WeakRefs) to engine objects (assets,
/// scene objects, components), which go through the reference codec. A raw pointer to a scene
/// object dangles once that object is destroyed; a WeakRef reads as null instead.
///
/// Reading keeps the member's value when its key is absent and rejects values of the wrong
/// type and keys that name no field, so typos in asset files do not pass unnoticed. Every
/// error names the file and the field's path.
///
/// For copies the values skip JSON: writing leaves typed copies in a CopyCodec, and reading
/// takes them back by name, as the JSON would have given them.
class FieldVisitor {
public:
    enum class Mode { Read, Write };

    /// `node` must be a JSON object when reading; `path` is the node's own path, used in errors.
    FieldVisitor(Mode mode, nlohmann::json& node, ReferenceCodec& codec, std::string file,
                 std::string path);
    /// Writing adds the visited values to `copy`; reading takes back what it holds.
    FieldVisitor(Mode mode, CopyCodec& copy);

    Mode mode() const { return mode_; }
    bool reading() const { return mode_ == Mode::Read; }

    template <class T>
    void operator()(FieldName field, T& value) {
        if (copy_ != nullptr) {
            if (mode_ == Mode::Write) {
                Capture(field, value);
            } else {
                Replay(field, value);
            }
            return;
        }
        const std::string_view name = field;
        // The field's path is built only for an error.
        const PathStep step{nullptr, name, 0, false};
        if (mode_ == Mode::Read) {
            if (const nlohmann::json* found = FindKey(name)) {
                ReadValue(*found, value, step);
            }
        } else {
            (*node_)[std::string(name)] = WriteValue(value, step);
        }
    }

    /// Reading from JSON: the value of field `name` as the file holds it, nullptr when the key
    /// is absent; it counts as read. For a caller that walks a large subtree without a copy.
    const nlohmann::json* Find(std::string_view name) { return FindKey(name); }

    /// After reading: raises AssetError for a key that no visited field took.
    void CheckAllRead() const;

    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const;
    /// The path of this node's field `name`, as errors name it ("fields.Price.Currency").
    std::string Join(std::string_view name) const;
    /// The file being read or written; empty for copies.
    const std::string& file() const { return file_; }

private:
    /// Where a value sits below this node, built into a path only for an error.
    struct PathStep {
        const PathStep* up;
        std::string_view name;
        std::size_t index;
        bool item;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    FieldVisitor(Mode mode, CopyCodec& copy, std::size_t begin, std::size_t end,
                 const PathStep* at);

    /// The value of key `name` in this node, marked as read; nullptr when absent.
    const nlohmann::json* FindKey(std::string_view name) {
        const auto found = node_->find(name);
        if (found == node_->end()) {
            return nullptr;
        }
        visited_.push_back(&found.key());
        return &*found;
    }

    template <class T>
    void ReadValue(const nlohmann::json& json, T& value, const PathStep& step);
    template <class T>
    nlohmann::json WriteValue(const T& value, const PathStep& step);

    /// `at` is the path of the node holding the value; a list item comes with no name and
    /// `at` its own path.
    template <class T>
    void Capture(FieldName name, const T& value, const PathStep* at);
    template <class T>
    void Capture(FieldName name, const T& value) {
        Capture(name, value, at_);
    }
    template <class T>
    void Replay(std::string_view name, T& value);
    template <class T>
    void ReplayValue(std::size_t index, T& value, const PathStep& step);
    template <class Target>
    Target* ReplayReference(const CopyCodec::Entry& entry, const PathStep& step);
    /// The entry of this node's field `name`, kNone when the original did not visit it.
    std::size_t Take(std::string_view name) {
        // Both sides mostly visit the same fields in the same order: the next entry is it.
        if (cursor_ < end_) {
            CopyCodec::Entry& next = (*copy_)[cursor_];
            if (!next.taken && SameName(next.name, name)) {
                next.taken = true;
                const std::size_t found = cursor_;
                cursor_ = next.end;
                return found;
            }
        }
        return TakeOutOfTurn(name);
    }
    std::size_t TakeOutOfTurn(std::string_view name);
    [[noreturn]] void MismatchedType(const PathStep& step) const;
    std::string PathOf(const PathStep* step) const;

    Mode mode_;
    nlohmann::json* node_;
    ReferenceCodec* codec_;
    std::string file_;
    std::string path_;
    // The keys of this node that fields took, by address: the node stays unchanged while it
    // is read, and a few addresses are cheaper to keep than copies of the names.
    std::vector<const std::string*> visited_;
    // Set for copies: this node's entries are [begin_, end_), and the next one expected is
    // at cursor_, as both sides usually visit the same fields in the same order.
    CopyCodec* copy_ = nullptr;
    const PathStep* at_ = nullptr;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::size_t cursor_ = 0;
    // Set once a field is looked for out of turn; until then the fields taken are exactly
    // the entries before cursor_.
    bool outOfTurn_ = false;
};

/// The problem in a JSON library message, without its "[json.exception...] " prefix.
std::string JsonProblem(const nlohmann::json::exception& error);

template <class T>
void FieldVisitor::ReadValue(const nlohmann::json& json, T& value, const PathStep& step) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        value = json;
    } else if constexpr (detail::ObjectPointer<T>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        try {
            const void* unchanged = nullptr;
            Object* decoded = codec_->Decode(json, unchanged);
            value = unchanged != nullptr ? static_cast<Target*>(const_cast<void*>(unchanged))
                                         : ObjectCast<Target>(decoded);
        } catch (const std::invalid_argument& error) {
            Fail(PathOf(&step), error.what());
        }
    } else if constexpr (detail::IsWeakRef<T>::value) {
        typename T::element_type* target = nullptr;
        ReadValue(json, target, step);
        value = T(target);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) {
            Fail(PathOf(&step), "expected an array");
        }
        T items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            ReadValue(json[i], item, PathStep{&step, {}, i, true});
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else if constexpr (detail::Record<T>) {
        if (!json.is_object()) {
            Fail(PathOf(&step), "expected an object");
        }
        FieldVisitor nested(Mode::Read, const_cast<nlohmann::json&>(json), *codec_, file_,
                            PathOf(&step));
        value.Fields(nested);
        nested.CheckAllRead();
    } else {
        if constexpr (detail::WholeNumber<T>) {
            if (const std::string problem = detail::WholeNumberProblem<T>(json); !problem.empty()) {
                Fail(PathOf(&step), problem);
            }
        }
        try {
            detail::ReadInRange(json, value);
        } catch (const nlohmann::json::exception& error) {
            Fail(PathOf(&step), JsonProblem(error));
        }
    }
}

template <class T>
nlohmann::json FieldVisitor::WriteValue(const T& value, const PathStep& step) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        return value;
    } else if constexpr (detail::ObjectPointer<T>) {
        return codec_->Encode(value, value);
    } else if constexpr (detail::IsWeakRef<T>::value) {
        return codec_->Encode(value.get(), value.get());
    } else if constexpr (detail::IsVector<T>::value) {
        nlohmann::json items = nlohmann::json::array();
        std::size_t index = 0;
        for (const auto& item : value) {
            const typename T::value_type& element = item;
            items.push_back(WriteValue(element, PathStep{&step, {}, index++, true}));
        }
        return items;
    } else if constexpr (detail::Record<T>) {
        nlohmann::json fields = nlohmann::json::object();
        FieldVisitor nested(Mode::Write, fields, *codec_, file_, PathOf(&step));
        // Writing only reads the record; Fields takes it non-const so one list serves both ways.
        const_cast<T&>(value).Fields(nested);
        return fields;
    } else {
        return nlohmann::json(value);
    }
}

template <class T>
void FieldVisitor::Capture(FieldName name, const T& value, const PathStep* at) {
    using Reference = CopyCodec::Reference;
    if constexpr (detail::ObjectPointer<T>) {
        copy_->Push<Reference, T>(name, Reference{value, value});
    } else if constexpr (detail::IsWeakRef<T>::value) {
        auto* target = value.get();
        copy_->Push<Reference, T>(name, Reference{target, target});
    } else if constexpr (detail::CopiedAsIs<T>::value) {
        copy_->Push<T, T>(name, value);
    } else if constexpr (detail::IsVector<T>::value) {
        const std::size_t opened = copy_->Open(name, CopyCodec::TypeOf<T>(), value.size());
        const PathStep self{at, name.view(), 0, false};
        std::size_t index = 0;
        for (const auto& item : value) {
            const PathStep step{name.empty() ? at : &self, {}, index++, true};
            const typename T::value_type& element = item;
            Capture({}, element, &step);
        }
        copy_->Close(opened);
    } else if constexpr (detail::Record<T>) {
        const std::size_t opened = copy_->Open(name, CopyCodec::TypeOf<T>(), 0);
        const PathStep self{at, name.view(), 0, false};
        FieldVisitor nested(Mode::Write, *copy_, 0, 0, name.empty() ? at : &self);
        // Writing only reads the record; Fields takes it non-const so one list serves both ways.
        const_cast<T&>(value).Fields(nested);
        copy_->Close(opened);
    } else {
        copy_->Push<nlohmann::json, T>(name, value);
    }
}

template <class T>
void FieldVisitor::Replay(std::string_view name, T& value) {
    const std::size_t index = Take(name);
    if (index == kNone) {
        return;  // as for an absent key: the member keeps its value
    }
    const PathStep step{at_, name, 0, false};
    if ((*copy_)[index].type != CopyCodec::TypeOf<T>()) {
        MismatchedType(step);
    }
    ReplayValue(index, value, step);
}

template <class T>
void FieldVisitor::ReplayValue(std::size_t index, T& value, const PathStep& step) {
    CopyCodec::Entry& entry = (*copy_)[index];
    if constexpr (detail::ObjectPointer<T>) {
        value = ReplayReference<std::remove_cv_t<std::remove_pointer_t<T>>>(entry, step);
    } else if constexpr (detail::IsWeakRef<T>::value) {
        value = T(ReplayReference<typename T::element_type>(entry, step));
    } else if constexpr (detail::CopiedAsIs<T>::value) {
        // Each kept value is taken once, so it can be moved out.
        value = std::move(*static_cast<T*>(entry.value));
    } else if constexpr (detail::IsVector<T>::value) {
        T items;
        items.reserve(entry.items);
        std::size_t item = index + 1;
        for (std::size_t i = 0; i < entry.items; ++i) {
            typename T::value_type element{};
            ReplayValue(item, element, PathStep{&step, {}, i, true});
            items.push_back(std::move(element));
            item = (*copy_)[item].end;
        }
        value = std::move(items);
    } else if constexpr (detail::Record<T>) {
        FieldVisitor nested(Mode::Read, *copy_, index + 1, entry.end, &step);
        value.Fields(nested);
        nested.CheckAllRead();
    } else {
        try {
            static_cast<const nlohmann::json*>(entry.value)->get_to(value);
        } catch (const nlohmann::json::exception& error) {
            Fail(PathOf(&step), JsonProblem(error));
        }
    }
}

template <class Target>
Target* FieldVisitor::ReplayReference(const CopyCodec::Entry& entry, const PathStep& step) {
    const auto& reference = *static_cast<const CopyCodec::Reference*>(entry.value);
    if (reference.target == nullptr) {
        return nullptr;
    }
    if (Object* copy = copy_->CopyOf(reference.target)) {
        try {
            return ObjectCast<Target>(copy);
        } catch (const std::invalid_argument& error) {
            Fail(PathOf(&step), error.what());
        }
    }
    // Objects outside the copied subtree are shared, and never looked through: they may be gone.
    return static_cast<Target*>(const_cast<void*>(reference.field));
}

}  // namespace engine
