#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/asset_error.hpp"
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
class FieldVisitor {
public:
    enum class Mode { Read, Write };

    /// `node` must be a JSON object when reading; `path` is the node's own path, used in errors.
    FieldVisitor(Mode mode, nlohmann::json& node, ReferenceCodec& codec, std::string file,
                 std::string path);

    Mode mode() const { return mode_; }
    bool reading() const { return mode_ == Mode::Read; }

    template <class T>
    void operator()(std::string_view name, T& value) {
        const std::string path = Join(name);
        if (mode_ == Mode::Read) {
            visited_.emplace(name);
            const auto found = node_->find(name);
            if (found != node_->end()) {
                ReadValue(*found, value, path);
            }
        } else {
            (*node_)[std::string(name)] = WriteValue(value, path);
        }
    }

    /// After reading: raises AssetError for a key that no visited field took.
    void CheckAllRead() const;

    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const;
    /// The path of this node's field `name`, as errors name it ("fields.Price.Currency").
    std::string Join(std::string_view name) const;

private:
    template <class T>
    void ReadValue(const nlohmann::json& json, T& value, const std::string& path);
    template <class T>
    nlohmann::json WriteValue(const T& value, const std::string& path);

    Mode mode_;
    nlohmann::json* node_;
    ReferenceCodec& codec_;
    std::string file_;
    std::string path_;
    std::set<std::string, std::less<>> visited_;
};

/// The problem in a JSON library message, without its "[json.exception...] " prefix.
std::string JsonProblem(const nlohmann::json::exception& error);

template <class T>
void FieldVisitor::ReadValue(const nlohmann::json& json, T& value, const std::string& path) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        value = json;
    } else if constexpr (detail::ObjectPointer<T>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        try {
            const void* unchanged = nullptr;
            Object* decoded = codec_.Decode(json, unchanged);
            value = unchanged != nullptr ? static_cast<Target*>(const_cast<void*>(unchanged))
                                         : ObjectCast<Target>(decoded);
        } catch (const std::invalid_argument& error) {
            Fail(path, error.what());
        }
    } else if constexpr (detail::IsWeakRef<T>::value) {
        typename T::element_type* target = nullptr;
        ReadValue(json, target, path);
        value = T(target);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) {
            Fail(path, "expected an array");
        }
        T items;
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            ReadValue(json[i], item, path + "[" + std::to_string(i) + "]");
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else if constexpr (detail::Record<T>) {
        if (!json.is_object()) {
            Fail(path, "expected an object");
        }
        FieldVisitor nested(Mode::Read, const_cast<nlohmann::json&>(json), codec_, file_, path);
        value.Fields(nested);
        nested.CheckAllRead();
    } else {
        try {
            json.get_to(value);
        } catch (const nlohmann::json::exception& error) {
            Fail(path, JsonProblem(error));
        }
    }
}

template <class T>
nlohmann::json FieldVisitor::WriteValue(const T& value, const std::string& path) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        return value;
    } else if constexpr (detail::ObjectPointer<T>) {
        return codec_.Encode(value, value);
    } else if constexpr (detail::IsWeakRef<T>::value) {
        return codec_.Encode(value.get(), value.get());
    } else if constexpr (detail::IsVector<T>::value) {
        nlohmann::json items = nlohmann::json::array();
        std::size_t index = 0;
        for (const auto& item : value) {
            const typename T::value_type& element = item;
            items.push_back(WriteValue(element, path + "[" + std::to_string(index++) + "]"));
        }
        return items;
    } else if constexpr (detail::Record<T>) {
        nlohmann::json fields = nlohmann::json::object();
        FieldVisitor nested(Mode::Write, fields, codec_, file_, path);
        // Writing only reads the record; Fields takes it non-const so one list serves both ways.
        const_cast<T&>(value).Fields(nested);
        return fields;
    } else {
        return nlohmann::json(value);
    }
}

}  // namespace engine
