/*
 * Picks one entry of a configured list at random and activates its object.
 */
#include "presentation/props/simple_randomizer.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"

namespace View::Behaviors {

void SimpleRandomizer::Fields(engine::FieldVisitor& visit) {
    visit("_randActivatates", _randActivatates);
}

void SimpleRandomizer::Start() {
    if (_randActivatates.empty()) {
        return;
    }
    // The upper bound is exclusive, so three entries give 0 to 2. An empty slot can be drawn, and
    // then nothing is activated.
    const int index = engine().random().Range(0, static_cast<int>(_randActivatates.size()));
    if (engine::GameObject* chosen = _randActivatates[static_cast<std::size_t>(index)]) {
        chosen->SetActive(true);
    }
}

}  // namespace View::Behaviors
