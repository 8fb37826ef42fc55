/*
 * Draws filled images and wrapped, styled text into an ImGui draw list. Text goes through two
 * stages: a Draw overload cuts its input into runs of one style and places them on lines through
 * AddText, AddSprite and BreakLine, then Emit aligns the finished lines in the rectangle and draws
 * them. Both overloads reset the shared run and line buffers first, so one layout object serves
 * one text at a time. Runs are views into the caller's characters, which must stay in place until
 * Emit returns.
 */
#include "frontend/InterfaceDraw.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/Rendering/Sprite.h"
#include "engine/UI/Text.h"

namespace frontend {

namespace {

// Clamps before the conversion, so channels above 1 saturate instead of spilling into the
// neighbouring byte. Adding 0.5 rounds to nearest: 0.5 gives 128.
ImU32 ToColor(const glm::vec4& c) {
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// Multiplies the alpha byte alone and leaves the colour channels as they are: alpha 200 scaled by
// 0.5 becomes 100.
ImU32 Scale(ImU32 color, float alpha) {
    const auto a = static_cast<float>((color >> IM_COL32_A_SHIFT) & 0xFF) * std::clamp(alpha, 0.0f, 1.0f);
    return (color & ~IM_COL32_A_MASK) | (static_cast<ImU32>(a + 0.5f) << IM_COL32_A_SHIFT);
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts #RRGGBB, #RRGGBBAA or one of the names below in lower case, optionally in quotes. On
// failure `out` is untouched and the caller shows the tag as plain text.
bool ParseColor(std::string_view v, ImU32& out) {
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
    if (!v.empty() && v.front() == '#' && (v.size() == 7 || v.size() == 9)) {
        // Alpha starts opaque for the six-digit form. "#FF8000" fills c with 255, 128, 0 and keeps
        // 255.
        int c[4] = {0, 0, 0, 255};
        for (size_t i = 0; i + 1 < v.size(); i += 2) {
            const int hi = Hex(v[i + 1]), lo = i + 2 < v.size() ? Hex(v[i + 2]) : -1;
            if (hi < 0 || lo < 0) return false;
            c[i / 2] = hi * 16 + lo;
        }
        out = IM_COL32(c[0], c[1], c[2], c[3]);
        return true;
    }
    struct Named {
        std::string_view name;
        ImU32 color;
    };
    static constexpr Named kNames[] = {{"white", IM_COL32(255, 255, 255, 255)}, {"black", IM_COL32(0, 0, 0, 255)},
                                       {"red", IM_COL32(255, 0, 0, 255)},       {"green", IM_COL32(0, 255, 0, 255)},
                                       {"blue", IM_COL32(0, 0, 255, 255)},      {"yellow", IM_COL32(255, 255, 0, 255)},
                                       {"orange", IM_COL32(255, 165, 0, 255)},  {"purple", IM_COL32(160, 32, 240, 255)}};
    for (const Named& n : kNames)
        if (n.name == v) {
            out = n.color;
            return true;
        }
    return false;
}

// Characters of UTF-8 text (lead bytes).
int CountCharacters(std::string_view s) {
    int n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The end of the first `count` characters of `s`.
size_t ByteEnd(std::string_view s, int count) {
    // Stops at the lead byte of the character after the last wanted one, so a multi-byte character
    // is never split. With a two-byte letter followed by "a", a count of 1 gives 2.
    size_t i = 0;
    for (int n = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == count) break;
            ++n;
        }
    }
    return i;
}

// <size=N> in the canvas's units, <size=N%> of the text's own size.
bool ParseSize(std::string_view v, const TextStyle& style, float& out) {
    const bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    float n = 0;
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole value must be a number, so "12px" is refused. With a style size of 20, "50%" gives
    // 10; with a scale of 2, "30" gives 60.
    if (error != std::errc() || end != v.data() + v.size() || n <= 0) return false;
    out = percent ? style.size * n / 100.0f : n * style.scale;
    return true;
}

}  // namespace

// Draws the part of the picture that the fill leaves visible. Straight fills shrink the rectangle
// and the texture coordinates by the same share, so the picture is cut rather than squeezed. A
// full amount takes the plain path at the end for every kind.
void DrawImage(ImDrawList& list, ImTextureID texture, ImVec2 min, ImVec2 max, ImU32 color, const ImageFill& fill) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f || (color & IM_COL32_A_MASK) == 0) return;
    ImVec2 uv0(0, 0), uv1(1, 1);
    if (fill.kind == FillKind::Horizontal && amount < 1) {
        const float w = (max.x - min.x) * amount;
        // Origin 1 keeps the right part. For a picture from x 0 to 100 and an amount of 0.25,
        // min.x becomes 75 and uv0.x 0.75.
        if (fill.origin == 1) {
            min.x = max.x - w;
            uv0.x = 1 - amount;
        } else {
            max.x = min.x + w;
            uv1.x = amount;
        }
    } else if (fill.kind == FillKind::Vertical && amount < 1) {
        const float h = (max.y - min.y) * amount;
        if (fill.origin == 1) {  // from the top
            max.y = min.y + h;
            uv1.y = amount;
        } else {
            min.y = max.y - h;
            uv0.y = 1 - amount;
        }
    } else if (fill.kind == FillKind::Radial360 && amount < 1) {
        // A fan from the centre, starting at the origin's side and turning `amount` of a circle.
        const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f), half((max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f);
        constexpr float kStarts[] = {1.5707963f, 0.0f, -1.5707963f, 3.1415927f};  // bottom, right, top, left (y down)
        // With y pointing down, a growing angle turns clockwise on the screen; the points below
        // subtract the sweep, hence the negative sign for clockwise.
        const float start = kStarts[std::clamp(fill.origin, 0, 3)], sweep = 6.2831853f * amount * (fill.clockwise ? -1.0f : 1.0f);
        constexpr int kSteps = 48;
        // The step count follows the amount, so slices keep about the same angle: 0.25 gives 12
        // triangles. Tiny amounts still get 2.
        const int steps = std::max(2, static_cast<int>(std::ceil(kSteps * amount)));
        list.PushTextureID(texture);
        // The reservation must match what the loop writes: each PrimVtx adds one vertex and one
        // index, three per triangle.
        list.PrimReserve(steps * 3, steps * 3);
        auto point = [&](float a) {
            // Onto the rectangle's edge: the picture is cut, not bent into a circle.
            const float dx = std::cos(a), dy = std::sin(a), k = 1.0f / std::max(std::abs(dx), std::abs(dy));
            return ImVec2(c.x + dx * k * half.x, c.y + dy * k * half.y);
        };
        auto uvOf = [&](ImVec2 p) { return ImVec2((p.x - min.x) / (max.x - min.x), (p.y - min.y) / (max.y - min.y)); };
        for (int i = 0; i < steps; ++i) {
            const ImVec2 a = point(start - sweep * static_cast<float>(i) / steps), b = point(start - sweep * static_cast<float>(i + 1) / steps);
            list.PrimVtx(c, uvOf(c), color);
            list.PrimVtx(a, uvOf(a), color);
            list.PrimVtx(b, uvOf(b), color);
        }
        list.PopTextureID();
        return;
    }
    list.AddImage(texture, min, max, uv0, uv1, color);
}

// Parses the markup in one pass. `start` marks the first character not yet laid out and `i` the
// one being looked at. Each recognised tag first flushes the text before it, since that text still
// belongs to the old style.
void RichTextLayout::Draw(ImDrawList& list, std::string_view text, ImVec2 min, ImVec2 max, const TextStyle& style,
                          const FontLookup& fonts, const SpriteLookup& sprites) {
    _runs.clear();
    // The base colour and size stay at the bottom of their stacks, so back() is valid even after
    // surplus closing tags.
    _colors.assign(1, style.color);
    _sizes.assign(1, style.size);
    _lineWidths.assign(1, 0.0f);
    _lineHeights.assign(1, style.size * 1.2f);
    _trailing = 0;
    int bold = 0, line = 0;
    const float maxWidth = std::max(0.0f, max.x - min.x);
    auto addText = [&](std::string_view piece) { AddText(piece, _colors.back(), _sizes.back(), bold > 0, line, maxWidth, fonts); };
    size_t i = 0, start = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            addText(text.substr(start, i - start));
            BreakLine(line, _sizes.back());
            _trailing = 0;
            start = ++i;
            continue;
        }
        const size_t close = c == '<' ? text.find('>', i) : std::string_view::npos;
        // A '<' with no '>' after it is ordinary text.
        if (close == std::string_view::npos) {
            ++i;
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        ImU32 color = 0;
        if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), color)) {
            addText(text.substr(start, i - start));
            _colors.push_back(color);
        } else if (tag == "/color") {
            addText(text.substr(start, i - start));
            if (_colors.size() > 1) _colors.pop_back();
        } else if (tag == "b" || tag == "/b") {
            addText(text.substr(start, i - start));
            // Bold is a depth, so nested <b> tags need as many closings; stray closings stop at 0.
            bold = std::max(0, bold + (tag == "b" ? 1 : -1));
        } else if (float n = 0; tag.rfind("size=", 0) == 0 && ParseSize(tag.substr(5), style, n)) {
            addText(text.substr(start, i - start));
            _sizes.push_back(n);
        } else if (tag == "/size") {
            addText(text.substr(start, i - start));
            if (_sizes.size() > 1) _sizes.pop_back();
        } else if (tag.rfind("sprite", 0) == 0) {
            addText(text.substr(start, i - start));
            std::string_view name;
            // For the tag sprite name="coin", q is 7 and the closing quote is at 17, which leaves
            // the 4 characters of coin. Without a name attribute the name stays empty, and the
            // sprite still takes its place on the line.
            if (const size_t q = tag.find("name=\""); q != std::string_view::npos) {
                const size_t e = tag.find('"', q + 6);
                name = tag.substr(q + 6, e == std::string_view::npos ? std::string_view::npos : e - q - 6);
            }
            const float size = _sizes.back();
            AddSprite(name, _colors.back(), size, size * 1.1f, 1, line, maxWidth);
        } else {
            known = false;
        }
        // For an unknown or malformed tag `start` stays put, so the tag is later drawn as written.
        if (known) start = close + 1;
        i = close + 1;
    }
    addText(text.substr(start));
    Emit(list, min, max, style, fonts, sprites);
}

// Lays out runs whose colour, size and weight are already resolved, so no tags are parsed and the
// style's own colour and size are not used. Run bounds are byte offsets into the displayed text.
void RichTextLayout::Draw(ImDrawList& list, engine::Text& text, ImVec2 min, ImVec2 max, const TextStyle& style,
                          const FontLookup& fonts, const SpriteLookup& sprites) {
    _runs.clear();
    _lineWidths.assign(1, 0.0f);
    _lineHeights.assign(1, text.fontSize * style.scale * 1.2f);
    _trailing = 0;
    int line = 0;
    const float maxWidth = std::max(0.0f, max.x - min.x);
    const std::string_view shown = text.displayText();
    for (const engine::TextRun& r : text.runs()) {
        const float size = r.size * style.scale;
        const ImU32 color = ToColor(r.color * style.tint);
        if (const engine::Sprite* sprite = r.sprite.Get()) {
            // One character wide, as the toolkit measures it.
            AddSprite(sprite->name(), color, size, size, 1, line, maxWidth);
            continue;
        }
        std::string_view rest = shown.substr(r.begin, r.end - r.begin);
        for (;;) {
            const size_t br = rest.find('\n');
            AddText(rest.substr(0, br), color, size, r.bold, line, maxWidth, fonts);
            // AddText returns early on an empty piece, so the height is raised here too; a large
            // run holding just a line break still makes its line tall.
            _lineHeights[static_cast<size_t>(line)] = std::max(_lineHeights[static_cast<size_t>(line)], size * 1.2f);
            if (br == std::string_view::npos) break;
            rest.remove_prefix(br + 1);
            BreakLine(line, size);
            _trailing = 0;
        }
    }
    TextStyle shownStyle = style;
    // The limit from the text replaces the one in the caller's style; Emit takes a negative value
    // as no limit.
    shownStyle.visibleCharacters = text.visibleCharacterCount();
    Emit(list, min, max, shownStyle, fonts, sprites);
}

// Keeps the line index and the two per-line arrays in step, so the current line can be indexed
// without a check. The starting height gives an empty line its room.
void RichTextLayout::BreakLine(int& line, float size) {
    ++line;
    _lineWidths.push_back(0.0f);
    _lineHeights.push_back(size * 1.2f);
}

// Wraps greedily, word by word. Words that continue the same style on the same line are merged
// into the previous run, which keeps the number of draw calls low.
void RichTextLayout::AddText(std::string_view piece, ImU32 color, float size, bool bold, int& line, float maxWidth,
                             const FontLookup& fonts) {
    if (piece.empty()) return;
    // Emit asks the same lookup with the same size, so measured widths agree with what is drawn.
    ImFont* font = fonts(size);
    auto measure = [&](std::string_view s) {
        return s.empty() ? 0.0f : font->CalcTextSizeA(size, FLT_MAX, 0.0f, s.data(), s.data() + s.size()).x;
    };
    const float boldExtra = bold ? 1.0f : 0.0f;
    size_t pos = 0;
    while (pos < piece.size()) {
        // One word and the spaces after it.
        const size_t wordEnd = std::min(piece.find(' ', pos), piece.size());
        const size_t segmentEnd = std::min(piece.find_first_not_of(' ', wordEnd), piece.size());
        const std::string_view segment = piece.substr(pos, segmentEnd - pos);
        const float wordWidth = measure(piece.substr(pos, wordEnd - pos));
        const float segmentWidth = measure(segment);
        const float used = _lineWidths[static_cast<size_t>(line)];
        // With a width of 100 and 80 used, a word of 15 plus a space of 5 fits and brings the line
        // to 100. A next word of 10 wraps, and taking off the trailing 5 leaves 95 for alignment.
        // A word too wide for an empty line is not broken, and leading spaces never cause a wrap.
        // The half unit absorbs rounding.
        if (maxWidth > 0 && wordEnd > pos && used > 0 && used + wordWidth + boldExtra > maxWidth + 0.5f) {
            // The spaces ending the line take no room: they stay in its run, unmeasured.
            _lineWidths[static_cast<size_t>(line)] -= _trailing;
            if (!_runs.empty()) _runs.back().width -= _trailing;
            BreakLine(line, size);
        }
        Run* last = _runs.empty() ? nullptr : &_runs.back();
        // The pointer test requires the characters to be adjacent in memory. Text on the two sides
        // of a removed tag fails it, because one view over both would include the tag.
        const bool extends = last && !last->text.empty() && last->line == line && last->color == color &&
                             last->size == size && last->bold == bold &&
                             last->text.data() + last->text.size() == segment.data();
        if (extends) {
            last->text = std::string_view(last->text.data(), last->text.size() + segment.size());
            last->width += segmentWidth;
            last->characters += CountCharacters(segment);
        } else {
            // Bold is drawn twice, one unit apart, so a new bold run is one unit wider; extending
            // a run does not add it again.
            _runs.push_back({segment, {}, color, size, bold, line, segmentWidth + boldExtra, CountCharacters(segment)});
        }
        _lineWidths[static_cast<size_t>(line)] += segmentWidth + (extends ? 0.0f : boldExtra);
        _lineHeights[static_cast<size_t>(line)] = std::max(_lineHeights[static_cast<size_t>(line)], size * 1.2f);
        _trailing = segmentWidth - wordWidth;
        pos = segmentEnd;
    }
}

void RichTextLayout::AddSprite(std::string_view name, ImU32 color, float size, float width, int characters, int& line,
                               float maxWidth) {
    const float used = _lineWidths[static_cast<size_t>(line)];
    if (maxWidth > 0 && used > 0 && used + width > maxWidth + 0.5f) {
        _lineWidths[static_cast<size_t>(line)] -= _trailing;
        if (!_runs.empty()) _runs.back().width -= _trailing;
        BreakLine(line, size);
    }
    // The empty text is what tells Emit that this run is a sprite.
    _runs.push_back({{}, name, color, size, false, line, width, characters});
    _lineWidths[static_cast<size_t>(line)] += width;
    _lineHeights[static_cast<size_t>(line)] = std::max(_lineHeights[static_cast<size_t>(line)], size * 1.2f);
    // A sprite has no trailing spaces. A value left from the word before would be cut from the
    // sprite's width at the next wrap.
    _trailing = 0;
}

void RichTextLayout::Emit(ImDrawList& list, ImVec2 min, ImVec2 max, const TextStyle& style, const FontLookup& fonts,
                          const SpriteLookup& sprites) {
    float total = 0;
    for (float h : _lineHeights) total += h;
    // In a box 100 high, two lines of 24 at alignY 0.5 start 26 below the top. Text taller than
    // the box overflows it according to the same alignment.
    float y = min.y + (max.y - min.y - total) * style.alignY;
    // Spaces and sprites count towards the limit, line breaks do not. Widths and heights come from
    // the whole text, so it does not shift while more of it is revealed.
    int visible = style.visibleCharacters < 0 ? INT32_MAX : style.visibleCharacters;
    size_t r = 0;
    for (size_t l = 0; l < _lineWidths.size() && visible > 0; ++l) {
        float x = min.x + (max.x - min.x - _lineWidths[l]) * style.alignX;
        const float height = _lineHeights[l];
        for (; r < _runs.size() && _runs[r].line == static_cast<int>(l) && visible > 0; ++r) {
            const Run& run = _runs[r];
            const float baseline = y + height - run.size * 1.2f;  // runs sit on the line's bottom
            if (!run.text.empty()) {
                const std::string_view shown = run.text.substr(0, ByteEnd(run.text, visible));
                const ImU32 color = Scale(run.color, style.alpha);
                ImFont* font = fonts(run.size);
                list.AddText(font, run.size, ImVec2(x, baseline), color, shown.data(), shown.data() + shown.size());
                if (run.bold) list.AddText(font, run.size, ImVec2(x + 1, baseline), color, shown.data(), shown.data() + shown.size());
            } else {
                ImTextureID texture{};
                ImU32 tint = IM_COL32_WHITE;
                // When the lookup fails nothing is drawn, but the sprite's width is still skipped
                // below.
                if (sprites(run.sprite, texture, tint)) {
                    const float s = run.size;
                    // The sprite is a square of the run's size, with a tenth of it free above and
                    // below in the 1.2 line height. It takes its own tint, not the run's colour.
                    list.AddImage(texture, ImVec2(x + s * 0.05f, baseline + s * 0.1f), ImVec2(x + s * 1.05f, baseline + s * 1.1f),
                                  ImVec2(0, 0), ImVec2(1, 1), Scale(tint, style.alpha));
                }
            }
            visible -= run.characters;
            x += run.width;
        }
        y += height;
    }
}

}  // namespace frontend
