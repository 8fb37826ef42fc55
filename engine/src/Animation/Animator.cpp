/*
 * Runs one state machine per layer of a controller graph. Bind compiles the graph's names into
 * hashes and indices, the setters write parameters, and Evaluate advances each layer, starts
 * transitions and then calls the IK receivers. Binding is lazy: calls that need the compiled
 * tables go through EnsureBound, which rebuilds them when the controller differs from the one last
 * bound. Parameters are shared by all layers, so a trigger consumed in one layer is already
 * cleared for the layers stepped after it. A layer plays its current state, and while next is 0 or
 * more it is also moving to that state.
 */
#include "engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "AnimatorSystem.h"
#include "engine/Animation/IAnimatorIKReceiver.h"
#include "engine/Animation/RuntimeAnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine {

namespace {
using ParamType = AnimatorControllerParameterType;

// Rest pose of the limbs in the object's space: a character about 1.8 m tall.
constexpr glm::vec3 kRestPose[kAvatarIKGoalCount] = {
    {-0.15f, 0.0f, 0.0f},   // left foot
    {0.15f, 0.0f, 0.0f},    // right foot
    {-0.35f, 1.0f, 0.2f},   // left hand
    {0.35f, 1.0f, 0.2f},    // right hand
};

const char* TypeName(ParamType type) {
    switch (type) {
        case ParamType::Float: return "float";
        case ParamType::Int: return "int";
        case ParamType::Bool: return "bool";
        case ParamType::Trigger: return "trigger";
    }
    return "?";
}
}  // namespace

int32_t Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

void Animator::Fields(FieldVisitor& v) { v.Field("controller", _controller); }

// Setting the controller that is already bound changes nothing, so parameters and playing states
// survive. Otherwise the tables are rebuilt at once, and a graph with a problem throws here, at
// the caller.
void Animator::SetController(RuntimeAnimatorController* controller) {
    if (_bound && _boundTo.Get() == controller && _controller.Get() == controller) return;
    _controller.Reset(controller);
    Bind();
}

int Animator::layerCount() const {
    EnsureBound();
    return static_cast<int>(_layers.size());
}

// Const queries may be the first to need the tables, hence the cast. Through Bind this can throw
// std::invalid_argument.
void Animator::EnsureBound() const {
    if (_bound && _boundTo == _controller) return;
    const_cast<Animator*>(this)->Bind();
}

// Binds ahead of use without throwing for a bad graph: it returns with nothing changed, and the
// exception comes from the next call that goes through EnsureBound.
void Animator::Prepare() {
    if (_bound && _boundTo == _controller) return;
    const RuntimeAnimatorController* runtime = _controller.Get();
    const AnimatorController* graph = runtime ? runtime->graph() : nullptr;
    std::string path;
    if (graph && !graph->Problem(path).empty()) return;
    Bind();
}

void Animator::Bind() {
    // Marked as bound before the graph is checked. As both references are cleared on a problem, a
    // bad graph throws once; later calls find an empty controller that counts as bound, with no
    // layers.
    _bound = true;
    _boundTo = _controller;
    _params.clear();
    _layers.clear();
    _warned.clear();
    RuntimeAnimatorController* runtime = _controller.Get();
    const AnimatorController* graph = runtime ? runtime->graph() : nullptr;
    if (!graph) return;
    std::string path;
    if (std::string problem = graph->Problem(path); !problem.empty()) {
        _controller.Reset();
        _boundTo.Reset();
        throw std::invalid_argument("Animator controller '" + runtime->name() + "': " + path + ": " + problem);
    }
    // One entry per graph parameter, in the same order. ResetState depends on the equal indices
    // when it copies the defaults.
    for (const AnimatorControllerParameter& p : graph->parameters) _params.push_back({StringToHash(p.name), p.type});
    auto paramIndex = [&](const std::string& name) {
        const int32_t hash = StringToHash(name);
        for (size_t i = 0; i < _params.size(); ++i)
            if (_params[i].hash == hash) return static_cast<int>(i);
        return 0;  // Problem() found every name
    };
    for (const AnimatorControllerLayer& source : graph->layers) {
        Layer& layer = _layers.emplace_back();
        layer.ikPass = source.ikPass;
        auto stateIndex = [&](const std::string& name) {
            for (size_t i = 0; i < source.states.size(); ++i)
                if (source.states[i].name == name) return static_cast<int>(i);
            return 0;
        };
        // States keep the graph's order, so an index from stateIndex also fits layer.states. The
        // length is what the runtime controller's StateLength returns, with the graph's own length
        // passed in.
        for (const AnimatorState& s : source.states)
            layer.states.push_back({StringToHash(s.name), s.name, runtime->StateLength(s.name, s.length), s.speed, s.loop});
        // An empty default name selects the first state.
        layer.defaultState = source.defaultState.empty() ? 0 : stateIndex(source.defaultState);
        auto compile = [&](const AnimatorStateTransition& t) {
            Transition out;
            out.to = stateIndex(t.to);
            out.hasExitTime = t.hasExitTime;
            out.exitTime = t.exitTime;
            out.duration = t.duration;
            out.canTransitionToSelf = t.canTransitionToSelf;
            // A layer keeps its conditions in one array, and each transition holds a half-open
            // range of it. If the first compiled transition has two conditions and the second has
            // one, their ranges are [0, 2) and [2, 3).
            out.conditionsBegin = static_cast<int>(layer.conditions.size());
            for (const AnimatorCondition& c : t.conditions)
                layer.conditions.push_back({paramIndex(c.parameter), c.mode, c.threshold});
            out.conditionsEnd = static_cast<int>(layer.conditions.size());
            return out;
        };
        // A transition without a source state can start from whichever state is current, so it
        // goes into a separate list, which StepLayer tries first.
        for (const AnimatorStateTransition& t : source.transitions)
            if (t.from.empty()) layer.anyState.push_back(compile(t));
        // Groups the other transitions by source state, so that one begin/end pair covers those of
        // a state. The graph's order is kept inside a group, and it decides which transition wins
        // when several could fire in the same step.
        for (size_t s = 0; s < source.states.size(); ++s) {
            layer.states[s].transitionsBegin = static_cast<int>(layer.transitions.size());
            for (const AnimatorStateTransition& t : source.transitions)
                if (t.from == source.states[s].name) layer.transitions.push_back(compile(t));
            layer.states[s].transitionsEnd = static_cast<int>(layer.transitions.size());
        }
    }
    ResetState();
}

// Restores the default parameter values and puts each layer at the start of its default state,
// dropping a running transition. A layer without states gets current -1, which StepLayer and Info
// take as nothing to play.
void Animator::ResetState() {
    const AnimatorController* graph = _controller ? _controller->graph() : nullptr;
    for (size_t i = 0; i < _params.size() && graph; ++i) {
        const AnimatorControllerParameter& p = graph->parameters[i];
        _params[i].f = p.defaultFloat;
        _params[i].i = p.defaultInt;
        _params[i].b = p.defaultBool;
    }
    for (Layer& layer : _layers) {
        layer.current = layer.states.empty() ? -1 : layer.defaultState;
        layer.time = 0;
        layer.next = -1;
        layer.nextTime = 0;
        layer.transitionElapsed = 0;
        layer.transitionDuration = 0;
    }
}

void Animator::OnEnable() {
    gameObject().engine().Facility<detail::AnimatorSystem>().Add(this);
    // OnDisable sets this flag, so an animator that is enabled again starts over, and parameter
    // values written while it was disabled are lost.
    const bool reset = _resetOnEnable;
    _resetOnEnable = false;
    EnsureBound();
    if (reset) ResetState();
}

void Animator::OnDisable() {
    _resetOnEnable = true;
    if (auto* system = gameObject().engine().FindFacility<detail::AnimatorSystem>()) system->Remove(this);
}

// ---- parameters -------------------------------------------------------------

void Animator::WarnMissing(int32_t hash) {
    // An id is reported once per binding, since a setter may well run every frame. Bind empties
    // the list, and type mismatches found in FindParam share it.
    if (std::find(_warned.begin(), _warned.end(), hash) != _warned.end()) return;
    _warned.push_back(hash);
    Log::Warning("Animator: the controller '" + _controller->name() + "' has no such parameter (id " +
                     std::to_string(hash) + ")",
                 this);
}

// Lookup for the setters: the stored type must match the requested one. With no controller it
// returns null without a warning, which also keeps WarnMissing from dereferencing an empty
// reference.
Animator::Param* Animator::FindParam(int32_t hash, ParamType type, bool warn) {
    EnsureBound();
    if (!_controller) return nullptr;
    for (Param& p : _params)
        if (p.hash == hash) {
            if (p.type == type) return &p;
            if (warn && std::find(_warned.begin(), _warned.end(), hash) == _warned.end()) {
                _warned.push_back(hash);
                Log::Warning(std::string("Animator: parameter (id ") + std::to_string(hash) + ") is a " +
                                 TypeName(p.type) + ", not a " + TypeName(type),
                             this);
            }
            return nullptr;
        }
    if (warn) WarnMissing(hash);
    return nullptr;
}

// Lookup for the getters, with no type check and no warning. The setters write the field of the
// parameter's own type, so a getter of another type reads a field that still holds its default.
const Animator::Param* Animator::FindParam(int32_t hash) const {
    EnsureBound();
    for (const Param& p : _params)
        if (p.hash == hash) return &p;
    return nullptr;
}

void Animator::SetBool(int32_t id, bool value) {
    if (Param* p = FindParam(id, ParamType::Bool, true)) p->b = value;
}
void Animator::SetInteger(int32_t id, int32_t value) {
    if (Param* p = FindParam(id, ParamType::Int, true)) p->i = value;
}
void Animator::SetFloat(int32_t id, float value) {
    if (Param* p = FindParam(id, ParamType::Float, true)) p->f = value;
}
// A trigger is stored as a bool that stays set until a transition that tests it begins, or until
// ResetTrigger or ResetState overwrites it.
void Animator::SetTrigger(int32_t id) {
    if (Param* p = FindParam(id, ParamType::Trigger, true)) p->b = true;
}
void Animator::ResetTrigger(int32_t id) {
    if (Param* p = FindParam(id, ParamType::Trigger, true)) p->b = false;
}
bool Animator::GetBool(int32_t id) const {
    const Param* p = FindParam(id);
    return p && p->b;
}
int32_t Animator::GetInteger(int32_t id) const {
    const Param* p = FindParam(id);
    return p ? p->i : 0;
}
float Animator::GetFloat(int32_t id) const {
    const Param* p = FindParam(id);
    return p ? p->f : 0.0f;
}

// ---- states -----------------------------------------------------------------

float Animator::NormalizedTime(const State& state, float time) const {
    // A state without length is complete as soon as it is entered.
    return state.length > 0 ? time / state.length : 1.0f;
}

AnimatorStateInfo Animator::Info(const Layer& layer, int state, float time) const {
    if (state < 0) return {};
    const State& s = layer.states[static_cast<size_t>(state)];
    return {s.hash, s.name, NormalizedTime(s, time), s.length, s.loop, s.speed};
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    EnsureBound();
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return {};
    const Layer& l = _layers[static_cast<size_t>(layer)];
    return Info(l, l.current, l.time);
}

// Outside a transition next is -1, and Info answers that with an empty result. During one,
// GetCurrentStateInfo still reports the state being left.
AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    EnsureBound();
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return {};
    const Layer& l = _layers[static_cast<size_t>(layer)];
    return Info(l, l.next, l.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    EnsureBound();
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return false;
    return _layers[static_cast<size_t>(layer)].next >= 0;
}

bool Animator::HasState(int layer, int32_t stateHash) const {
    EnsureBound();
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return false;
    const auto& states = _layers[static_cast<size_t>(layer)].states;
    return std::any_of(states.begin(), states.end(), [&](const State& s) { return s.hash == stateHash; });
}

// A negative layer searches all of them, and the first layer that has the state is the only one
// changed. The start time is a fraction of the state's length: 0.5 in a state of length 2 starts
// at time 1. A running transition is dropped.
void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    EnsureBound();
    for (size_t l = 0; l < _layers.size(); ++l) {
        if (layer >= 0 && static_cast<size_t>(layer) != l) continue;
        Layer& target = _layers[l];
        for (size_t s = 0; s < target.states.size(); ++s) {
            if (target.states[s].hash != stateHash) continue;
            target.current = static_cast<int>(s);
            target.time = normalizedTime * target.states[s].length;
            target.next = -1;
            return;
        }
    }
    Log::Warning("Animator.Play: no state with id " + std::to_string(stateHash) +
                     (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()),
                 this);
}

void Animator::CrossFade(int32_t stateHash, float normalizedTransitionDuration, int layer) {
    EnsureBound();
    for (size_t l = 0; l < _layers.size(); ++l) {
        if (layer >= 0 && static_cast<size_t>(layer) != l) continue;
        Layer& target = _layers[l];
        for (size_t s = 0; s < target.states.size(); ++s) {
            if (target.states[s].hash != stateHash) continue;
            Transition t;
            t.to = static_cast<int>(s);
            // The duration is a fraction of the target's length: 0.25 with a target of length 2
            // gives 0.5. A target of length 0 gives 0, and Begin then switches at once.
            t.duration = std::max(0.0f, normalizedTransitionDuration) * target.states[s].length;
            Begin(target, t);
            return;
        }
    }
    Log::Warning("Animator.CrossFade: no state with id " + std::to_string(stateHash), this);
}

// ---- evaluation -------------------------------------------------------------

bool Animator::Fires(const Layer& layer, const Transition& t, float before, float after) const {
    if (t.hasExitTime) {
        const State& from = layer.states[static_cast<size_t>(layer.current)];
        // Time is not wrapped for looping states, so the floors count how often the exit time was
        // passed. With exit time 0.75, a step from 0.7 to 0.8 compares 0 with -1 and fires; a step
        // from 0.8 to 0.9 compares 0 with 0 and does not.
        if (from.loop && t.exitTime < 1.0f) {
            // Each loop passes the exit time once.
            if (!(std::floor(after - t.exitTime) > std::floor(before - t.exitTime))) return false;
        } else if (after < t.exitTime) {
            // On this branch an exit time, once reached, stays reached as time grows, so the
            // transition can go on waiting for its conditions.
            return false;
        }
    }
    // All conditions must hold. An empty range holds at once, which lets a transition depend on
    // its exit time alone.
    for (int c = t.conditionsBegin; c < t.conditionsEnd; ++c) {
        const Condition& cond = layer.conditions[static_cast<size_t>(c)];
        const Param& p = _params[static_cast<size_t>(cond.param)];
        const float value = p.type == ParamType::Int ? static_cast<float>(p.i) : p.f;
        bool holds = false;
        switch (cond.mode) {
            case AnimatorConditionMode::If: holds = p.b; break;
            case AnimatorConditionMode::IfNot: holds = !p.b; break;
            case AnimatorConditionMode::Greater: holds = value > cond.threshold; break;
            case AnimatorConditionMode::Less: holds = value < cond.threshold; break;
            // Equality works on whole numbers: the threshold is cut towards zero, so 2.9 tests for
            // 2. Problem() admits this test for int parameters only.
            case AnimatorConditionMode::Equals: holds = p.i == static_cast<int32_t>(cond.threshold); break;
            case AnimatorConditionMode::NotEqual: holds = p.i != static_cast<int32_t>(cond.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::Begin(Layer& layer, const Transition& t) {
    // Triggers are consumed when the transition begins, not when it ends, so one SetTrigger does
    // not start another transition after this one.
    for (int c = t.conditionsBegin; c < t.conditionsEnd; ++c) {
        Param& p = _params[static_cast<size_t>(layer.conditions[static_cast<size_t>(c)].param)];
        if (p.type == ParamType::Trigger) p.b = false;
    }
    // Without a duration there is nothing to blend: the target becomes current at time 0, and a
    // transition still running is dropped.
    if (t.duration <= 0.0f) {
        layer.current = t.to;
        layer.time = 0;
        layer.next = -1;
        return;
    }
    layer.next = t.to;
    layer.nextTime = 0;
    layer.transitionElapsed = 0;
    layer.transitionDuration = t.duration;
}

void Animator::StepLayer(Layer& layer, float deltaTime) {
    if (layer.current < 0) return;
    const State& current = layer.states[static_cast<size_t>(layer.current)];
    // Taken before the time advances, because Fires needs both ends of the step to tell whether an
    // exit time was passed.
    const float before = NormalizedTime(current, layer.time);
    layer.time += deltaTime * speed * current.speed;
    if (layer.next >= 0) {
        const State& next = layer.states[static_cast<size_t>(layer.next)];
        layer.nextTime += deltaTime * speed * next.speed;
        // The absolute speed lets a transition finish during backward playback too. At speed 2, a
        // duration of 0.5 is over after 0.25 of deltaTime.
        layer.transitionElapsed += deltaTime * std::abs(speed);
        if (layer.transitionElapsed >= layer.transitionDuration) {
            layer.current = layer.next;
            // The target has been advancing since the transition began, so it carries on from its
            // own time instead of restarting.
            layer.time = layer.nextTime;
            layer.next = -1;
        }
        // No other transition is tested while one runs, nor in the step that completes it. The new
        // state's transitions get their first test in the next step.
        return;
    }
    const float after = NormalizedTime(current, layer.time);
    for (const Transition& t : layer.anyState) {
        // Without this check, an any-state transition whose condition stays true would keep
        // restarting its own target.
        if (t.to == layer.current && !t.canTransitionToSelf) continue;
        if (Fires(layer, t, before, after)) {
            Begin(layer, t);
            return;
        }
    }
    for (int i = current.transitionsBegin; i < current.transitionsEnd; ++i) {
        const Transition& t = layer.transitions[static_cast<size_t>(i)];
        if (Fires(layer, t, before, after)) {
            Begin(layer, t);
            return;
        }
    }
}

void Animator::Evaluate(float deltaTime) {
    EnsureBound();
    if (!isActiveAndEnabled() || _layers.empty()) return;
    // Every layer advances before the first receiver is called, so OnAnimatorIK sees this step's
    // states in all layers.
    for (Layer& layer : _layers) StepLayer(layer, deltaTime);
    RunIKPasses();
}

// ---- inverse kinematics -----------------------------------------------------

glm::vec3 Animator::RestPosition(AvatarIKGoal goal) const {
    // The mask keeps the index within the four rows of the table.
    return transform().TransformPoint(kRestPose[static_cast<size_t>(goal) & 3]);
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = std::clamp(weight, 0.0f, 1.0f); }
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = std::clamp(weight, 0.0f, 1.0f); }
void Animator::SetLookAtWeight(float weight) { _lookAtWeight = std::clamp(weight, 0.0f, 1.0f); }

void Animator::RunIKPasses() {
    bool reset = false;
    // Layers are reached by index, and the size is read again each time round, so no reference
    // into _layers is held while a receiver runs and possibly changes the controller.
    for (size_t l = 0; l < _layers.size(); ++l) {
        if (!_layers[l].ikPass) continue;
        // Goals, look-at weight and the receiver list are set up once per evaluation, at the first
        // layer with an IK pass. Later IK layers build on what earlier ones set, and receivers
        // must set their weights again in each evaluation.
        if (!reset) {
            reset = true;
            const glm::quat rotation = transform().rotation();
            for (int g = 0; g < kAvatarIKGoalCount; ++g) {
                _goals[static_cast<size_t>(g)] = {RestPosition(static_cast<AvatarIKGoal>(g)), rotation, 0.0f, 0.0f};
            }
            _lookAtWeight = 0;
            _found.clear();
            gameObject().GetComponents(_found);
            _receivers.clear();
            for (IAnimatorIKReceiver* receiver : _found) _receivers.emplace_back(receiver);
        }
        // By reference: a receiver may destroy another one.
        for (const Ref<IAnimatorIKReceiver>& ref : _receivers) {
            IAnimatorIKReceiver* receiver = ref.Get();
            if (!receiver) continue;
            auto* behaviour = dynamic_cast<Behaviour*>(receiver);
            if (behaviour && !behaviour->isActiveAndEnabled()) continue;
            // An exception from one receiver is logged, and the remaining receivers still run.
            try {
                receiver->OnAnimatorIK(static_cast<int>(l));
            } catch (...) {
                Log::Exception(std::current_exception(), behaviour);
            }
        }
    }
}

}  // namespace engine
