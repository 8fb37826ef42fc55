/*
 * Splits a marked-up string into plain display text and a list of runs, which are byte ranges with
 * a colour, size and weight, or single sprites. The getters call Parse first, and it does the work
 * again only when an input has changed. TryParse either accepts the whole string or stops with a
 * warning, in which case Parse shows the source unchanged as one run. Measure then estimates the
 * preferred size from the runs, which layout groups and fitters read.
 */
#include "engine/UI/Text.h"

#include <charconv>
#include <functional>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/RectTransform.h"

namespace engine {

namespace {

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Counting the others
// counts code points: 0xC3 0xA9 is two bytes but one character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Removes one matching pair of quotes. The length test stops a lone quote from being taken as both
// ends.
std::string_view Unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
    return s;
}

bool ParseHexByte(std::string_view s, float& out) {
    unsigned value = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
    // Checking the end position rejects a pair such as "4G", where parsing would stop after the 4.
    if (ec != std::errc() || p != s.data() + s.size()) return false;
    out = static_cast<float>(value) / 255.0f;
    return true;
}

bool ParseColor(std::string_view s, glm::vec4& out) {
    s = Unquote(s);
    if (!s.empty() && s[0] == '#') {
        // Six digits or eight after the hash; with six, alpha keeps its starting value of 1.
        if (s.size() != 7 && s.size() != 9) return false;
        glm::vec4 c{1.0f};
        for (int i = 0; i < (s.size() == 9 ? 4 : 3); ++i)
            if (!ParseHexByte(s.substr(1 + static_cast<size_t>(i) * 2, 2), c[i])) return false;
        out = c;
        return true;
    }
    struct Named {
        std::string_view name;
        glm::vec4 color;
    };
    static constexpr Named kNames[] = {
        {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},  {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},       {"blue", {0, 0, 1, 1}},   {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},   {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    for (const auto& n : kNames)
        if (n.name == s) {
            out = n.color;
            return true;
        }
    return false;
}

// "40" pixels or "120%" of `base`.
bool ParseSize(std::string_view s, float base, float& out) {
    s = Unquote(s);
    const bool percent = !s.empty() && s.back() == '%';
    if (percent) s.remove_suffix(1);
    float value = 0.0f;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be a number, so "40px" fails, as does a negative size.
    if (ec != std::errc() || p != s.data() + s.size() || value < 0.0f) return false;
    out = percent ? base * value / 100.0f : value;
    return true;
}

// The value of `name=` in a tag's text, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const size_t eq = at + name.size();
        // A hit counts only at the start or after a space, and with '=' right behind it; otherwise
        // the search goes on, so the name may also occur inside another word.
        if ((at > 0 && tag[at - 1] != ' ') || eq >= tag.size() || tag[eq] != '=') continue;
        std::string_view rest = tag.substr(eq + 1);
        if (!rest.empty() && (rest[0] == '"' || rest[0] == '\'')) {
            const size_t close = rest.find(rest[0], 1);
            // A quoted value may contain spaces and ends at the same kind of quote; one that is
            // never closed counts as empty.
            return close == std::string_view::npos ? std::string_view{} : rest.substr(1, close - 1);
        }
        return rest.substr(0, rest.find(' '));
    }
    return {};
}

}  // namespace

int Text::CountCodePoints(std::string_view s) {
    int n = 0;
    for (char c : s) n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return n;
}

// The reference points at the member itself, so its contents change when a later call parses a
// changed text.
const std::string& Text::displayText() {
    Parse();
    return _display;
}

const std::vector<TextRun>& Text::runs() {
    Parse();
    return _runs;
}

int Text::characterCount() {
    Parse();
    return _characters;
}

bool Text::shownLiterally() {
    Parse();
    return _literal;
}

glm::vec2 Text::preferredSize() {
    Parse();
    return _preferred;
}

// An estimate that needs no glyph data: each code point is half its run's size wide and a sprite
// the full size. At font size 20, "abc" above "de" gives a width of 30 and a height of 40. Line
// height follows fontSize even where a run is larger.
void Text::Measure() {
    float widest = 0.0f, line = 0.0f;
    // Text that holds only a sprite has an empty display string but still takes up one line.
    int lines = _display.empty() && _runs.empty() ? 0 : 1;
    for (const TextRun& run : _runs) {
        if (run.sprite) {
            line += run.size;
            continue;
        }
        for (uint32_t i = run.begin; i < run.end; ++i) {
            const auto c = static_cast<unsigned char>(_display[i]);
            if (c == '\n') {
                widest = std::max(widest, line);
                line = 0.0f;
                ++lines;
            } else if (!IsContinuation(c)) {
                line += run.size * 0.5f;
            }
        }
    }
    _preferred = {std::max(widest, line), static_cast<float>(lines) * fontSize};
}

void Text::Awake() {
    Graphic::Awake();
    if (RectTransform* r = rectTransform()) r->_text = this;
}

void Text::OnDestroy() {
    // Another Text may have registered on the same element since, and its pointer must stay.
    if (RectTransform* r = rectTransform(); r && r->_text == this) r->_text = nullptr;
    Graphic::OnDestroy();
}

void Text::Parse() {
    // Colour and font size belong to the key because runs store resolved values, not references to
    // the defaults. The string comparison comes last, after the cheaper ones.
    if (_parsed && _parsedRich == richText && _parsedFontSize == fontSize && _parsedColor == color && _parsedSource == text) return;
    // The key is recorded before parsing, so a text that fails is not parsed again on each getter
    // call.
    _parsed = true;
    _parsedRich = richText;
    _parsedFontSize = fontSize;
    _parsedColor = color;
    _parsedSource = text;  // reuses its buffer
    std::string warning;
    _literal = false;
    if (TryParse(warning)) {
        Measure();
        return;
    }
    _literal = true;
    // TryParse may have stopped halfway, so its partial text, runs and count are all replaced.
    _display = text;
    _runs.clear();
    TextRun run;
    run.end = static_cast<uint32_t>(_display.size());
    run.color = color;
    run.size = fontSize;
    if (run.end > 0) _runs.push_back(run);
    _characters = CountCodePoints(_display);
    Measure();
    // insert reports true just for a hash not yet in the set, so the same bad text is not logged
    // again when a changed colour or size forces another parse.
    if (_warned.insert(std::hash<std::string>{}(text)).second)
        Log::Warning("Text '" + gameObject().name() + "': " + warning + " in \"" + text + "\"; shown as it is", this);
}

// Scans byte by byte. Recognised tags change the style and vanish, while unknown ones stay visible
// as text. Tags that do not balance, nesting that is too deep or a sprite that cannot be found
// reject the whole string.
bool Text::TryParse(std::string& warning) {
    _display.clear();
    _runs.clear();
    _characters = 0;
    // Small fixed stacks: deeper nesting than this is shown literally.
    constexpr int kDepth = 16;
    // The stacks hold final values, and the top entry is the current style. Bold has no value of
    // its own, so a counter is enough.
    glm::vec4 colors[kDepth];
    float sizes[kDepth];
    int colorDepth = 0, sizeDepth = 0, boldDepth = 0;
    size_t runStart = 0;

    auto style = [&](TextRun& run) {
        run.color = colorDepth ? colors[colorDepth - 1] : color;
        run.size = sizeDepth ? sizes[sizeDepth - 1] : fontSize;
        run.bold = boldDepth > 0;
    };
    // Must run before any style change, so that the text gathered so far gets the old style. In
    // "a<b>c</b>" the opening tag closes run 0 to 1 as normal and the closing tag closes run 1 to
    // 2 as bold; the final call finds nothing left.
    auto flush = [&] {
        if (_display.size() > runStart) {
            TextRun run;
            run.begin = static_cast<uint32_t>(runStart);
            run.end = static_cast<uint32_t>(_display.size());
            style(run);
            _runs.push_back(std::move(run));
        }
        runStart = _display.size();
    };

    const std::string_view src = text;
    size_t i = 0;
    while (i < src.size()) {
        const char c = src[i];
        if (c == '<' && richText) {
            const size_t close = src.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = src.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "b") {
                    flush();
                    ++boldDepth;
                } else if (tag == "/b") {
                    if (boldDepth == 0) {
                        warning = "</b> without <b>";
                        return false;
                    }
                    flush();
                    --boldDepth;
                } else if (tag.starts_with("color=")) {
                    glm::vec4 value;
                    // The assignment is intended: a colour that does not parse leaves the tag as
                    // text. In "<color=pink>x</color>" pink is not in the table, so the closing
                    // tag then finds an empty stack and the whole string is shown literally.
                    if ((known = ParseColor(tag.substr(6), value))) {
                        if (colorDepth == kDepth) {
                            warning = "colours nested too deep";
                            return false;
                        }
                        flush();
                        colors[colorDepth++] = value;
                    }
                } else if (tag == "/color") {
                    if (colorDepth == 0) {
                        warning = "</color> without <color>";
                        return false;
                    }
                    flush();
                    --colorDepth;
                } else if (tag.starts_with("size=")) {
                    float value = 0.0f;
                    // A percentage refers to the enclosing size, so "50%" inside "size=40" gives
                    // 20.
                    const float base = sizeDepth ? sizes[sizeDepth - 1] : fontSize;
                    if ((known = ParseSize(tag.substr(5), base, value))) {
                        if (sizeDepth == kDepth) {
                            warning = "sizes nested too deep";
                            return false;
                        }
                        flush();
                        sizes[sizeDepth++] = value;
                    }
                } else if (tag == "/size") {
                    if (sizeDepth == 0) {
                        warning = "</size> without <size>";
                        return false;
                    }
                    flush();
                    --sizeDepth;
                } else if (tag.starts_with("sprite ") || tag.starts_with("sprite=")) {
                    const std::string_view name = Attribute(tag, "name");
                    if ((known = !name.empty())) {
                        Sprite* sprite = Sprite::Find(name);
                        if (!sprite) {
                            warning = "no sprite is named '" + std::string(name) + "'";
                            return false;
                        }
                        // Flushing first keeps the runs in reading order, with the sprite after
                        // the text before it.
                        flush();
                        TextRun run;
                        // An empty byte range marks where the sprite stands; it adds nothing to
                        // the display text but counts as one character.
                        run.begin = run.end = static_cast<uint32_t>(_display.size());
                        style(run);
                        run.sprite = sprite;
                        _runs.push_back(std::move(run));
                        ++_characters;
                    }
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unknown tag only the '<' is copied here; the rest follows as ordinary characters
        // in later rounds.
        _display.push_back(c);
        _characters += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
        ++i;
    }
    // A tag left open rejects the string too, and bold is reported ahead of colour and size.
    if (boldDepth || colorDepth || sizeDepth) {
        warning = boldDepth ? "<b> not closed" : colorDepth ? "<color> not closed" : "<size> not closed";
        return false;
    }
    // Closes the run after the last tag, or the only run if there were no tags.
    flush();
    return true;
}

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    v.Field("alignment", alignment);
    v.Field("richText", richText);
    v.Field("isRightToLeftText", isRightToLeftText);
    v.Field("maxVisibleCharacters", maxVisibleCharacters);
}

}  // namespace engine
