#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset.hpp"

namespace engine {

/// A key of a state's clip that switches an object below the animator on or off.
struct AnimatorActivationKey {
    /// Normalised time in the state (0 its start, 1 its end).
    float time = 0;
    /// Child names from the animator's object joined by '/'; empty: the object itself.
    std::string path;
    bool active = true;

    void Fields(FieldVisitor& visit);
};

/// A state of a layer: a clip of some length, looping or not.
struct AnimatorStateDefinition {
    std::string name;
    /// Seconds for normalised time to run from 0 to 1.
    float length = 1;
    bool loop = false;
    std::vector<AnimatorActivationKey> activations;

    void Fields(FieldVisitor& visit);
};

/// One layer: its states and the state it starts in.
struct AnimatorLayerDefinition {
    std::string name;
    /// Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorStateDefinition> states;

    const AnimatorStateDefinition* Find(std::string_view state) const;
    void Fields(FieldVisitor& visit);
};

/// What an animator can play: layers of named states, and the parameters it declares with
/// their initial values.
///
///     {"type": "AnimatorController", "id": "anim.panel", "fields": {
///      "layers": [{"name": "Base", "states": [{"name": "Open", "length": 0.3},
///        {"name": "Close", "length": 0.3, "activations": [{"time": 1, "active": false}]}]}],
///      "floats": {"Speed": 0}, "ints": {"BinSeed": 0}, "bools": {}, "triggers": ["Hit"]}}
class AnimatorController : public Asset {
public:
    std::vector<AnimatorLayerDefinition> layers;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, bool, std::less<>> bools;
    std::vector<std::string> triggers;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace engine
