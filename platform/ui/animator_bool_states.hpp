#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/animator.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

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
    /// Makes the handle for rule `index`'s parameter anew, for a rule new or naming another.
    engine::AnimatorParameter& Rewatch(std::size_t index);

    // A rule's parameter as read every frame: a handle over a copy of the name that stays put
    // (the rules may be changed or moved at any time).
    struct Watched {
        explicit Watched(std::string parameter) : name(std::move(parameter)), handle(name) {}
        Watched(const Watched&) = delete;
        Watched& operator=(const Watched&) = delete;

        std::string name;
        engine::AnimatorParameter handle;
        // The rule before names the same parameter (a panel's "IsOpen" true, then false): its
        // value is the one just read for that rule.
        bool sameAsBefore = false;
    };
    std::vector<std::unique_ptr<Watched>> watched_;
    engine::Animator* own_ = nullptr;
    std::uint64_t ownVersion_ = 0;
    bool ownLookedUp_ = false;
};

}  // namespace ui
