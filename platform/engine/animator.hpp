#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/recent_calls.hpp"

namespace engine {

class AnimatorController;
struct AnimatorStateDefinition;

/// Where a layer of an animator stands: the state and its normalised time (0 at its start, 1
/// at its end; it keeps counting past 1, whole loops included).
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;
    /// Seconds of one run of the state.
    float length = 0;
    bool loop = false;

    bool IsName(std::string_view state) const { return name == state; }
};

/// One call an animator received, as made (also when it named nothing the animator knows).
struct AnimatorCall {
    enum class Kind { Play, CrossFade, SetFloat, SetInteger, SetBool, SetTrigger, ResetTrigger };

    Kind kind = Kind::Play;
    /// The state or parameter named.
    std::string name;
    /// Play and CrossFade: the layer asked for (-1: any).
    int layer = -1;
    /// Play: the start time; CrossFade: the time offset of the state faded to.
    float normalizedTime = 0;
    /// CrossFade: the transition's duration in units of the current state's length.
    float transitionDuration = 0;
    /// CrossFade: how far into the transition it starts (0 to 1).
    float transitionTime = 0;
    /// SetFloat, SetInteger, SetBool (1 or 0): the value.
    float value = 0;

    std::string ToString() const;
};

/// Plays named states on layers and holds float, integer, bool and trigger parameters. With a
/// controller only its states and parameters exist (others are warned about and ignored);
/// without one every state name and parameter is taken as it comes, on layers made on demand.
/// Time runs on the scaled game clock in Update; a cross-fade switches the current state when
/// its transition has run. Keeps the most recent calls for tests to read.
class Animator : public Component {
public:
    static constexpr float kUnset = -std::numeric_limits<float>::infinity();

    AnimatorController* controller = nullptr;

    /// Makes `state` current on `layer` at once (-1: the first layer that has it), at
    /// `normalizedTime`; kUnset keeps the time of a state that is already current, else 0.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kUnset);
    /// Fades from the current state to `state` over `normalizedTransitionDuration` times the
    /// current state's length, starting `state` at `normalizedTimeOffset` (kUnset: 0) and the
    /// fade `normalizedTransitionTime` of the way through. A zero duration switches at once.
    void CrossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kUnset, float normalizedTransitionTime = 0);

    void SetFloat(std::string_view parameter, float value);
    void SetInteger(std::string_view parameter, int value);
    void SetBool(std::string_view parameter, bool value);
    /// A trigger stays set until reset.
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);
    /// Unknown parameters read as 0 or false.
    float GetFloat(std::string_view parameter) const;
    int GetInteger(std::string_view parameter) const;
    bool GetBool(std::string_view parameter) const;
    bool HasParameter(std::string_view parameter) const;

    int layerCount() const;
    bool HasState(int layer, std::string_view state) const;
    /// An empty name for a layer that does not exist or plays nothing.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state being faded to; an empty name when there is no transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    std::vector<AnimatorCall> calls() const { return calls_.list(); }
    void ClearCalls() { calls_.Clear(); }

    void Fields(FieldVisitor& visit) override;

protected:
    void Update() override;

private:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        ParameterType type = ParameterType::Float;
        float number = 0;
        bool flag = false;
    };
    struct Playing {
        std::string name;
        const AnimatorStateDefinition* definition = nullptr;
        float length = 1;
        bool loop = false;
        float time = 0;
    };
    struct Layer {
        Playing current;
        Playing next;
        bool transitioning = false;
        float elapsed = 0;
        float duration = 0;
    };

    /// Takes the controller's layers and parameters when it changed since the last call.
    void Bind() const;
    /// The layer index to play `state` on, or -1 (warned) when there is none.
    int ResolveLayer(std::string_view state, int layer, const char* call);
    Playing MakePlaying(int layer, std::string_view state) const;
    void Finish(Layer& layer);
    void Advance(Playing& playing, float dt) const;
    void ApplyActivations(const Playing& playing, bool report = true);
    Parameter* Find(std::string_view parameter, ParameterType type, const char* call);
    /// The named parameter, or nullptr.
    Parameter* Lookup(std::string_view parameter) const;
    void Put(const std::string& parameter, Parameter value) const;
    void Warn(const std::string& text) const;

    RecentCalls<AnimatorCall> calls_;
    mutable const AnimatorController* bound_ = nullptr;
    mutable bool bindDone_ = false;
    mutable std::vector<Layer> layers_;
    // An animator has a handful of parameters, set every frame: kept side by side and
    // searched in turn.
    mutable std::vector<std::pair<std::string, Parameter>> parameters_;
};

}  // namespace engine
