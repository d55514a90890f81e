/*
 * Applies a unit's random look during Setup, materials first and activation groups second, with
 * draws from the unit's Random. Presets take their draws in list order from one sequence, so
 * adding, removing or reordering them shifts the results of those that follow.
 */
#include "presentation/units/view_randomizer.hpp"

#include "gen/unit.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/renderer.hpp"
#include "presentation/units/unit_random.hpp"

namespace View::Behaviors {

void ViewRandomizer::MaterialPreset::Fields(engine::FieldVisitor& visit) {
    visit("Target", Target);
    visit("Materials", Materials);
}

void ViewRandomizer::ActivationPreset::Fields(engine::FieldVisitor& visit) {
    visit("Group", Group);
}

void ViewRandomizer::Setup(ecs::Entity& entity) {
    auto* unit = dynamic_cast<UnitEntity*>(&entity);
    if (unit == nullptr || !unit->hasRandom()) {
        return;
    }
    for (const MaterialPreset& preset : _materialPresets) {
        if (preset.Materials.empty()) {
            continue;
        }
        // The draw comes before the target check, so a preset without a target still uses one and
        // later presets keep their results. A preset without materials uses none.
        const std::uint32_t index =
            NextUnitIndex(*unit, static_cast<std::uint32_t>(preset.Materials.size()));
        if (preset.Target != nullptr) {
            preset.Target->SetSharedMaterial(preset.Materials[index]);
        }
    }
    for (const ActivationPreset& preset : _activationPresets) {
        // One draw switches the whole group together: 0.5 turns it off, 0.51 turns it on. An empty
        // group still takes its draw.
        const bool active = NextUnitFraction(*unit) > 0.5f;
        for (engine::GameObject* object : preset.Group) {
            if (object != nullptr) {
                object->SetActive(active);
            }
        }
    }
}

void ViewRandomizer::Fields(engine::FieldVisitor& visit) {
    visit("_materialPresets", _materialPresets);
    visit("_activationPresets", _activationPresets);
}

}  // namespace View::Behaviors
