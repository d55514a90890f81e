#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.hpp"

namespace engine {
class FieldVisitor;
class GameObject;
}  // namespace engine

namespace ui {

/// One call wired in the editor: the named operation of the target object, with a fixed
/// argument or (for events that carry a value, such as a slider's) the event's own value.
struct SceneEventCall {
    enum class Argument {
        None = 0,
        Int = 1,
        Float = 2,
        Bool = 3,
        Text = 4,
        Object = 5,
        Dynamic = 6
    };

    engine::WeakRef<engine::GameObject> Target;
    std::string Message;
    Argument Mode = Argument::None;
    int IntArgument = 0;
    float FloatArgument = 0;
    bool BoolArgument = false;
    std::string TextArgument;
    engine::WeakRef<engine::Object> ObjectArgument;

    /// Sends the call's notice to its object (skipped once the object is gone). `dynamic` is
    /// what a Dynamic call passes on.
    void Send(const std::any& dynamic) const;
    void Fields(engine::FieldVisitor& visit);
};

/// An event wired in the editor: invoking it runs the wired calls in order, then the
/// handlers added in code, in the order they were added. `Value` is what the event carries
/// (nothing, or a float for a slider's change).
template <class... Value>
class BasicSceneEvent {
public:
    std::vector<SceneEventCall> Calls;

    void AddListener(std::function<void(Value...)> handler) {
        _handlers.push_back(std::move(handler));
    }

    void Invoke(Value... value) const {
        std::any dynamic;
        if constexpr (sizeof...(Value) == 1) {
            dynamic = std::any(value...);
        }
        for (const SceneEventCall& call : Calls) {
            call.Send(dynamic);
        }
        // A handler may add handlers; those wait for the next invocation.
        const std::vector<std::function<void(Value...)>> handlers = _handlers;
        for (const auto& handler : handlers) {
            handler(value...);
        }
    }

    void Fields(engine::FieldVisitor& visit);

private:
    std::vector<std::function<void(Value...)>> _handlers;
};

using SceneEvent = BasicSceneEvent<>;
using SceneFloatEvent = BasicSceneEvent<float>;

extern template class BasicSceneEvent<>;
extern template class BasicSceneEvent<float>;

}  // namespace ui
