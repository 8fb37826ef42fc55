/*
 * Holds an animation state graph as plain data and checks it. The Fields methods pass each value
 * to a FieldVisitor under its key; Problem looks for the first broken rule and returns a message
 * with the path of the value at fault. Validate turns that into a ContentError, while Animator
 * calls Problem itself before compiling the graph. Animator's name lookups rely on these checks,
 * so relaxing a rule here means changing the lookups there.
 */
#include "engine/Animation/AnimatorController.h"

#include <algorithm>

#include "engine/ContentError.h"

namespace engine {

void AnimatorControllerParameter::Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("type", type);
    v.Field("defaultFloat", defaultFloat);
    v.Field("defaultInt", defaultInt);
    v.Field("defaultBool", defaultBool);
}

void AnimatorCondition::Fields(FieldVisitor& v) {
    v.Field("mode", mode);
    v.Field("parameter", parameter);
    v.Field("threshold", threshold);
}

void AnimatorState::Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("length", length);
    v.Field("loop", loop);
    v.Field("speed", speed);
}

// An empty source name means any state of the layer. Problem accepts it, but the target must
// always name a state.
void AnimatorStateTransition::Fields(FieldVisitor& v) {
    v.Field("from", from);
    v.Field("to", to);
    v.Field("conditions", conditions);
    v.Field("hasExitTime", hasExitTime);
    v.Field("exitTime", exitTime);
    v.Field("duration", duration);
    v.Field("canTransitionToSelf", canTransitionToSelf);
}

void AnimatorControllerLayer::Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("ikPass", ikPass);
    v.Field("defaultState", defaultState);
    v.Field("states", states);
    v.Field("transitions", transitions);
}

// Problem spells these keys out in its paths, such as /fields/layers/0/transitions/1/to, so
// renaming a key here or in the nested types means changing the paths too.
void AnimatorController::Fields(FieldVisitor& v) {
    v.Field("parameters", parameters);
    v.Field("layers", layers);
}

namespace {
// Mirrors how Animator::Fires reads values: If and IfNot look at the bool, Greater and Less at a
// number, and the equality tests at the int alone, which is why a float parameter is refused for
// them.
bool FitsParameter(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    switch (mode) {
        case M::If:
        case M::IfNot: return type == T::Bool || type == T::Trigger;
        case M::Greater:
        case M::Less: return type == T::Int || type == T::Float;
        case M::Equals:
        case M::NotEqual: return type == T::Int;
    }
    return false;
}
}  // namespace

// Returns an empty string and clears the path when the graph is sound; otherwise it stops at the
// first problem.
std::string AnimatorController::Problem(std::string& jsonPath) const {
    const std::string base = "/fields";
    for (size_t p = 0; p < parameters.size(); ++p) {
        // Each name is compared with the earlier ones, so the later duplicate is reported.
        // Animator's lookups stop at the first match and would never reach the second.
        for (size_t q = 0; q < p; ++q)
            if (parameters[q].name == parameters[p].name) {
                jsonPath = base + "/parameters/" + std::to_string(p) + "/name";
                return "duplicate parameter '" + parameters[p].name + "'";
            }
    }
    for (size_t l = 0; l < layers.size(); ++l) {
        const AnimatorControllerLayer& layer = layers[l];
        const std::string at = base + "/layers/" + std::to_string(l);
        auto hasState = [&](const std::string& name) {
            return std::any_of(layer.states.begin(), layer.states.end(), [&](const auto& s) { return s.name == name; });
        };
        for (size_t s = 0; s < layer.states.size(); ++s) {
            const AnimatorState& state = layer.states[s];
            const std::string path = at + "/states/" + std::to_string(s);
            if (state.name.empty()) {
                jsonPath = path + "/name";
                return "a state needs a name";
            }
            for (size_t q = 0; q < s; ++q)
                if (layer.states[q].name == state.name) {
                    jsonPath = path + "/name";
                    return "duplicate state '" + state.name + "'";
                }
            // Zero is allowed: Animator treats such a state as complete on entry.
            if (state.length < 0) {
                jsonPath = path + "/length";
                return "a state's length cannot be negative";
            }
        }
        // An empty default is valid, and Animator then starts in the first state.
        if (!layer.defaultState.empty() && !hasState(layer.defaultState)) {
            jsonPath = at + "/defaultState";
            return "no state '" + layer.defaultState + "' in this layer";
        }
        for (size_t t = 0; t < layer.transitions.size(); ++t) {
            const AnimatorStateTransition& tr = layer.transitions[t];
            const std::string path = at + "/transitions/" + std::to_string(t);
            if (!tr.from.empty() && !hasState(tr.from)) {
                jsonPath = path + "/from";
                return "no state '" + tr.from + "' in this layer";
            }
            if (!hasState(tr.to)) {
                jsonPath = path + "/to";
                return "no state '" + tr.to + "' in this layer";
            }
            // With neither, nothing would hold the transition back, and it would fire in the first
            // step that tests it.
            if (tr.conditions.empty() && !tr.hasExitTime) {
                jsonPath = path;
                return "a transition needs a condition or an exit time";
            }
            for (size_t c = 0; c < tr.conditions.size(); ++c) {
                const AnimatorCondition& cond = tr.conditions[c];
                const auto param = std::find_if(parameters.begin(), parameters.end(),
                                                [&](const auto& p) { return p.name == cond.parameter; });
                // The path is set before the checks, and each failure adds its own key: /parameter
                // for an unknown name, /mode for a test of the wrong type.
                jsonPath = path + "/conditions/" + std::to_string(c);
                if (param == parameters.end()) {
                    jsonPath += "/parameter";
                    return "no parameter '" + cond.parameter + "'";
                }
                if (!FitsParameter(cond.mode, param->type)) {
                    jsonPath += "/mode";
                    return "this test does not fit parameter '" + cond.parameter + "'";
                }
            }
        }
    }
    jsonPath.clear();
    return {};
}

// Runs the same check as Animator::Bind, but reports a problem as a ContentError that carries the
// path inside the document. The file argument is not used.
void AnimatorController::Validate(const std::filesystem::path&) {
    std::string path;
    const std::string problem = Problem(path);
    if (!problem.empty()) throw ContentError("", path, problem);
}

}  // namespace engine
