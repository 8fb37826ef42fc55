#pragma once
// AnimatorController: an animation state graph as data. Parameters (bool, int, float, trigger)
// with defaults; layers, each with states (name, length in seconds, loop, speed), transitions
// and a default state (the first state when none is named).
//
// A transition leaves `from` (a state of its layer; empty: any state) for `to` when all its
// conditions hold and, with `hasExitTime`, once the state's normalised time reaches `exitTime`
// (on a looping state with an exit time below 1: each time a loop passes it). A transition
// needs a condition or an exit time. It takes `duration` seconds; meanwhile the layer is in
// transition and its current state is still the source. The triggers its conditions use are
// consumed when it fires. Transitions from any state are tested first, then the current
// state's, each in authored order; the first that fires wins, one per layer per frame.
// Layers with `ikPass` get an inverse-kinematics pass every frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Animation/RuntimeAnimatorController.h"
#include "engine/FieldVisitor.h"

namespace engine {

enum class AnimatorControllerParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
template <>
struct EnumNames<AnimatorControllerParameterType> {
    static constexpr EnumName values[] = {{"Float", 1}, {"Int", 3}, {"Bool", 4}, {"Trigger", 9}};
};

enum class AnimatorConditionMode : int32_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr EnumName values[] = {{"If", 1},   {"IfNot", 2},  {"Greater", 3},
                                          {"Less", 4}, {"Equals", 6}, {"NotEqual", 7}};
};

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int32_t defaultInt = 0;
    bool defaultBool = false;
    void Fields(FieldVisitor& v);
};

// If / IfNot test a bool or a trigger; Greater / Less an int or a float; Equals / NotEqual an int.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
    void Fields(FieldVisitor& v);
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds at speed 1
    bool loop = false;
    float speed = 1;
    void Fields(FieldVisitor& v);
};

struct AnimatorStateTransition {
    std::string from;  // empty: any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;   // normalised time of the source state
    float duration = 0;   // seconds
    bool canTransitionToSelf = true;  // from any state: may restart the current state
    void Fields(FieldVisitor& v);
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    bool ikPass = false;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
    void Fields(FieldVisitor& v);
};

class AnimatorController final : public RuntimeAnimatorController {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    const AnimatorController* graph() const override { return this; }
    float StateLength(std::string_view, float graphLength) const override { return graphLength; }

    // The first problem of the graph (unknown state or parameter, a condition that does not fit
    // its parameter, a transition with neither condition nor exit time, a duplicate name), with
    // the JSON path of the field at fault; empty when it is sound.
    std::string Problem(std::string& jsonPath) const;

    void Fields(FieldVisitor& v) override;
    void Validate(const std::filesystem::path& contentDirectory) override;
};

}  // namespace engine
