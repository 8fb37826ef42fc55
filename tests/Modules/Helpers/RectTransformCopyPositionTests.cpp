/*
 * Checks that a UI element which copies another's position matches it on screen within the same
 * frame, even when the target moves during that frame. The fixture builds elements under chosen
 * parents, a small behaviour shifts the target in every Update, and the test compares world
 * positions after each step.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "Modules/Helpers/RectTransformCopyPosition.h"
#include "engine/Behaviour.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/RectTransform.h"
#include "support/EngineFixture.h"

using Modules::Helpers::RectTransformCopyPosition;

namespace {

// Moves an element in Update, as a layout or an animation would during the frame.
class Mover : public engine::Behaviour {
public:
    engine::RectTransform* target = nullptr;
    glm::vec2 step{10.0f, 5.0f};
    void Update() override { target->anchoredPosition += step; }
};

class RectTransformCopyPositionTest : public EngineTest {
protected:
    engine::RectTransform& Element(const char* name, engine::Transform* parent, glm::vec2 pos) {
        auto& go = Create(name);
        if (parent) go.transform().SetParent(parent);
        auto& rect = go.AddComponent<engine::RectTransform>();
        rect.anchoredPosition = pos;
        return rect;
    }
};

TEST_F(RectTransformCopyPositionTest, FollowerTakesTheTargetsScreenPositionLateInTheSameFrame) {
    auto& canvasGo = Create("Canvas");
    canvasGo.AddComponent<engine::RectTransform>();
    canvasGo.AddComponent<engine::CanvasScaler>();
    canvasGo.AddComponent<engine::Canvas>();
    auto& panel = Element("Panel", &canvasGo.transform(), {-200.0f, 300.0f});
    auto& target = Element("Target", &panel.transform(), {50.0f, 0.0f});
    // The follower hangs directly from the canvas and the target sits inside the panel, so equal
    // anchored positions would not mean equal screen positions.
    auto& follower = Element("Follower", &canvasGo.transform(), {0.0f, 0.0f});
    auto& copy = follower.gameObject().AddComponent<RectTransformCopyPosition>();
    copy._to = &target;
    // The mover is created after the copier, so a copy made in Update in creation order would
    // trail the target by one step.
    Create("Mover").AddComponent<Mover>().target = &target;

    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_LT(glm::distance(follower.position(), target.position()), 1e-3f) << "frame " << frame;
    }
    // Equal positions alone would also hold if both elements collapsed to one point; this shows
    // that the follower's own offset was really written.
    EXPECT_NE(follower.anchoredPosition, glm::vec2(0.0f));
}

}  // namespace
