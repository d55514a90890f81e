#pragma once

#include <vector>

#include "platform/engine/component.hpp"

namespace engine {
class GameObject;
}

namespace View::Behaviors {

// Switches on one decoration of its list, chosen by the engine's generator, on its first
// frame; the others keep their state.
class SimpleRandomizer : public engine::Component {
public:
    void Fields(engine::FieldVisitor& visit) override;

    std::vector<engine::GameObject*> _randActivatates;

protected:
    void Start() override;
};

}  // namespace View::Behaviors
