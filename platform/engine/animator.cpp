/*
 * Plays the states of an animator controller by time, switches child objects on and off as those
 * states' poses ask, and keeps a log of the calls made. Rebind copies the controller's layers and
 * parameters into this animator; without a controller both come into being as calls name them.
 * Play and CrossFade set a layer's current or next state, and Update moves them on and applies the
 * current pose. Parameters sit in a flat array, reached by name or through an AnimatorParameter
 * that remembers its index for one binding. The log refers to parameters by that index where it
 * can, so it has to be rewritten before a new binding replaces them.
 */
#include "platform/engine/animator.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <sstream>

#include "platform/engine/animator_controller.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"

namespace engine {

namespace {

// Bindings of all animators are numbered from 1 in one sequence.
std::atomic<std::uint64_t> lastBinding{0};

const char* KindName(AnimatorCall::Kind kind) {
    switch (kind) {
        case AnimatorCall::Kind::Play:
            return "Play";
        case AnimatorCall::Kind::CrossFade:
            return "CrossFade";
        case AnimatorCall::Kind::SetFloat:
            return "SetFloat";
        case AnimatorCall::Kind::SetInteger:
            return "SetInteger";
        case AnimatorCall::Kind::SetBool:
            return "SetBool";
        case AnimatorCall::Kind::SetTrigger:
            return "SetTrigger";
        case AnimatorCall::Kind::ResetTrigger:
            return "ResetTrigger";
    }
    // With no default label above, a compiler can warn about a kind that lacks a case.
    return "?";
}

/// The child of `from` reached by names joined with '/'; nullptr when a name is missing.
/// `unique` tells whether no step had a sibling of the same name, so that the children's order
/// could not change what is found. `walked` gets each object whose children were searched, with
/// their version then.
GameObject* FindPath(GameObject& from, std::string_view path, bool& unique,
                     std::vector<std::pair<const GameObject*, std::uint64_t>>& walked) {
    unique = true;
    walked.clear();
    GameObject* at = &from;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // Noted even when the name turns out to be missing. A kept result stands only while these
        // versions are unchanged.
        walked.emplace_back(at, at->childrenVersion());
        GameObject* child = nullptr;
        for (Transform* candidate : at->transform().children()) {
            if (candidate->gameObject().IsNamed(name)) {
                // The first match is still the one followed; a second one only clears `unique`.
                if (child != nullptr) {
                    unique = false;
                    break;
                }
                child = &candidate->gameObject();
            }
        }
        if (child == nullptr) {
            return nullptr;
        }
        at = child;
        // For "a/b" the first round looks for "a" and leaves "b"; the last name has no slash and
        // leaves an empty path, which ends the loop.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path arrives here at once: `from` itself, unique, with nothing walked.
    return at;
}

}  // namespace

// Writes the call as it would look in source, for example SetFloat("speed", 1.5). The layer is the
// one the caller passed, not the one it resolved to, and a SetBool value shows as 1 or 0.
std::string AnimatorCall::ToString() const {
    std::ostringstream text;
    text << KindName(kind) << "(\"" << name << "\"";
    switch (kind) {
        case Kind::Play:
            text << ", " << layer << ", " << normalizedTime;
            break;
        case Kind::CrossFade:
            text << ", " << transitionDuration << ", " << layer << ", " << normalizedTime << ", "
                 << transitionTime;
            break;
        case Kind::SetFloat:
        case Kind::SetInteger:
        case Kind::SetBool:
            text << ", " << value;
            break;
        case Kind::SetTrigger:
        case Kind::ResetTrigger:
            break;
    }
    text << ")";
    return text.str();
}

void Animator::Fields(FieldVisitor& visit) {
    visit("controller", controller);
}

// Without an engine in the scene the text is dropped, and the call that warned carries on as
// usual.
void Animator::Warn(const std::string& text) const {
    if (Engine* running = gameObject().scene().engine()) {
        running->log().Warning("Animator on " + gameObject().name() + ": " + text);
    }
}

void Animator::Rebind() const {
    // Has to come first: logged calls refer to parameters by their index in parameterNames_, which
    // is emptied below.
    SpellParameterCalls();
    bindDone_ = true;
    // A new number makes the index remembered by an AnimatorParameter stale, whichever animator it
    // was resolved for. Relaxed order is enough, as the numbers need only be distinct.
    binding_ = lastBinding.fetch_add(1, std::memory_order_relaxed) + 1;
    bound_ = controller;
    layers_.clear();
    parameters_.clear();
    parameterNames_.clear();
    // Layers and parameters then start empty; ResolveLayer and Find add them on demand.
    if (controller == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < controller->layers.size(); ++i) {
        const AnimatorLayerDefinition& definition = controller->layers[i];
        Layer layer;
        // The named default state, else the first one listed, else none.
        const std::string start = !definition.defaultState.empty() ? definition.defaultState
                                  : !definition.states.empty()     ? definition.states.front().name
                                                                   : std::string();
        // Added even when there is no state to start, so that layers_[i] stays the counterpart of
        // controller->layers[i].
        layers_.push_back(layer);
        if (!start.empty()) {
            layers_.back().current = MakePlaying(static_cast<int>(i), start);
        }
    }
    // A name listed under several kinds keeps its first index but takes the value and type of the
    // last one put: floats, then ints, bools and triggers.
    for (const auto& [name, value] : controller->floats) {
        Put(name, {value, ParameterType::Float, false});
    }
    for (const auto& [name, value] : controller->ints) {
        Put(name, {static_cast<float>(value), ParameterType::Int, false});
    }
    for (const auto& [name, value] : controller->bools) {
        Put(name, {0, ParameterType::Bool, value});
    }
    for (const std::string& name : controller->triggers) {
        Put(name, {0, ParameterType::Trigger, false});
    }
}

// With a controller, `layer` must be a valid index into its layers; it is not checked here. A
// state the layer lacks still gets its name, but no definition, so it has no pose. The definition
// is borrowed from the controller, not copied.
Animator::Playing Animator::MakePlaying(int layer, std::string_view state) const {
    Playing playing;
    playing.name = std::string(state);
    if (controller != nullptr) {
        playing.definition = controller->layers[static_cast<std::size_t>(layer)].Find(state);
        if (playing.definition != nullptr) {
            playing.length = playing.definition->length;
            playing.loop = playing.definition->loop;
        }
    }
    return playing;
}

// Returns the index of the layer to use, or -1 after a warning, in which case the caller changes
// no state. `call` is the method name the warning shows.
int Animator::ResolveLayer(std::string_view state, int layer, const char* call) {
    Bind();
    // Without a controller no state can be checked, so each name is accepted. A negative layer
    // means 0, and layer 2 asks for 3 layers.
    if (controller == nullptr) {
        const int index = layer < 0 ? 0 : layer;
        layers_.grow(static_cast<std::size_t>(index) + 1);
        return index;
    }
    // A negative layer asks for the first layer that has the state.
    if (layer < 0) {
        for (std::size_t i = 0; i < controller->layers.size(); ++i) {
            if (controller->layers[i].Find(state) != nullptr) {
                return static_cast<int>(i);
            }
        }
        Warn(std::string(call) + ": no layer has the state \"" + std::string(state) + "\"");
        return -1;
    }
    if (static_cast<std::size_t>(layer) >= controller->layers.size()) {
        Warn(std::string(call) + ": no layer " + std::to_string(layer) + " for the state \"" +
             std::string(state) + "\"");
        return -1;
    }
    if (controller->layers[static_cast<std::size_t>(layer)].Find(state) == nullptr) {
        Warn(std::string(call) + ": layer " + std::to_string(layer) + " has no state \"" +
             std::string(state) + "\"");
        return -1;
    }
    return layer;
}

namespace {

// kUnset means that no start time was chosen, and the state starts at 0. Times are fractions of
// the state's length, so 0.5 starts it halfway.
float StartTime(float normalizedTime) {
    return normalizedTime == Animator::kUnset ? 0.0f : normalizedTime;
}

}  // namespace

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // Logged before the state is resolved, so a call that is refused below appears in calls() too.
    RecordState(AnimatorCall::Kind::Play, state, normalizedTime, layer);

    const int index = ResolveLayer(state, layer, "Play");
    if (index < 0) {
        return;
    }
    Layer& target = layers_[static_cast<std::size_t>(index)];
    // Playing the current state again without a time lets it run on; an explicit time, even 0,
    // restarts it there.
    const bool continues = normalizedTime == kUnset && target.current.name == state;
    if (!continues) {
        target.current = MakePlaying(index, state);
        target.current.time = StartTime(normalizedTime);
    }
    // A cross-fade under way is dropped even when the current state runs on.
    target.transitioning = false;
    target.next = {};
    // The pose takes effect within the call rather than at the next Update, and this is where a
    // missing object is reported.
    ApplyActivations(target.current, static_cast<std::size_t>(index));
}

void Animator::CrossFade(std::string_view state, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
    SpelledCall& call =
        RecordState(AnimatorCall::Kind::CrossFade, state, normalizedTimeOffset, layer);
    // Filled in before ResolveLayer, which may bind anew; that adds entries to spelled_ and could
    // leave `call` dangling.
    call.transitionDuration = normalizedTransitionDuration;
    call.transitionTime = normalizedTransitionTime;

    const int index = ResolveLayer(state, layer, "CrossFade");
    if (index < 0) {
        return;
    }
    Layer& target = layers_[static_cast<std::size_t>(index)];
    // A fade already under way loses its target, and the new one starts from the same current
    // state.
    target.next = MakePlaying(index, state);
    target.next.time = StartTime(normalizedTimeOffset);
    // Nothing to fade from: the state starts at once.
    const float from = target.current.name.empty() ? 0.0f : target.current.length;
    // The duration is a fraction of the current state's length. With length 2, a duration of 0.25
    // and a transition time of 0.5, the fade lasts 2 * 0.25 = 0.5 and starts with 0.25 of that
    // elapsed.
    target.duration = std::max(0.0f, normalizedTransitionDuration) * from;
    target.elapsed = std::clamp(normalizedTransitionTime, 0.0f, 1.0f) * target.duration;
    target.transitioning = true;
    // Holds at once for a fade of no length (0 >= 0) and for a transition time of 1 or more.
    if (target.elapsed >= target.duration) {
        Finish(target, static_cast<std::size_t>(index));
    }
}

// The next state becomes current with the time it gained during the fade. Its pose is applied here
// for the first time, as Update applies only the current state's pose while a fade runs.
void Animator::Finish(Layer& layer, std::size_t index) {
    layer.current = layer.next;
    layer.next = {};
    layer.transitioning = false;
    ApplyActivations(layer.current, index);
}

void Animator::Advance(Playing& playing, float dt) const {
    if (playing.name.empty()) {
        return;
    }
    if (playing.length > 0) {
        // Time counts passes through the state: with length 2, a dt of 0.5 adds 0.25. It is
        // neither wrapped nor capped here, so 2.25 is a quarter into the third pass;
        // ApplyActivations reduces it when choosing a pose.
        playing.time += dt / playing.length;
    } else {
        // A state without length counts as played through from its first step, which also avoids
        // dividing by zero.
        playing.time = std::max(playing.time, 1.0f);
    }
}

inline bool Animator::PathFound::Holds(const std::string& wanted) const {
    // A failed search is kept as a null target and so never holds: the object is looked for again
    // each time until it turns up.
    if (target == nullptr || path != wanted) {
        return false;
    }
    // From the animator's own object down: an object whose parent kept its children is still
    // there to be asked.
    for (const auto& [object, children] : walked) {
        if (object->childrenVersion() != children) {
            return false;
        }
    }
    return true;
}

namespace {

/// The warning for a state whose pose names an object that is not there. Out of line, as the
/// frames' held poses never need it.
[[gnu::noinline]] std::string MissingTarget(const std::string& state, const std::string& path) {
    return "state \"" + state + "\" animates \"" + path + "\", which does not exist";
}

/// Walks `path` from `from` again and keeps in `found[layer]` what it led to. Out of line: the
/// frame's usual ask is settled by what was kept, in line where it is asked.
template <class Found>
[[gnu::noinline]] GameObject* Refind(std::vector<Found>& found, std::size_t layer, GameObject& from,
                                     const std::string& path) {
    // One result per layer, so layers animating different paths do not displace each other's.
    if (layer >= found.size()) {
        found.resize(layer + 1);
    }
    Found& kept = found[layer];
    bool unique = false;
    // Overwrites kept.walked whatever the outcome, so kept.target has to be settled again below.
    GameObject* target = FindPath(from, path, unique, kept.walked);
    // Kept only for a path without namesakes on the way, the usual case: which of them comes
    // first is left to a fresh walk.
    if (target != nullptr && unique) {
        // Assigned in place: the path is most often the one kept, and its copy keeps its room.
        if (kept.path != path) {
            kept.path = path;
        }
        kept.target = target;
    } else {
        // An older target must not stay beside the versions just noted: kept.path may still be its
        // path, and Holds would then accept it on the strength of a different walk.
        kept.target = nullptr;
    }
    return target;
}

}  // namespace

// A pose held over many frames is walked once. Another path on the same layer, or a change among
// the children of an object on the way, costs a new walk.
inline GameObject* Animator::PathTarget(const std::string& path, std::size_t layer) {
    if (layer < pathsFound_.size()) {
        if (const PathFound& found = pathsFound_[layer]; found.Holds(path)) {
            return found.target;
        }
    }
    return Refind(pathsFound_, layer, gameObject(), path);
}

// `report` is false for the repeated calls from Update, which would otherwise warn about the same
// missing object on each frame.
void Animator::ApplyActivations(const Playing& playing, std::size_t layer, bool report) {
    if (playing.definition == nullptr || playing.definition->activations.empty()) {
        return;
    }
    // The clip's pose at this time: the last key at or before it holds.
    const float at = playing.loop ? playing.time - std::floor(playing.time)
                                  : std::clamp(playing.time, 0.0f, 1.0f);
    // With keys at 0 and 0.5, a looping state at time 2.75 is at 0.75 and takes the second key;
    // one that does not loop is held at 1 and takes it too.
    const AnimatorActivationKey* holding = nullptr;
    for (const AnimatorActivationKey& key : playing.definition->activations) {
        // The keys need not be sorted, and of two with the same time the one listed later wins.
        if (key.time <= at && (holding == nullptr || key.time >= holding->time)) {
            holding = &key;
        }
    }
    // Before the first key the state has no say, and objects stay as they are.
    if (holding == nullptr) {
        return;
    }
    GameObject* target = PathTarget(holding->path, layer);
    if (target == nullptr) {
        if (report) {
            Warn(MissingTarget(playing.name, holding->path));
        }
        return;
    }
    // Called only on a change, since a held pose comes through here on each frame.
    if (target->activeSelf() != holding->active) {
        target->SetActive(holding->active);
    }
}

void Animator::Update() {
    Bind();
    // Looked up on the first update and kept for the later ones.
    if (running_ == nullptr) {
        running_ = &engine();
    }
    const float dt = running_->time().deltaTime();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        Layer& layer = layers_[i];
        Advance(layer.current, dt);
        // Both states move on during a fade, so the next one does not start over when it takes the
        // place of the current one.
        if (layer.transitioning) {
            Advance(layer.next, dt);
            layer.elapsed += dt;
            if (layer.elapsed >= layer.duration) {
                Finish(layer, i);
                // Finish has already applied the new state's pose.
                continue;
            }
        }
        // Every frame, as a clip holds its pose; a missing object was reported on entry.
        if (layer.current.definition != nullptr && !layer.current.definition->activations.empty()) {
            ApplyActivations(layer.current, i, false);
        }
    }
}

bool Animator::NamedParameter::StartsAs(std::string_view name) const {
    // Length and the first kPrefix characters decide, which is full equality for names no longer
    // than that. The stored text has no terminator, so its view is cut to the name's size.
    return name.size() == length &&
           name.compare(0, kPrefix,
                        std::string_view(prefix.data(), std::min(name.size(), kPrefix))) == 0;
}

std::size_t Animator::IndexOf(std::string_view parameter) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        // The full names are read only for a long name: they are off the hot lines.
        if (parameters_[i].StartsAs(parameter) &&
            (parameter.size() <= NamedParameter::kPrefix || parameterNames_[i] == parameter)) {
            return i;
        }
    }
    return kMissing;
}

std::size_t Animator::IndexOf(AnimatorParameter& parameter) const {
    // Works only on a binding already brought up to date by the caller. One handle remembers one
    // binding, so sharing it between two animators in turn searches by name at each switch.
    if (parameter.binding_ != binding_) {
        const std::size_t index = IndexOf(parameter.name_);
        // A miss is not remembered: without a controller the name may be added later under this
        // same binding.
        if (index == kMissing) {
            return kMissing;
        }
        parameter.binding_ = binding_;
        parameter.index_ = index;
    }
    return parameter.index_;
}

// The pointer leads into parameters_, so use it before a parameter is added or the animator is
// bound again.
Animator::Parameter* Animator::Lookup(std::string_view parameter) const {
    const std::size_t index = IndexOf(parameter);
    return index == kMissing ? nullptr : &parameters_[index].value;
}

void Animator::Put(const std::string& parameter, Parameter value) const {
    if (Parameter* found = Lookup(parameter)) {
        *found = value;
    } else {
        AddParameter(parameter, value);
    }
}

// parameters_ and parameterNames_ grow together, as one index serves both. A name longer than
// kPrefix is cut in the first and whole in the second.
std::size_t Animator::AddParameter(std::string_view parameter, Parameter value) const {
    NamedParameter added;
    added.length = static_cast<std::uint32_t>(parameter.size());
    added.value = value;
    parameter.copy(added.prefix.data(), NamedParameter::kPrefix);
    parameters_.push_back(added);
    parameterNames_.emplace_back(parameter);
    return parameters_.size() - 1;
}

// Returns the entry of a log slot, made on first use. An existing entry still has the contents of
// the slot's earlier call, so whoever records a call must assign it as a whole.
Animator::SpelledCall& Animator::Spelled(std::size_t slot) const {
    for (auto& [at, spelled] : spelled_) {
        if (at == slot) {
            return spelled;
        }
    }
    return spelled_.emplace_back(slot, SpelledCall{}).second;
}

void Animator::SpellParameterCalls() const {
    calls_.Revise([this](StoredCall& stored, std::size_t slot) {
        if (stored.parameter != StoredCall::kSpelled) {
            // The name is read through the index before the next line overwrites that index.
            Spelled(slot) = {parameterNames_[stored.parameter]};
            stored.parameter = StoredCall::kSpelled;
        }
    });
}

Animator::SpelledCall& Animator::RecordState(AnimatorCall::Kind kind, std::string_view state,
                                             float normalizedTime, int layer) {
    const std::size_t slot =
        calls_.Add({static_cast<std::uint8_t>(kind), StoredCall::kSpelled, normalizedTime});
    SpelledCall& spelled = Spelled(slot);
    // Also resets the transition fields that an earlier call may have left in this slot; CrossFade
    // sets its own afterwards.
    spelled = {std::string(state), layer};
    return spelled;
}

std::vector<AnimatorCall> Animator::calls() const {
    return calls_.list([this](const StoredCall& stored, std::size_t slot) {
        AnimatorCall call;
        call.kind = static_cast<AnimatorCall::Kind>(stored.kind);
        // Only parameter calls are stored by index, since RecordState always spells the name out;
        // the number is therefore a value, not a time.
        if (stored.parameter != StoredCall::kSpelled) {
            call.name = parameterNames_[stored.parameter];
            call.value = stored.number;
            return call;
        }
        const SpelledCall& spelled = Spelled(slot);
        call.name = spelled.name;
        // The one stored number is the normalized time for these two kinds and the value for the
        // others.
        if (call.kind == AnimatorCall::Kind::Play || call.kind == AnimatorCall::Kind::CrossFade) {
            call.layer = spelled.layer;
            call.normalizedTime = stored.number;
            call.transitionDuration = spelled.transitionDuration;
            call.transitionTime = spelled.transitionTime;
        } else {
            call.value = stored.number;
        }
        return call;
    });
}

Animator::Parameter* Animator::Find(std::string_view parameter, ParameterType type,
                                    AnimatorCall::Kind kind, float value, const char* call) {
    // Comes before the logging in Settle, so that the index logged belongs to the current binding.
    Bind();
    std::size_t index = IndexOf(parameter);
    // Without a controller the first setter to use a name creates the parameter with its own type;
    // a later setter of another type is warned about. With a controller the name stays missing,
    // and Settle logs the call and warns.
    if (index == kMissing && controller == nullptr) {
        index = AddParameter(parameter, Parameter{0, type, false});
    }
    return Settle(index, parameter, type, kind, value, call);
}

// Kept out of the setters, so that their usual path (Held) saves no registers for it.
[[gnu::noinline]] Animator::Parameter* Animator::Find(AnimatorParameter& parameter,
                                                      ParameterType type, AnimatorCall::Kind kind,
                                                      float value, const char* call) {
    Bind();
    const std::size_t index = IndexOf(parameter);
    if (index == kMissing) {
        // Unknown to this binding: added or warned about as by name.
        return Find(parameter.name_, type, kind, value, call);
    }
    return Settle(index, parameter.name_, type, kind, value, call);
}

Animator::Parameter* Animator::Settle(std::size_t index, std::string_view parameter,
                                      ParameterType type, AnimatorCall::Kind kind, float value,
                                      const char* call) {
    // Takes in kMissing as well as indices too large for the log's single byte, where kSpelled
    // itself is reserved as the mark for a spelled name.
    if (index >= StoredCall::kSpelled) {
        return SettleSpelled(index, parameter, type, kind, value, call);
    }
    // A known parameter's call names it by index: no copy of the name on every call.
    calls_.Add({static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(index), value});
    Parameter& found = parameters_[index].value;
    // The call is in the log by now, even though a wrong type leaves the value untouched.
    if (found.type != type) {
        WarnType(parameter, call);
        return nullptr;
    }
    return &found;
}

Animator::Parameter* Animator::SettleSpelled(std::size_t index, std::string_view parameter,
                                             ParameterType type, AnimatorCall::Kind kind,
                                             float value, const char* call) {
    const std::size_t slot =
        calls_.Add({static_cast<std::uint8_t>(kind), StoredCall::kSpelled, value});
    // Parameters beyond the byte's range work like the others, at the cost of copying the name on
    // each call.
    Spelled(slot) = {std::string(parameter)};
    if (index == kMissing) {
        Warn(std::string(call) + ": no parameter \"" + std::string(parameter) + "\"");
        return nullptr;
    }
    Parameter& found = parameters_[index].value;
    if (found.type != type) {
        WarnType(parameter, call);
        return nullptr;
    }
    return &found;
}

void Animator::WarnType(std::string_view parameter, const char* call) const {
    Warn(std::string(call) + ": the parameter \"" + std::string(parameter) +
         "\" is of another type");
}

void Animator::SetFloat(std::string_view parameter, float value) {
    // This handle lasts for one call, so the name is searched each time; a caller that keeps an
    // AnimatorParameter avoids the search.
    AnimatorParameter named(parameter);
    SetFloat(named, value);
}

void Animator::SetInteger(std::string_view parameter, int value) {
    AnimatorParameter named(parameter);
    SetInteger(named, value);
}

void Animator::SetBool(std::string_view parameter, bool value) {
    AnimatorParameter named(parameter);
    SetBool(named, value);
}

void Animator::SetTrigger(std::string_view parameter) {
    AnimatorParameter named(parameter);
    SetTrigger(named);
}

void Animator::ResetTrigger(std::string_view parameter) {
    AnimatorParameter named(parameter);
    ResetTrigger(named);
}

float Animator::GetFloat(std::string_view parameter) const {
    AnimatorParameter named(parameter);
    return GetFloat(named);
}

int Animator::GetInteger(std::string_view parameter) const {
    AnimatorParameter named(parameter);
    return GetInteger(named);
}

bool Animator::GetBool(std::string_view parameter) const {
    AnimatorParameter named(parameter);
    return GetBool(named);
}

// The setters' quick path: no binding and no search by name. A null result means that nothing was
// logged either, so the caller must go on to Find, which logs the call; each call is thus logged
// exactly once.
inline Animator::Parameter* Animator::Held(AnimatorParameter& parameter, ParameterType type,
                                           AnimatorCall::Kind kind, float value) {
    // bindDone_ is asked as well because, before the first binding, bound_ and controller may both
    // be null and look alike.
    if (!bindDone_ || bound_ != controller || parameter.binding_ != binding_ ||
        parameter.index_ >= StoredCall::kSpelled) {
        return nullptr;
    }
    Parameter& found = parameters_[parameter.index_].value;
    // Left to Find, which resolves the parameter again, logs the call and gives the warning.
    if (found.type != type) {
        return nullptr;
    }
    calls_.Add(
        {static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(parameter.index_), value});
    return &found;
}

void Animator::SetFloat(AnimatorParameter& parameter, float value) {
    if (Parameter* held =
            Held(parameter, ParameterType::Float, AnimatorCall::Kind::SetFloat, value)) {
        held->number = value;
        return;
    }
    if (Parameter* found = Find(parameter, ParameterType::Float, AnimatorCall::Kind::SetFloat,
                                value, "SetFloat")) {
        found->number = value;
    }
}

void Animator::SetInteger(AnimatorParameter& parameter, int value) {
    // Integers share the float field, which holds whole numbers exactly up to 16,777,216 in size.
    const float number = static_cast<float>(value);
    if (Parameter* held =
            Held(parameter, ParameterType::Int, AnimatorCall::Kind::SetInteger, number)) {
        held->number = number;
        return;
    }
    if (Parameter* found = Find(parameter, ParameterType::Int, AnimatorCall::Kind::SetInteger,
                                number, "SetInteger")) {
        found->number = number;
    }
}

void Animator::SetBool(AnimatorParameter& parameter, bool value) {
    // The value itself is kept in `flag`; the 1 or 0 is only for the log.
    if (Parameter* held = Held(parameter, ParameterType::Bool, AnimatorCall::Kind::SetBool,
                               value ? 1.0f : 0.0f)) {
        held->flag = value;
        return;
    }
    if (Parameter* found = Find(parameter, ParameterType::Bool, AnimatorCall::Kind::SetBool,
                                value ? 1.0f : 0.0f, "SetBool")) {
        found->flag = value;
    }
}

// The flag stays up until ResetTrigger or a new binding lowers it; Update does not consume
// triggers.
void Animator::SetTrigger(AnimatorParameter& parameter) {
    if (Parameter* found = Find(parameter, ParameterType::Trigger, AnimatorCall::Kind::SetTrigger,
                                0, "SetTrigger")) {
        found->flag = true;
    }
}

void Animator::ResetTrigger(AnimatorParameter& parameter) {
    if (Parameter* found = Find(parameter, ParameterType::Trigger, AnimatorCall::Kind::ResetTrigger,
                                0, "ResetTrigger")) {
        found->flag = false;
    }
}

// Reading neither logs, warns nor creates a parameter. The type is not checked: an integer reads
// as its number, while a bool or trigger reads as 0 because its value is in `flag`. A missing name
// reads as 0 too.
float Animator::GetFloat(AnimatorParameter& parameter) const {
    Bind();
    const std::size_t index = IndexOf(parameter);
    return index == kMissing ? 0.0f : parameters_[index].value.number;
}

int Animator::GetInteger(AnimatorParameter& parameter) const {
    // The cast drops the fraction, so a float parameter of 2.75 reads as 2.
    return static_cast<int>(GetFloat(parameter));
}

bool Animator::ReadBool(AnimatorParameter& parameter) const {
    Bind();
    const std::size_t index = IndexOf(parameter);
    // A raised trigger reads as true like a bool; a float or integer reads as false whatever its
    // number.
    return index != kMissing && parameters_[index].value.flag;
}

bool Animator::HasParameter(std::string_view parameter) const {
    Bind();
    return Lookup(parameter) != nullptr;
}

// Without a controller this counts the layers that calls have brought into being so far.
int Animator::layerCount() const {
    Bind();
    return static_cast<int>(layers_.size());
}

// Asks the controller directly, without binding. With no controller the answer is false, even for
// a state that Play has started.
bool Animator::HasState(int layer, std::string_view state) const {
    if (controller == nullptr || layer < 0 ||
        static_cast<std::size_t>(layer) >= controller->layers.size()) {
        return false;
    }
    return controller->layers[static_cast<std::size_t>(layer)].Find(state) != nullptr;
}

namespace {

// A template so that this free function can take Animator's nested Playing type without naming it.
template <class P>
AnimatorStateInfo Info(const P& playing) {
    return {playing.name, playing.time, playing.length, playing.loop};
}

}  // namespace

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    Bind();
    // A layer that does not exist gives an empty info rather than a warning.
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) {
        return {};
    }
    return Info(layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    Bind();
    // Also rejects a layer out of range, so the index below is valid.
    if (!IsInTransition(layer)) {
        return {};
    }
    return Info(layers_[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    Bind();
    return layer >= 0 && static_cast<std::size_t>(layer) < layers_.size() &&
           layers_[static_cast<std::size_t>(layer)].transitioning;
}

}  // namespace engine
