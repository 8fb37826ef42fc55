/*
 * Runs animators over small hand-built state graphs and checks which state is current, how far it
 * has played and which parameters are set. The helpers build states, transitions and conditions;
 * the fixture assembles them into a shared Idle, Walk and Jump graph, and Make binds that graph or
 * a test's own to a new animator. Tests then set parameters, step the engine and read the state
 * back. Binding takes effect at once, so state can be read or played before the first step, while
 * transitions fire during steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/AnimatorOverrideController.h"
#include "engine/Animation/IAnimatorIKReceiver.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
using P = AnimatorControllerParameterType;
using M = AnimatorConditionMode;

AnimatorControllerParameter Param(const char* name, P type) {
    AnimatorControllerParameter p;
    p.name = name;
    p.type = type;
    return p;
}

AnimatorState State(const char* name, float length, bool loop = false) {
    AnimatorState s;
    s.name = name;
    s.length = length;
    s.loop = loop;
    return s;
}

// An empty `from` makes the transition start from whichever state is current, as the fixture's
// Jump does. Duration keeps its default, with which the tests expect the target to be current
// after a single step.
AnimatorStateTransition Transition(const char* from, const char* to, std::vector<AnimatorCondition> conditions = {}) {
    AnimatorStateTransition t;
    t.from = from;
    t.to = to;
    t.conditions = std::move(conditions);
    return t;
}

// `exitTime` is a fraction of the source state's length: 1 is its end, 0.5 its middle. With no
// conditions added, passing that point is enough to leave.
AnimatorStateTransition AfterExit(const char* from, const char* to, float exitTime) {
    AnimatorStateTransition t = Transition(from, to);
    t.hasExitTime = true;
    t.exitTime = exitTime;
    return t;
}

// If and IfNot test a bool or trigger, so callers leave the threshold at 0 for them.
AnimatorCondition When(M mode, const char* parameter, float threshold = 0) { return {mode, parameter, threshold}; }

// Notes the layer before it may throw, so a failing probe still shows that it was called. The goal
// is set after the throw, so a failing probe leaves no goal behind.
struct IKProbe : Behaviour, IAnimatorIKReceiver {
    std::vector<int> layers;
    bool fail = false;
    void OnAnimatorIK(int layer) override {
        layers.push_back(layer);
        if (fail) throw std::runtime_error("probe failed");
        // Dereferenced unchecked: a probe has to sit on the same object as its Animator.
        auto& animator = *GetComponent<Animator>();
        animator.SetIKPosition(AvatarIKGoal::RightHand, {1, 2, 3});
        animator.SetIKPositionWeight(AvatarIKGoal::RightHand, 1);
    }
};
}  // namespace

class AnimatorTest : public EngineTest {
protected:
    // Idle (loop, 1 s) and Walk (loop, 0.8 s), Jump (0.5 s) back to Idle at its end.
    AnimatorTest() {
        controller.setName("test_controller");
        controller.parameters = {Param("Speed", P::Float), Param("Grounded", P::Bool), Param("Jump", P::Trigger),
                                 Param("Mode", P::Int)};
        // These two defaults differ from false and 0, so a test can tell a reset to the defaults
        // from plain zeroing.
        controller.parameters[1].defaultBool = true;
        controller.parameters[3].defaultInt = 2;
        AnimatorControllerLayer layer;
        layer.states = {State("Idle", 1, true), State("Walk", 0.8f, true), State("Jump", 0.5f)};
        // Tests refer to these by index: 0 is Idle to Walk, and a transition appended to the four
        // becomes 4 in an error path.
        layer.transitions = {Transition("Idle", "Walk", {When(M::Greater, "Speed", 0.1f)}),
                             Transition("Walk", "Idle", {When(M::Less, "Speed", 0.1f)}),
                             Transition("", "Jump", {When(M::If, "Jump")}), AfterExit("Jump", "Idle", 1)};
        // Without this, a trigger set while Jump plays would start Jump again.
        // TriggerIsConsumedByTheTransitionItFires relies on such a trigger staying set.
        layer.transitions[2].canTransitionToSelf = false;
        // The layer is copied into the controller here, so it has to be complete by now.
        controller.layers.push_back(layer);
    }

    // Null stands for the fixture's controller. Each call creates a new object, so a test can hold
    // several animators at once.
    Animator& Make(RuntimeAnimatorController* c = nullptr) {
        auto& animator = Create("Character").AddComponent<Animator>();
        animator.SetController(c ? c : &controller);
        return animator;
    }

    static std::string_view Current(const Animator& a, int layer = 0) { return a.GetCurrentStateInfo(layer).name; }

    AnimatorController controller;
};

// `set` is a plain function pointer, so the lambdas in the table cannot capture. It gives "p" a
// value that meets the condition.
struct ConditionCase {
    const char* name;
    P type;
    M mode;
    float threshold;
    void (*set)(Animator&);
};

class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, TransitionFiresOnceItsConditionHolds) {
    const ConditionCase& c = GetParam();
    AnimatorController graph;
    graph.parameters = {Param("p", c.type)};
    AnimatorControllerLayer layer;
    // Neither state has another way out, so a move to B can only come from the condition, and B
    // then stays current.
    layer.states = {State("A", 1, true), State("B", 1, true)};
    layer.transitions = {Transition("A", "B", {When(c.mode, "p", c.threshold)})};
    graph.layers.push_back(layer);
    auto& animator = Make(&graph);
    // Three steps on the default value show that the transition does not fire by itself before
    // `set` runs.
    Step(3);
    EXPECT_EQ(Current(animator), "A");  // every case fails on the defaults (IfNot: below)
    c.set(animator);
    Step();
    EXPECT_EQ(Current(animator), "B");
}

// Thresholds are picked so that the default 0 or false fails and the set value passes. For
// IntLess, 0 < -1 is false and -2 < -1 is true. For IntNotEqual, the threshold equals the default
// 0 and setting 1 makes them differ.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AnimatorConditionTest,
    ::testing::Values(ConditionCase{"BoolIf", P::Bool, M::If, 0, [](Animator& a) { a.SetBool("p", true); }},
                      ConditionCase{"IntGreater", P::Int, M::Greater, 3, [](Animator& a) { a.SetInteger("p", 4); }},
                      ConditionCase{"IntLess", P::Int, M::Less, -1, [](Animator& a) { a.SetInteger("p", -2); }},
                      ConditionCase{"IntEquals", P::Int, M::Equals, 5, [](Animator& a) { a.SetInteger("p", 5); }},
                      ConditionCase{"IntNotEqual", P::Int, M::NotEqual, 0, [](Animator& a) { a.SetInteger("p", 1); }},
                      ConditionCase{"FloatGreater", P::Float, M::Greater, 0.5f, [](Animator& a) { a.SetFloat("p", 0.6f); }},
                      ConditionCase{"FloatLess", P::Float, M::Less, -0.5f, [](Animator& a) { a.SetFloat("p", -0.6f); }},
                      ConditionCase{"Trigger", P::Trigger, M::If, 0, [](Animator& a) { a.SetTrigger("p"); }}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, IfNotHoldsOnTheDefaultAndStopsHoldingWhenSet) {
    AnimatorController graph;
    graph.parameters = {Param("p", P::Bool)};
    AnimatorControllerLayer layer;
    layer.states = {State("A", 1, true), State("B", 1, true)};
    layer.transitions = {Transition("A", "B", {When(M::IfNot, "p")})};
    graph.layers.push_back(layer);
    auto& animator = Make(&graph);
    // Has to come before the first step: the default false already satisfies IfNot, and the
    // animator would move to B at once. That is also why this case is not in the table above.
    animator.SetBool("p", true);
    Step(3);
    EXPECT_EQ(Current(animator), "A");
    animator.SetBool("p", false);
    Step();
    EXPECT_EQ(Current(animator), "B");
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionItFires) {
    auto& animator = Make();
    animator.SetTrigger("Jump");
    // A pending trigger reads as true through GetBool, which is how the test sees it being
    // consumed.
    EXPECT_TRUE(animator.GetBool("Jump"));
    Step();
    EXPECT_EQ(Current(animator), "Jump");
    EXPECT_FALSE(animator.GetBool("Jump"));
    // 0.55 s is past Jump's length of 0.5 s, where its exit time of 1 falls.
    StepSeconds(0.55);  // Jump ends and returns to Idle; no second jump
    EXPECT_EQ(Current(animator), "Idle");
    // A trigger left set would start Jump again during these steps.
    Step(60);
    EXPECT_EQ(Current(animator), "Idle");

    // A trigger stays set until a transition takes it or it is reset.
    animator.Play("Jump");
    animator.SetTrigger("Jump");  // cannot restart Jump (no transition to itself)
    // These steps have to end before Jump does. Back in Idle, the transition could take the
    // trigger and the next check would fail.
    Step(10);
    EXPECT_TRUE(animator.GetBool("Jump"));
    animator.ResetTrigger("Jump");
    EXPECT_FALSE(animator.GetBool("Jump"));
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheSourceStateAndLoopsPassItEachCycle) {
    auto& animator = Make();
    animator.Play("Jump");
    // 0.45 s of 0.5 s is 0.9, short of the exit time 1. The further 0.1 s below passes it.
    StepSeconds(0.45);
    EXPECT_EQ(Current(animator), "Jump");
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.9f, 0.02f);
    StepSeconds(0.1);
    EXPECT_EQ(Current(animator), "Idle");

    // On a looping state, an exit time below 1 is passed once per loop; conditions that come
    // true after it wait for the next pass.
    AnimatorController graph;
    graph.parameters = {Param("go", P::Bool)};
    AnimatorControllerLayer layer;
    layer.states = {State("Loop", 1, true), State("Out", 1)};
    layer.transitions = {AfterExit("Loop", "Out", 0.5f)};
    // Exit time and condition have to hold together: `go` alone does not let the state leave
    // between two passes.
    layer.transitions[0].conditions = {When(M::If, "go")};
    graph.layers.push_back(layer);
    auto& looping = Make(&graph);
    // The first pass, at 0.5, goes by while `go` is still false. The next is at 1.5, so 0.7 + 0.7
    // = 1.4 is too early and 1.55 is enough.
    StepSeconds(0.7);
    looping.SetBool("go", true);
    StepSeconds(0.7);  // normalised 1.4: still waiting
    EXPECT_EQ(Current(looping), "Loop");
    StepSeconds(0.15);  // passes 1.5
    EXPECT_EQ(Current(looping), "Out");
}

TEST_F(AnimatorTest, StateInfoReportsLengthsTimeAndSpeed) {
    auto& animator = Make();
    AnimatorStateInfo idle = animator.GetCurrentStateInfo(0);
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_EQ(idle.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_FLOAT_EQ(idle.length, 1);
    EXPECT_TRUE(idle.loop);
    // One and a half rounds of a 1 s loop read as 1.5, not 0.5: the normalised time does not wrap.
    StepSeconds(1.5);
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 1.5f, 1e-3f);  // counts loops

    animator.speed = 2;
    animator.SetFloat("Speed", 1);
    Step();
    const AnimatorStateInfo walk = animator.GetCurrentStateInfo(0);
    EXPECT_EQ(walk.name, "Walk");
    EXPECT_FLOAT_EQ(walk.length, 0.8f);
    StepSeconds(0.2);  // 0.4 s of state time at double speed
    // 0.4 s of Walk's 0.8 s is half. The tolerance leaves room for time that Walk may have gained
    // in the step that entered it.
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f, 0.03f);

    // Scaled time: a paused game holds the state.
    const float before = animator.GetCurrentStateInfo(0).normalizedTime;
    Time::SetTimeScale(0);
    Step(10);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, before);

    EXPECT_EQ(animator.GetCurrentStateInfo(3).length, 0.0f);  // no such layer: empty info
    EXPECT_FALSE(animator.GetCurrentStateInfo(3).IsName("Idle"));
}

TEST_F(AnimatorTest, TransitionWithADurationKeepsTheSourceCurrentUntilItEnds) {
    // Gives Idle to Walk a blend, which is still running after 0.2 s and over after 0.3 s.
    controller.layers[0].transitions[0].duration = 0.25f;
    auto& animator = Make();
    animator.SetFloat("Speed", 1);
    Step();
    EXPECT_TRUE(animator.IsInTransition(0));
    // While blending, the source counts as current and the target is found through
    // GetNextStateInfo, which is empty again once the blend is over.
    EXPECT_EQ(Current(animator), "Idle");
    EXPECT_EQ(animator.GetNextStateInfo(0).name, "Walk");
    StepSeconds(0.2);
    EXPECT_TRUE(animator.IsInTransition(0));
    StepSeconds(0.1);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(Current(animator), "Walk");
    // 0.3 / 0.8 is about 0.375: Walk's time starts with the blend, not at its end.
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.3f / 0.8f, 0.05f);  // time ran during the blend
    EXPECT_TRUE(animator.GetNextStateInfo(0).name.empty());

    // The duration is a fraction of the target's length, so the fade takes 0.25 s. Walk is still
    // current at 0.2 s, and Jump takes over before 0.3 s, well short of its own end.
    animator.CrossFade("Jump", 0.5f);  // half of Jump's 0.5 s
    EXPECT_TRUE(animator.IsInTransition(0));
    StepSeconds(0.2);
    EXPECT_EQ(Current(animator), "Walk");
    StepSeconds(0.1);
    EXPECT_EQ(Current(animator), "Jump");
}

TEST_F(AnimatorTest, SwappingTheControllerStartsAfreshWithItsDefaults) {
    auto& animator = Make();
    animator.SetBool("Grounded", false);
    animator.SetInteger("Mode", 7);
    animator.SetFloat("Speed", 1);
    Step();
    ASSERT_EQ(Current(animator), "Walk");

    // Shares the names Grounded, Mode and Walk with the fixture's controller but gives them other
    // defaults and lengths, so a value or state carried over by name would show up.
    AnimatorController other;
    other.parameters = {Param("Grounded", P::Bool), Param("Mode", P::Int)};
    other.parameters[1].defaultInt = 9;
    AnimatorControllerLayer layer;
    // Rest is second in the list, so starting there shows that the named default wins over the
    // order. The fixture's layer names none and starts in Idle, its first state.
    layer.defaultState = "Rest";
    layer.states = {State("Walk", 2, true), State("Rest", 3, true)};
    other.layers.push_back(layer);
    animator.SetController(&other);
    EXPECT_FALSE(animator.GetBool("Grounded"));
    EXPECT_EQ(animator.GetInteger("Mode"), 9);
    EXPECT_EQ(Current(animator), "Rest");
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).length, 3);

    // Back to the first: its own defaults, not the values set before.
    animator.SetController(&controller);
    EXPECT_TRUE(animator.GetBool("Grounded"));
    EXPECT_EQ(animator.GetInteger("Mode"), 2);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);
    EXPECT_EQ(Current(animator), "Idle");

    // The same controller again changes nothing.
    animator.SetInteger("Mode", 4);
    // Mode is 4 here, unlike its default 2, so a rebind would be noticed.
    animator.SetController(&controller);
    EXPECT_EQ(animator.GetInteger("Mode"), 4);

    // No controller: no layers, parameters ignored without a word.
    animator.SetController(nullptr);
    animator.SetBool("Grounded", true);
    EXPECT_EQ(animator.layerCount(), 0);
    EXPECT_FALSE(animator.GetBool("Grounded"));
    // Stepping with no controller also has to pass without a warning.
    Step();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AnimatorTest, OverrideControllerSwapsLengthsByStateName) {
    AnimatorOverrideController over;
    over.runtimeAnimatorController = Ref<RuntimeAnimatorController>(&controller);
    // Jump grows from 0.5 s to 2 s. States that are not listed keep the length of the wrapped
    // controller.
    over.overrides = {{"Jump", 2.0f}};
    auto& animator = Make(&over);
    animator.Play("Jump");
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).length, 2);
    // 1.5 / 2 = 0.75, below the exit time 1; the original 0.5 s would have ended long before. The
    // 0.6 s below brings it to 2.1 s, past the end.
    StepSeconds(1.5);
    EXPECT_EQ(Current(animator), "Jump");  // the exit time follows the longer state
    StepSeconds(0.6);
    EXPECT_EQ(Current(animator), "Idle");
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).length, 1);  // not overridden
}

TEST_F(AnimatorTest, UnknownParametersAndStatesWarnOnceAndChangeNothing) {
    auto& animator = Make();
    animator.SetBool("Missing", true);
    animator.SetBool("Missing", true);
    animator.SetBool("Speed", true);  // a float
    // One warning for the missing name, whose repeat stays silent, and one for setting a float as
    // a bool. The unknown state below adds the third.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);
    animator.Play("Nowhere");
    EXPECT_EQ(Current(animator), "Idle");
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(AnimatorTest, ReenablingStartsOverWhileAPausedOneHoldsItsState) {
    auto& animator = Make();
    animator.SetFloat("Speed", 1);
    Step();
    animator.SetEnabled(false);
    // While disabled the animator keeps Walk and its parameters through these steps; the reset
    // comes from enabling it.
    Step(30);
    EXPECT_EQ(Current(animator), "Walk");
    animator.SetEnabled(true);
    // Read without a step in between: SetEnabled(true) itself puts back the default state and
    // parameters.
    EXPECT_EQ(Current(animator), "Idle");
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);
}

TEST_F(AnimatorTest, IKPassCallsReceiversForLayersThatAskAndResetsGoalsEachFrame) {
    AnimatorControllerLayer upper;
    upper.name = "Upper";
    // The fixture's layer 0 leaves this flag at its default, so receivers hear of layer 1 alone.
    upper.ikPass = true;
    upper.states = {State("Hold", 1, true)};
    controller.layers.push_back(upper);
    auto& animator = Make();
    // Away from the origin, so that the rest pose is seen to follow the object.
    animator.transform().SetPosition({10, 0, 0});
    auto& probe = animator.gameObject().AddComponent<IKProbe>();
    auto& failing = animator.gameObject().AddComponent<IKProbe>();
    failing.fail = true;
    auto& off = animator.gameObject().AddComponent<IKProbe>();
    off.SetEnabled(false);

    Step();
    EXPECT_EQ(probe.layers, std::vector<int>{1});  // only the layer with an IK pass
    EXPECT_EQ(failing.layers, std::vector<int>{1});
    EXPECT_TRUE(off.layers.empty());
    EXPECT_EQ(log.Count(LogLevel::Exception), 1);  // logged; the others still ran
    EXPECT_EQ(animator.GetIKPosition(AvatarIKGoal::RightHand), glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::RightHand), 1);
    // Goals nobody set sit at the rest pose with no weight.
    EXPECT_EQ(animator.GetIKPosition(AvatarIKGoal::LeftFoot), animator.RestPosition(AvatarIKGoal::LeftFoot));
    // The object stands at x = 10 and the left foot rests 0.15 to the side of it.
    EXPECT_NEAR(animator.GetIKPosition(AvatarIKGoal::LeftFoot).x, 9.85f, 1e-5f);
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0);

    // With this probe off and the other enabled one throwing before it sets a goal, nobody sets
    // the right hand. The last frame's goal must not linger, so weight and position fall back to
    // rest.
    probe.SetEnabled(false);
    Step();
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::RightHand), 0);
    EXPECT_EQ(animator.GetIKPosition(AvatarIKGoal::RightHand), animator.RestPosition(AvatarIKGoal::RightHand));
}

TEST_F(AnimatorTest, UnsoundGraphIsRefused) {
    controller.layers[0].transitions.push_back(Transition("Idle", "Nowhere", {When(M::If, "Grounded")}));
    // Made without Make, because binding the controller is the call expected to throw. The refusal
    // must leave the animator with no controller.
    auto& animator = Create().AddComponent<Animator>();
    EXPECT_THROW(animator.SetController(&controller), std::invalid_argument);
    EXPECT_EQ(animator.controller(), nullptr);
    std::string path;
    // Problem returns the message and writes the place into its argument as a path. The transition
    // appended above follows the fixture's four, hence index 4.
    EXPECT_EQ(controller.Problem(path), "no state 'Nowhere' in this layer");
    EXPECT_EQ(path, "/fields/layers/0/transitions/4/to");
}

// A copy made ahead under an inactive parent binds when prepared and wakes as an unprepared copy
// does; a graph that has become unsound is left for the enable to refuse.
TEST_F(AnimatorTest, APreparedSleepingCopyWakesAsAnUnpreparedOne) {
    auto& templ = Make();
    GameObject& nursery = Create("Spares");
    // The parent has to be inactive before the copies are made, or they would wake inside
    // Instantiate.
    nursery.SetActive(false);
    Animator& prepared = Instantiate(templ, &nursery.transform());
    Animator& plain = Instantiate(templ, &nursery.transform());
    prepared.Prepare();
    // The layer is there while the copy still sleeps, so preparing has already bound the graph.
    EXPECT_EQ(prepared.layerCount(), 1);
    nursery.SetActive(true);
    for (Animator* a : {&prepared, &plain}) {
        EXPECT_EQ(Current(*a), "Idle");
        EXPECT_TRUE(a->GetBool("Grounded"));
        // Set on both copies, so that the step below shows them reacting alike to their own
        // parameters.
        a->SetFloat("Speed", 1);
    }
    Step();
    EXPECT_EQ(Current(prepared), "Walk");
    EXPECT_EQ(Current(plain), "Walk");

    // The copies share this controller, so changing it here affects what a later copy finds when
    // it binds.
    controller.layers[0].transitions.push_back(Transition("Idle", "Nowhere", {When(M::If, "Grounded")}));
    nursery.SetActive(false);
    Animator& unsound = Instantiate(templ, &nursery.transform());
    // The parent stays inactive to the end, so the enable that would refuse the graph does not
    // come in this test.
    EXPECT_NO_THROW(unsound.Prepare());
    EXPECT_EQ(unsound.controller(), &controller) << "kept for the enable to refuse";
}
