/*
 * Checks the bindings that feed an animator: controller choice, parameters, triggers, and the IK
 * goals for a hand and the head. Two controllers with the same parameters differ in their IK pass,
 * and a small player model offers properties named like those parameters. The parameter tests read
 * the animator straight after a write. The IK tests step frames, because the solver moves its
 * positions and weights gradually. Bindings and targets are set up on an inactive character, which
 * is then activated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "BindingFixture.h"
#include "Core/MVVM/Bindings/Animation/BindAnimatorBindBool.h"
#include "Core/MVVM/Bindings/Animation/BindAnimatorBindInteger.h"
#include "Core/MVVM/Bindings/Animation/BindAnimatorBindTrigger.h"
#include "Core/MVVM/Bindings/Animation/BindAnimatorControllerInt.h"
#include "Core/MVVM/Bindings/Animation/BindAnimatorIKGoal.h"
#include "Core/MVVM/Bindings/Animation/BindAnimatorIKLook.h"
#include "Core/MVVM/Bindings/Animation/IKSolver.h"
#include "Core/MVVM/Bindings/Animation/RebindPlayerAnimatorOnControllerChanged.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/Animator.h"
#include "engine/Engine.h"

using namespace Core::MVVM::Bindings::Animation;
using engine::AvatarIKGoal;
using P = engine::AnimatorControllerParameterType;

namespace {

// The position in this list is also the index into the player's Flags array, so the order matters
// and the count must stay at eight.
const std::vector<std::string> kFlags = {"IsHolding",  "IsWorking",  "IsWorking1", "IsWorking2",
                                         "IsWorking3", "IsWorking4", "IsWorking5", "BoosterSpeedActive"};

// Stands in for the player's model. Its property names equal the animator's parameter names, which
// lets values be carried over by name.
class ModelPlayerLike : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<float> MoveSpeed{0.0f};
    Core::MVVM::ObservableData<bool> Flags[8];

    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("MoveSpeed", MoveSpeed);
        // Loops over the names but indexes the fixed array, so a ninth name would read past its
        // end.
        for (size_t i = 0; i < kFlags.size(); ++i) v.Property(kFlags[i], Flags[i]);
    }
};

// Builds a controller with every parameter the tests use and one layer with one state. Both
// controllers get the same parameters, so a swap changes the controller but not what can be set on
// it.
void Fill(engine::AnimatorController& c, const std::string& name, bool ikPass) {
    c.setName(name);
    c.parameters.push_back({"MoveSpeed", P::Float});
    for (const auto& f : kFlags) c.parameters.push_back({f, P::Bool});
    c.parameters.push_back({"Mode", P::Int});
    c.parameters.push_back({"Wave", P::Trigger});
    engine::AnimatorControllerLayer layer;
    layer.ikPass = ikPass;
    layer.states.push_back({"Idle", 1, true});
    c.layers.push_back(layer);
}

class AnimatorBindingTest : public bindings_test::BindingTest {
protected:
    AnimatorBindingTest() {
        Fill(plain, "plain", false);
        // Only this controller has the IK pass on its layer, which is why the IK fixture uses it.
        Fill(skinned, "skinned", true);
    }
    engine::AnimatorController plain;
    engine::AnimatorController skinned;
};

TEST_F(AnimatorBindingTest, AControllerSwapReappliesThePlayersParameters) {
    auto& player = Create("Player").AddComponent<ModelPlayerLike>();
    player.MoveSpeed.SetValue(3.5f);
    player.Flags[0].SetValue(true);  // IsHolding
    player.Flags[7].SetValue(true);  // BoosterSpeedActive
    auto& bind = Bind<BindAnimatorControllerInt>("Level");
    // Level picks by position, so the starting value 0 selects the plain controller.
    bind._controllers = {plain, skinned};
    bind.gameObject().AddComponent<RebindPlayerAnimatorOnControllerChanged>()._player = player;
    Activate(bind);
    // The test adds no animator itself, so it is looked up only after activation.
    auto& animator = *bind.gameObject().GetComponent<engine::Animator>();
    EXPECT_EQ(animator.controller(), &plain);
    EXPECT_FLOAT_EQ(animator.GetFloat("MoveSpeed"), 3.5f);

    player.Flags[1].SetValue(true);  // IsWorking, set while the first controller ran
    model.Level.SetValue(9);         // beyond the list: the last controller, parameters again
    EXPECT_EQ(animator.controller(), &skinned);
    EXPECT_FLOAT_EQ(animator.GetFloat("MoveSpeed"), 3.5f);
    // Flags 0 and 7 were set before activation and flag 1 while the first controller ran. Exactly
    // these three must be on, so a stale copy from the start would fail.
    for (size_t i = 0; i < kFlags.size(); ++i)
        EXPECT_EQ(animator.GetBool(kFlags[i]), i == 0 || i == 1 || i == 7) << kFlags[i];
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(AnimatorBindingTest, ParameterAndTriggerBindingsSetTheirNamedParameter) {
    // Built by hand instead of through Bind, because the animator and three bindings have to share
    // one object. It stays inactive until each binding knows its property and parameter.
    auto& go = Create("Chef");
    go.SetActive(false);
    go.transform().SetParent(&root.transform());
    go.AddComponent<engine::Animator>().SetController(&plain);
    auto& holding = go.AddComponent<BindAnimatorBindBool>();
    holding.property = "Flag";
    holding.parameter = "IsHolding";
    auto& mode = go.AddComponent<BindAnimatorBindInteger>();
    mode.property = "Level";
    mode.parameter = "Mode";
    auto& wave = go.AddComponent<BindAnimatorBindTrigger>();
    wave.property = "OnHit";
    wave.parameter = "Wave";
    go.SetActive(true);
    auto& animator = *go.GetComponent<engine::Animator>();
    model.Flag.SetValue(true);
    model.Level.SetValue(4);
    EXPECT_TRUE(animator.GetBool("IsHolding"));
    EXPECT_EQ(animator.GetInteger("Mode"), 4);
    // The trigger is read through GetBool: false until the command is emitted, then true, with no
    // frame stepped in between.
    EXPECT_FALSE(animator.GetBool("Wave"));
    model.OnHit.Emit();
    EXPECT_TRUE(animator.GetBool("Wave"));
}

class IKBindingTest : public AnimatorBindingTest {
protected:
    // The three objects are member initialisers, so they exist before this body runs. The
    // character is left inactive for the tests to add their bindings.
    IKBindingTest() {
        character.SetActive(false);
        character.transform().SetParent(&root.transform());
        character.AddComponent<engine::Animator>().SetController(&skinned);
        near.transform().SetPosition({0.5f, 1, 0});
        far.transform().SetPosition({0, 1, 3});
    }
    // Each call adds a further binding for the right hand, so several targets can compete by
    // priority. The caller activates the character afterwards.
    BindAnimatorIKGoal& Goal(const std::string& property, engine::GameObject& target, int priority) {
        auto& b = character.AddComponent<BindAnimatorIKGoal>();
        b.property = property;
        b.goal = AvatarIKGoal::RightHand;
        b.target = {target.transform(), priority};
        return b;
    }
    engine::Animator& animator() { return *character.GetComponent<engine::Animator>(); }
    // Usable only once the character has a solver with an entry for the right hand; at throws when
    // that entry is missing.
    IKGoalSolver& hand() { return character.GetComponent<IKSolver>()->Goals.at(AvatarIKGoal::RightHand); }

    engine::GameObject& character = Create("Character");
    engine::GameObject& near = Create("Near");
    engine::GameObject& far = Create("Far");
};

TEST_F(IKBindingTest, TheHandBlendsTowardItsBestTargetAndEasesBackWhenReleased) {
    model.Flag.SetValue(true);
    Goal("Flag", near, 1);
    character.SetActive(true);  // the goal is ready before the first value arrives
    Step();
    EXPECT_FLOAT_EQ(animator().GetIKPositionWeight(AvatarIKGoal::RightHand), 1) << "full weight at once";
    const glm::vec3 start = hand().position;
    // The weight is full after one frame but the position is not there yet: the hand travels to
    // the target.
    EXPECT_GT(glm::distance(start, near.transform().position()), 0.01f);
    StepSeconds(1);
    EXPECT_NEAR(glm::distance(animator().GetIKPosition(AvatarIKGoal::RightHand), near.transform().position()), 0, 1e-5);

    model.Flag.SetValue(false);  // released: the weight falls from 1 to 0 in 0.1 s
    std::vector<float> weights;
    for (int i = 0; i < 8; ++i) {
        Step();
        weights.push_back(animator().GetIKPositionWeight(AvatarIKGoal::RightHand));
    }
    // A fall from 1 to 0 in 0.1 s is 10 per second, or one sixth per frame: 0.833 after the first
    // frame, 0.5 after the third, and zero by the seventh.
    EXPECT_NEAR(weights[0], 1 - 10.0f / 60, 1e-4);
    EXPECT_NEAR(weights[2], 1 - 30.0f / 60, 1e-4);
    EXPECT_FLOAT_EQ(weights[6], 0);
    EXPECT_FLOAT_EQ(animator().GetIKRotationWeight(AvatarIKGoal::RightHand), 0);

    model.Flag.SetValue(true);  // approached again from the animated pose, at 10 units/s at most
    Step();
    // Measured from the animated rest position, not from where the hand was released. One frame
    // allows at most 10/60, about 0.167 units.
    const float moved = glm::distance(hand().position, animator().RestPosition(AvatarIKGoal::RightHand));
    EXPECT_LE(moved, 10.0f / 60 + 1e-4f);
}

TEST_F(IKBindingTest, TheHigherPriorityWinsAndTheLowerTakesOverWhenItGoes) {
    model.Flag.SetValue(true);
    Goal("Flag", near, 1);
    // Both goals follow the same flag, so priority alone decides between them.
    auto& strong = Goal("Flag", far, 5);
    character.SetActive(true);
    StepSeconds(1);
    EXPECT_NEAR(glm::distance(hand().position, far.transform().position()), 0, 1e-5);

    // The priority-5 target turning false leaves the priority-1 one: the hand slides there.
    character.GetComponent<IKSolver>()->RemovePose(AvatarIKGoal::RightHand, strong.target);
    Step();
    // The targets lie about 3.04 units apart. A single frame's move of about 0.17 leaves the hand
    // well over 1 unit away, while a jump would land on the target.
    EXPECT_GT(glm::distance(hand().position, near.transform().position()), 1.0f) << "slides, does not jump";
    StepSeconds(1);
    EXPECT_NEAR(glm::distance(hand().position, near.transform().position()), 0, 1e-5);

    // A destroyed target freezes the goal until it is removed.
    engine().Destroy(&near);
    // One frame passes after the destruction before the snapshot, so the five frames that follow
    // are compared with a settled state.
    Step();
    const glm::vec3 frozen = hand().position;
    const float weight = hand().weight;
    Step(5);
    EXPECT_EQ(hand().position, frozen);
    EXPECT_EQ(hand().weight, weight);
}

TEST_F(IKBindingTest, TheHeadLooksAtASmoothedTargetOnlyWhileItHasOne) {
    auto& look = character.AddComponent<BindAnimatorIKLook>();
    look.property = "LookAt";
    character.SetActive(true);
    Step(10);
    EXPECT_EQ(look.LookPosition(), glm::vec3(0));
    EXPECT_FLOAT_EQ(animator().lookAtWeight(), 0);

    model.LookAt.SetValue(engine::Ref<engine::Transform>(far.transform()));
    Step();
    // The far target has z = 3 and the look position starts at zero, so a share of 1/60 gives 0.05
    // in the first frame.
    EXPECT_NEAR(look.LookPosition().z, 3.0f / 60, 1e-4) << "a share of the way per frame";
    // At that share 59/60 of the distance remains after each frame. After 600 frames that is about
    // 0.00004 of the 3.16 units, well inside the tolerance.
    StepSeconds(10);
    EXPECT_NEAR(glm::distance(look.LookPosition(), far.transform().position()), 0, 1e-3);
    EXPECT_FLOAT_EQ(animator().lookAtWeight(), 0.8f);
    EXPECT_NEAR(glm::distance(animator().lookAtPosition(), look.LookPosition()), 0, 1e-3);
}

}  // namespace
