#pragma once
// Composite formatting of the authored text masks, in the invariant culture:
//   Format("{0}/{1}", 3, 10) == "3/10", Format("{0:D2}", 7) == "07", Format("{0:0.#}{1}", 1.25, "k") == "1.3k"
// A format item is "{index[,alignment][:formatString]}"; "{{" and "}}" are literal braces. A positive
// alignment pads on the left (right-aligned), a negative one on the right; width counts code points.
//
// Format strings for numbers:
//   standard: D<n> (integers, minimum digits), X<n>/x<n> (integers, hex), F<n> (fixed, default 2),
//             N<n> (fixed with "," groups, default 2), P<n> (x100, " %" suffix, default 2),
//             E<n>/e<n> (scientific, default 6, exponent of at least 3 digits), G<n> (general), R (= G).
//   custom:   '0' digit or zero, '#' digit if significant, '.' decimal point, ',' between integer
//             placeholders = group separator, ',' right before the point = divide by 1000, '%' x100,
//             'text' / "text" / \c literal, ';' separates positive;negative;zero sections; anything
//             else is copied. Scientific notation inside custom formats is not supported.
// Defaults: integers in plain decimal; floating-point values in the shortest text that reads back as
// the same value (1.5 -> "1.5", 0.1f -> "0.1", 2.0 -> "2"), switching to "1E+15" style at exponents
// of 15 or more for double (7 for float) or below -5; bool -> "True"/"False"; NaN -> "NaN",
// infinities -> "Infinity"/"-Infinity". Strings and bools ignore the format string.
//
// Rounding (F, N, P, E, G<n> and custom formats): half away from zero, decided on the exact binary
// value of the argument. So 0.25 -> "0.3" and 2.5 -> "3" (exact ties), but 2.675 (stored as
// 2.67499999...) -> "2.67" with "F2", and 0.45f (stored as 0.449999988...) -> "0.4" with "0.#".
// A value that rounds to zero prints without a minus sign ("-0.001" with "F2" -> "0.00").
//
// A malformed mask (unclosed or stray brace, bad index or alignment, index past the arguments) or a
// format string that does not apply to the argument throws FormatError naming the mask and position.
// Arguments are taken by reference (no copies of strings); the only allocation is the result.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument of a composite format: a number, a bool, a character or a borrowed string.
class FormatArg {
public:
    enum class Kind : uint8_t { Int32, Int64, UInt32, UInt64, Float, Double, Bool, Char, Text };

    template <std::signed_integral T>
        requires(!std::same_as<T, char>)
    FormatArg(T value) : _kind(sizeof(T) <= 4 ? Kind::Int32 : Kind::Int64) {
        _signed = value;
    }
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : _kind(sizeof(T) <= 4 ? Kind::UInt32 : Kind::UInt64) {
        _unsigned = value;
    }
    FormatArg(float value) : _kind(Kind::Float) { _float = value; }
    FormatArg(double value) : _kind(Kind::Double) { _double = value; }
    FormatArg(long double value) : _kind(Kind::Double) { _double = static_cast<double>(value); }
    FormatArg(bool value) : _kind(Kind::Bool) { _bool = value; }
    FormatArg(char value) : _kind(Kind::Char) { _char = value; }
    FormatArg(const char* text) : _kind(Kind::Text) { _text = text ? std::string_view(text) : std::string_view(); }
    FormatArg(char* text) : FormatArg(static_cast<const char*>(text)) {}
    FormatArg(std::string_view text) : _kind(Kind::Text) { _text = text; }
    FormatArg(const std::string& text) : _kind(Kind::Text) { _text = text; }
    // Any other pointer would silently become a bool.
    template <class T>
    FormatArg(T*) = delete;

    Kind kind() const { return _kind; }
    int64_t signedValue() const { return _signed; }
    uint64_t unsignedValue() const { return _unsigned; }
    float floatValue() const { return _float; }
    double doubleValue() const { return _double; }
    bool boolValue() const { return _bool; }
    char charValue() const { return _char; }
    std::string_view textValue() const { return _text; }

private:
    Kind _kind;
    union {
        int64_t _signed;
        uint64_t _unsigned;
        float _float;
        double _double;
        bool _bool;
        char _char;
        std::string_view _text;
    };
};

// Appends the formatted mask to `out`. On error `out` is left as it was.
void AppendFormatArgs(std::string& out, std::string_view mask, std::span<const FormatArg> args);
std::string FormatArgs(std::string_view mask, std::span<const FormatArg> args);
// One value with one format string, as "{0:format}" would print it (empty: the default text).
std::string FormatValue(const FormatArg& value, std::string_view format = {});
void AppendFormatValue(std::string& out, const FormatArg& value, std::string_view format = {});

template <class... Args>
std::string Format(std::string_view mask, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> items{FormatArg(args)...};
    return FormatArgs(mask, items);
}

// Replaces the text of `out`, reusing its storage: for text refreshed every frame.
template <class... Args>
void FormatTo(std::string& out, std::string_view mask, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> items{FormatArg(args)...};
    out.clear();
    AppendFormatArgs(out, mask, items);
}

// Durations for timers: whole seconds (floored), negative and NaN shown as zero.
// 65.4 -> "1:05", 3600 -> "60:00".
std::string FormatMinutesSeconds(double seconds);
// 3725 -> "1:02:05".
std::string FormatHoursMinutesSeconds(double seconds);

}  // namespace engine
