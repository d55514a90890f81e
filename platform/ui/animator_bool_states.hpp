#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace engine {
class Animator;
}

namespace ui {

/// Moves an animator to a state while one of its bool parameters has a value: a panel held
/// open by its "IsOpen" parameter returns to "Open" whatever else played, and goes to "Close"
/// when the parameter drops. Rules are looked at in order every frame; the first that holds
/// and whose state is not already playing (on `layer`) plays it from its start.
class AnimatorBoolStates : public engine::Component {
public:
    struct Rule {
        std::string parameter;
        bool value = true;
        std::string state;
        void Fields(engine::FieldVisitor& visit);
    };

    /// The animator driven; the one on this object when unset.
    engine::WeakRef<engine::Animator> animator;
    int layer = 0;
    std::vector<Rule> rules;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Update() override;

private:
    // The animator on this object when none is set, found again only after the object's
    // components changed (it is read every frame).
    engine::Animator* Driven();
    engine::Animator* own_ = nullptr;
    std::uint64_t ownVersion_ = 0;
    bool ownLookedUp_ = false;
};

}  // namespace ui
