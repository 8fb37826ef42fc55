// A click posted to the window as SDL mouse events reaches an interface button's listener through
// the window's event handling and the engine's event system. Runs on SDL's offscreen driver
// (skipped where no window can be opened at all).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/Rendering/Screen.h"
#include "engine/UI/Button.h"
#include "engine/UI/UiFixture.h"
#include "frontend/Window.h"

namespace {

class WindowClickTest : public UiTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        try {
            window = frontend::Window::Open({});
        } catch (const frontend::NoDisplayError& e) {
            GTEST_SKIP() << e.what();
        }
        engine::Screen::SetResolution(window->pixelWidth(), window->pixelHeight());
    }
    void TearDown() override { engine::Screen::SetResolution(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight); }
    // A scripted run's frame: only posted events reach the input.
    void Click(glm::vec2 at) {
        window->PostPointer(true, at);
        window->PumpEvents(engine().input(), engine().application(), true);
        Step();
        window->PostPointer(false, at);
        window->PumpEvents(engine().input(), engine().application(), true);
        Step();
    }

    std::unique_ptr<frontend::Window> window;
};

TEST_F(WindowClickTest, APostedClickReachesTheButtonUnderIt) {
    ASSERT_EQ(window->pixelHeight(), 960);
    // 200 x 200 reference pixels at (800, 1600): 100 x 100 window pixels at (400, 800) at half scale.
    auto& canvas = MakeCanvas("Canvas");
    auto& image = MakeImage(canvas.gameObject(), "Toggle", {800, 1600}, {200, 200});
    int clicks = 0;
    image.gameObject().AddComponent<engine::Button>().AddListener(engine::Listener<void()>::Fn([&] { ++clicks; }));

    Click({450, 850});
    EXPECT_EQ(clicks, 1);
    Click({350, 850});  // beside it
    Click({450, 910});  // above it
    EXPECT_EQ(clicks, 1);
    Click({401, 899});
    EXPECT_EQ(clicks, 2);
}

}  // namespace
