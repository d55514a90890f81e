#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {
class Object;
}

namespace tween {

/// What a tween is known by for killing it later: a name, or a scene object or asset (by its
/// run-time instance id, so an id outlives the object without dangling). Empty by default.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::string name) : value_(std::move(name)) {}
    TweenId(const char* name) : value_(std::string(name)) {}
    explicit TweenId(const engine::Object& object);

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    friend bool operator==(const TweenId&, const TweenId&) = default;

private:
    std::variant<std::monostate, std::string, std::int32_t> value_;
};

}  // namespace tween
