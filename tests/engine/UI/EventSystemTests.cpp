#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "UiFixture.h"

namespace {

using glm::vec2;

// Records every pointer event it is sent, as "name:event".
struct Recorder : engine::Behaviour,
                  engine::IPointerDownHandler,
                  engine::IPointerUpHandler,
                  engine::IPointerMoveHandler,
                  engine::IPointerEnterHandler,
                  engine::IPointerExitHandler,
                  engine::IPointerClickHandler,
                  engine::IBeginDragHandler,
                  engine::IDragHandler,
                  engine::IEndDragHandler {
    std::vector<std::string>* trace = nullptr;
    vec2 lastDelta{0.0f};
    void Note(const char* what) { trace->push_back(gameObject().name() + ":" + what); }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerMove(engine::PointerEventData&) override { Note("move"); }
    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(engine::PointerEventData& d) override {
        lastDelta = d.delta;
        Note("drag");
    }
    void OnEndDrag(engine::PointerEventData&) override { Note("end-drag"); }
};

// A world-side reader of touches, as the game's world reads them: it skips touches the interface owns.
struct WorldListener : engine::Behaviour {
    std::vector<engine::TouchPhase> seen;
    void Update() override {
        const auto& input = engine::Engine::Current().input();
        for (const engine::Touch& t : input.touches())
            if (!engine::EventSystem::current()->IsPointerOverGameObject(t.fingerId)) seen.push_back(t.phase);
    }
};

class EventSystemTest : public UiTest {
protected:
    std::string Top(vec2 at) {
        engine::Graphic* g = events().RaycastTop(at);
        return g ? g->gameObject().name() : "none";
    }
    Recorder& Record(engine::GameObject& go) {
        auto& r = go.AddComponent<Recorder>();
        r.trace = &trace;
        return r;
    }
    void Tap(vec2 at) {
        Touch(0, true, at);
        Step();
        Touch(0, false, at);
        Step();
    }
    std::vector<std::string> trace;
};

TEST_F(EventSystemTest, HitsTheTopMostGraphicByCanvasOrderThenHierarchy) {
    auto& high = MakeCanvas("High", 5);
    auto& low = MakeCanvas("Low", 0);  // enabled later, but sorted below
    MakeImage(low.gameObject(), "LowBack", {0, 0}, {1000, 1000});
    auto& front = MakeImage(low.gameObject(), "LowFront", {0, 0}, {500, 500});  // later sibling: over LowBack
    auto& child = MakeImage(front.gameObject(), "LowFrontChild", {0, 0}, {100, 100});  // child: over its parent
    auto& highImage = MakeImage(high.gameObject(), "HighImage", {400, 400}, {200, 200});

    EXPECT_EQ(Top({450, 450}), "HighImage");
    EXPECT_EQ(Top({300, 300}), "LowFront");
    EXPECT_EQ(Top({50, 50}), "LowFrontChild");
    EXPECT_EQ(Top({800, 800}), "LowBack");
    EXPECT_EQ(Top({1050, 50}), "none");

    // Groups: alpha 0 still blocks; "blocks pointer" off lets it through, for the whole subtree.
    auto& group = highImage.gameObject().AddComponent<engine::CanvasGroup>();
    group.alpha = 0.0f;
    EXPECT_EQ(Top({450, 450}), "HighImage");
    group.blocksRaycasts = false;
    EXPECT_EQ(Top({450, 450}), "LowFront");
    auto& frontGroup = front.gameObject().AddComponent<engine::CanvasGroup>();
    frontGroup.blocksRaycasts = false;
    EXPECT_EQ(Top({50, 50}), "LowBack") << "the child is under the group too";
    frontGroup.SetEnabled(false);
    EXPECT_EQ(Top({50, 50}), "LowFrontChild") << "a disabled group has no effect";
    group.blocksRaycasts = true;

    // Canvases that take nothing, and graphics that take nothing.
    high.SetEnabled(false);
    EXPECT_EQ(Top({450, 450}), "LowFront");
    high.SetEnabled(true);
    high.GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(Top({450, 450}), "LowFront");
    high.GetComponent<engine::GraphicRaycaster>()->SetEnabled(true);
    highImage.raycastTarget = false;
    EXPECT_EQ(Top({450, 450}), "LowFront");
    highImage.raycastTarget = true;
    highImage.gameObject().SetActive(false);
    EXPECT_EQ(Top({450, 450}), "LowFront");
    highImage.gameObject().SetActive(true);
    child.SetEnabled(false);
    EXPECT_EQ(Top({50, 50}), "LowFront");

    // Equal orders: the canvas enabled later (High, enabled again above) is on top; overlays are
    // above camera canvases.
    high.sortingOrder = 0;
    EXPECT_EQ(Top({450, 450}), "HighImage");
    high.renderMode = engine::RenderMode::ScreenSpaceCamera;
    EXPECT_EQ(Top({450, 450}), "LowFront");
}

TEST_F(EventSystemTest, AClickIsADownAndUpOnTheSameElementWithoutADrag) {
    auto& canvas = MakeCanvas("Canvas");
    auto& buttonImage = MakeImage(canvas.gameObject(), "Button", {100, 100}, {200, 100});
    auto& button = buttonImage.gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.AddListener(engine::Listener<void()>::Fn([&] { ++clicks; }));
    Record(buttonImage.gameObject());
    MakeImage(canvas.gameObject(), "Other", {500, 100}, {200, 100});

    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}));

    // Wandering up to 10 reference pixels still clicks; beyond them it does not, even coming back.
    trace.clear();
    Touch(0, true, {150, 150});
    Step();
    Touch(0, true, {158, 156});
    Step();
    Touch(0, false, {158, 156});
    Step();
    EXPECT_EQ(clicks, 2);
    Touch(0, true, {150, 150});
    Step();
    Touch(0, true, {150, 161});
    Step();
    Touch(0, true, {150, 150});
    Step();
    Touch(0, false, {150, 150});
    Step();
    EXPECT_EQ(clicks, 2);

    // Released over another element: up goes to the pressed one, no click (the recorder drags).
    trace.clear();
    Touch(0, true, {150, 150});
    Step();
    Touch(0, false, {550, 150});
    Step();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"Button:enter", "Button:down", "Button:exit", "Button:move",
                                               "Button:begin-drag", "Button:drag", "Button:up", "Button:end-drag"}));

    // Not interactable: no click, by its own flag or a group's.
    button.interactable = false;
    Tap({150, 150});
    button.interactable = true;
    auto& group = canvas.gameObject().AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    Tap({150, 150});
    EXPECT_EQ(clicks, 2);
    group.interactable = true;
    Tap({150, 150});
    EXPECT_EQ(clicks, 3);

    // A throwing listener is logged; the next one still runs.
    button.AddListener(engine::Listener<void()>::Fn([] { throw std::runtime_error("listener failed"); }));
    button.AddListener(engine::Listener<void()>::Fn([&] { clicks += 10; }));
    Tap({150, 150});
    EXPECT_EQ(clicks, 14);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "listener failed"), 1);
}

TEST_F(EventSystemTest, ADragOnAScrollViewScrollsItAndClicksNothing) {
    auto& canvas = MakeCanvas("Canvas");
    auto& view = MakeImage(canvas.gameObject(), "View", {0, 400}, {600, 500});  // y 400..900
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    auto& content = MakeRect(view.gameObject(), "Content", {0, 0}, {600, 0});
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.anchoredPosition = {0, 0};
    content.sizeDelta = {0, 1000};
    auto& list = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    list.childControlWidth = true;
    scroll.content = &content;
    int clicks[10] = {};
    for (int i = 0; i < 10; ++i) {
        auto& card = MakeImage(content.gameObject(), "Card" + std::to_string(i), {0, 0}, {600, 100});
        card.gameObject().AddComponent<engine::Button>().AddListener(engine::Listener<void()>::Fn([&clicks, i] { ++clicks[i]; }));
    }
    Step();  // layout: card i spans y 800-100i .. 900-100i

    // Drag up by 200 pixels starting on card 1: the list follows, no card clicks.
    Touch(0, true, {300, 750});
    Step();
    for (int y = 770; y <= 950; y += 20) {
        Touch(0, true, {300, static_cast<float>(y)});
        Step();
    }
    Touch(0, false, {300, 950});
    Step();
    EXPECT_EQ(clicks[1], 0);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 200.0f) << "moved with the finger from the step that passed the threshold";
    EXPECT_FALSE(scroll.isDragging());

    // Now card 3 sits where card 1 was; cards scrolled out of the view take no touch.
    Tap({300, 750 + 10});
    EXPECT_EQ(clicks[3], 1);
    Tap({300, 950});  // above the view, where card 1 now is
    EXPECT_EQ(clicks[1], 0);

    // The list cannot be pulled past its ends.
    Touch(0, true, {300, 500});
    Step();
    Touch(0, true, {300, 2500});
    Step();
    Touch(0, false, {300, 2500});
    Step();
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 500.0f) << "1000 of content in a 500 view";
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0.0f) << "at the bottom end";
}

TEST_F(EventSystemTest, ATouchTheInterfaceTookNeverReachesTheWorld) {
    // A full-screen surface (like the joystick) on a low canvas, and a button on a high one.
    auto& low = MakeCanvas("Low", 0);
    auto& high = MakeCanvas("High", 1);
    auto& surface = MakeImage(low.gameObject(), "Surface", {0, 0}, {1080, 1920});
    surface.raycastTarget = false;  // the world underneath: nothing of the interface
    Record(surface.gameObject());
    auto& buttonImage = MakeImage(high.gameObject(), "Button", {100, 100}, {200, 200});
    int clicks = 0;
    buttonImage.gameObject().AddComponent<engine::Button>().AddListener(engine::Listener<void()>::Fn([&] { ++clicks; }));
    auto& world = Create("World").AddComponent<WorldListener>();

    // Touch 0 begins on the button and is dragged out over the world, then lifts there.
    Touch(0, true, {150, 150});
    Step();
    for (float x = 200; x <= 800; x += 100) {
        Touch(0, true, {x, 150});
        Step();
        EXPECT_TRUE(events().IsPointerOverGameObject(0));
    }
    Touch(0, false, {800, 150});
    Step();
    EXPECT_TRUE(world.seen.empty()) << "the world saw " << world.seen.size() << " phases of a touch the button took";
    EXPECT_EQ(clicks, 0);
    Step();
    EXPECT_FALSE(events().IsPointerOverGameObject(0)) << "forgotten once it has ended";

    // Touch 1 begins on the world and crosses the button: the world keeps it, the button never clicks.
    Touch(1, true, {600, 150});
    Step();
    Touch(1, true, {150, 150});
    Step();
    Touch(1, false, {150, 150});
    Step();
    EXPECT_EQ(world.seen, (std::vector<engine::TouchPhase>{engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                                            engine::TouchPhase::Ended}));
    EXPECT_EQ(clicks, 0);

    // With the surface taking the pointer, it gets the touches the button does not.
    surface.raycastTarget = true;
    trace.clear();
    Tap({150, 150});
    Tap({600, 600});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"Surface:enter", "Surface:down", "Surface:up", "Surface:click", "Surface:exit"}));
}

TEST_F(EventSystemTest, WorldCanvasesAreHitThroughTheCameraOntoTheirPlane) {
    auto& cameraObject = Create("Camera");
    cameraObject.tag = engine::Camera::kMainCameraTag;
    cameraObject.transform().SetPosition({0, 0, -10});  // looking along +z at the origin
    cameraObject.AddComponent<engine::Camera>();

    // A 4 x 2 board at the origin, facing the camera, with a button over its right half.
    auto& board = MakeCanvas("Board");
    board.renderMode = engine::RenderMode::WorldSpace;
    auto& rect = *board.rectTransform();
    rect.sizeDelta = {4, 2};
    auto& right = MakeImage(board.gameObject(), "Right", {2, 0}, {2, 2});
    int clicks = 0;
    right.gameObject().AddComponent<engine::Button>().AddListener(engine::Listener<void()>::Fn([&] { ++clicks; }));
    auto& overlay = MakeCanvas("Overlay");
    MakeImage(overlay.gameObject(), "Corner", {0, 0}, {100, 100});

    const engine::Camera& camera = *engine::Camera::main();
    const glm::vec3 onRight = camera.WorldToScreenPoint({1, 0.5f, 0});
    const glm::vec3 onLeft = camera.WorldToScreenPoint({-1, 0.5f, 0});
    const glm::vec3 above = camera.WorldToScreenPoint({1, 1.5f, 0});
    EXPECT_EQ(Top({onRight.x, onRight.y}), "Right");
    EXPECT_EQ(Top({onLeft.x, onLeft.y}), "none");
    EXPECT_EQ(Top({above.x, above.y}), "none");
    EXPECT_EQ(Top({50, 50}), "Corner") << "overlays stay on the screen";

    // Moved, the board is hit where it now is.
    board.transform().SetPosition({10, 0, 0});
    EXPECT_EQ(Top({onRight.x, onRight.y}), "none");
    const glm::vec3 moved = camera.WorldToScreenPoint({11, 0.5f, 0});
    EXPECT_EQ(Top({moved.x, moved.y}), "Right");

    Tap({moved.x, moved.y});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, GroupAlphaMultipliesDownTheTreeUntilAGroupIgnoresItsParents) {
    auto& canvas = MakeCanvas("Canvas");
    auto& outer = MakeRect(canvas.gameObject(), "Outer", {0, 0}, {100, 100});
    auto& inner = MakeRect(outer.gameObject(), "Inner", {0, 0}, {50, 50});
    auto& leaf = MakeImage(inner.gameObject(), "Leaf", {0, 0}, {10, 10});
    auto& outerGroup = outer.gameObject().AddComponent<engine::CanvasGroup>();
    auto& innerGroup = inner.gameObject().AddComponent<engine::CanvasGroup>();
    outerGroup.alpha = 0.5f;
    innerGroup.alpha = 0.4f;
    EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(leaf.gameObject()), 0.2f);
    innerGroup.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(leaf.gameObject()), 0.4f);
    innerGroup.ignoreParentGroups = false;
    innerGroup.SetEnabled(false);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(leaf.gameObject()), 0.5f) << "a disabled group counts for nothing";
    outerGroup.interactable = false;
    EXPECT_FALSE(engine::CanvasGroup::InteractableOf(leaf.gameObject()));
    innerGroup.SetEnabled(true);
    innerGroup.ignoreParentGroups = true;
    EXPECT_TRUE(engine::CanvasGroup::InteractableOf(leaf.gameObject()));
}

}  // namespace
