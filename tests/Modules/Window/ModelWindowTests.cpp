/*
 * Checks how a window derives its open button from the level of a progression node, and how it
 * handles its notification count. A window reads the node when it wakes and then listens to
 * Progress, so a level change reaches ButtonVisible in the same call. Without a node the button is
 * simply shown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Modules/Progression/ProgressionNode.h"
#include "Modules/Window/ModelWindow.h"
#include "support/EngineFixture.h"

using Modules::Progression::ProgressionNode;
using Modules::Window::ModelWindow;

namespace {

class ModelWindowTest : public EngineTest {
protected:
    ~ModelWindowTest() override { node.reset(); }

    // A window on an object that wakes only once its fields are set.
    ModelWindow& MakeWindow(ProgressionNode* unlock, int unlockLevel = 1) {
        auto& go = Create("window");
        go.SetActive(false);
        auto& window = go.AddComponent<ModelWindow>();
        window.unlockNode = unlock;
        window.unlockLevel = unlockLevel;
        go.SetActive(true);
        return window;
    }

    // The windows hold only a raw pointer to this node, so the fixture keeps it alive for the
    // whole test.
    std::unique_ptr<ProgressionNode> node = [] {
        auto n = std::make_unique<ProgressionNode>();
        n->guid = "window_node";
        return n;
    }();
};

TEST_F(ModelWindowTest, ButtonFollowsTheNodeLevelAgainstTheUnlockLevel) {
    struct Case {
        int unlockLevel;
        int level;
        bool shown;
    };
    // The button shows once the level is at least the unlock level. Level -1 stays below even an
    // unlock level of 0.
    for (const Case c : {Case{1, -1, false}, Case{1, 0, false}, Case{1, 1, true}, Case{1, 3, true},
                         Case{0, -1, false}, Case{0, 0, true}}) {
        // Set before the window exists, so this tests the reading on waking and not the later
        // updates.
        node->Progress.SetValue(c.level);
        ModelWindow& window = MakeWindow(node.get(), c.unlockLevel);
        EXPECT_EQ(window.ButtonVisible.Value(), c.shown) << "unlock " << c.unlockLevel << " level " << c.level;
        engine().DestroyImmediate(&window.gameObject());
    }
}

TEST_F(ModelWindowTest, ButtonAppearsTheMomentTheNodeReachesItsLevelAndGoesBelowIt) {
    node->Progress.SetValue(-1);
    ModelWindow& window = MakeWindow(node.get());
    EXPECT_FALSE(window.ButtonVisible.Value());
    node->Progress.SetValue(1);
    EXPECT_TRUE(window.ButtonVisible.Value()) << "in the same call, without a frame";
    node->Progress.SetValue(0);
    EXPECT_FALSE(window.ButtonVisible.Value());

    // A destroyed window no longer listens to its node.
    const size_t listeners = node->Progress.ListenerCount();
    engine().DestroyImmediate(&window.gameObject());
    EXPECT_EQ(node->Progress.ListenerCount(), listeners - 1);
    // A listener left behind would be called here on a destroyed window.
    node->Progress.SetValue(2);
}

TEST_F(ModelWindowTest, WindowWithoutNodeShowsItsButtonAndCountsNeverGoBelowZero) {
    ModelWindow& window = MakeWindow(nullptr);
    EXPECT_TRUE(window.ButtonVisible.Value());
    EXPECT_FALSE(window.Visible.Value());

    window.SetNotificationAmount(3);
    EXPECT_EQ(window.NotificationAmount.Value(), 3);
    // Negative amounts are held at 0 instead of being stored or refused.
    window.SetNotificationAmount(-2);
    EXPECT_EQ(window.NotificationAmount.Value(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
