/*
 * Checks that queued touch and key events become per-frame state. Events are queued first, Step
 * turns them into phases, deltas and button edges, and the getters then describe that frame until
 * the next Step. The frames build on each other, so the order of the steps within a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "support/EngineFixture.h"

namespace {

using engine::TouchPhase;
using glm::vec2;

class InputTest : public EngineTest {
protected:
    engine::Input& input() { return engine().input(); }
};

TEST_F(InputTest, TouchesCarryIdsPhasesAndDeltas) {
    input().QueueTouch(0, true, {100, 100});
    Step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input().GetTouch(0).deltaPosition, vec2(0, 0));
    EXPECT_TRUE(input().GetMouseButtonDown(0)) << "touch 0 is the mouse";

    input().QueueTouch(0, true, {110, 90});
    input().QueueTouch(3, true, {500, 500});
    // The delta is measured from the previous frame: (110, 90) less (100, 100) gives (10, -10).
    // GetTouch takes a list position, so finger 3 is at index 1, whereas FindTouch takes the
    // finger id.
    Step();
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input().GetTouch(0).deltaPosition, vec2(10, -10));
    EXPECT_EQ(input().GetTouch(1).fingerId, 3) << "in the order they began";
    EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(input().mousePosition(), vec2(110, 90));

    Step();  // nothing queued: both hold still
    EXPECT_EQ(input().FindTouch(0)->phase, TouchPhase::Stationary);
    EXPECT_EQ(input().FindTouch(0)->deltaPosition, vec2(0, 0));
    EXPECT_EQ(input().FindTouch(3)->phase, TouchPhase::Stationary);

    // A release carries a position too, so the ending touch still reports its last move of (10,
    // 0).
    input().QueueTouch(0, false, {120, 90});
    input().QueueCancel(3);
    Step();
    EXPECT_EQ(input().FindTouch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(input().FindTouch(0)->deltaPosition, vec2(10, 0));
    EXPECT_EQ(input().FindTouch(3)->phase, TouchPhase::Canceled);
    EXPECT_TRUE(input().GetMouseButtonUp(0));

    Step();
    EXPECT_EQ(input().touchCount(), 0) << "ended and canceled touches last one frame";
    EXPECT_FALSE(input().GetMouseButton(0));

    input().QueueTouch(12, true, {1, 1});  // beyond the touch slots: ignored
    Step();
    EXPECT_EQ(input().touchCount(), 0);
}

// Down and up are edges that last one frame, while GetKey holds from press to release. The second
// Step queues nothing, and the key must still read as held.
TEST_F(InputTest, KeysByName) {
    input().QueueKey("space", true);
    Step();
    EXPECT_TRUE(input().GetKeyDown("space"));
    Step();
    EXPECT_TRUE(input().GetKey("space"));
    EXPECT_FALSE(input().GetKeyDown("space"));
    input().QueueKey("space", false);
    Step();
    EXPECT_TRUE(input().GetKeyUp("space"));
    EXPECT_FALSE(input().GetKey("space"));
}

}  // namespace
