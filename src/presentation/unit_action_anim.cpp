/*
 * Starts an action on a model: a message to its object first, then the cross-fade and the
 * animator's float parameters.
 */
#include "presentation/unit_action_anim.hpp"

#include <any>

#include "platform/engine/animator.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"

void UnitActionAnim::FloatParam::Fields(engine::FieldVisitor& visit) {
    visit("ParamName", ParamName);
    visit("Value", Value);
}

void UnitActionAnim::Play(UnitEntity* /*unit*/, engine::Animator& animator) const {
    // Sent before the fade so that UnitView can drop the item held from the previous action. The
    // payload has the type const UnitActionAnim*, which a receiver must name exactly in its
    // any_cast.
    animator.gameObject().SendMessage("OnPlayAction", std::any(this));
    animator.CrossFade(_stateName, _normalizedTransitionDuration, _layer, _normalizedTimeOffset,
                       _normalizedTransitionTime);
    for (const FloatParam& param : _floatParams) {
        animator.SetFloat(param.ParamName, param.Value);
    }
}

void UnitActionAnim::Fields(engine::FieldVisitor& visit) {
    engine::Asset::Fields(visit);
    visit("_stateName", _stateName);
    visit("_normalizedTransitionDuration", _normalizedTransitionDuration);
    visit("_layer", _layer);
    visit("_normalizedTimeOffset", _normalizedTimeOffset);
    visit("_normalizedTransitionTime", _normalizedTransitionTime);
    visit("_duration", _duration);
    visit("_floatParams", _floatParams);
}
