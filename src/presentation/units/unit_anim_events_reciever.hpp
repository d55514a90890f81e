#pragma once

#include "platform/engine/component.hpp"

class UnitView;

namespace View::Behaviors {

// Receives the animation events of a unit's model, on the animator's object; finds the unit's
// view among its parents on its first frame.
class UnitAnimEventsReciever : public engine::Component {
public:
    UnitView* unitView() const { return _unitView; }
    // An animation event that needs nothing done.
    void AttachInteractable() {}

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Start() override;

private:
    UnitView* _unitView = nullptr;
};

}  // namespace View::Behaviors
