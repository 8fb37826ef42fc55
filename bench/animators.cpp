// The world's per-frame facilities in steady state: 60 characters whose animators switch
// between idle and walking and run an IK pass, and 300 items carried along a closed spline.
// Reports microseconds per frame and heap allocations per steady-state frame (which must be
// zero).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/IAnimatorIKReceiver.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Splines/SplineContainer.h"
#include "engine/Time.h"

#include "AllocationCounter.h"

namespace {

using namespace engine;

// Drives one animator. The benchmark sets the pointer before the first frame, and Update uses it
// without a test.
struct Walker : Behaviour, IAnimatorIKReceiver {
    Animator* animator = nullptr;
    int frame = 0;
    // Integer division makes a square wave: updates 1 to 29 send 0, 30 to 59 send 1, 60 to 89 send
    // 0 again.
    void Update() override { animator->SetFloat("MoveSpeed", (++frame / 30) % 2 ? 1.0f : 0.0f); }
    void OnAnimatorIK(int) override {
        animator->SetIKPosition(AvatarIKGoal::RightHand, transform().position());
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 1);
    }
};

// Moves along the spline by 0.1 for each second of delta time, so a rider starting at 0 reaches 1
// after ten seconds. The offset is not wrapped, and Evaluate is given values above 1 from then on.
struct Rider : Behaviour {
    SplineContainer* spline = nullptr;
    float offset = 0;
    void LateUpdate() override {
        offset += Time::deltaTime() * 0.1f;
        glm::vec3 p, tangent, up;
        spline->Evaluate(offset, p, tangent, up);
        transform().SetPosition(p);
    }
};

// Builds the controller from the inside out. The braces copy the local objects, so each must be
// complete before it is put into its list. "MoveSpeed" has to match the name Walker sets, and the
// transitions refer to the states by name.
void Fill(AnimatorController& c) {
    AnimatorControllerParameter speed;
    speed.name = "MoveSpeed";
    c.parameters = {speed};
    AnimatorControllerLayer layer;
    layer.ikPass = true;
    AnimatorState idle, walk;
    idle.name = "Idle";
    idle.loop = true;
    walk.name = "Walk";
    walk.length = 0.8f;
    walk.loop = true;
    layer.states = {idle, walk};
    AnimatorStateTransition toWalk, toIdle;
    toWalk.from = "Idle";
    toWalk.to = "Walk";
    // Walker sends only 0 or 1, so the threshold of 0.1 lets one of the two transitions hold at a
    // time.
    toWalk.conditions = {{AnimatorConditionMode::Greater, "MoveSpeed", 0.1f}};
    toWalk.duration = 0.1f;
    toIdle.from = "Walk";
    toIdle.to = "Idle";
    toIdle.conditions = {{AnimatorConditionMode::Less, "MoveSpeed", 0.1f}};
    layer.transitions = {toWalk, toIdle};
    c.layers = {layer};
}

void BM_AnimatorsAndSplines(benchmark::State& state) {
    Engine engine;
    AnimatorController controller;
    Fill(controller);
    for (int i = 0; i < 60; ++i) {
        auto& go = engine.CreateGameObject("Customer");
        auto& animator = go.AddComponent<Animator>();
        animator.SetController(&controller);
        go.AddComponent<Walker>().animator = &animator;
    }
    auto& carousel = engine.CreateGameObject("Carousel").AddComponent<SplineContainer>();
    const glm::vec3 corners[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    for (const glm::vec3& c : corners) {
        BezierKnot k;
        k.position = c;
        k.tangentIn = {-1, 0, 0};
        k.tangentOut = {1, 0, 0};
        carousel.AddKnot(k);
    }
    carousel.SetClosed(true);
    for (int i = 0; i < 300; ++i) {
        auto& rider = engine.CreateGameObject("Item").AddComponent<Rider>();
        rider.spline = &carousel;
        // Spaces the items evenly from 0 to 299/300, stopping short of 1, which on a closed spline
        // would be the first item's place again.
        rider.offset = static_cast<float>(i) / 300.0f;
    }
    // Walkers change speed on updates 30, 60, 90 and 120, so both directions have been taken
    // before counting starts.
    for (int i = 0; i < 120; ++i) engine.Frame();  // every transition and table made once
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine.Frame();
        ++frames;
    }
    // Taken before the report, since adding a named counter allocates and would be counted too.
    const long long allocations = bench::Allocations() - before;
    bench::ReportSteadyAllocations(state, allocations, frames);
}
BENCHMARK(BM_AnimatorsAndSplines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
