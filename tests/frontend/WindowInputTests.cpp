// The window's events become the engine's input. Runs on SDL's offscreen driver (skipped where
// no window can be opened at all).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Input.h"
#include "frontend/Window.h"

namespace {

// Each test pushes raw SDL events onto SDL's event queue, then calls Pump, which passes them
// through the window into an Input and an Application owned by the fixture, with no engine
// running. Sampling the input at the end of Pump makes each call stand for one frame, so the
// checks after it see that frame's presses, releases and touch phases. SDL measures y downwards
// from the top, while the input measures it upwards from the bottom, so expected heights are 960
// minus the event's y.
class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment. This has to precede
        // opening the window, because SDL picks its driver when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        try {
            window = frontend::Window::Open({});
        } catch (const frontend::NoDisplayError& e) {
            // Skipping in SetUp also keeps the test body from running, so no test dereferences the
            // null window.
            GTEST_SKIP() << e.what();
        }
    }
    void Pump(bool postedOnly) {
        window->PumpEvents(input, application, postedOnly);
        input.Sample();
    }
    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
        }
        // SDL copies the event into its queue, so a local variable is enough.
        SDL_PushEvent(&e);
    }

    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x, e.tfinger.y = y;  // shares of the window from the top-left
        SDL_PushEvent(&e);
    }
    engine::TouchPhase PhaseOf(int id) const {
        const engine::Touch* t = input.FindTouch(id);
        // EXPECT is used because ASSERT cannot return from a non-void function. A missing touch
        // falls back to Canceled, which no test here expects, so the caller's comparison fails too
        // instead of crashing.
        EXPECT_NE(t, nullptr) << "touch " << id;
        return t ? t->phase : engine::TouchPhase::Canceled;
    }

    std::unique_ptr<frontend::Window> window;
    engine::Input input;
    engine::Application application;
};

TEST_F(WindowInputTest, MouseBecomesThePointerFromTheLowerLeftCorner) {
    ASSERT_EQ(window->pixelWidth(), 540);
    ASSERT_EQ(window->pixelHeight(), 960);
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 60);
    Pump(false);
    EXPECT_TRUE(input.GetMouseButtonDown());
    EXPECT_EQ(input.mousePosition(), glm::vec2(100, 900));
    PushMouse(SDL_MOUSEMOTION, 120, 80);
    Pump(false);
    EXPECT_TRUE(input.GetMouseButton());
    EXPECT_EQ(input.mousePosition(), glm::vec2(120, 880));
    PushMouse(SDL_MOUSEBUTTONUP, 120, 80);
    Pump(false);
    EXPECT_TRUE(input.GetMouseButtonUp());
}

TEST_F(WindowInputTest, PostedPointerArrivesAndScriptedRunsIgnoreThePlayer) {
    // Posted positions already count from the lower left, so they arrive unflipped.
    window->PostPointer(true, glm::vec2(540, 700));
    PushMouse(SDL_MOUSEMOTION, 5, 5);  // the player's own mouse: dropped in a scripted run
    Pump(true);
    EXPECT_TRUE(input.GetMouseButtonDown());
    EXPECT_EQ(input.mousePosition(), glm::vec2(540, 700));
    window->PostPointer(false, glm::vec2(300, 10));
    Pump(true);
    EXPECT_TRUE(input.GetMouseButtonUp());
    EXPECT_EQ(input.mousePosition(), glm::vec2(300, 10));
}

TEST_F(WindowInputTest, EachFingerIsATouchOfItsOwnAndTheFirstIsThePointer) {
    PushFinger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 78, 0.5f, 0.25f);
    Pump(false);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.FindTouch(0)->position, glm::vec2(135, 480));
    // 0.5 * 540 = 270 across; 0.25 * 960 = 240 down from the top, which is 720 up from the bottom.
    EXPECT_EQ(input.FindTouch(1)->position, glm::vec2(270, 720));
    EXPECT_TRUE(input.GetMouseButtonDown()) << "the first finger is the pointer";

    PushMouse(SDL_MOUSEMOTION, 5, 5);  // the mouse does not move a finger's touch
    PushFinger(SDL_FINGERMOTION, 78, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 77, 0.25f, 0.5f);
    Pump(false);
    EXPECT_EQ(PhaseOf(0), engine::TouchPhase::Ended);
    // An ended touch can still be found during the frame that reports its end.
    EXPECT_EQ(input.FindTouch(0)->position, glm::vec2(135, 480));
    EXPECT_EQ(PhaseOf(1), engine::TouchPhase::Moved);
    EXPECT_EQ(input.FindTouch(1)->position, glm::vec2(270, 480));

    // A new finger takes the lowest free touch; the second keeps its own.
    PushFinger(SDL_FINGERDOWN, 79, 0.0f, 0.0f);
    Pump(false);
    EXPECT_EQ(PhaseOf(0), engine::TouchPhase::Began);
    EXPECT_EQ(input.FindTouch(0)->position, glm::vec2(0, 960));
    EXPECT_EQ(PhaseOf(1), engine::TouchPhase::Stationary);
    PushFinger(SDL_FINGERUP, 78, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 79, 0.0f, 0.0f);
    Pump(false);
    // The first pump reports both touches as ended; the second, with nothing new queued, drops
    // them.
    Pump(false);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(WindowInputTest, KeysByLowerCaseNameAndQuitFromTheCloseEvent) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
    Pump(false);
    EXPECT_TRUE(input.GetKeyDown("space"));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Pump(false);
    EXPECT_TRUE(application.quitRequested());
}

}  // namespace
