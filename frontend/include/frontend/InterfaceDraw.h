#pragma once
// Interface pictures and rich text on a Dear ImGui draw list, in window pixels from the top-left.
//
// Rich text understands <color=#RRGGBB[AA]> or <color=name> ... </color>, <b> ... </b>,
// <size=N> (canvas units) or <size=N%> ... </size> and <sprite name="..."> (a picture one line high); any other tag is
// shown as written. Lines break at '\n', and wrap at spaces where a word would pass the rect's
// right edge (a word wider than the rect stays whole on its own line). `visibleCharacters` (negative: all) counts characters
// and inline sprites, for typewriters.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <imgui.h>

namespace engine {
class Text;
}

namespace frontend {

enum class FillKind : uint8_t { Horizontal, Vertical, Radial360 };

struct ImageFill {
    FillKind kind = FillKind::Horizontal;
    float amount = 1;       // clamped to 0..1
    int origin = 0;         // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
    bool clockwise = true;  // radial
};

// A picture (or a flat rectangle with texture 0 meaning the white pixel `white`), tinted,
// with the filled share only.
void DrawImage(ImDrawList& list, ImTextureID texture, ImVec2 min, ImVec2 max, ImU32 color, const ImageFill& fill);

struct TextStyle {
    float size = 28;   // pixels
    float scale = 1;   // pixels per canvas unit, for <size=N>
    ImU32 color = IM_COL32_WHITE;
    float alignX = 0;  // 0 left, 0.5 centre, 1 right
    float alignY = 0;  // 0 top, 0.5 middle, 1 bottom
    int visibleCharacters = -1;
    float alpha = 1;   // the canvas groups' alpha, times every colour
    glm::vec4 tint{1.0f};  // times the colours of a toolkit label's runs
};

// How an inline sprite is drawn: its texture and tint; false when there is no such sprite.
using SpriteLookup = std::function<bool(std::string_view name, ImTextureID& texture, ImU32& tint)>;
// The font for a size (the window's nearest baked one).
using FontLookup = std::function<ImFont*(float size)>;

class RichTextLayout {
public:
    void Draw(ImDrawList& list, std::string_view text, ImVec2 min, ImVec2 max, const TextStyle& style,
              const FontLookup& fonts, const SpriteLookup& sprites);
    // A toolkit label as it parsed itself: its runs' sizes (canvas units, times `style.scale`),
    // colours (times `style.tint`) and sprites, its revealed characters; `style` gives the
    // alignment and alpha.
    void Draw(ImDrawList& list, engine::Text& text, ImVec2 min, ImVec2 max, const TextStyle& style,
              const FontLookup& fonts, const SpriteLookup& sprites);

private:
    // Text of one style on the current line, wrapped at spaces within `maxWidth` (0: no wrapping).
    void AddText(std::string_view piece, ImU32 color, float size, bool bold, int& line, float maxWidth,
                 const FontLookup& fonts);
    // A sprite `width` wide, on a new line when it would pass `maxWidth`.
    void AddSprite(std::string_view name, ImU32 color, float size, float width, int characters, int& line, float maxWidth);
    void BreakLine(int& line, float size);
    void Emit(ImDrawList& list, ImVec2 min, ImVec2 max, const TextStyle& style, const FontLookup& fonts,
              const SpriteLookup& sprites);

    struct Run {
        std::string_view text;  // empty for a sprite
        std::string_view sprite;
        ImU32 color;
        float size;
        bool bold;
        int line;
        float width;
        int characters;
    };
    std::vector<Run> _runs;  // reused between calls
    std::vector<ImU32> _colors;
    std::vector<float> _sizes;
    std::vector<float> _lineWidths, _lineHeights;
    float _trailing = 0;  // the width of the spaces ending the last run
};

}  // namespace frontend
