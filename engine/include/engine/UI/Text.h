#pragma once
// Text: an interface label. With `richText` on, the text may carry tags:
//   <b>...</b>, <color=#RRGGBB[AA]>...</color> (or a colour name: white, black, red, green,
//   blue, yellow, orange, grey), <size=N>...</size> (pixels, or N% of the label's size),
//   <sprite name="coin"> (quotes optional): an inline picture, one character wide.
// Tags nest. A tag that does not close, a closing tag without its opening one, or a sprite that no
// loaded sprite has makes the whole text show literally, tags and all, with one warning per text;
// nothing throws. A `<` that does not begin a known tag is an ordinary character.
//
// The parse runs when the text changes (on reading the runs), into buffers it reuses.
// Character counts are in code points (a sprite counts one); `maxVisibleCharacters` reveals a
// prefix of them, for typewriter effects. Headless sizes use a fixed advance of half the font
// size per character and the font size per line.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Graphic.h"

namespace engine {

class Sprite;

enum class TextAlignment : int32_t {
    TopLeft = 0, Top = 1, TopRight = 2,
    Left = 3, Center = 4, Right = 5,
    BottomLeft = 6, Bottom = 7, BottomRight = 8
};
template <>
struct EnumNames<TextAlignment> {
    static constexpr EnumName values[] = {{"TopLeft", 0}, {"Top", 1}, {"TopRight", 2},
                                          {"Left", 3}, {"Center", 4}, {"Right", 5},
                                          {"BottomLeft", 6}, {"Bottom", 7}, {"BottomRight", 8}};
};

// One stretch of text with one style, or one inline sprite (then `sprite` is set and the run
// holds no text).
struct TextRun {
    uint32_t begin = 0;  // byte range in Text::displayText()
    uint32_t end = 0;
    glm::vec4 color{1.0f};
    float size = 0.0f;
    bool bold = false;
    Ref<Sprite> sprite;
};

class Text : public Graphic {
public:
    Text() = default;

    // Public so per-frame writers can refill it in place (engine::FormatTo) without allocating.
    std::string text;
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool richText = true;
    bool isRightToLeftText = false;
    int32_t maxVisibleCharacters = 99999;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // The text without its tags, and its styled runs, in order.
    const std::string& displayText();
    const std::vector<TextRun>& runs();
    std::string_view RunText(const TextRun& run) { return std::string_view(displayText()).substr(run.begin, run.end - run.begin); }
    // Code points shown when fully revealed (sprites count one), and how many are revealed now.
    int characterCount();
    int visibleCharacterCount() { return characterCount() < maxVisibleCharacters ? characterCount() : (maxVisibleCharacters < 0 ? 0 : maxVisibleCharacters); }
    // Whether the last parse fell back to the literal text.
    bool shownLiterally();
    // The size the text asks for: widest line and line count, headless metrics.
    glm::vec2 preferredSize();

    static int CountCodePoints(std::string_view s);

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Parse();
    bool TryParse(std::string& warning);
    void Measure();

    std::string _parsedSource;
    bool _parsed = false;
    bool _parsedRich = true;
    float _parsedFontSize = 0.0f;
    glm::vec4 _parsedColor{-1.0f};
    bool _literal = false;
    std::string _display;
    std::vector<TextRun> _runs;
    int _characters = 0;
    glm::vec2 _preferred{0.0f};
    std::unordered_set<size_t> _warned;  // hashes of texts already warned about
};

}  // namespace engine
