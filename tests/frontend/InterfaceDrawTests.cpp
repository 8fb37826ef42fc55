// Rich text and image fills on an ImGui draw list (no window: the font atlas is built on the CPU).
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <set>
#include <string>

#include <imgui.h>

#include "frontend/InterfaceDraw.h"

namespace {

// An absolute path: where this font is not installed, SetUp fails before a test body runs.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class InterfaceDrawTest : public ::testing::Test {
protected:
    // The order matters: the font must be added before the atlas is built, ImGui needs a built
    // atlas when a frame begins without a renderer backend, and the background list is fetched
    // inside that frame.
    void SetUp() override {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from reading or writing a settings file in the working directory.
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(540, 960);
        font = io.Fonts->AddFontFromFileTTF(kFont, 28.0f);
        ASSERT_NE(font, nullptr);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Called for its side effect of building the atlas; the pixels and their size are not
        // used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        ImGui::NewFrame();
        list = ImGui::GetBackgroundDrawList();
    }
    void TearDown() override {
        ImGui::EndFrame();
        ImGui::DestroyContext();
    }
    // Quads drawn (text glyphs and pictures are one quad each).
    int Quads() const { return list->VtxBuffer.Size / 4; }
    // A set drops both repeats and drawing order, so it tells which colours occur, not where.
    std::set<ImU32> Colors() const {
        std::set<ImU32> out;
        for (const ImDrawVert& v : list->VtxBuffer) out.insert(v.col);
        return out;
    }
    void Draw(const std::string& text, frontend::TextStyle style = {}) {
        layout.Draw(*list, text, ImVec2(0, 0), ImVec2(540, 100), style, fonts, sprites);
    }

    ImFont* font = nullptr;
    ImDrawList* list = nullptr;
    frontend::RichTextLayout layout;
    // Names are recorded before the lookup decides, so failed lookups would show up here too.
    std::vector<std::string> looked;
    // The lambda reads the member when it is called, so it may be set up here while font is still
    // null.
    frontend::FontLookup fonts = [this](float) { return font; };
    // Only "coin" is known. Its texture is a bare number that no renderer uses; a test recognises
    // it in the draw commands.
    frontend::SpriteLookup sprites = [this](std::string_view name, ImTextureID& texture, ImU32& tint) {
        looked.emplace_back(name);
        if (name != "coin") return false;
        texture = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(42));
        tint = IM_COL32(255, 255, 0, 255);
        return true;
    };
};

TEST_F(InterfaceDrawTest, TagsColourTheirTextAndAreNotShown) {
    Draw("<color=#FF0000>ab</color>c<b>d</b>");
    // a, b, c, and d twice (bold): the tags themselves draw nothing.
    EXPECT_EQ(Quads(), 5);
    EXPECT_EQ(Colors(), (std::set<ImU32>{IM_COL32(255, 0, 0, 255), IM_COL32_WHITE}));
}

TEST_F(InterfaceDrawTest, UnknownTagsAndBadValuesShowAsWritten) {
    Draw("<x><color=nope>");
    // Spaces draw no quad, so the text has none: 3 + 12 characters give 15 quads.
    EXPECT_EQ(Quads(), static_cast<int>(std::string("<x><color=nope>").size()));
}

TEST_F(InterfaceDrawTest, InlineSpritesUseTheirPictureAndCountAsOneCharacter) {
    frontend::TextStyle style;
    style.visibleCharacters = 3;
    Draw("1<sprite name=\"coin\">23", style);
    EXPECT_EQ(looked, (std::vector<std::string>{"coin"}));
    EXPECT_EQ(Quads(), 3);  // "1", the coin, "2"
    bool coin = false;
    // ImGui starts a new draw command when the texture changes, so the coin's picture can be found
    // among the commands.
    for (const ImDrawCmd& cmd : list->CmdBuffer) coin |= cmd.TextureId == reinterpret_cast<ImTextureID>(static_cast<intptr_t>(42));
    EXPECT_TRUE(coin);
    EXPECT_TRUE(Colors().count(IM_COL32(255, 255, 0, 255)));
}

TEST_F(InterfaceDrawTest, AlphaScalesEveryColour) {
    frontend::TextStyle style;
    style.alpha = 0.5f;
    Draw("<color=#00FF00>a</color>b", style);
    // Half of 255 is 127.5, which has to round up to 128.
    for (ImU32 c : Colors()) EXPECT_EQ((c >> IM_COL32_A_SHIFT) & 0xFF, 128u);
}

TEST_F(InterfaceDrawTest, FillsCutThePicture) {
    struct Case {
        frontend::FillKind kind;
        int origin;
        float amount;
        float minX, maxX, minY, maxY;  // of the drawn vertices; nothing drawn when minX > maxX
    };
    // ImGui's y grows downwards, so a vertical fill from origin 0 keeps the picture's lower half,
    // y 50 to 100. The fifth row checks that an amount above 1 is held to the full picture, the
    // last that 0 draws nothing.
    const Case cases[] = {
        {frontend::FillKind::Horizontal, 0, 0.25f, 0, 25, 0, 100},
        {frontend::FillKind::Horizontal, 1, 0.25f, 75, 100, 0, 100},
        {frontend::FillKind::Vertical, 0, 0.5f, 0, 100, 50, 100},
        {frontend::FillKind::Vertical, 1, 0.5f, 0, 100, 0, 50},
        {frontend::FillKind::Horizontal, 0, 1.5f, 0, 100, 0, 100},
        {frontend::FillKind::Horizontal, 0, 0.0f, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // Each case needs an empty list, or the bounds would include earlier pictures. The reset
        // also empties the clip and texture stacks, so both are pushed again before drawing.
        list->_ResetForNewFrame();
        list->PushClipRectFullScreen();
        list->PushTextureID(ImGui::GetIO().Fonts->TexID);
        frontend::DrawImage(*list, ImGui::GetIO().Fonts->TexID, ImVec2(0, 0), ImVec2(100, 100), IM_COL32_WHITE, {c.kind, c.amount, c.origin, true});
        // These starting values, with minimum above maximum, are what the empty case expects; they
        // are replaced only if something was drawn.
        float minX = 1, maxX = 0, minY = 1, maxY = 0;
        if (list->VtxBuffer.Size) {
            minX = minY = 1e9f;
            maxX = maxY = -1e9f;
            for (const ImDrawVert& v : list->VtxBuffer) {
                minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
                minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
            }
        }
        EXPECT_FLOAT_EQ(minX, c.minX) << static_cast<int>(c.kind) << " " << c.origin << " " << c.amount;
        EXPECT_FLOAT_EQ(maxX, c.maxX) << static_cast<int>(c.kind) << " " << c.origin << " " << c.amount;
        EXPECT_FLOAT_EQ(minY, c.minY) << static_cast<int>(c.kind) << " " << c.origin << " " << c.amount;
        EXPECT_FLOAT_EQ(maxY, c.maxY) << static_cast<int>(c.kind) << " " << c.origin << " " << c.amount;
    }
}

TEST_F(InterfaceDrawTest, RadialFillSweepsFromItsOrigin) {
    // A quarter from the bottom, clockwise on screen, stays in the bottom-left quarter... of a
    // y-down picture: from the bottom centre towards the left edge.
    frontend::DrawImage(*list, ImGui::GetIO().Fonts->TexID, ImVec2(0, 0), ImVec2(100, 100), IM_COL32_WHITE,
                        {frontend::FillKind::Radial360, 0.25f, 0, true});
    // Without this check an empty list would pass, as the loop below would have nothing to test.
    ASSERT_GT(list->VtxBuffer.Size, 0);
    for (const ImDrawVert& v : list->VtxBuffer) {
        EXPECT_LE(v.pos.x, 50.001f);
        EXPECT_GE(v.pos.y, 49.999f);
    }
}

TEST_F(InterfaceDrawTest, CentredWrappedLinesIgnoreTheSpaceAtTheirBreak) {
    // Measured at the loaded font's size. A box 1.5 words wide holds one word but not two, which
    // forces the break at the space.
    const float word = font->CalcTextSizeA(28, FLT_MAX, 0, "abcd").x;
    frontend::TextStyle style;
    style.alignX = 0.5f;
    style.visibleCharacters = 6;  // "abcd", the space and "e": the typewriter counts the space
    layout.Draw(*list, "abcd efgh", ImVec2(0, 0), ImVec2(word * 1.5f, 100), style, fonts, sprites);
    EXPECT_EQ(Quads(), 5);
    float left = FLT_MAX, top = FLT_MAX, bottom = -FLT_MAX;
    // A glyph has four vertices and its first is the top-left one, so every fourth vertex gives
    // the left and top edges.
    for (int q = 0; q < 4; ++q) {  // the first line's glyphs
        left = std::min(left, list->VtxBuffer[q * 4].pos.x);
        top = std::min(top, list->VtxBuffer[q * 4].pos.y);
    }
    for (const ImDrawVert& v : list->VtxBuffer) bottom = std::max(bottom, v.pos.y);
    // Centring one word in 1.5 leaves a quarter of a word on the left. Counting the space as well
    // would move the line left by half the space's width.
    EXPECT_NEAR(left, word * 0.25f, 3.0f) << "centred on its word alone";
    EXPECT_GT(bottom - top, 28.0f * 1.5f) << "the second word is a line below";
}

}  // namespace
