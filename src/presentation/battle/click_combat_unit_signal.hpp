#pragma once

class UnitEntity;

namespace View::Signals {

// A tap on a battle view, published on the message broker: the unit tapped, or nullptr when
// the tapped view's object is linked to something that is not a unit.
struct ClickCombatUnitSignal {
    UnitEntity* Target = nullptr;
};

}  // namespace View::Signals
