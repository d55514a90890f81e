#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.hpp"

namespace engine {
class FieldVisitor;
class GameObject;
}  // namespace engine

namespace View {

// An event wired in the editor: invoking it sends each call's notice to its scene object (no
// receiver required; a call whose object is gone is skipped), then runs the handlers added in
// code, in the order they were added.
class SceneEvent {
public:
    struct Call {
        engine::WeakRef<engine::GameObject> Target;
        std::string Message;
        void Fields(engine::FieldVisitor& visit);
    };

    std::vector<Call> Calls;

    void AddListener(std::function<void()> handler) { _handlers.push_back(std::move(handler)); }
    void Invoke() const;

    void Fields(engine::FieldVisitor& visit);

private:
    std::vector<std::function<void()>> _handlers;
};

}  // namespace View
