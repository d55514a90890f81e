#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/inline_vector.hpp"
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

/// A parameter named once by a caller that sets or reads it every frame: the animator looks the
/// name up on the handle's first use and again only after it took another controller, instead
/// of searching the name on every call. Calls through a handle behave as calls by its name
/// (recorded, warned about, added on demand) do. The name is not copied: it must outlive the
/// handle (a constant, or a member next to it).
class AnimatorParameter {
public:
    constexpr explicit AnimatorParameter(std::string_view name) : name_(name) {}

    std::string_view name() const { return name_; }

private:
    friend class Animator;

    std::string_view name_;
    // The animator's binding the index was found in; 0: none yet. Bindings are numbered over
    // all animators, so a handle moved to another animator never takes a stale index for true.
    std::uint64_t binding_ = 0;
    std::size_t index_ = 0;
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
    // The same through a handle.
    void SetFloat(AnimatorParameter& parameter, float value);
    void SetInteger(AnimatorParameter& parameter, int value);
    void SetBool(AnimatorParameter& parameter, bool value);
    void SetTrigger(AnimatorParameter& parameter);
    void ResetTrigger(AnimatorParameter& parameter);
    float GetFloat(AnimatorParameter& parameter) const;
    int GetInteger(AnimatorParameter& parameter) const;
    bool GetBool(AnimatorParameter& parameter) const {
        // Inline for a handle found in this binding, as a bool states rule reads one every
        // frame: its kept index holds while the binding does.
        if (bindDone_ && bound_ == controller && parameter.binding_ == binding_) {
            return parameters_[parameter.index_].value.flag;
        }
        return ReadBool(parameter);
    }
    bool HasParameter(std::string_view parameter) const;

    int layerCount() const;
    bool HasState(int layer, std::string_view state) const;
    /// An empty name for a layer that does not exist or plays nothing.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// Whether `state` is the current state on `layer`, as the state info's name would tell,
    /// without copying it (a driver asks every frame).
    bool IsCurrentState(int layer, std::string_view state) const {
        // Inline: a bool states rule asks this of its animator every frame, and the call was
        // most of the ask.
        Bind();
        if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) {
            return state.empty();
        }
        return layers_[static_cast<std::size_t>(layer)].current.name == state;
    }
    /// The state being faded to; an empty name when there is no transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    std::vector<AnimatorCall> calls() const;
    void ClearCalls() { calls_.Clear(); }

    void Fields(FieldVisitor& visit) override;

protected:
    void Update() override;

private:
    enum class ParameterType : std::uint8_t { Float, Int, Bool, Trigger };
    struct Parameter {
        float number = 0;
        ParameterType type = ParameterType::Float;
        bool flag = false;
    };
    /// A parameter with what tells its name apart from others: the length and first bytes,
    /// enough by themselves for a short name, so that the usual search reads no string.
    struct NamedParameter {
        static constexpr std::size_t kPrefix = 8;

        std::uint32_t length = 0;
        Parameter value;
        std::array<char, kPrefix> prefix{};

        /// Same length and first bytes: for a name no longer than the prefix, the same name.
        bool StartsAs(std::string_view name) const;
    };
    // What Update reads comes first, the name last: a playing layer's frame stays on one line.
    struct Playing {
        const AnimatorStateDefinition* definition = nullptr;
        float length = 1;
        float time = 0;
        bool loop = false;
        std::string name;
    };
    struct Layer {
        bool transitioning = false;
        float elapsed = 0;
        float duration = 0;
        Playing current;
        Playing next;
    };
    /// A call as the ring keeps it: a parameter call names the parameter by its index, the
    /// rest of a call (a state's name and layer, a fade's times) waits in `spelled_`.
    struct StoredCall {
        static constexpr std::uint8_t kSpelled = 0xff;

        /// An AnimatorCall::Kind, in a byte.
        std::uint8_t kind = 0;
        /// The parameter's index, or kSpelled.
        std::uint8_t parameter = kSpelled;
        /// SetFloat, SetInteger, SetBool: the value; Play and CrossFade: the normalised time.
        float number = 0;
    };
    /// What a call kept by its slot in the ring holds beyond its StoredCall.
    struct SpelledCall {
        std::string name;
        int layer = -1;
        float transitionDuration = 0;
        float transitionTime = 0;
    };

    /// Takes the controller's layers and parameters when it changed since the last call.
    void Bind() const {
        if (!bindDone_ || bound_ != controller) {
            Rebind();
        }
    }
    void Rebind() const;
    /// The layer index to play `state` on, or -1 (warned) when there is none.
    int ResolveLayer(std::string_view state, int layer, const char* call);
    Playing MakePlaying(int layer, std::string_view state) const;
    void Finish(Layer& layer, std::size_t index);
    void Advance(Playing& playing, float dt) const;
    /// Applies the pose of `playing`, the current state of layer `layer`.
    void ApplyActivations(const Playing& playing, std::size_t layer, bool report = true);
    /// The object an activation key's path names, below this animator's object; nullptr when
    /// there is none. Kept per layer.
    GameObject* PathTarget(const std::string& path, std::size_t layer);
    /// The usual call, settled without a search: through a handle found in this binding, to a
    /// known parameter of `type` whose calls the ring keeps by index. Records the call and
    /// returns the parameter; nullptr (nothing recorded) for any other call, which Find takes.
    Parameter* Held(AnimatorParameter& parameter, ParameterType type, AnimatorCall::Kind kind,
                    float value);
    /// Records a parameter call and returns the parameter it may change, or nullptr (warned).
    Parameter* Find(std::string_view parameter, ParameterType type, AnimatorCall::Kind kind,
                    float value, const char* call);
    Parameter* Find(AnimatorParameter& parameter, ParameterType type, AnimatorCall::Kind kind,
                    float value, const char* call);
    /// Find's record and checks, for the parameter at `index` (kMissing: unknown).
    Parameter* Settle(std::size_t index, std::string_view parameter, ParameterType type,
                      AnimatorCall::Kind kind, float value, const char* call);
    /// Settle for a call the ring keeps by name (an unknown parameter, or one past the indices
    /// a stored call can hold).
    Parameter* SettleSpelled(std::size_t index, std::string_view parameter, ParameterType type,
                             AnimatorCall::Kind kind, float value, const char* call);
    void WarnType(std::string_view parameter, const char* call) const;
    /// GetBool through a handle not yet found in this binding.
    bool ReadBool(AnimatorParameter& parameter) const;
    /// Records a state call; the spelled slot it went to.
    SpelledCall& RecordState(AnimatorCall::Kind kind, std::string_view state, float normalizedTime,
                             int layer);
    SpelledCall& Spelled(std::size_t slot) const;
    /// Gives calls that name a parameter by index their name in full, before the parameters go.
    void SpellParameterCalls() const;
    /// The named parameter's index, or kMissing.
    std::size_t IndexOf(std::string_view parameter) const;
    /// The handle's parameter's index, or kMissing; an index found is kept in the handle.
    std::size_t IndexOf(AnimatorParameter& parameter) const;
    /// The named parameter, or nullptr.
    Parameter* Lookup(std::string_view parameter) const;
    void Put(const std::string& parameter, Parameter value) const;
    /// Appends a parameter; its index.
    std::size_t AddParameter(std::string_view parameter, Parameter value) const;
    void Warn(const std::string& text) const;

    static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

    // Read on every frame: the bound controller, the ring, the first few parameters and the
    // first layer sit together in the object, next to the component's header.
    mutable const AnimatorController* bound_ = nullptr;
    mutable bool bindDone_ = false;
    // Numbers this animator's current binding among all animators' (0: never bound), for the
    // handles' kept indices: parameters are only appended between two bindings.
    mutable std::uint64_t binding_ = 0;
    mutable RecentCalls<StoredCall> calls_;
    mutable InlineVector<NamedParameter, 2> parameters_;
    mutable InlineVector<Layer, 1> layers_;
    // The parameters' names in full, by index.
    mutable std::vector<std::string> parameterNames_;
    // By ring slot, for the slots whose call needed one: most calls on the hot path name a
    // known parameter and never come here.
    mutable std::vector<std::pair<std::size_t, SpelledCall>> spelled_;
    // The engine of the animator's scene, found on the first Update: an object never changes
    // scene, nor a scene its engine.
    Engine* running_ = nullptr;
    // By layer, the object an activation's path led to last: a clip holding its pose looks it
    // up every frame, and the walk down the children comparing names is the frame's work. It
    // holds for that same path while none of the objects walked through had a child added,
    // taken away, moved or renamed (their children's versions): changes elsewhere in the scene
    // leave it.
    struct PathFound {
        std::string path;
        GameObject* target = nullptr;
        // The animator's own object first, the target's parent last.
        std::vector<std::pair<const GameObject*, std::uint64_t>> walked;

        /// Whether `target` is what the walk for `wanted` would find now.
        bool Holds(const std::string& wanted) const;
    };
    std::vector<PathFound> pathsFound_;
};

}  // namespace engine
