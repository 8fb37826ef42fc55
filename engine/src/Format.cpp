/*
 * Turns numbers and other values into text, following format strings such as "N2" or "#,##0.0" and
 * masks such as "{0,8:F1}". AppendMask splits a mask into literal text and items, and
 * AppendFormatValue sends each argument to the integer or floating-point path by its kind. Numbers
 * are mostly held as DecimalDigits, scaled and rounded there, and only then written out as fixed,
 * scientific or custom text. A format that is not one letter plus optional digits is treated as a
 * custom pattern. Malformed input raises FormatError.
 */
#include "engine/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "DecimalDigits.h"

namespace engine {

namespace {

using detail::DecimalDigits;

// Largest precision accepted after a standard format letter: "F99" works, "F100" fails.
constexpr int kMaxPrecision = 99;
// Exclusive limit for argument indexes and widths in a mask, so 999999 is the largest accepted.
constexpr int kMaxIndexOrWidth = 1'000'000;

[[noreturn]] void Fail(const std::string& message) { throw FormatError(message); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Counts UTF-8 characters by skipping continuation bytes, which have the bit form 10xxxxxx. An
// accented letter stored in two bytes counts once, so padding is not thrown off by it.
size_t CodePoints(std::string_view text) {
    size_t n = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// Tested after rounding, so a small negative value that rounds to zero prints as "0.00" and not
// "-0.00".
void AppendSignIfNegative(std::string& out, const DecimalDigits& d) {
    if (d.negative && !d.IsZero()) out += '-';
}

// Integer part of `d` (at least "0"), with "," every three digits when grouping.
void AppendIntegerPart(std::string& out, const DecimalDigits& d, bool grouping) {
    if (d.scale <= 0) {
        out += '0';
        return;
    }
    // Goes from the highest power down to the units, with a comma after each power that is a
    // multiple of three except 0: 1234567 has scale 7, gets commas after powers 6 and 3, and
    // becomes 1,234,567.
    for (int power = d.scale - 1; power >= 0; --power) {
        out += d.DigitAt(power);
        if (grouping && power > 0 && power % 3 == 0) out += ',';
    }
}

void AppendFixed(std::string& out, const DecimalDigits& d, int fractionDigits, bool grouping) {
    AppendSignIfNegative(out, d);
    AppendIntegerPart(out, d, grouping);
    if (fractionDigits > 0) {
        out += '.';
        // DigitAt supplies zeros on both sides of the stored digits. For 0.05 (digit 5, scale -1),
        // power -1 gives '0' and power -2 gives '5'.
        for (int i = 1; i <= fractionDigits; ++i) out += d.DigitAt(-i);
    }
}

// Writes the sign in all cases and pads with zeros to at least minDigits: 5 with three digits
// becomes E+005. Longer exponents are not cut.
void AppendExponent(std::string& out, char symbol, int exponent, int minDigits) {
    out += symbol;
    out += exponent < 0 ? '-' : '+';
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, exponent < 0 ? -exponent : exponent).ptr;
    for (int pad = minDigits - static_cast<int>(end - text); pad > 0; --pad) out += '0';
    out.append(text, end);
}

// d.ddd with every stored digit, then the exponent.
void AppendScientific(std::string& out, const DecimalDigits& d, int minFraction, char symbol, int minExponentDigits) {
    AppendSignIfNegative(out, d);
    out += d.IsZero() ? '0' : d.digits[0];
    // Shows at least minFraction digits and never drops a stored one, so callers round first. For
    // 1200 with two fraction digits, the stored "12" becomes 1.20E+003.
    const int fraction = std::max(minFraction, d.count - 1);
    if (fraction > 0) {
        out += '.';
        for (int i = 1; i <= fraction; ++i) out += i < d.count ? d.digits[i] : '0';
    }
    AppendExponent(out, symbol, d.IsZero() ? 0 : d.scale - 1, minExponentDigits);
}

// Fixed notation for moderate exponents, else scientific; the digits are used as stored.
void AppendGeneral(std::string& out, const DecimalDigits& d, int precision, char symbol) {
    // The exponent in d.ddd form. 0.0001 has exponent -4 and stays fixed, with count - scale = 1 +
    // 3 = 4 fraction digits; 0.00001 has exponent -5 and becomes 1E-05.
    const int exponent = d.scale - 1;
    if (d.IsZero() || (exponent > -5 && exponent < precision)) {
        AppendFixed(out, d, std::max(0, d.count - d.scale), false);
    } else {
        AppendScientific(out, d, 0, symbol, 2);
    }
}

// Infinities and NaN have no digits to lay out, so the caller ignores the format for them.
void AppendNonFinite(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
    } else {
        out += value < 0 ? "-Infinity" : "Infinity";
    }
}

// ---- custom numeric formats ---------------------------------------------------------------

struct CustomLayout {
    // Number of '0' and '#' before the decimal point.
    int integerPlaceholders = 0;
    // Everything from the first '0' to the point is a required digit. In "#,##0" it is index 3 of
    // 4 placeholders, so at least one digit is shown; -1 means none is required.
    int firstIntegerZero = -1;  // index among the integer placeholders
    int fractionPlaceholders = 0;
    // Fraction digits up to this one are shown even when zero: "0.0##" gives 0, so 2 prints as
    // 2.0.
    int lastFractionZero = -1;  // index among the fraction placeholders
    bool grouping = false;
    // Commas directly before the point, or at the end of the integer placeholders, each divide the
    // value by 1000.
    int thousandsDivisions = 0;
    int percents = 0;
};

// Calls visit(kind, char) for each element of the section, resolving quotes and escapes.
// kind: 0 placeholder/point/comma/percent (syntax), 1 literal.
template <class Visit>
void WalkSection(std::string_view section, Visit&& visit) {
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\'' || c == '"') {
            const size_t close = section.find(c, i + 1);
            if (close == std::string_view::npos) Fail("unterminated quote in the format string \"" + std::string(section) + "\"");
            // Quoted text is passed on unchanged, backslashes included. SplitSections treats
            // quotes in the same way, and the two must agree or a section could be cut inside a
            // quote.
            for (size_t j = i + 1; j < close; ++j) visit(1, section[j]);
            i = close;
        } else if (c == '\\') {
            // Passes the next character on as a literal; a lone backslash at the end of the
            // section produces nothing.
            if (i + 1 < section.size()) visit(1, section[++i]);
        } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == '%') {
            visit(0, c);
        } else if ((c == 'E' || c == 'e') && i + 1 < section.size() &&
                   (section[i + 1] == '0' || section[i + 1] == '+' || section[i + 1] == '-')) {
            // Only an E followed by '0', '+' or '-' is refused. In "0 Enemies" the E is followed
            // by a letter and stays literal text.
            Fail("scientific notation is not supported in custom format \"" + std::string(section) + "\"");
        } else {
            visit(1, c);
        }
    }
}

// Collects what the writing step must know beforehand, since placeholder counts and commas further
// along affect the first digit written. A comma's meaning depends on what follows it, so commas
// are held in pendingCommas until the next placeholder, the point or the end decides.
CustomLayout AnalyseSection(std::string_view section) {
    CustomLayout layout;
    bool seenPoint = false;
    int pendingCommas = 0;
    WalkSection(section, [&](int kind, char c) {
        if (kind != 0) return;
        switch (c) {
            case '0':
            case '#':
                if (seenPoint) {
                    if (c == '0') layout.lastFractionZero = layout.fractionPlaceholders;
                    ++layout.fractionPlaceholders;
                } else {
                    // A placeholder after the comma makes it a grouping sign, as in "#,##0".
                    if (pendingCommas > 0 && layout.integerPlaceholders > 0) layout.grouping = true;
                    pendingCommas = 0;
                    if (c == '0' && layout.firstIntegerZero < 0) layout.firstIntegerZero = layout.integerPlaceholders;
                    ++layout.integerPlaceholders;
                }
                break;
            case ',':
                // Commas before the first integer placeholder or after the point have no effect.
                if (!seenPoint && layout.integerPlaceholders > 0) ++pendingCommas;
                break;
            case '.':
                // Only the first point counts; later ones are ignored here and when the section is
                // written.
                if (!seenPoint) {
                    seenPoint = true;
                    layout.thousandsDivisions = pendingCommas;
                    pendingCommas = 0;
                }
                break;
            case '%':
                ++layout.percents;
                break;
            default:
                break;
        }
    });
    // Without a point, the commas left at the end are divisions: "0,," shows 1234567 in millions,
    // as 1.
    if (!seenPoint) layout.thousandsDivisions = pendingCommas;
    return layout;
}

// Multiplies by 100 for each percent sign and divides by 1000 for each division by moving the
// decimal point only, so nothing is lost. 0.256 under "0.0%" goes from scale 0 to 2 and prints as
// 25.6%.
void ApplyScale(DecimalDigits& d, const CustomLayout& layout) {
    if (!d.IsZero()) d.scale += 2 * layout.percents - 3 * layout.thousandsDivisions;
}

// Writes one section around the already scaled and rounded digits. The number of integer and
// fraction digits is settled first, as the larger of what the value has and what the '0'
// placeholders demand; then the section is walked a second time, putting literals out as they
// come.
void AppendCustomSection(std::string& out, std::string_view section, const CustomLayout& layout,
                         const DecimalDigits& d, bool withMinus) {
    const int integerDigits = d.IsZero() ? 0 : std::max(d.scale, 0);
    const int minInteger = layout.firstIntegerZero < 0 ? 0 : layout.integerPlaceholders - layout.firstIntegerZero;
    const int shownInteger = std::max(integerDigits, minInteger);
    // Digits the value has after the point, never more than there are placeholders: 1.5 under
    // "0.0##" has one, so no trailing zeros appear.
    const int significantFraction = d.IsZero() ? 0 : std::clamp(d.count - d.scale, 0, layout.fractionPlaceholders);
    const int shownFraction = std::max(significantFraction, layout.lastFractionZero + 1);

    // The sign goes ahead of the literals as well, so -5 under "$0" prints as -$5.
    if (withMinus && d.negative && !d.IsZero()) out += '-';

    auto appendIntegerDigit = [&](int power) {
        out += d.DigitAt(power);
        if (layout.grouping && power > 0 && power % 3 == 0) out += ',';
    };
    int integerIndex = 0;
    int fractionIndex = 0;
    bool seenPoint = false;
    WalkSection(section, [&](int kind, char c) {
        if (kind != 0) {
            out += c;
            return;
        }
        switch (c) {
            case '0':
            case '#':
                if (!seenPoint) {
                    // The power of ten this placeholder stands for. With "00-00" and 12345, the
                    // first placeholder has power 3 and writes powers 4 and 3 ("12"); the others
                    // write one digit each, giving 123-45.
                    const int power = layout.integerPlaceholders - 1 - integerIndex;
                    if (integerIndex == 0) {
                        // Digits beyond the placeholders all go at the first one.
                        for (int p = shownInteger - 1; p >= power; --p) appendIntegerDigit(p);
                    } else if (power < shownInteger) {
                        appendIntegerDigit(power);
                    }
                    ++integerIndex;
                } else {
                    if (fractionIndex < shownFraction) out += d.DigitAt(-1 - fractionIndex);
                    ++fractionIndex;
                }
                break;
            case '.':
                if (!seenPoint) {
                    seenPoint = true;
                    // With no integer placeholder the integer digits are written at the point:
                    // 12.5 under ".00" gives 12.50, while 0.5 gives .50.
                    if (layout.integerPlaceholders == 0) {
                        for (int p = integerDigits - 1; p >= 0; --p) appendIntegerDigit(p);
                    }
                    // The point is left out when no fraction digit follows, so 5 under "0.##"
                    // prints as 5.
                    if (shownFraction > 0) out += '.';
                }
                break;
            case '%':
                out += '%';
                break;
            default:
                break;  // ',' was taken into account by the layout
        }
    });
}

// Splits "positive;negative;zero"; a quoted or escaped ";" does not split.
int SplitSections(std::string_view format, std::string_view (&sections)[3]) {
    // Returns one to three sections, a format without ';' being a single one. Once two splits are
    // made, further semicolons stay in the third section and print as literals.
    int n = 0;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            // Steps over the escaped character so that neither ';' nor a quote mark takes effect.
            ++i;
        } else if (c == ';' && n < 2) {
            sections[n++] = format.substr(start, i - start);
            start = i + 1;
        }
    }
    sections[n++] = format.substr(start);
    return n;
}

// `exact` holds the argument's exact value.
void AppendCustom(std::string& out, std::string_view format, const DecimalDigits& exact) {
    std::string_view sections[3];
    const int n = SplitSections(format, sections);

    // Scaling has to come before rounding, since the placeholders describe the number as shown,
    // after percent and thousands have been applied.
    auto render = [](std::string_view section, DecimalDigits& d) {
        const CustomLayout layout = AnalyseSection(section);
        ApplyScale(d, layout);
        d.RoundToFraction(layout.fractionPlaceholders);
        return layout;
    };

    std::string_view section = sections[0];
    bool withMinus = true;
    // Picks the section by the sign of the unrounded value. An empty negative or zero section
    // falls back to the first one, which keeps its minus sign for negative values.
    if (exact.IsZero()) {
        if (n == 3 && !sections[2].empty()) section = sections[2];
    } else if (exact.negative && n >= 2 && !sections[1].empty()) {
        section = sections[1];
        // The negative section supplies its own marking: -5 under "0;(0)" prints as (5).
        withMinus = false;
    }
    DecimalDigits d = exact;
    CustomLayout layout = render(section, d);
    if (d.IsZero() && !exact.IsZero() && n == 3 && !sections[2].empty()) {
        // A value that rounds to zero is shown with the zero section.
        section = sections[2];
        // Starts again from the exact value, because the zero section has its own scale and
        // placeholders. -0.4 under "0;(0);none" is rounded to zero by the second section and ends
        // up here.
        d = exact;
        layout = render(section, d);
    }
    AppendCustomSection(out, section, layout, d, withMinus);
}

// ---- standard formats ---------------------------------------------------------------------

struct StandardFormat {
    char symbol = 0;     // as written (case kept for X and E)
    char upper = 0;
    int precision = -1;  // -1: not given
};

// Accepts one ASCII letter followed by nothing but digits. False means the format is a custom
// pattern, while too high a precision throws.
bool ParseStandard(std::string_view format, StandardFormat& out) {
    if (format.empty() || !IsAsciiLetter(format[0])) return false;
    int precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (!IsDigit(format[i])) return false;
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
        // Checked after each digit, so a long run of digits cannot overflow the int.
        if (precision > kMaxPrecision) Fail("precision above " + std::to_string(kMaxPrecision) + " in \"" + std::string(format) + "\"");
    }
    out.symbol = format[0];
    // Clearing this bit turns an ASCII lowercase letter into uppercase and leaves uppercase alone.
    out.upper = static_cast<char>(format[0] & ~0x20);
    out.precision = precision;
    return true;
}

[[noreturn]] void FailUnknown(std::string_view format, const char* what) {
    Fail("format \"" + std::string(format) + "\" does not apply to " + what);
}

// F, N, P, E, G<n> on an exact value (integer or floating point).
bool AppendCommonStandard(std::string& out, const StandardFormat& f, DecimalDigits& d) {
    // Rounds d in place, then writes it. For other letters it returns false with nothing written,
    // and the caller reports the format as unknown.
    switch (f.upper) {
        case 'F':
        case 'N': {
            const int digits = f.precision < 0 ? 2 : f.precision;
            d.RoundToFraction(digits);
            AppendFixed(out, d, digits, f.upper == 'N');
            return true;
        }
        case 'P': {
            const int digits = f.precision < 0 ? 2 : f.precision;
            // Moves the point two places before rounding, so the precision applies to the
            // percentage: 0.1234 with P1 gives "12.3 %".
            if (!d.IsZero()) d.scale += 2;
            d.RoundToFraction(digits);
            AppendFixed(out, d, digits, true);
            out += " %";
            return true;
        }
        case 'E': {
            const int digits = f.precision < 0 ? 6 : f.precision;
            // One digit more than the precision, for the digit ahead of the point.
            d.RoundToDigits(digits + 1);
            AppendScientific(out, d, digits, f.symbol, 3);
            return true;
        }
        default:
            return false;
    }
}

void AppendInteger(std::string& out, uint64_t magnitude, bool negative, int bits, std::string_view format) {
    // Plain integers skip the DecimalDigits work. The 24 characters are enough for the 20 digits
    // of the largest uint64_t.
    if (format.empty()) {
        if (negative) out += '-';
        char text[24];
        out.append(text, std::to_chars(text, text + sizeof text, magnitude).ptr);
        return;
    }
    DecimalDigits d;
    d.SetInteger(magnitude, negative);
    StandardFormat f;
    if (!ParseStandard(format, f)) {
        AppendCustom(out, format, d);
        return;
    }
    switch (f.upper) {
        case 'D': {
            if (negative) out += '-';
            char text[24];
            const auto end = std::to_chars(text, text + sizeof text, magnitude).ptr;
            // The precision counts digits only and not the sign, so -5 with D3 gives -005.
            for (int pad = f.precision - static_cast<int>(end - text); pad > 0; --pad) out += '0';
            out.append(text, end);
            return;
        }
        case 'X': {
            // Negative values show their two's complement at the argument's width.
            uint64_t bitsValue = negative ? ~magnitude + 1 : magnitude;
            // Drops the upper half for 32-bit arguments. An int of -1 becomes sixteen F digits in
            // 64 bits and eight after this mask.
            if (bits == 32) bitsValue &= 0xFFFF'FFFFu;
            char text[24];
            const auto end = std::to_chars(text, text + sizeof text, bitsValue, 16).ptr;
            for (int pad = f.precision - static_cast<int>(end - text); pad > 0; --pad) out += '0';
            // std::to_chars writes lowercase hex letters; 'X' shifts them to uppercase and 'x'
            // keeps them.
            for (const char* p = text; p != end; ++p) out += f.symbol == 'X' && *p >= 'a' ? static_cast<char>(*p - 32) : *p;
            return;
        }
        case 'G':
            if (f.precision > 0) d.RoundToDigits(f.precision);
            // Without a precision the limit is the largest int, so integers stay in full and do
            // not turn scientific. With G3, 1234567 becomes 1.23E+06.
            AppendGeneral(out, d, f.precision > 0 ? f.precision : std::numeric_limits<int>::max(),
                          f.symbol == 'g' ? 'e' : 'E');
            return;
        default:
            if (!AppendCommonStandard(out, f, d)) FailUnknown(format, "an integer");
    }
}

void AppendFloating(std::string& out, double value, bool single, std::string_view format) {
    if (!std::isfinite(value)) {
        AppendNonFinite(out, value);
        return;
    }
    StandardFormat f;
    const bool standard = ParseStandard(format, f);
    DecimalDigits d;
    // An empty format, R, and G without a precision or with 0 use the shortest digits that read
    // back as the same value.
    if (format.empty() || (standard && (f.upper == 'R' || (f.upper == 'G' && f.precision <= 0)))) {
        if (single) {
            // The argument was widened to double on the way in. Casting back makes the digits
            // shortest for a float, so 0.1f prints as 0.1 and not with the extra digits a double
            // would need.
            d.SetShortest(static_cast<float>(value));
        } else {
            d.SetShortest(value);
        }
        const char symbol = standard && f.symbol == 'g' ? 'e' : 'E';
        // Fixed notation lasts up to 7 or 15 integer digits, or further if the value has more
        // digits stored. As a double, 1e10 prints in full and 1e15 prints as 1E+15.
        AppendGeneral(out, d, std::max(d.count, single ? 7 : 15), symbol);
        return;
    }
    d.SetExact(value);
    if (!standard) {
        AppendCustom(out, format, d);
        return;
    }
    if (f.upper == 'G') {
        d.RoundToDigits(f.precision);
        AppendGeneral(out, d, f.precision, f.symbol == 'g' ? 'e' : 'E');
        return;
    }
    if (!AppendCommonStandard(out, f, d)) FailUnknown(format, "a floating-point value");
}

[[noreturn]] void FailMask(std::string_view mask, size_t pos, const std::string& what) {
    Fail("format mask \"" + std::string(mask) + "\": " + what + " at position " + std::to_string(pos));
}

// Parses the digits at mask[pos...]; fails when there are none or too many.
int ParseNumber(std::string_view mask, size_t& pos, const char* what) {
    const size_t start = pos;
    int value = 0;
    while (pos < mask.size() && IsDigit(mask[pos])) {
        value = value * 10 + (mask[pos] - '0');
        // Checked within the loop, so value is below the limit before each multiplication and
        // cannot overflow.
        if (value >= kMaxIndexOrWidth) FailMask(mask, start, std::string(what) + " too large");
        ++pos;
    }
    if (pos == start) FailMask(mask, pos, std::string("expected ") + what);
    return value;
}

void SkipSpaces(std::string_view mask, size_t& pos) {
    while (pos < mask.size() && mask[pos] == ' ') ++pos;
}

void AppendMask(std::string& out, std::string_view mask, std::span<const FormatArg> args) {
    size_t pos = 0;
    while (pos < mask.size()) {
        // Text up to the next brace is copied in one piece. A doubled brace then stands for a
        // single one, and a lone '}' is an error.
        const size_t brace = mask.find_first_of("{}", pos);
        if (brace == std::string_view::npos) {
            out.append(mask.substr(pos));
            return;
        }
        out.append(mask.substr(pos, brace - pos));
        pos = brace;
        if (mask[pos] == '}') {
            if (pos + 1 < mask.size() && mask[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            FailMask(mask, pos, "'}' without a matching '{' (write \"}}\" for a brace)");
        }
        if (pos + 1 < mask.size() && mask[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }

        const size_t itemStart = pos++;
        const int index = ParseNumber(mask, pos, "an argument index");
        SkipSpaces(mask, pos);
        int width = 0;
        bool leftAlign = false;
        if (pos < mask.size() && mask[pos] == ',') {
            ++pos;
            SkipSpaces(mask, pos);
            if (pos < mask.size() && mask[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            width = ParseNumber(mask, pos, "an alignment width");
            SkipSpaces(mask, pos);
        }
        std::string_view format;
        if (pos < mask.size() && mask[pos] == ':') {
            const size_t formatStart = ++pos;
            while (pos < mask.size() && mask[pos] != '}') {
                // The format runs up to the first '}', so neither brace can be part of it, not
                // even inside quotes.
                if (mask[pos] == '{') FailMask(mask, pos, "'{' inside a format item");
                ++pos;
            }
            format = mask.substr(formatStart, pos - formatStart);
        }
        if (pos >= mask.size()) FailMask(mask, itemStart, "unclosed format item");
        if (mask[pos] != '}') FailMask(mask, pos, "unexpected character in a format item");
        ++pos;
        if (static_cast<size_t>(index) >= args.size()) {
            FailMask(mask, itemStart, "argument index " + std::to_string(index) + " out of range (" +
                                          std::to_string(args.size()) + " argument" + (args.size() == 1 ? "" : "s") + ")");
        }

        // Remembers where the value begins, so its width can be measured and padding inserted in
        // front of it without a temporary string.
        const size_t valueStart = out.size();
        try {
            AppendFormatValue(out, args[index], format);
        } catch (const FormatError& error) {
            // Throws again with the whole mask and the item's position added, since the inner
            // message knows only the format.
            FailMask(mask, itemStart, error.what());
        }
        const size_t shown = CodePoints(std::string_view(out).substr(valueStart));
        // Width is a minimum and longer values are not cut. 42 under "{0,6}" gets four spaces in
        // front, and under "{0,-6}" four behind.
        if (static_cast<size_t>(width) > shown) {
            const size_t pad = static_cast<size_t>(width) - shown;
            if (leftAlign) {
                out.append(pad, ' ');
            } else {
                out.insert(valueStart, pad, ' ');
            }
        }
    }
}

}  // namespace

// Formats apply to numbers only; bool, char and text arguments are written as they are and the
// format is ignored without an error.
void AppendFormatValue(std::string& out, const FormatArg& value, std::string_view format) {
    switch (value.kind()) {
        case FormatArg::Kind::Int32:
        case FormatArg::Kind::Int64: {
            const int64_t v = value.signedValue();
            // Negated as an unsigned number, because the smallest int64_t has no positive
            // counterpart and negating it as signed would overflow. Here it gives 2^63.
            const uint64_t magnitude = v < 0 ? ~static_cast<uint64_t>(v) + 1 : static_cast<uint64_t>(v);
            AppendInteger(out, magnitude, v < 0, value.kind() == FormatArg::Kind::Int32 ? 32 : 64, format);
            return;
        }
        case FormatArg::Kind::UInt32:
        case FormatArg::Kind::UInt64:
            AppendInteger(out, value.unsignedValue(), false, value.kind() == FormatArg::Kind::UInt32 ? 32 : 64, format);
            return;
        case FormatArg::Kind::Float:
            AppendFloating(out, value.floatValue(), true, format);
            return;
        case FormatArg::Kind::Double:
            AppendFloating(out, value.doubleValue(), false, format);
            return;
        case FormatArg::Kind::Bool:
            out += value.boolValue() ? "True" : "False";
            return;
        case FormatArg::Kind::Char:
            out += value.charValue();
            return;
        case FormatArg::Kind::Text:
            out += value.textValue();
            return;
    }
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
    std::string out;
    AppendFormatValue(out, value, format);
    return out;
}

// Gives all or nothing: on an exception the partial output is cut off and the caller's text is as
// before. This works because AppendMask touches nothing ahead of the original end.
void AppendFormatArgs(std::string& out, std::string_view mask, std::span<const FormatArg> args) {
    const size_t originalSize = out.size();
    try {
        AppendMask(out, mask, args);
    } catch (...) {
        out.resize(originalSize);
        throw;
    }
}

std::string FormatArgs(std::string_view mask, std::span<const FormatArg> args) {
    std::string out;
    // A rough estimate to save reallocations; longer results simply grow the string.
    out.reserve(mask.size() + 8 * args.size());
    AppendMask(out, mask, args);
    return out;
}

namespace {
int64_t WholeSeconds(double seconds) {
    if (!(seconds > 0)) return 0;  // also NaN
    // Keeps the cast below within the int64_t range, which ends near 9.22e18; infinity is caught
    // here too.
    if (seconds >= 9.0e18) return 9'000'000'000'000'000'000;
    return static_cast<int64_t>(std::floor(seconds));
}

// Expects 0 to 99; the callers ensure it by passing remainders of 60.
void AppendTwoDigits(std::string& out, int64_t value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}
}  // namespace

// Rounds down and lets minutes run past 59: 125.9 gives 2:05 and 3725 gives 62:05. Negative values
// and NaN give 0:00.
std::string FormatMinutesSeconds(double seconds) {
    const int64_t total = WholeSeconds(seconds);
    std::string out = std::to_string(total / 60);
    out += ':';
    AppendTwoDigits(out, total % 60);
    return out;
}

// Hours have no upper wrap and no padding. 3725 seconds gives 1 hour, 62 % 60 = 2 minutes and 5
// seconds, written 1:02:05.
std::string FormatHoursMinutesSeconds(double seconds) {
    const int64_t total = WholeSeconds(seconds);
    std::string out = std::to_string(total / 3600);
    out += ':';
    AppendTwoDigits(out, total / 60 % 60);
    out += ':';
    AppendTwoDigits(out, total % 60);
    return out;
}

}  // namespace engine
