/*
 * Runs the active-state, label, image fill and click toggle bindings against a small view model
 * and checks what each one writes into the engine component beside it. The fixture puts the model
 * on a root object and each binding on an inactive child, so a test can add the target component
 * and set fields before activation delivers the first value. After that a SetValue on the model
 * shows in the component at once, with no frame stepped. The click test is the exception: pointer
 * input is queued and needs frames to be handled, and there the value travels from the element
 * back to the model.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/Bindings/BindActive.h"
#include "Core/MVVM/Bindings/BindImageClickBoolToggle.h"
#include "Core/MVVM/Bindings/BindImageFill.h"
#include "Core/MVVM/Bindings/Label/BindLabelInt.h"
#include "Core/MVVM/Bindings/Label/BindLabelString.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Rendering/Sprite.h"
#include "engine/TypeRegistry.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "support/EngineFixture.h"

using namespace Core::MVVM;
using namespace Core::MVVM::Bindings;
using namespace Core::MVVM::Bindings::Label;

namespace {

// The starting values are picked to be recognisable in a target. Progress 0.25, for example,
// differs from the fill amount of 1 that an untouched Image has, so a fill of 0.25 proves that the
// binding wrote it.
class ModelLoading : public AViewModel {
public:
    ObservableData<bool> Visible{false};
    ObservableData<std::string> Message{"Loading"};
    ObservableData<float> Progress{0.25f};
    ObservableData<int32_t> Count{3};

    // The strings given to the visitor are the names that a binding's property field refers to, so
    // changing one here breaks each test that binds by that name.
    void Properties(PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Visible", Visible);
        v.Property("Message", Message);
        v.Property("Progress", Progress);
        v.Property("Count", Count);
    }
};

class ConcreteBindingTest : public EngineTest {
protected:
    // Must stay declared before model: members are initialised in declaration order, and model is
    // added to this object.
    engine::GameObject& root = Create("root");
    ModelLoading& model = root.AddComponent<ModelLoading>();

    // A child of the model's object holding the binding; inactive while it is set up, so the
    // binding subscribes (Awake) only on Activate.
    template <class B>
    B& Bind(const std::string& property) {
        // The object is switched off before the binding is added, since a binding that woke here
        // would still have an empty property name. Only the property is filled in; a test sets
        // invert or mask, and adds the target component, on the returned reference before it calls
        // Activate.
        auto& go = Create("view");
        go.SetActive(false);
        go.transform().SetParent(&root.transform());
        auto& b = go.AddComponent<B>();
        b.property = property;
        return b;
    }
    static void Activate(engine::Component& c) { c.gameObject().SetActive(true); }
};

TEST_F(ConcreteBindingTest, BindActiveShowsItsObjectWhileTheValueDiffersFromInvert) {
    struct Case {
        bool invert;
        bool value;
        bool active;
    };
    // The expected state is value != invert: with invert true and value true the object hides,
    // with invert true and value false it shows. The model is set before the binding exists, so
    // the first check covers the value delivered by activation and not a later change.
    for (const Case c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, false},
                         Case{true, false, true}}) {
        model.Visible.SetValue(c.value);
        auto& bind = Bind<BindActive>("Visible");
        bind.invert = c.invert;
        Activate(bind);  // the first value may hide the object during its own activation
        EXPECT_EQ(bind.gameObject().activeSelf(), c.active) << "invert " << c.invert << " value " << c.value;

        // Hidden objects keep following: the value turning brings them back, and the reverse.
        model.Visible.SetValue(!c.value);
        EXPECT_EQ(bind.gameObject().activeSelf(), !c.active) << "invert " << c.invert << " value " << c.value;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(ConcreteBindingTest, LabelBindingsFormatIntoTheirMask) {
    auto& count = Bind<BindLabelInt>("Count");
    // The Text is added after the binding but before activation, so it is already there when the
    // first value is written.
    auto& countText = count.gameObject().AddComponent<engine::Text>();
    count.mask = "{0}/10";
    Activate(count);
    EXPECT_EQ(countText.text, "3/10");

    auto& message = Bind<BindLabelString>("Message");
    auto& messageText = message.gameObject().AddComponent<engine::Text>();
    Activate(message);
    EXPECT_EQ(messageText.text, "Loading") << "the default mask shows the value alone";
    model.Message.SetValue("Cooking {0}");
    EXPECT_EQ(messageText.text, "Cooking {0}") << "the value is an argument, never a mask";
    // A mask can be replaced while the binding is live. The check comes after the next value,
    // which formats Ready into [Ready].
    message.mask = "[{0}]";
    model.Message.SetValue("Ready");
    EXPECT_EQ(messageText.text, "[Ready]");
}

TEST_F(ConcreteBindingTest, LabelBindingWithoutATextWritesNothing) {
    auto& message = Bind<BindLabelString>("Message");
    // Activation delivers the first value and the next line a second one, so both paths are run
    // with no Text to write to.
    Activate(message);
    model.Message.SetValue("Ready");
    EXPECT_EQ(message.gameObject().GetComponent<engine::Text>(), nullptr) << "a label is never added";

    // A Text added later is found: a missing label is looked up again on every value.
    auto& text = message.gameObject().AddComponent<engine::Text>();
    model.Message.SetValue("Again");
    EXPECT_EQ(text.text, "Again");
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(ConcreteBindingTest, BindImageFillWritesTheValueUnclampedIntoItsImage) {
    auto& fill = Bind<BindImageFill>("Progress");
    auto& image = fill.gameObject().AddComponent<engine::Image>();
    Activate(fill);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);
    // Values on both sides of 0..1 must arrive unchanged: 1.5 stays 1.5 and -0.25 stays -0.25. The
    // range ends 0 and 1 are included as ordinary values.
    for (const float value : {1.5f, -0.25f, 0.0f, 1.0f}) {
        model.Progress.SetValue(value);
        EXPECT_FLOAT_EQ(image.fillAmount, value);
    }
}

TEST_F(ConcreteBindingTest, BindImageFillAddsOneImageWhenItsObjectHasNone) {
    auto& fill = Bind<BindImageFill>("Progress");
    Activate(fill);
    model.Progress.SetValue(0.5f);
    model.Progress.SetValue(0.75f);
    // Three values have been written by now, 0.25 on activation, then 0.5 and 0.75. A binding that
    // added an Image on each write would leave three here.
    const auto images = fill.gameObject().GetComponents<engine::Image>();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_FLOAT_EQ(images[0]->fillAmount, 0.75f);
    EXPECT_EQ(images[0]->color, glm::vec4(1.0f)) << "an added image is plain white";
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

// The way content uses them: registered by name, authored fields copied with a template.
TEST_F(ConcreteBindingTest, TemplateCopiesBindAfterTheirFieldsAreCopied) {
    // A null result means that the registry cannot create a component under that name.
    for (const char* name : {"BindActive", "BindLabelString", "BindLabelInt", "BindImageFill", "Image"})
        EXPECT_NE(engine::TypeRegistry::CreateComponent(name), nullptr) << name;

    // The template is inactive and stands outside the model's object. Each child is moved under it
    // before its binding is added, so the bindings on the template do not wake although the
    // children themselves are active.
    auto& view = Create("splashView");
    view.SetActive(false);
    auto& panel = Create("panel");
    panel.transform().SetParent(&view.transform());
    auto& active = panel.AddComponent<BindActive>();
    active.property = "Visible";
    // Visible starts false, so a copy that lost this field would hide the panel: false != false is
    // false, while false != true shows it.
    active.invert = true;
    auto& label = Create("message");
    label.transform().SetParent(&view.transform());
    label.AddComponent<engine::Text>();
    auto& labelBind = label.AddComponent<BindLabelString>();
    labelBind.property = "Message";
    labelBind.mask = "{0}...";
    auto& bar = Create("fill");
    bar.transform().SetParent(&view.transform());
    auto& barImage = bar.AddComponent<engine::Image>();
    engine::Sprite barSprite;
    barSprite.SetId("bar");
    barImage.sprite = &barSprite;
    barImage.color = glm::vec4(0.2f, 0.4f, 0.6f, 0.8f);
    bar.AddComponent<BindImageFill>().property = "Progress";

    // The copy is placed below the model's object while still inactive. Activating it afterwards
    // wakes the bindings with their property names, mask and invert flag already copied.
    auto& copy = engine::Instantiate(view, &root.transform());
    copy.SetActive(true);
    auto* copyPanel = copy.transform().Find("panel");
    auto* copyLabel = copy.transform().Find("message");
    auto* copyBar = copy.transform().Find("fill");
    ASSERT_NE(copyPanel, nullptr);
    ASSERT_NE(copyLabel, nullptr);
    ASSERT_NE(copyBar, nullptr);

    EXPECT_TRUE(copyPanel->gameObject().activeSelf()) << "invert copied: Visible false shows it";
    // Both the mask and the property name must have survived the copy: "{0}..." with the model's
    // "Loading" gives "Loading...".
    EXPECT_EQ(copyLabel->GetComponent<engine::Text>()->text, "Loading...");
    // The binding must use the Image that was copied with the object. The sprite and colour checks
    // would fail if it had replaced that Image with a plain one.
    const auto* image = copyBar->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite.Get(), &barSprite);
    EXPECT_EQ(image->color, glm::vec4(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(barImage.fillAmount, 1.0f) << "the template itself is not bound";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ConcreteBindingTest, BindImageClickBoolToggleFlipsTheValueOnATapAndTintsWhilePressed) {
    // Turns the model's own object into the canvas, with a raycaster, so that the pointer can hit
    // the image on the child below it.
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::GraphicRaycaster>();
    root.AddComponent<engine::Canvas>();
    auto& toggle = Bind<BindImageClickBoolToggle>("Visible");
    toggle.gameObject().AddComponent<engine::RectTransform>().sizeDelta = {200, 200};  // centred on (540, 960)
    auto& image = toggle.gameObject().AddComponent<engine::Image>();
    Activate(toggle);
    auto& input = engine().input();

    // Queued input is handled during the next Step. Press and release therefore get a frame each,
    // which lets the test look at the tint and the unchanged value between them.
    input.QueuePointer(true, {540, 960});
    Step();
    EXPECT_EQ(image.canvasRendererColor, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_FALSE(model.Visible.Value()) << "the value changes on the click, not the press";
    input.QueuePointer(false, {540, 960});
    Step();
    EXPECT_EQ(image.canvasRendererColor, glm::vec4(1.0f));
    EXPECT_TRUE(model.Visible.Value());

    // A second full tap has to bring the value back to false, which tells a toggle from a binding
    // that just sets true.
    input.QueuePointer(true, {540, 960});
    Step();
    input.QueuePointer(false, {540, 960});
    Step();
    EXPECT_FALSE(model.Visible.Value());

    model.Visible.SetValue(true);  // a change of the value leaves the element alone
    EXPECT_EQ(image.canvasRendererColor, glm::vec4(1.0f));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
