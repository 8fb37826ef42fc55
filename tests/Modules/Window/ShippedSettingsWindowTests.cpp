// The shipped Level 1: the level appears through the screen fade, and the settings window opens
// from its button, switches the stored sound setting and closes again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/ScreenFade/ScreenFadeModel.h"
#include "Modules/Window/ModelWindow.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using Modules::LevelManagement::Manager::ServiceSceneManager;
using Modules::ScreenFade::ScreenFadeModel;
using Modules::Window::ModelWindow;

// Runs against the real content: the constructor loads it and starts scene 0, and the tests then
// wait for the level before touching the screen.
class ShippedSettingsWindowTest : public EngineTest {
protected:
    ShippedSettingsWindowTest() {
        engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
        (void)engine().scenes().LoadSceneAsync(0);
        Step();
    }
    // Steps until the scene manager exists and reports ready, for at most 1200 frames. The manager
    // may not be there yet in the first frames, hence the null check. The function returns void
    // because FAIL requires it.
    void StepUntilReady() {
        for (int i = 0; i < 1200; ++i) {
            auto manager = ServiceSceneManager::Container.Resolve(true);
            if (manager.Get() && manager->Ready.Value()) return;
            Step();
        }
        FAIL() << "the level never got ready";
    }
    // Searches only the top level of the active scene and gives null when the name is not there.
    engine::GameObject* Root(const std::string& name) {
        for (engine::GameObject* go : engine().scenes().GetActiveScene().GetRootGameObjects())
            if (go->name() == name) return go;
        return nullptr;
    }
    // Press and release go into separate frames, so the interface sees a pointer going down and
    // then up.
    void Tap(glm::vec2 at) {
        engine().input().QueuePointer(true, at);
        Step();
        engine().input().QueuePointer(false, at);
        Step();
    }
    // Names the topmost graphic and its parent, such as "Button<SettingsButton", since a plain
    // "Button" would not tell which one was hit.
    std::string TopAt(glm::vec2 at) {
        const engine::Graphic* top = engine().eventSystem().RaycastTop(at);
        return top ? top->gameObject().name() + "<" + top->transform().parent()->gameObject().name() : "none";
    }
};

TEST_F(ShippedSettingsWindowTest, TheLevelAppearsThroughTheFade) {
    StepUntilReady();
    auto fade = ScreenFadeModel::Container.Resolve();
    EXPECT_EQ(fade->Fade.Value(), 1.0f) << "covered in the frame the splash goes";
    EXPECT_TRUE(fade->CanvasEnabled.Value());
    EXPECT_TRUE(fade->GetComponent<engine::Canvas>()->enabled());
    // The fade is partly through after 0.2 seconds and must be over by 0.45, with its canvas
    // switched off.
    StepSeconds(0.2);
    EXPECT_GT(fade->Fade.Value(), 0.0f);
    EXPECT_LT(fade->Fade.Value(), 1.0f);
    StepSeconds(0.25);
    EXPECT_EQ(fade->Fade.Value(), 0.0f);
    EXPECT_FALSE(fade->InProgress.Value());
    EXPECT_FALSE(fade->GetComponent<engine::Canvas>()->enabled());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ShippedSettingsWindowTest, TheSettingsWindowOpensTogglesTheStoredSoundAndCloses) {
    StepUntilReady();
    // Long enough for the fade to end, so its canvas no longer covers the button.
    StepSeconds(0.5);
    engine::GameObject* windowObject = Root("SettingsWindow");
    ASSERT_NE(windowObject, nullptr);
    ModelWindow& window = *windowObject->GetComponent<ModelWindow>();
    engine::Canvas& canvas = *windowObject->GetComponent<engine::Canvas>();
    EXPECT_TRUE(window.ButtonVisible.Value());
    EXPECT_FALSE(canvas.enabled()) << "closed at start";
    // The fallback of -1 tells a missing setting from a stored 0.
    EXPECT_EQ(engine().preferences().GetInt("Settingsfx", -1), 1);

    // Checked before the tap, so a shifted layout is reported here and not as a window that fails
    // to open.
    ASSERT_EQ(TopAt({960, 1620}), "Button<SettingsButton");
    Tap({960, 1620});
    EXPECT_TRUE(window.Visible.Value());
    EXPECT_TRUE(canvas.enabled());
    StepSeconds(0.4);
    engine::Transform* panelTf = windowObject->transform().GetChild(0)->Find("Panel");
    ASSERT_NE(panelTf, nullptr);
    engine::RectTransform* panel = engine::RectTransform::Of(panelTf->gameObject());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->position(), glm::vec2(540, 960)) << "the window has slid in";

    ASSERT_EQ(TopAt({760, 1160}), "Toggle<Sound");
    Tap({760, 1160});
    EXPECT_EQ(engine().preferences().GetInt("Settingsfx", -1), 0) << "the sound setting is stored at once";

    Tap({540, 560});
    EXPECT_FALSE(window.Visible.Value());
    // The window counts as closed with the tap itself, while its canvas gets 0.4 seconds before it
    // must be off.
    StepSeconds(0.4);
    EXPECT_FALSE(canvas.enabled());
    EXPECT_EQ(engine().preferences().GetInt("Settingsfx", -1), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
