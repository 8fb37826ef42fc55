/*
 * Checks the bindings that drive canvases, images and sprites, and the ones that turn taps into
 * commands or values. Window tests build a canvas with a child window and sample its position,
 * scale and opacity while it slides between hidden and shown. Colour and sprite tests compare the
 * component with the model after a write. Tap tests put a canvas on the root, queue pointer events
 * and step a frame for each, so a click takes a press and a release.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <type_traits>

#include <glm/glm.hpp>

#include "Core/MVVM/Bindings/BindCanvas.h"
#include "Core/MVVM/Bindings/BindCanvasTranslate.h"
#include "Core/MVVM/Bindings/BindImageClick.h"
#include "Core/MVVM/Bindings/BindImageClickArgInt.h"
#include "Core/MVVM/Bindings/BindImageClickBoolSet.h"
#include "Core/MVVM/Bindings/BindImageColorGradient.h"
#include "Core/MVVM/Bindings/BindImageColorToggle.h"
#include "Core/MVVM/Bindings/BindImageContent.h"
#include "Core/MVVM/Bindings/BindImageToggle.h"
#include "Core/MVVM/Bindings/BindRawImageContent.h"
#include "Core/MVVM/Bindings/BindSpriteColor.h"
#include "Core/MVVM/Bindings/BindSpriteRendererColorGradient.h"
#include "Core/MVVM/Bindings/BindSpriteRendererContent.h"
#include "Core/MVVM/Bindings/BindSpriteRendererToggle.h"
#include "Core/MVVM/Bindings/BindingFixture.h"
#include "engine/Gradient.h"
#include "engine/Input.h"
#include "engine/Listener.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/RectTransform.h"

using namespace Core::MVVM;
using namespace Core::MVVM::Bindings;

namespace {

// Adds window building to the shared fixture. The raycaster and window pointers are null until
// WindowCanvas has run and then refer to the latest window built.
class CanvasBindingTest : public bindings_test::BindingTest {
protected:
    // A window canvas: the binding's object with its canvas parts and a first child, the window.
    template <class B>
    B& WindowCanvas() {
        // The object stays inactive, so tests can still set offsets, inversion or the curve before
        // they activate it.
        B& bind = Bind<B>("Flag");
        engine::GameObject& go = bind.gameObject();
        go.AddComponent<engine::RectTransform>();
        go.AddComponent<engine::Canvas>();
        go.AddComponent<engine::CanvasScaler>();
        go.AddComponent<engine::CanvasGroup>();
        raycaster = &go.AddComponent<engine::GraphicRaycaster>();
        auto& child = Create("Window");
        child.transform().SetParent(&go.transform());
        window = &child.AddComponent<engine::RectTransform>();
        return bind;
    }
    // Both helpers dereference the lookup without a check, so they fit only objects that have
    // these parts, such as those from WindowCanvas.
    engine::Canvas& CanvasOf(engine::Component& c) { return *c.gameObject().GetComponent<engine::Canvas>(); }
    engine::CanvasGroup& GroupOf(engine::Component& c) { return *c.gameObject().GetComponent<engine::CanvasGroup>(); }

    engine::GraphicRaycaster* raycaster = nullptr;
    engine::RectTransform* window = nullptr;
};

TEST_F(CanvasBindingTest, BindCanvasSwitchesCanvasGroupScalerAndRaycasterTogether) {
    model.Flag.SetValue(false);
    auto& bind = WindowCanvas<BindCanvas>();
    bind.invert = true;
    Activate(bind);
    engine::Canvas& canvas = CanvasOf(bind);
    engine::CanvasGroup& group = GroupOf(bind);
    engine::CanvasScaler& scaler = *bind.gameObject().GetComponent<engine::CanvasScaler>();
    EXPECT_TRUE(canvas.enabled()) << "inverted: shown while the value is false";

    // With the inversion, true means hidden, and this one write has to switch off all four parts.
    model.Flag.SetValue(true);
    EXPECT_FALSE(canvas.enabled());
    EXPECT_FALSE(group.enabled());
    EXPECT_FALSE(scaler.enabled());
    EXPECT_FALSE(raycaster->enabled());

    // A value matching the canvas changes nothing, even parts switched by hand.
    group.SetEnabled(true);
    // OnValue is called directly because SetValue with an unchanged value would notify nobody.
    // True asks for a hidden canvas, which it already is, so the group switched on by hand stays
    // on.
    bind.OnValue(true);
    EXPECT_TRUE(group.enabled());

    model.Flag.SetValue(false);
    EXPECT_TRUE(canvas.enabled() && group.enabled() && scaler.enabled() && raycaster->enabled());
}

TEST_F(CanvasBindingTest, HiddenWindowIsInPlaceBeforeItsFirstFrameAndShowsAfterItsDuration) {
    model.Flag.SetValue(false);
    auto& bind = WindowCanvas<BindCanvasTranslate>();
    bind.offPos = {0.0f, -800.0f};
    bind.offScale = {0.5f, 0.5f};
    Activate(bind);
    // A single frame is far shorter than the 0.3 s transition, so finding the full hidden pose
    // shows that the first value is not animated.
    Step();
    EXPECT_EQ(window->anchoredPosition, glm::vec2(0.0f, -800.0f));
    EXPECT_FLOAT_EQ(window->transform().localScale().x, 0.5f);
    EXPECT_EQ(GroupOf(bind).alpha, 0.0f);
    EXPECT_FALSE(CanvasOf(bind).enabled());
    EXPECT_FALSE(raycaster->enabled());

    model.Flag.SetValue(true);
    // The canvas and group come on at once so that the movement can be seen, while the raycaster
    // waits for the end.
    EXPECT_TRUE(CanvasOf(bind).enabled());
    EXPECT_TRUE(GroupOf(bind).enabled());
    Step(9);  // 0.15 s of 0.3
    EXPECT_FALSE(raycaster->enabled()) << "no input while the window moves";
    // Half the time gives half the way: from -800 to 0 that is -400, and the opacity from 0 to 1
    // is 0.5. The tolerances leave room for the curve and frame timing.
    EXPECT_NEAR(window->anchoredPosition.y, -400.0f, 30.0f);
    EXPECT_NEAR(GroupOf(bind).alpha, 0.5f, 0.05f);

    // 12 more frames make 21, past the 18 of the transition, so the end values can be compared
    // exactly.
    StepSeconds(0.2);
    EXPECT_EQ(window->anchoredPosition, glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(window->transform().localScale().y, 1.0f);
    EXPECT_EQ(GroupOf(bind).alpha, 1.0f);
    EXPECT_TRUE(CanvasOf(bind).enabled() && GroupOf(bind).enabled() && raycaster->enabled());
}

TEST_F(CanvasBindingTest, ShowInterruptingAHideStartsMidWayAndNeverSwitchesTheCanvasOff) {
    model.Flag.SetValue(true);
    auto& bind = WindowCanvas<BindCanvasTranslate>();
    bind.offPos = {0.0f, -600.0f};
    Activate(bind);
    Step();
    // An assertion that stops the test, since the interruption below means nothing unless the
    // window starts in its shown place.
    ASSERT_EQ(window->anchoredPosition, glm::vec2(0.0f));

    model.Flag.SetValue(false);
    Step(9);
    const float midWay = window->anchoredPosition.y;
    // Makes sure the hide has really moved the window before it is interrupted.
    ASSERT_LT(midWay, -100.0f);
    model.Flag.SetValue(true);
    // Read before any frame is stepped, so the write itself must not move the window.
    EXPECT_EQ(window->anchoredPosition.y, midWay) << "starts from the current pose";
    // 30 frames outlast both the nine left of the hide and the 18 of the show. Checking each frame
    // catches a canvas that is switched off and on again in between.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_TRUE(CanvasOf(bind).enabled()) << "frame " << frame;
        ASSERT_TRUE(GroupOf(bind).enabled()) << "frame " << frame;
        // The small allowance is for rounding. Y may only rise from here, as the hidden place lies
        // below.
        ASSERT_GE(window->anchoredPosition.y, midWay - 1e-3f) << "never back towards the hidden place";
    }
    EXPECT_EQ(window->anchoredPosition, glm::vec2(0.0f));
    EXPECT_TRUE(raycaster->enabled());
}

TEST_F(CanvasBindingTest, OvershootingCurveMovesTheWindowButClampsTheOpacity) {
    model.Flag.SetValue(false);
    auto& bind = WindowCanvas<BindCanvasTranslate>();
    bind.offPos = {0.0f, -100.0f};
    // The curve runs from 0 to 2 instead of 1, so it passes the target halfway through and ends at
    // twice the distance.
    bind.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    Activate(bind);
    Step();  // the first value completes before the first frame, along the curve's end (2)
    model.Flag.SetValue(true);
    // 12 of 18 frames is two thirds of the time, where the curve gives about 1.33. The window is a
    // third of its way beyond the shown place, while the opacity must stop at 1.
    Step(12);
    EXPECT_GT(window->anchoredPosition.y, 0.0f) << "past the shown place";
    EXPECT_EQ(GroupOf(bind).alpha, 1.0f);
}

TEST_F(CanvasBindingTest, ColourAndGradientBindingsWriteTheirComponents) {
    model.Ratio.SetValue(1.0f);
    auto& gradient = Bind<BindImageColorGradient>("Ratio");
    // Red at 0 and blue at 1, with full alpha at both ends, so the ratio of 1 set above gives pure
    // blue.
    gradient.gradient = engine::Gradient({{{1, 0, 0}, 0.0f}, {{0, 0, 1}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    Activate(gradient);
    EXPECT_EQ(gradient.gameObject().GetComponent<engine::Image>()->color, glm::vec4(0, 0, 1, 1));

    auto& spriteGradient = Bind<BindSpriteRendererColorGradient>("Ratio");
    spriteGradient.gradient = gradient.gradient;
    Activate(spriteGradient);
    // The sprite binding started at ratio 1, so red at 0 proves that it follows later writes and
    // not only the first value.
    model.Ratio.SetValue(0.0f);
    EXPECT_EQ(spriteGradient.gameObject().GetComponent<engine::SpriteRenderer>()->color, glm::vec4(1, 0, 0, 1));

    auto& toggle = Bind<BindImageColorToggle>("Flag");
    toggle.onTrue = {0, 1, 0, 1};
    toggle.onFalse = {0.2f, 0.2f, 0.2f, 1};
    Activate(toggle);
    // The test adds no image itself, so it is fetched after activation.
    auto* image = toggle.gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(image->color, glm::vec4(0.2f, 0.2f, 0.2f, 1));
    model.Flag.SetValue(true);
    EXPECT_EQ(image->color, glm::vec4(0, 1, 0, 1));

    auto& tint = Bind<BindSpriteColor>("Tint");
    Activate(tint);
    model.Tint.SetValue({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(tint.gameObject().GetComponent<engine::SpriteRenderer>()->color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
}

// The shared model has no sprite property, so the sprite test brings a model of its own.
class SpriteModel : public AViewModel {
public:
    ObservableData<engine::Ref<engine::Sprite>> Icon;
    ObservableData<bool> On{false};
    void Properties(PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Icon", Icon);
        v.Property("On", On);
    }
};

class SpriteBindingTest : public EngineTest {};

TEST_F(SpriteBindingTest, SpriteBindingsShowTheBoundOrTheToggledSprite) {
    engine::Sprite a, b;
    auto& root = Create("Model");
    auto& model = root.AddComponent<SpriteModel>();
    // A lambda cannot be called with a plain template argument list, so a null pointer carries the
    // binding's type. It is never dereferenced; only its type is used, with the pointer stripped.
    auto child = [&](auto* tag, const char* property) -> auto& {
        auto& go = Create("View");
        go.SetActive(false);
        go.transform().SetParent(&root.transform());
        auto& bind = go.AddComponent<std::remove_pointer_t<decltype(tag)>>();
        bind.property = property;
        return bind;
    };
    auto& image = child(static_cast<BindImageContent*>(nullptr), "Icon");
    auto& raw = child(static_cast<BindRawImageContent*>(nullptr), "Icon");
    auto& sprite = child(static_cast<BindSpriteRendererContent*>(nullptr), "Icon");
    auto& imageToggle = child(static_cast<BindImageToggle*>(nullptr), "On");
    auto& spriteToggle = child(static_cast<BindSpriteRendererToggle*>(nullptr), "On");
    imageToggle.onTrue = spriteToggle.onTrue = &a;
    imageToggle.onFalse = spriteToggle.onFalse = &b;
    // The list type is spelled out because the five addresses have different types and have to
    // convert to a common base pointer.
    for (engine::Component* c : std::initializer_list<engine::Component*>{&image, &raw, &sprite, &imageToggle, &spriteToggle})
        c->gameObject().SetActive(true);
    // The flag is false at activation, so both toggles show b. The later write of true has to
    // replace it with a.
    EXPECT_EQ(imageToggle.gameObject().GetComponent<engine::Image>()->sprite.Get(), &b);
    EXPECT_EQ(spriteToggle.gameObject().GetComponent<engine::SpriteRenderer>()->sprite.Get(), &b);

    model.Icon.SetValue(&a);
    model.On.SetValue(true);
    EXPECT_EQ(image.gameObject().GetComponent<engine::Image>()->sprite.Get(), &a);
    // The raw image receives the sprite through its texture field, not through a sprite field.
    EXPECT_EQ(raw.gameObject().GetComponent<engine::RawImage>()->texture.Get(), &a);
    EXPECT_EQ(sprite.gameObject().GetComponent<engine::SpriteRenderer>()->sprite.Get(), &a);
    EXPECT_EQ(imageToggle.gameObject().GetComponent<engine::Image>()->sprite.Get(), &a);
    EXPECT_EQ(spriteToggle.gameObject().GetComponent<engine::SpriteRenderer>()->sprite.Get(), &a);
    // The sprites are locals of this test and their addresses are held by the components, so the
    // objects have to go before the sprites leave scope.
    for (engine::Component* c : std::initializer_list<engine::Component*>{&image, &raw, &sprite, &imageToggle, &spriteToggle})
        engine().DestroyImmediate(&c->gameObject());
}

// The canvas parts sit on the root, so the children made by Bind are elements of that canvas and
// can receive pointer events.
class TapBindingTest : public bindings_test::BindingTest {
protected:
    TapBindingTest() {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::CanvasScaler>();
        root.AddComponent<engine::GraphicRaycaster>();
        root.AddComponent<engine::Canvas>();
    }
    // A tappable image centred on the screen.
    template <class B>
    B& Tappable(const std::string& property) {
        B& b = Bind<B>(property);
        // The extra template keyword is needed because the type of b depends on the template
        // parameter.
        b.gameObject().template AddComponent<engine::RectTransform>().sizeDelta = {200, 200};
        image = &b.gameObject().template AddComponent<engine::Image>();
        Activate(b);
        return b;
    }
    // Input is queued and takes effect in the stepped frame. Press and release each get a frame of
    // their own, so the pressed state can be checked in between.
    void Press() {
        engine().input().QueuePointer(true, {540, 960});
        Step();
    }
    void Release(glm::vec2 at = {540, 960}) {
        engine().input().QueuePointer(false, at);
        Step();
    }
    void Tap() {
        Press();
        Release();
    }
    engine::Image* image = nullptr;
};

TEST_F(TapBindingTest, ClickEmitsTheCommandWithOrWithoutItsArgument) {
    Tappable<BindImageClick>("OnHit");
    int hits = 0;
    model.OnHit.AddListener(engine::Listener<void()>::Fn([&] { ++hits; }));
    Press();
    // The tint shows while the pointer is down, but the command must wait for the release.
    EXPECT_EQ(image->canvasRendererColor, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(hits, 0);
    Release();
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(image->canvasRendererColor, glm::vec4(1.0f));
    // The next image is placed at the same spot, so the first has to be gone before it can be
    // tapped.
    engine().DestroyImmediate(&image->gameObject());

    auto& gain = Tappable<BindImageClickArgInt>("OnGain");
    // Set after activation, which is early enough because the argument matters only when a click
    // comes.
    gain.arg = 7;
    int gained = 0;
    model.OnGain.AddListener(engine::Listener<void(const int32_t&)>::Fn([&](const int32_t& n) { gained += n; }));
    Tap();
    Tap();
    // Two taps of 7 give 14, so a missed or doubled click would change the sum.
    EXPECT_EQ(gained, 14);
}

TEST_F(TapBindingTest, BoolSetWritesItsTargetAndASlideOffStaysTintedUntilRelease) {
    auto& set = Tappable<BindImageClickBoolSet>("Flag");
    set.targetValue = true;
    int notified = 0;
    model.Flag.AddListener(engine::Listener<void(const bool&)>::Fn([&](const bool&) { ++notified; }));
    // Drops any call made while the listener was being added, so that only the taps are counted.
    notified = 0;
    Tap();
    EXPECT_TRUE(model.Flag.Value());
    Tap();
    EXPECT_TRUE(model.Flag.Value());
    EXPECT_EQ(notified, 1) << "setting the same value notifies nobody";

    // Back to false, so that a click wrongly counted after the slide would show up as true.
    model.Flag.SetValue(false);
    Press();
    // The pointer is still down, only elsewhere. Leaving the element neither ends the press nor
    // clears its tint.
    engine().input().QueuePointer(true, {20, 20});  // the finger slides off
    Step();
    EXPECT_EQ(image->canvasRendererColor, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    Release({20, 20});
    EXPECT_EQ(image->canvasRendererColor, glm::vec4(1.0f));
    EXPECT_FALSE(model.Flag.Value()) << "no click off the element";
}

}  // namespace
