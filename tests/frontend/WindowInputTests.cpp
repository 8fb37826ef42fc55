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

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        try {
            window = frontend::Window::Open({});
        } catch (const frontend::NoDisplayError& e) {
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
        SDL_PushEvent(&e);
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
