// The shipped new-content popup and progress bar templates, bound to their view models.
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/PopupNewProduct/PopupNewContentDefinition.h"
#include "Modules/UI/ProgressBar/UiProgressBar.h"
#include "engine/Content.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Rendering/Sprite.h"
#include "engine/SceneManager.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "support/EngineFixture.h"

namespace {

using Modules::LevelManagement::Manager::ServiceSceneManager;
using Modules::PopupNewProduct::PopupNewContentDefinition;
using Modules::PopupNewProduct::VMPopupNewContent;
using Modules::UI::ProgressBar::ProgressBarData;
using Modules::UI::ProgressBar::UiProgressBar;

// Works on the real content folder and scene, so a renamed child or asset in the templates fails
// here even when the classes themselves still work.
class ShippedPopupAndBarTest : public EngineTest {
protected:
    // Loads the content before scene 0, then steps until the scene manager exists and reports
    // Ready. The wait is bounded at 1200 steps, so a scene that does not get ready cannot hang the
    // run. Another half second is stepped before the test body starts.
    ShippedPopupAndBarTest() {
        engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
        (void)engine().scenes().LoadSceneAsync(0);
        Step();
        for (int i = 0; i < 1200; ++i) {
            // The resolved reference can still be empty in the early frames, so it is checked
            // before Ready is read.
            auto manager = ServiceSceneManager::Container.Resolve(true);
            if (manager.Get() && manager->Ready.Value()) break;
            Step();
        }
        StepSeconds(0.5);
    }
    // Walks a slash-separated path one child at a time. For "Popup/Panel/Label" it finds Popup,
    // leaves "Panel/Label", then finds Panel and Label; with no slash left, rest becomes empty and
    // the loop ends. The result is null when a step is not found or the last object lacks the
    // component, and an empty path looks on the root itself.
    template <class C>
    C* Under(engine::GameObject& root, const char* path) {
        engine::Transform* t = &root.transform();
        std::string rest = path;
        while (t && !rest.empty()) {
            const size_t slash = rest.find('/');
            t = t->Find(rest.substr(0, slash));
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        }
        return t ? t->gameObject().GetComponent<C>() : nullptr;
    }
};

TEST_F(ShippedPopupAndBarTest, ThePopupShowsItsContentAndItsButtonClosesIt) {
    auto* definition = engine().content()->FindAsset<PopupNewContentDefinition>("popup_new_content");
    ASSERT_NE(definition, nullptr);
    auto* burger = engine().content()->FindAsset<engine::Sprite>("burger");
    definition->Show({burger, "New: burger"});
    VMPopupNewContent& popup = definition->Instance();
    engine::GameObject& root = popup.gameObject();
    StepSeconds(0.3);
    EXPECT_TRUE(root.GetComponent<engine::Canvas>()->enabled());
    ASSERT_NE(Under<engine::Text>(root, "Popup/Panel/Label"), nullptr);
    EXPECT_EQ(Under<engine::Text>(root, "Popup/Panel/Label")->text, "New: burger");
    EXPECT_EQ(Under<engine::Image>(root, "Popup/Panel/Icon")->sprite.Get(), burger);
    EXPECT_EQ(Under<engine::Text>(root, "Popup/Panel/Close/Label")->text, "OK");

    // The close button sits 300 units below the centre.
    engine().input().QueuePointer(true, {540, 660});
    // The press gets a frame of its own before the release is queued, so the button sees a down
    // and then an up.
    Step();
    engine().input().QueuePointer(false, {540, 660});
    Step();
    EXPECT_FALSE(popup.Visible.Value());
    // Visible is already false here, while the canvas is only checked after a further 0.3 s.
    StepSeconds(0.3);
    EXPECT_FALSE(root.GetComponent<engine::Canvas>()->enabled());

    definition->Show({burger, "New: fries"});
    EXPECT_EQ(&definition->Instance(), &popup) << "made once, then reused";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ShippedPopupAndBarTest, TheProgressBarTemplateShowsTitleFillAndValue) {
    engine::GameObject* templ = engine().content()->FindTemplate("ProgressBar");
    ASSERT_NE(templ, nullptr);
    engine::GameObject& bar = engine::Instantiate(*templ);
    auto& model = *bar.GetComponent<UiProgressBar>();
    // Three of four gives a fill of 3 / 4 = 0.75, and the value text shows the 3 alone. All three
    // are read without a step in between, so Setup has to write them at once.
    model.Setup(ProgressBarData("Capacity", 3, 4, 0.0f));
    EXPECT_EQ(Under<engine::Text>(bar, "Title")->text, "Capacity");
    EXPECT_FLOAT_EQ(Under<engine::Image>(bar, "Background/Fill")->fillAmount, 0.75f);
    EXPECT_EQ(Under<engine::Text>(bar, "Background/Value")->text, "3");
    // A maximum of zero has no share to compute; the fill must come out as exactly 0 instead of
    // the result of a division by zero.
    model.Setup(ProgressBarData("Capacity", 3, 0, 0.0f));
    EXPECT_EQ(Under<engine::Image>(bar, "Background/Fill")->fillAmount, 0.0f);
}

}  // namespace
