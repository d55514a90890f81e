#pragma once

#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace UI {

// Pins a fixed element over a scene target: following the target's object every frame, or
// staying over the point where the target stood when the element was injected.
class UIAttachToTarget : public engine::Component {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    void Fields(engine::FieldVisitor& visit) override;

    bool _attachToObject = true;
    engine::WeakRef<engine::Transform> _target;
};

}  // namespace UI
