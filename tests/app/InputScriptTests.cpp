/*
 * Plays scripted input, written as JSON lines, through the engine and checks the touches, clicks
 * and keys that come out. The fixture writes the lines to a temporary file, loads them as a
 * script, then for each frame applies the script's entries before stepping the engine. It keeps a
 * copy of one chosen touch per frame, so a test runs the whole script first and asserts on single
 * frames afterwards. The last test feeds malformed lines to the loader and checks where the error
 * points.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "InputScript.h"
#include "engine/Input.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using engine::TouchPhase;
using glm::vec2;

class InputScriptTest : public EngineTest {
protected:
    app::InputScript Load(const std::string& lines) { return app::InputScript::Load(dir.Write("input.jsonl", lines).string()); }
    // Runs frames 1..last as the executable does, recording touch `id` after each frame's input.
    void Run(app::InputScript& script, long long last, int id = 0) {
        // Frames count from 1. Apply has to come before Step, so that the frame being stepped sees
        // its own input. The touch is stored by value, which keeps later frames from changing what
        // was recorded.
        for (long long frame = 1; frame <= last; ++frame) {
            script.Apply(frame, engine().input());
            Step();
            const engine::Touch* t = engine().input().FindTouch(id);
            frames.push_back(t ? std::optional<engine::Touch>(*t) : std::nullopt);
        }
    }
    // The touch as it stood in frame `frame`, or none.
    const std::optional<engine::Touch>& At(long long frame) const { return frames.at(static_cast<size_t>(frame - 1)); }
    TempDir dir;
    std::vector<std::optional<engine::Touch>> frames;
};

TEST_F(InputScriptTest, ADragHoldsTheTouchAndMovesItInEqualSteps) {
    auto script = Load(R"({"frame": 120, "touch": 2, "drag": {"from": [540, 1400], "to": [540, 1100], "frames": 60}})");
    // Two frames past the arrival at 180, to record both the lift at 181 and the absence at 182.
    Run(script, 182, 2);
    EXPECT_FALSE(At(119).has_value());
    EXPECT_EQ(At(120)->phase, TouchPhase::Began);
    EXPECT_EQ(At(120)->position, vec2(540, 1400));
    EXPECT_EQ(At(120)->deltaPosition, vec2(0, 0));
    // The drag covers 1100 - 1400 = -300 in y over 60 frames, so -5 a frame. Only y needs a
    // tolerance, as x stays put.
    for (long long f = 121; f <= 180; ++f) {
        ASSERT_TRUE(At(f).has_value()) << f;
        EXPECT_EQ(At(f)->phase, TouchPhase::Moved) << f;
        EXPECT_NEAR(At(f)->deltaPosition.y, -5.0f, 1e-3f) << f;
        EXPECT_EQ(At(f)->deltaPosition.x, 0.0f) << f;
    }
    EXPECT_EQ(At(180)->position, vec2(540, 1100));
    EXPECT_EQ(At(181)->phase, TouchPhase::Ended);
    EXPECT_EQ(At(181)->position, vec2(540, 1100));
    EXPECT_FALSE(At(182).has_value());
}

TEST_F(InputScriptTest, TapsOnAButtonClickItAndKeysAndCancelsReplay) {
    auto& canvasObject = Create("Canvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::CanvasScaler>();
    canvasObject.AddComponent<engine::GraphicRaycaster>();
    canvasObject.AddComponent<engine::Canvas>();
    auto& buttonObject = Create("Button");
    buttonObject.transform().SetParent(&canvasObject.transform(), false);
    auto& rect = buttonObject.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {200, 200};  // centred on (540, 960)
    buttonObject.AddComponent<engine::Image>();
    int clicks = 0;
    buttonObject.AddComponent<engine::Button>().AddListener(engine::Listener<void()>::Fn([&] { ++clicks; }));

    auto script = Load(
        "{\"frame\": 3, \"pointer\": [540, 960], \"down\": true}\n"
        "\n"
        "{\"frame\": 4, \"pointer\": [540, 960], \"down\": false}\n"
        "{\"frame\": 5, \"touch\": 1, \"pointer\": [10, 10], \"down\": true}\n"
        "{\"frame\": 6, \"touch\": 1, \"cancel\": true}\n"
        "{\"frame\": 6, \"key\": \"space\", \"down\": true}\n");
    // Records touch 1. The button clicks come from the entries that name no touch, and (10, 10)
    // lies outside the button, which spans 440 to 640 in x, so touch 1 adds no click.
    Run(script, 6, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(At(5)->phase, TouchPhase::Began);
    EXPECT_EQ(At(6)->phase, TouchPhase::Canceled);
    EXPECT_TRUE(engine().input().GetKeyDown("space"));
}

TEST_F(InputScriptTest, ABadLineNamesTheFileAndLine) {
    const char* bad[] = {
        "{\"frame\": 1, \"pointer\": [1]}",
        "{\"frame\": 1, \"touch\": 10, \"pointer\": [1, 2]}",
        "{\"frame\": 1, \"drag\": {\"from\": [0, 0], \"to\": [1, 1]}}",
        "{\"frame\": 1, \"drag\": {\"from\": [0, 0], \"to\": [1, 1], \"frames\": 0}}",
        "{\"frame\": 1, \"pointer\": [1, 2], \"down\": \"yes\"}",
        "{\"pointer\": [1, 2]}",
        "not json",
    };
    for (const char* line : bad) {
        try {
            Load(std::string("{\"frame\": 1, \"key\": \"a\"}\n") + line + "\n");
            // A non-fatal failure, so the remaining lines are still tried.
            ADD_FAILURE() << "accepted: " << line;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("input.jsonl:2:"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
