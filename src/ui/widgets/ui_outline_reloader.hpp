#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace engine {
class Outline;
}

namespace UI {

// Switches its object's outline off in its first frame and on again 0.1 s of game time later,
// so the effect picks up renderers made after it.
class UIOutlineReloader : public engine::Component {
public:
    UIOutlineReloader();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::WeakRef<engine::Outline> _outline;
};

}  // namespace UI
