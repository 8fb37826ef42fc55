// The toolkit's canvases on an ImGui draw list (no window: the font atlas is built on the CPU).
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <vector>

#include <imgui.h>

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Sprite.h"  // before RawImage.h, whose inline Fields needs the complete type
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/Text.h"
#include "engine/UI/UiFixture.h"
#include "frontend/InterfaceRenderer.h"
#include "frontend/SceneRenderer.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Box {
    ImVec2 min{FLT_MAX, FLT_MAX}, max{-FLT_MAX, -FLT_MAX};
};

class InterfaceRendererTest : public UiTest {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1080, 1920);  // the headless screen (text outside it is culled)
        font = io.Fonts->AddFontFromFileTTF(kFont, 28.0f);
        ASSERT_NE(font, nullptr);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        ImGui::NewFrame();
        list = ImGui::GetBackgroundDrawList();
    }
    void TearDown() override {
        ImGui::EndFrame();
        ImGui::DestroyContext();
    }
    // Draws the interface as it stands after a frame (layout and bindings have run).
    void Draw(const glm::mat4* viewProjection = nullptr, float pixelsPerUnit = 1.0f) {
        Step();
        list->_ResetForNewFrame();
        list->PushClipRectFullScreen();
        list->PushTextureID(ImGui::GetIO().Fonts->TexID);
        frontend::InterfaceRenderer::View view;
        view.screen = {1080, 1920};  // the headless screen
        view.pixelsPerUnit = pixelsPerUnit;
        view.viewProjection = viewProjection;
        renderer.Draw(*list, events(), view);
    }
    // The vertices of each colour, in the order the colours first appear.
    std::vector<ImU32> ColourOrder() const {
        std::vector<ImU32> out;
        for (const ImDrawVert& v : list->VtxBuffer)
            if (out.empty() || out.back() != v.col) out.push_back(v.col);
        return out;
    }
    Box BoxOf(ImU32 colour) const {
        Box b;
        for (const ImDrawVert& v : list->VtxBuffer) {
            if (v.col != colour) continue;
            b.min = ImVec2(std::min(b.min.x, v.pos.x), std::min(b.min.y, v.pos.y));
            b.max = ImVec2(std::max(b.max.x, v.pos.x), std::max(b.max.y, v.pos.y));
        }
        return b;
    }
    int QuadsOf(ImU32 colour) const {
        return static_cast<int>(std::count_if(list->VtxBuffer.begin(), list->VtxBuffer.end(), [&](const ImDrawVert& v) { return v.col == colour; })) / 4;
    }

    ImFont* font = nullptr;
    ImDrawList* list = nullptr;
    frontend::InterfaceRenderer renderer{[this](float) { return font; },
                                         [](const engine::Sprite*) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)); }};
};

constexpr ImU32 kRed = IM_COL32(255, 0, 0, 255), kGreen = IM_COL32(0, 255, 0, 255), kBlue = IM_COL32(0, 0, 255, 255);

TEST_F(InterfaceRendererTest, ImagesLandOnTheirLaidOutRectangleWithTheGroupsAlpha) {
    auto& canvas = MakeCanvas("Canvas");
    auto& panel = MakeRect(canvas.gameObject(), "Panel", {100, 200}, {600, 400});
    panel.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f});  // scales everything below about its pivot
    auto& image = MakeImage(panel.gameObject(), "Image", {40, 20}, {200, 100});
    image.color = {0, 0, 1, 1};
    Draw(nullptr, 2.0f);  // a high-DPI screen: two pixels per draw-list unit

    // On the screen: x 100 + 20 .. + 100, y 200 + 10 .. + 50 from the bottom of 1920.
    const Box b = BoxOf(IM_COL32(0, 0, 255, 128));
    EXPECT_FLOAT_EQ(b.min.x, 60.0f);
    EXPECT_FLOAT_EQ(b.max.x, 110.0f);
    EXPECT_FLOAT_EQ(b.min.y, (1920.0f - 260.0f) / 2.0f);
    EXPECT_FLOAT_EQ(b.max.y, (1920.0f - 210.0f) / 2.0f);
    EXPECT_EQ(renderer.elements(), 1u);

    // A raw image is its whole picture over its rectangle, tinted alike.
    auto& raw = MakeRect(panel.gameObject(), "Raw", {0, 0}, {40, 40}).gameObject().AddComponent<engine::RawImage>();
    raw.color = {0, 1, 0, 1};
    Draw(nullptr, 2.0f);
    const Box r = BoxOf(IM_COL32(0, 255, 0, 128));
    EXPECT_FLOAT_EQ(r.min.x, 50.0f);
    EXPECT_FLOAT_EQ(r.max.x, 60.0f);
    EXPECT_EQ(renderer.elements(), 2u);
}

TEST_F(InterfaceRendererTest, CanvasesBySortingOrderThenTreesParentFirstAndOnlyWhatIsShown) {
    auto& top = MakeCanvas("Top", 5);
    MakeImage(top.gameObject(), "Red", {0, 0}, {10, 10}).color = {1, 0, 0, 1};
    auto& bottom = MakeCanvas("Bottom", 1);
    auto& parent = MakeImage(bottom.gameObject(), "Green", {0, 0}, {50, 50});
    parent.color = {0, 1, 0, 1};
    MakeImage(parent.gameObject(), "Blue", {0, 0}, {10, 10}).color = {0, 0, 1, 1};
    // Hidden three ways: a disabled image, an inactive object, a disabled nested canvas.
    MakeImage(parent.gameObject(), "Disabled", {0, 0}, {10, 10}).SetEnabled(false);
    MakeImage(parent.gameObject(), "Inactive", {0, 0}, {10, 10}).gameObject().SetActive(false);
    auto& nested = MakeRect(parent.gameObject(), "Nested", {0, 0}, {10, 10});
    nested.gameObject().AddComponent<engine::Canvas>().SetEnabled(false);
    MakeImage(nested.gameObject(), "UnderNested", {0, 0}, {10, 10});
    Draw();

    EXPECT_EQ(ColourOrder(), (std::vector<ImU32>{kGreen, kBlue, kRed}));
    EXPECT_EQ(renderer.elements(), 3u);
    top.sortingOrder = 0;
    Draw();
    EXPECT_EQ(ColourOrder(), (std::vector<ImU32>{kRed, kGreen, kBlue}));
}

TEST_F(InterfaceRendererTest, LabelsShowTheirParsedRunsInsideTheirRectangle) {
    auto& canvas = MakeCanvas("Canvas");
    auto& label = MakeRect(canvas.gameObject(), "Label", {100, 100}, {400, 100}).gameObject().AddComponent<engine::Text>();
    label.text = "ab<color=#FF0000>c</color><b>d</b>";
    label.color = {0, 1, 0, 1};
    label.fontSize = 28;
    label.alignment = engine::TextAlignment::BottomRight;
    Draw();
    EXPECT_EQ(QuadsOf(kGreen), 4);  // a, b, and d twice (bold)
    EXPECT_EQ(QuadsOf(kRed), 1);
    Box all;
    for (ImU32 c : {kGreen, kRed}) {
        const Box b = BoxOf(c);
        all.min = ImVec2(std::min(all.min.x, b.min.x), std::min(all.min.y, b.min.y));
        all.max = ImVec2(std::max(all.max.x, b.max.x), std::max(all.max.y, b.max.y));
    }
    // Right-aligned at the rectangle's lower right corner (x 500, y 1820 from the top).
    EXPECT_GT(all.min.x, 400.0f);
    EXPECT_LE(all.max.x, 501.0f);
    EXPECT_GT(all.min.y, 1780.0f);
    EXPECT_LE(all.max.y, 1820.0f);

    label.maxVisibleCharacters = 2;
    Draw();
    EXPECT_EQ(QuadsOf(kGreen), 2);
    EXPECT_EQ(QuadsOf(kRed), 0);
}

TEST_F(InterfaceRendererTest, LabelsWrapAtSpacesWithinTheirRectangle) {
    auto& canvas = MakeCanvas("Canvas");
    auto& label = MakeRect(canvas.gameObject(), "Label", {100, 100}, {150, 400}).gameObject().AddComponent<engine::Text>();
    // Each word fits the 150-pixel rect, two of them do not.
    label.text = "wwww <color=#FF0000>wwww</color> wwww";
    label.color = {0, 1, 0, 1};
    label.fontSize = 28;
    label.alignment = engine::TextAlignment::TopLeft;
    Draw();
    const Box green = BoxOf(kGreen), red = BoxOf(kRed);
    EXPECT_EQ(QuadsOf(kGreen), 8);
    EXPECT_EQ(QuadsOf(kRed), 4);
    EXPECT_LE(std::max(green.max.x, red.max.x), 251.0f) << "nothing passes the right edge";
    EXPECT_NEAR(red.min.x, green.min.x, 3.0f) << "the second word starts its own line at the left";
    EXPECT_GT(red.min.y, green.min.y + 20.0f);
    EXPECT_GT(green.max.y, red.max.y + 20.0f) << "the third word on a third line";

    label.text = "wwwwwwwwwwwwwwwwwwww";
    Draw();
    EXPECT_LT(BoxOf(kGreen).max.y - BoxOf(kGreen).min.y, 40.0f) << "a word wider than the rect stays on one line";
}

TEST_F(InterfaceRendererTest, WorldCanvasesLandWhereTheCameraSeesTheirPlane) {
    auto& cameraObject = Create("Camera");
    cameraObject.tag = engine::Camera::kMainCameraTag;
    cameraObject.transform().SetPosition({1, 2, -10});
    cameraObject.AddComponent<engine::Camera>();
    auto& board = MakeCanvas("Board");
    board.renderMode = engine::RenderMode::WorldSpace;
    board.rectTransform()->sizeDelta = {4, 2};
    board.transform().SetPosition({0, 1, 0});
    MakeImage(board.gameObject(), "Right", {2, 0}, {2, 2}).color = {1, 0, 0, 1};
    Draw();
    EXPECT_EQ(renderer.elements(), 0u) << "no camera matrix, no world canvases";

    const engine::Camera& camera = *engine::Camera::main();
    const glm::mat4 viewProjection = frontend::SceneRenderer::ViewProjection(camera);
    Draw(&viewProjection);
    // The image spans x 0..2, y 0..2 of the plane (the board is 4 x 2 about its centre at y 1).
    const glm::vec3 lowerLeft = camera.WorldToScreenPoint({0, 0, 0}), upperRight = camera.WorldToScreenPoint({2, 2, 0});
    const Box b = BoxOf(kRed);
    EXPECT_NEAR(b.min.x, lowerLeft.x, 0.01f);
    EXPECT_NEAR(b.max.x, upperRight.x, 0.01f);
    EXPECT_NEAR(b.min.y, 1920.0f - upperRight.y, 0.01f);
    EXPECT_NEAR(b.max.y, 1920.0f - lowerLeft.y, 0.01f);
    for (const ImDrawCmd& cmd : list->CmdBuffer) EXPECT_GE(cmd.ClipRect.x, 0.0f) << "the plane's unclipped drawing is put back on the screen";
    EXPECT_EQ(renderer.elements(), 1u);

    // Off to the side, or behind the camera, the board is not drawn at all.
    board.transform().SetPosition({40, 1, 0});
    Draw(&viewProjection);
    EXPECT_EQ(renderer.elements(), 0u);
    board.transform().SetPosition({0, 1, -20});
    Draw(&viewProjection);
    EXPECT_EQ(renderer.elements(), 0u);
}

}  // namespace
