#pragma once
// Animator: runs a controller's state graph on its object. Evaluated once per frame after the
// navigation crowd step, on scaled time: each layer's state advances by
// deltaTime x speed x the state's speed, then its transitions are tested (see
// AnimatorController); then layers with an IK pass reset the limb goals to the rest pose and
// call OnAnimatorIK(layer) on the object's enabled IAnimatorIKReceiver behaviours.
//
// - Setting `controller` (a different one) starts it afresh: parameters at their defaults,
//   every layer in its default state. So does enabling the animator again after it was
//   disabled (or its object deactivated).
// - Parameters are named, or identified by StringToHash(name). Setting one the controller does
//   not have (or of another kind) warns once per name and changes nothing; without a controller
//   it is silently ignored.
// - Play(state) switches at once (no transition); CrossFade starts a transition whose duration
//   is a share of the target state's length.
// - IK: no skeletons. The rest pose of a limb is a fixed point of the object (feet under the hips,
//   hands at chest height in front); goals and weights set during the pass are what the window
//   draws, and GetIKPosition answers the rest pose until a goal is set.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/AnimatorStateInfo.h"
#include "engine/Animation/AvatarIKGoal.h"
#include "engine/Animation/IAnimatorIKReceiver.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {

class RuntimeAnimatorController;

class Animator final : public Behaviour {
public:
    float speed = 1;

    static int32_t StringToHash(std::string_view name);

    RuntimeAnimatorController* controller() const { return _controller.Get(); }
    void SetController(RuntimeAnimatorController* controller);
    int layerCount() const;
    // Binds the controller ahead of the first enable (a copy made ahead, still asleep), so that
    // enable allocates nothing. A controller with a problem is left for the enable to refuse.
    void Prepare();

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int32_t id, bool value);
    void SetInteger(std::string_view name, int32_t value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int32_t id, int32_t value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int32_t id, float value);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int32_t id);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int32_t id) const;  // also a trigger's state
    int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int32_t GetInteger(int32_t id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int32_t id) const;

    // Empty info for a layer that does not exist.
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int32_t stateHash) const;

    // `layer` -1: the first layer that has the state. An unknown state warns and changes nothing.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0) {
        Play(StringToHash(state), layer, normalizedTime);
    }
    void Play(int32_t stateHash, int layer = -1, float normalizedTime = 0);
    void CrossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1) {
        CrossFade(StringToHash(state), normalizedTransitionDuration, layer);
    }
    void CrossFade(int32_t stateHash, float normalizedTransitionDuration, int layer = -1);

    // Inverse kinematics (weights 0..1).
    void SetIKPosition(AvatarIKGoal goal, const glm::vec3& position) { Goal(goal).position = position; }
    void SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation) { Goal(goal).rotation = rotation; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    glm::vec3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    glm::quat GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
    void SetLookAtPosition(const glm::vec3& position) { _lookAtPosition = position; }
    void SetLookAtWeight(float weight);
    glm::vec3 lookAtPosition() const { return _lookAtPosition; }
    float lookAtWeight() const { return _lookAtWeight; }
    // The rest pose of a limb, in world space.
    glm::vec3 RestPosition(AvatarIKGoal goal) const;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // One frame of evaluation (the animator system calls it).
    void Evaluate(float deltaTime);

private:
    struct Param {
        int32_t hash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float f = 0;
        int32_t i = 0;
        bool b = false;
    };
    struct Condition {
        int param = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        int to = 0;
        bool hasExitTime = false;
        float exitTime = 1;
        float duration = 0;
        bool canTransitionToSelf = true;
        int conditionsBegin = 0;
        int conditionsEnd = 0;
    };
    struct State {
        int32_t hash = 0;
        std::string name;
        float length = 0;
        float speed = 1;
        bool loop = false;
        int transitionsBegin = 0;  // in Layer::transitions
        int transitionsEnd = 0;
    };
    struct Layer {
        bool ikPass = false;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> anyState;
        std::vector<Transition> transitions;  // grouped by source state
        std::vector<Condition> conditions;
        int current = -1;
        float time = 0;  // seconds into the current state, at its speed
        int next = -1;
        float nextTime = 0;
        float transitionElapsed = 0;
        float transitionDuration = 0;
    };
    struct IKGoalState {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    void EnsureBound() const;
    void Bind();
    void ResetState();
    Param* FindParam(int32_t hash, AnimatorControllerParameterType type, bool warn);
    const Param* FindParam(int32_t hash) const;
    void WarnMissing(int32_t hash);
    float NormalizedTime(const State& state, float time) const;
    bool Fires(const Layer& layer, const Transition& t, float before, float after) const;
    void Begin(Layer& layer, const Transition& t);
    void StepLayer(Layer& layer, float deltaTime);
    void RunIKPasses();
    AnimatorStateInfo Info(const Layer& layer, int state, float time) const;
    IKGoalState& Goal(AvatarIKGoal goal) { return _goals[static_cast<size_t>(goal) & 3]; }
    const IKGoalState& Goal(AvatarIKGoal goal) const { return _goals[static_cast<size_t>(goal) & 3]; }

    Ref<RuntimeAnimatorController> _controller;
    mutable Ref<RuntimeAnimatorController> _boundTo;
    mutable bool _bound = false;
    bool _resetOnEnable = false;
    std::vector<Param> _params;
    std::vector<Layer> _layers;
    std::vector<int32_t> _warned;
    std::array<IKGoalState, kAvatarIKGoalCount> _goals{};
    glm::vec3 _lookAtPosition{0.0f};
    float _lookAtWeight = 0;
    std::vector<IAnimatorIKReceiver*> _found;  // reused by the IK pass
    std::vector<Ref<IAnimatorIKReceiver>> _receivers;
};

}  // namespace engine
