#pragma once
// Exact decimal digits of a number, shared by the text formatter and the decimal rounding
// helpers. A double's exact binary value always has a finite decimal expansion (at most 767
// significant digits), so rounding works on the true value: 2.675 is stored as
// 2.67499999999999982236431605997495353221893310546875 and rounds to 2.67, while 0.25 and 2.5
// are exact ties. Everything lives in a fixed buffer: no heap use.
#include <cstdint>

namespace engine::detail {

enum class DecimalRounding { HalfAwayFromZero, HalfToEven };

struct DecimalDigits {
    static constexpr int kCapacity = 800;

    char digits[kCapacity];  // significant digits '1'..'9' first, no trailing zeros
    int count = 0;           // 0: the value is zero
    int scale = 0;           // value = 0.d1d2d3... x 10^scale
    bool negative = false;

    // Finite values only.
    void SetExact(double value);
    // The shortest digits that read back as the same value.
    void SetShortest(double value);
    void SetShortest(float value);
    void SetInteger(uint64_t magnitude, bool isNegative);

    bool IsZero() const { return count == 0; }
    // Keeps `keep` significant digits (none when keep <= 0, except a round up to one digit).
    void RoundToDigits(int keep, DecimalRounding rounding = DecimalRounding::HalfAwayFromZero);
    void RoundToFraction(int fractionDigits, DecimalRounding rounding = DecimalRounding::HalfAwayFromZero) {
        RoundToDigits(scale + fractionDigits, rounding);
    }
    // Digit at 10^power (power 0: units), '0' outside the stored digits.
    char DigitAt(int power) const {
        const int index = scale - 1 - power;
        return index >= 0 && index < count ? digits[index] : '0';
    }
    // The nearest double to the stored decimal value.
    double ToDouble() const;

private:
    template <typename Real>
    void SetShortestOf(Real value);
    void TrimTrailingZeros();
};

}  // namespace engine::detail
