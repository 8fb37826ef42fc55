/*
 * Checks the tween bindings, which animate an object's position, rotation or scale when a model
 * event or value arrives. Tests set up a binding, emit or write through the model, advance frames,
 * and compare the transform in mid-animation and after the end. Many of them trigger a second time
 * while the first animation still runs, because the bindings differ there: some drop the running
 * one, some complete it first, and some let both overlap. Bind leaves the object to be configured
 * and activated by the test, while Bound needs no Activate call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "BindingFixture.h"
#include "Core/MVVM/Bindings/Tweening/BindToggleRotator.h"
#include "Core/MVVM/Bindings/Tweening/BindTweenBounce.h"
#include "Core/MVVM/Bindings/Tweening/BindTweenBounceInt.h"
#include "Core/MVVM/Bindings/Tweening/BindTweenBounceScaleRotate.h"
#include "Core/MVVM/Bindings/Tweening/BindTweenDrop.h"
#include "Core/MVVM/Bindings/Tweening/BindTweenScale.h"
#include "Core/MVVM/Bindings/Tweening/BindTweenToggleAngle.h"
#include "Core/MVVM/Bindings/Tweening/BindTweenToggleScale.h"
#include "Core/MVVM/Bindings/Tweening/BindTweenTranslate.h"
#include "Core/MVVM/Bindings/Tweening/BindTweenTRS.h"
#include "Core/Pooling/PrefabPool.h"
#include "engine/AnimationCurve.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"

using namespace Core::MVVM::Bindings::Tweening;

namespace {

class TweenBindingTest : public bindings_test::BindingTest {
protected:
    // The components are compared one by one, so a failure shows which axis is off.
    static void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
    // Angles compared as directions, so 360 and 0 are the same.
    static void ExpectSameAngles(const glm::vec3& actual, const glm::vec3& expected) {
        // Cosine is 1 when the difference is 0 or a full turn, whatever its sign. The tolerance of
        // 1e-5 allows about a quarter of a degree. Each axis is compared alone, so two different
        // Euler triples for the same rotation would not match.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::cos(glm::radians(actual[i] - expected[i])), 1, 1e-5) << i;
    }
};

TEST_F(TweenBindingTest, ABounceSquashesAndEndsAtExactlyScaleOne) {
    auto& bounce = Bound<BindTweenBounce>("OnHit");
    auto& tf = bounce.transform();
    // A lopsided start scale shows that the bounce does not return to the scale it found but ends
    // at exactly 1 on all axes.
    tf.SetLocalScale({3, 0.2f, 3});
    model.OnHit.Emit();
    StepSeconds(0.15);
    ExpectNear(tf.localScale(), {1.0833f, 0.875f, 1.0833f}, 2e-3f);
    model.OnHit.Emit();  // drops the running bounce
    StepSeconds(0.35);
    EXPECT_EQ(tf.localScale(), glm::vec3(1.0f));

    auto& onTwo = Bound<BindTweenBounceInt>("OnGain");
    onTwo._condition = 2;
    onTwo.transform().SetLocalScale(glm::vec3(2));
    // 1 and 3 lie on either side of the condition 2, so the payload must equal it; a threshold
    // would let one of them through.
    for (int gain : {1, 3}) {
        model.OnGain.Emit(gain);
        Step(5);
        EXPECT_EQ(onTwo.transform().localScale(), glm::vec3(2)) << gain;
    }
    model.OnGain.Emit(2);
    StepSeconds(0.35);
    EXPECT_EQ(onTwo.transform().localScale(), glm::vec3(1));
}

TEST_F(TweenBindingTest, TwoQuickDropsOverlapAndLandAtTheRestPoseWithTheBurstThere) {
    auto& prefabObject = Create("Dust");
    prefabObject.SetActive(false);
    auto& dust = prefabObject.AddComponent<engine::ParticleSystem>();
    // A long duration keeps the first burst out of the pool until the children are counted. The
    // second landing therefore needs a copy of its own, and the count tells the landings.
    dust.main().duration = 2;
    auto& drop = Bind<BindTweenDrop>("OnHit");
    drop.fx = dust;
    drop.transform().SetLocalPosition({1, 0, 2});
    Activate(drop);  // the rest pose is captured here
    model.OnHit.Emit();
    StepSeconds(0.2);
    EXPECT_GT(drop.transform().localPosition().y, 1.0f);
    model.OnHit.Emit();  // a second drop starts from the rest pose, not from mid-air
    // The first drop has now had 0.7 s and the second 0.5 s, enough for both to reach the ground
    // and release their bursts.
    StepSeconds(0.5);
    auto& pool = Core::Pooling::PrefabPool<engine::ParticleSystem>::Instance(dust);
    ASSERT_NE(pool.holder(), nullptr);
    ASSERT_EQ(pool.holder()->transform().childCount(), 2) << "one burst per landing";
    ExpectNear(pool.holder()->transform().GetChild(0)->position(), {1, 0, 2});
    StepSeconds(0.5);
    ExpectNear(drop.transform().localPosition(), {1, 0, 2});
    ExpectSameAngles(drop.transform().localEulerAngles(), glm::vec3(0));
    EXPECT_EQ(drop.transform().localScale(), glm::vec3(1.0f));

    model.OnHit.Emit();
    StepSeconds(0.1);
    drop.SetEnabled(false);  // stops the drop and puts the rest pose back
    ExpectNear(drop.transform().localPosition(), {1, 0, 2});
    // The pose is checked again after half a second, since a tween still running would have moved
    // the object away from it.
    StepSeconds(0.5);
    ExpectNear(drop.transform().localPosition(), {1, 0, 2});
}

TEST_F(TweenBindingTest, ScaleRotateTurnsOnceSwellingAndEndsWhereItStarted) {
    auto& spin = Bind<BindTweenBounceScaleRotate>("OnHit");
    // The rest angles are set before Activate so that the turn has a start other than zero. A full
    // turn from 30 ends at 390, which ExpectSameAngles accepts as 30.
    spin.transform().SetLocalEulerAngles({0, 30, 0});
    Activate(spin);
    model.OnHit.Emit();
    StepSeconds(0.25);
    EXPECT_NEAR(spin.transform().localScale().x, 1.25f, 0.01f);
    model.OnHit.Emit();  // overlapping turns both start from the rest angles
    StepSeconds(1.0);
    ExpectSameAngles(spin.transform().localEulerAngles(), {0, 30, 0});
    EXPECT_EQ(spin.transform().localScale(), glm::vec3(1.0f));
}

TEST_F(TweenBindingTest, ToggleAngleCompletesTheRunningTurnBeforeTheNext) {
    auto& toggle = Bind<BindTweenToggleAngle>("OnToggle");
    toggle.onTrue = {0, 90, 0};
    toggle.onFalse = {0, 0, 0};
    Activate(toggle);
    model.OnToggle.Emit(true);
    Step(6);
    EXPECT_LT(toggle.transform().localEulerAngles().y, 89);
    model.OnToggle.Emit(false);  // the first turn jumps to onTrue, the second starts there
    // No frame has run since the emission, so the jump to onTrue happens inside Emit itself.
    ExpectNear(toggle.transform().localEulerAngles(), {0, 90, 0}, 1e-3f);
    Step();
    EXPECT_LT(toggle.transform().localEulerAngles().y, 90);
    StepSeconds(0.2);
    // An angle a little below zero may be read back as, say, 355 instead of -5. The sine is
    // negative for both, so the check works with either form.
    EXPECT_LT(std::sin(glm::radians(toggle.transform().localEulerAngles().y)), 0) << "back-out overshoots past onFalse";
    StepSeconds(0.2);
    ExpectSameAngles(toggle.transform().localEulerAngles(), glm::vec3(0));
}

TEST_F(TweenBindingTest, TRSWithDefaultCurvesRestsTheObjectAndDisablingCompletesIt) {
    auto& trs = Bound<BindTweenTRS>("OnHit");
    // The default curves lead to position 0 and scale 1, whatever pose the object had before, so
    // both are first set to something else.
    trs.transform().SetLocalPosition({3, 4, 5});
    trs.transform().SetLocalScale(glm::vec3(2));
    model.OnHit.Emit();
    StepSeconds(0.35);
    ExpectNear(trs.transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(trs.transform().localScale(), glm::vec3(1));

    // The curve runs from 0 to 6. The change is made on an active binding and is picked up by the
    // next emission.
    trs.xPos = engine::AnimationCurve::Linear(0, 0, 1, 6);
    model.OnHit.Emit();
    Step(3);
    // Three frames in, x is still short of 6, so the 6 read after disabling can only come from
    // completing the tween.
    EXPECT_LT(trs.transform().localPosition().x, 6);
    trs.SetEnabled(false);
    EXPECT_FLOAT_EQ(trs.transform().localPosition().x, 6) << "left at the curves' end";
}

TEST_F(TweenBindingTest, TranslateAndScaleFollowTheirCurves) {
    auto& move = Bind<BindTweenTranslate>("OnHit");
    // Linear takes start time, start value, end time and end value. About halfway, at 0.15 s, the
    // position curve from 0 to 2 gives 1 and the scale curve from 1 to 3 gives 2.
    move.yCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
    auto& grow = Bind<BindTweenScale>("OnHit");
    grow.xCurve = grow.yCurve = grow.zCurve = engine::AnimationCurve::Linear(0, 1, 1, 3);
    Activate(move);
    Activate(grow);
    model.OnHit.Emit();
    StepSeconds(0.15);
    EXPECT_NEAR(move.transform().localPosition().y, 1, 0.1f);
    EXPECT_NEAR(grow.transform().localScale().x, 2, 0.1f);
    model.OnHit.Emit();  // translate completes first (jumps to 2, then restarts at 0); scale restarts
    Step();
    // One frame after the restart both are near their start values, 0 and 1, so neither went on
    // from the middle.
    EXPECT_LT(move.transform().localPosition().y, 0.2f);
    EXPECT_LT(grow.transform().localScale().x, 1.2f);
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(move.transform().localPosition().y, 2);
    EXPECT_FLOAT_EQ(grow.transform().localScale().x, 3);
}

TEST_F(TweenBindingTest, ToggleScaleOvershootsFromItsCurrentScaleAndAnimatesItsFirstValue) {
    auto& toggle = Bind<BindTweenToggleScale>("Flag");
    toggle.onTrue = glm::vec3(2);
    toggle.onFalse = glm::vec3(1);
    // The start scale 0.5 differs from both targets. It is below 1 after a frame and exactly 1
    // later, so the first value is animated and not applied at once.
    toggle.transform().SetLocalScale(glm::vec3(0.5f));
    Activate(toggle);  // first value false: animates to onFalse
    Step();
    EXPECT_LT(toggle.transform().localScale().x, 1);
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(toggle.transform().localScale().x, 1);
    model.Flag.SetValue(true);
    float peak = 0;
    // The overshoot lasts only a few frames, so the scale is sampled in each one. After 20 frames,
    // a third of a second, it must have settled at exactly 2.
    for (int i = 0; i < 20; ++i) {
        Step();
        peak = std::max(peak, toggle.transform().localScale().x);
    }
    EXPECT_GT(peak, 2.05f);
    EXPECT_FLOAT_EQ(toggle.transform().localScale().x, 2);
}

TEST_F(TweenBindingTest, RotatorTurnsPerFrameWhileOnAndStopsAtOnce) {
    auto& rotator = Bind<BindToggleRotator>("Flag");
    // The step is added per frame and not scaled by time: 10 frames of 2 degrees give 20.
    rotator.eulerStep = {0, 2, 0};
    Activate(rotator);
    Step(5);
    ExpectSameAngles(rotator.transform().localEulerAngles(), glm::vec3(0));
    model.Flag.SetValue(true);
    Step(10);
    ExpectSameAngles(rotator.transform().localEulerAngles(), {0, 20, 0});
    model.Flag.SetValue(false);
    Step(10);
    ExpectSameAngles(rotator.transform().localEulerAngles(), {0, 20, 0});
}

}  // namespace
