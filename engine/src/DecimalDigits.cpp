/*
 * Holds a number as decimal digits and converts it to and from binary floating point. The value is
 * 0.DIGITS times ten to the power scale, so 1500 is digits 15 with scale 4. Each setter fills the
 * digits and trims trailing zeros, and RoundToDigits depends on that trimming to recognise exact
 * ties. Zero has no digits and scale 0.
 */
#include "DecimalDigits.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <system_error>

namespace engine::detail {

void DecimalDigits::TrimTrailingZeros() {
    while (count > 0 && digits[count - 1] == '0') --count;
    // Trimming leaves scale alone unless nothing remains, because the point is placed from the
    // front.
    if (count == 0) scale = 0;
}

void DecimalDigits::SetExact(double value) {
    negative = std::signbit(value);
    count = 0;
    scale = 0;
    const double magnitude = std::fabs(value);
    // Infinity and NaN end up looking like zero here, so a caller that must tell them apart has to
    // test the value itself.
    if (magnitude == 0 || !std::isfinite(magnitude)) return;

    // Fraction digits needed for the exact value: one per binary place below the point
    // down to the lowest set bit of the significand.
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto significand = static_cast<uint64_t>(std::ldexp(fraction, 53));
    // For 0.375, frexp gives 0.75 and exponent -1; the significand is 3 * 2^51, so the lowest bit
    // is -1 - 53 + 51 = -3 and three fraction digits are exact.
    const int lowestBit = exponent - 53 + std::countr_zero(significand);
    const int fractionDigits = lowestBit < 0 ? -lowestBit : 0;

    char text[1600];  // 309 integer digits + 1074 fraction digits at most
    const auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, fractionDigits);
    if (result.ec != std::errc()) return;

    int integerDigits = 0;
    int leadingZeros = 0;
    bool seenPoint = false;
    for (const char* p = text; p != result.ptr; ++p) {
        if (*p == '.') {
            seenPoint = true;
            continue;
        }
        if (!seenPoint) ++integerDigits;
        // Zeros before the first significant digit only move the point. For 0.03125 there is one
        // integer digit and two leading zeros, so scale is -1.
        if (count == 0 && *p == '0') {
            ++leadingZeros;
        } else if (count < kCapacity) {
            digits[count++] = *p;
        }
    }
    scale = integerDigits - leadingZeros;
    TrimTrailingZeros();
}

namespace {
// Reads "d.ddde+XX" as written by std::to_chars in scientific form.
void ParseScientific(DecimalDigits& out, const char* begin, const char* end) {
    out.count = 0;
    const char* p = begin;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.' && out.count < DecimalDigits::kCapacity) out.digits[out.count++] = *p;
    }
    int exponent = 0;
    if (p != end) {
        ++p;
        // std::from_chars does not accept a leading plus.
        if (p != end && *p == '+') ++p;
        std::from_chars(p, end, exponent);
    }
    // The point moves from after the first digit to before it: 1.5e+03 becomes 0.15 with scale 4.
    out.scale = exponent + 1;
}
}  // namespace

// Shortest round-trip digits of either float width (to_chars picks the width's own shortest form).
template <typename Real>
void DecimalDigits::SetShortestOf(Real value) {
    DecimalDigits& out = *this;
    out.negative = std::signbit(value);
    const Real magnitude = std::fabs(value);
    out.count = 0;
    out.scale = 0;
    if (magnitude == 0 || !std::isfinite(magnitude)) return;
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    ParseScientific(out, text, result.ptr);
    out.TrimTrailingZeros();
}

void DecimalDigits::SetShortest(double value) { SetShortestOf(value); }

void DecimalDigits::SetShortest(float value) { SetShortestOf(value); }

void DecimalDigits::SetInteger(uint64_t magnitude, bool isNegative) {
    negative = isNegative;
    const auto result = std::to_chars(digits, digits + kCapacity, magnitude);
    count = static_cast<int>(result.ptr - digits);
    scale = count;
    if (magnitude == 0) count = 0;
    TrimTrailingZeros();
}

// Keep counts significant digits from the front, not decimal places. Keeping 0 can still round up:
// 96 becomes 100.
void DecimalDigits::RoundToDigits(int keep, DecimalRounding rounding) {
    if (keep >= count) return;
    if (keep < 0) {
        count = 0;
        scale = 0;
        return;
    }
    const char next = digits[keep];
    bool up = next > '5';
    if (next == '5') {
        // Digits are trimmed, so anything after the 5 means "more than half".
        const bool exactTie = keep + 1 == count;
        if (!exactTie || rounding == DecimalRounding::HalfAwayFromZero) {
            up = true;
        } else {
            // Ties go to the even digit: 25 kept to one digit gives 2, and 35 gives 4. With
            // nothing kept, a tie goes to zero.
            up = keep > 0 && ((digits[keep - 1] - '0') & 1) != 0;
        }
    }
    count = keep;
    if (up) {
        // Nines that carry would become zeros, so they are dropped: 1296 kept to three digits
        // becomes 13 with the same scale. If all are nines, as in 996 kept to two, the result is a
        // single 1 and scale grows by one.
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9') --i;
        if (i < 0) {
            digits[0] = '1';
            count = 1;
            ++scale;
        } else {
            ++digits[i];
            count = i + 1;
        }
    }
    TrimTrailingZeros();
}

double DecimalDigits::ToDouble() const {
    // The sign of zero is kept.
    if (count == 0) return negative ? -0.0 : 0.0;
    char text[kCapacity + 32];
    char* p = text;
    *p++ = '0';
    *p++ = '.';
    for (int i = 0; i < count; ++i) *p++ = digits[i];
    *p++ = 'e';
    // Builds text such as 0.15e4 and lets std::from_chars do the correctly rounded conversion.
    p = std::to_chars(p, text + sizeof text, scale).ptr;
    double value = 0;
    std::from_chars(text, p, value);
    return negative ? -value : value;
}

}  // namespace engine::detail
