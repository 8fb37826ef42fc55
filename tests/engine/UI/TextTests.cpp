/*
 * Checks how a label's markup is parsed: text is split into runs with their own colour, size and
 * weight, a sprite takes a run of its own, and faulty markup falls back to the text as written
 * with one warning. The fixture loads two sprites before a label is made, since sprite tags are
 * resolved by name against the loaded content. Lengths are counted in code points, with a sprite
 * as one character.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Content.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Text.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using glm::vec4;

class RichTextTest : public EngineTest {
protected:
    RichTextTest() {
        dir.Write("build.json", R"({"scenes": []})");
        dir.Write("assets/coin.json", R"({"type": "Sprite", "id": "coin"})");
        dir.Write("assets/gem.json", R"({"type": "Sprite", "id": "gem"})");
        engine().LoadContent(dir.path().string());
    }
    // The expected runs are measured against this base style: white at size 40, so that size=50%
    // comes out as 20.
    engine::Text& Label(const std::string& s) {
        auto& text = Create("Label").AddComponent<engine::Text>();
        text.text = s;
        text.fontSize = 40;
        text.color = white;
        return text;
    }
    TempDir dir;
    const vec4 white{1, 1, 1, 1};
};

TEST_F(RichTextTest, TagsBecomeStyledRunsAndSpritesInOrder) {
    auto& text = Label("<b>12</b> <color=#FF0000>x<color=green>y<size=50%>z</size></color>w</color><sprite name=\"coin\">!");
    EXPECT_EQ(text.displayText(), "12 xyzw!");
    const auto& runs = text.runs();
    ASSERT_EQ(runs.size(), 8u);
    struct Want {
        const char* text;
        vec4 color;
        float size;
        bool bold;
    };
    // Styles nest: z keeps the green around it, and closing green brings back red for w.
    const Want want[] = {{"12", white, 40, true},          {" ", white, 40, false},
                         {"x", {1, 0, 0, 1}, 40, false},   {"y", {0, 1, 0, 1}, 40, false},
                         {"z", {0, 1, 0, 1}, 20, false},   {"w", {1, 0, 0, 1}, 40, false}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(text.RunText(runs[i]), want[i].text) << i;
        EXPECT_EQ(runs[i].color, want[i].color) << i << ": the inner colour ends where it closes";
        EXPECT_FLOAT_EQ(runs[i].size, want[i].size) << i;
        EXPECT_EQ(runs[i].bold, want[i].bold) << i;
        EXPECT_FALSE(runs[i].sprite) << i;
    }
    // The sprite adds nothing to displayText(), which therefore has eight characters where
    // characterCount() has nine.
    ASSERT_TRUE(runs[6].sprite);
    EXPECT_EQ(runs[6].sprite->name(), "coin");
    EXPECT_EQ(text.RunText(runs[7]), "!");
    EXPECT_EQ(text.characterCount(), 9) << "eight letters and the sprite";
    EXPECT_FALSE(text.shownLiterally());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

    // The unquoted form the game's amounts use, and a '<' that begins no tag.
    text.text = "5 < 7 <sprite name=gem>";
    EXPECT_EQ(text.displayText(), "5 < 7 ");
    ASSERT_EQ(text.runs().size(), 2u);
    EXPECT_EQ(text.runs()[1].sprite->name(), "gem");
}

TEST_F(RichTextTest, FaultyMarkupShowsTheTextLiterallyAndWarnsOncePerText) {
    // The last text closes b while the colour inside it is still open: tags have to close in the
    // reverse of the order in which they opened.
    const char* faulty[] = {
        "<color=red>never closed",
        "closed </b> but never opened",
        "<sprite name=\"nothing\"> is not a sprite",
        "<b>half <color=#00FF00>done</b>",
    };
    for (const char* s : faulty) {
        // Cleared for each text, so that the count of one below belongs to this label alone.
        log.Clear();
        auto& text = Label(s);
        EXPECT_EQ(text.displayText(), s);
        ASSERT_EQ(text.runs().size(), 1u) << s;
        EXPECT_EQ(text.runs()[0].color, white) << s;
        EXPECT_TRUE(text.shownLiterally()) << s;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << s;
        // Reading again, and setting the same text again, warns no more.
        text.text = "fine";
        (void)text.runs();
        // The label has shown a valid text in between, so the memory of having warned must outlast
        // a change of text.
        text.text = s;
        (void)text.runs();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << s;
    }
    auto& sprite = Label("<sprite name=\"nothing\">");
    (void)sprite.runs();
    EXPECT_NE(log.entries.back().message.find("nothing"), std::string::npos) << "the warning names the sprite";
}

TEST_F(RichTextTest, TypewriterCountsCodePointsNotBytes) {
    auto& text = Label("Grüße €5 <sprite name=coin>");
    // In UTF-8 ü and ß take two bytes each and € takes three, so these nine characters make 13
    // bytes.
    ASSERT_EQ(std::string("Grüße €5 ").size(), 13u) << "the source file is UTF-8";
    EXPECT_EQ(text.characterCount(), 10) << "nine letters and spaces, and the sprite";
    EXPECT_EQ(text.visibleCharacterCount(), 10);
    text.maxVisibleCharacters = 4;
    EXPECT_EQ(text.visibleCharacterCount(), 4);
    // Zero is a real limit that hides everything, not a sign for "no limit".
    text.maxVisibleCharacters = 0;
    EXPECT_EQ(text.visibleCharacterCount(), 0);
    EXPECT_EQ(engine::Text::CountCodePoints("€"), 1);
    EXPECT_EQ(engine::Text::CountCodePoints("日本語"), 3);
}

}  // namespace
