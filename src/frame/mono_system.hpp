#pragma once

#include "platform/ecs/system.hpp"
#include "platform/engine/component.hpp"

namespace Core {

// A system that lives as a component of a scene object. The loop finds it in the loaded
// scenes once, when it is built, and runs it in the layer its class states; subclasses add
// the phases they support.
class MonoSystem : public engine::Component, public virtual ecs::ISystem {
public:
    // Whether the system takes part: by default whether its object is active itself,
    // whatever its parents.
    virtual bool IsActive() const;
};

}  // namespace Core
