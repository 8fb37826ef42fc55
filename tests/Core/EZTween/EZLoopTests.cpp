/*
 * Checks a component that moves an object's scale and rotation along curves in an endless cycle.
 * With a fixed step of 0.25 and a duration of 1, four steps make one cycle, so expected values
 * follow from counting steps.
 */
#include <gtest/gtest.h>

#include "Core/EZTween/Commons/EZLoop.h"
#include "Core/EZTween/EZQueue.h"
#include "engine/MathUtil.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

using Core::EZTween::Commons::EZLoop;

namespace {

class EZLoopTest : public EngineTest {
protected:
    EZLoopTest() {
        engine().SetFixedDelta(0.25);
        engine::GameObject& go = Create("spinner");
        // Kept inactive until duration and curves are set, because the loop starts when the
        // component is enabled.
        go.SetActive(false);
        loop = &go.AddComponent<EZLoop>();
        loop->duration = 1;
        // Rises by 0.25 per step: 1.25 after one step, 1.5 after two.
        loop->scaleX = engine::AnimationCurve::Linear(0, 1, 1, 2);
        loop->rotY = engine::AnimationCurve::Linear(0, 0, 1, 0.25f);  // a quarter turn per cycle
        go.SetActive(true);
    }
    float ScaleX() const { return loop->transform().localScale().x; }
    float YawError(float degrees) const {
        return engine::Mathf::Angle(loop->transform().localRotation(), engine::Mathf::Euler(0, degrees, 0));
    }
    EZLoop* loop = nullptr;
};

TEST_F(EZLoopTest, FollowsItsCurvesEveryCycleWhileEnabled) {
    Step(2);
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
    EXPECT_LT(YawError(45), 0.01f);
    EXPECT_FLOAT_EQ(loop->transform().localScale().y, 1);
    Step(2);  // the cycle ends on 1 and the next starts from 0 in the same frame
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    Step();
    EXPECT_FLOAT_EQ(ScaleX(), 1.25f);
}

TEST_F(EZLoopTest, DisablingStopsTheLoopAndDestroyingLeavesNoRunningStep) {
    Step();
    // Taken before disabling, since enabling again starts a fresh loop.
    auto sequence = loop->sequence();
    loop->SetEnabled(false);
    EXPECT_FALSE(sequence->IsRunning());
    Step(2);
    EXPECT_FLOAT_EQ(ScaleX(), 1.25f);
    loop->SetEnabled(true);  // a fresh loop from its start
    Step();
    // A loop resumed from where it stopped would show 1.5 here.
    EXPECT_FLOAT_EQ(ScaleX(), 1.25f);
    engine().Destroy(&loop->gameObject());
    Step(3);
    EXPECT_EQ(log.entries.size(), 0u);
}

}  // namespace
