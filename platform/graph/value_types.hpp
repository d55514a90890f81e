#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

namespace graph {

/// One kind of value that blackboard variables, task parameters and outputs may hold, as
/// graph assets name it ("text", "bool", "int", "float", and what the host adds).
struct ValueType {
    std::string name;
    std::type_index type = typeid(void);
    /// What a fresh variable of this kind holds, and what a stale value reads as.
    std::any empty;
    /// Reads a constant from the asset; throws `ParameterError` for a value that does not
    /// fit. Null: the kind has no constants (an entity, say) and can only be bound.
    std::function<std::any(const nlohmann::json&)> constant;
    /// Identifies the thing a value stands for at the time it is written; a value whose
    /// stamp has changed since (an entity destroyed and its object reused) reads as `empty`.
    /// Null: values of this kind never go stale.
    std::function<std::uint64_t(const std::any&)> stamp;
};

/// The value kinds a task registry knows, by name and by C++ type, and the conversions that
/// let a parameter of one kind read a variable of another (a unit read as a ranked entity).
class ValueTypes {
public:
    /// With the four built-in kinds: "text" (std::string), "bool", "int" and "float".
    ValueTypes();

    /// Adds a kind; a name or a type registered twice is refused (std::logic_error).
    template <class T>
    void Register(std::string name, std::function<T(const nlohmann::json&)> constant = {},
                  std::function<std::uint64_t(const T&)> stamp = {}, T empty = T{}) {
        ValueType kind;
        kind.name = std::move(name);
        kind.type = typeid(T);
        kind.empty = std::move(empty);
        if (constant) {
            kind.constant = [constant](const nlohmann::json& value) -> std::any {
                return constant(value);
            };
        }
        if (stamp) {
            kind.stamp = [stamp](const std::any& value) -> std::uint64_t {
                return stamp(std::any_cast<const T&>(value));
            };
        }
        Add(std::move(kind));
    }

    /// Adds a kind whose constants name something that is looked up each time the value is
    /// read (a scene object by its path, made after the graphs are loaded).
    template <class T>
    void RegisterLookup(std::string name,
                        std::function<std::function<T()>(const nlohmann::json&)> lookup) {
        ValueType kind;
        kind.name = std::move(name);
        kind.type = typeid(T);
        kind.empty = T{};
        kind.constant = [lookup](const nlohmann::json& value) -> std::any { return lookup(value); };
        Add(std::move(kind));
    }

    /// How a variable's value, held as its own kind, reads as a `To`: made as a `To` directly
    /// rather than wrapped in a std::any, as a bound parameter reads it at every tick.
    template <class To>
    using Conversion = std::function<To(const std::any&)>;

    /// Lets a parameter of type `To` be bound to a variable of type `From`.
    template <class From, class To>
    void RegisterConversion(std::function<To(const From&)> convert) {
        conversions_[{typeid(From), typeid(To)}] =
            Conversion<To>([convert](const std::any& value) -> To {
                return convert(std::any_cast<const From&>(value));
            });
    }

    /// Null when unknown.
    std::shared_ptr<const ValueType> Find(std::string_view name) const;
    std::shared_ptr<const ValueType> Find(std::type_index type) const;
    /// The Conversion<to> of a `from` variable, null when there is none; the identity is not
    /// listed.
    const std::any* FindConversion(std::type_index from, std::type_index to) const;

private:
    void Add(ValueType kind);

    std::map<std::string, std::shared_ptr<const ValueType>, std::less<>> byName_;
    std::map<std::type_index, std::shared_ptr<const ValueType>> byType_;
    // Each holds the Conversion to the second type.
    std::map<std::pair<std::type_index, std::type_index>, std::any> conversions_;
};

}  // namespace graph
