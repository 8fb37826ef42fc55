#include "Core/Utils/SiNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Format.h"

namespace Core::Utils {

namespace {

// "0.#" of a float taken to 7 significant digits first: the rounding to one decimal is decided on
// those decimal digits, not on the float's exact binary value (10.45f is 10.4499998... in binary,
// 10.45000 in 7 digits, so it shows "10.5").
std::string OneDecimal(float value) {
    if (!std::isfinite(value)) return engine::FormatValue(value);
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(value));  // d.dddddde[+-]XX
    const bool negative = scientific[0] == '-';
    const char* p = scientific + (negative ? 1 : 0);
    const char digits[7] = {p[0], p[2], p[3], p[4], p[5], p[6], p[7]};
    const int exponent = std::atoi(p + 9);

    // The digits of |value| x 10 rounded half away from zero, in a buffer with one spare leading
    // slot for a carry: digit i of `digits` stands at place 10^(exponent - i), and the digits down
    // to place 10^-1 are kept.
    char kept[48];
    int count = 0;
    kept[count++] = '0';  // the carry slot
    const int keep = exponent + 2;
    for (int i = 0; i < keep; ++i) kept[count++] = i < 7 ? digits[i] : '0';
    if (keep <= 0) kept[count++] = '0';
    if (keep >= 0 && keep < 7 && digits[keep] >= '5') {
        for (int i = count - 1; i >= 0; --i) {
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
        }
    }

    // kept[0 .. count-2] is the whole part, kept[count-1] the decimal.
    int first = 0;
    while (first < count - 2 && kept[first] == '0') ++first;
    const char decimal = kept[count - 1];
    const bool zero = first == count - 2 && kept[first] == '0' && decimal == '0';

    std::string text;
    if (negative && !zero) text += '-';
    text.append(kept + first, static_cast<size_t>(count - 1 - first));
    if (decimal != '0') {
        text += '.';
        text += decimal;
    }
    return text;
}

}  // namespace

std::string SiNumber::ToSiNumber(float number) {
    const char* suffix = "";
    float value = number;
    if (number >= DivisorT) {
        value = number / DivisorT;
        suffix = "T";
    } else if (number >= DivisorG) {
        value = number / DivisorG;
        suffix = "G";
    } else if (number >= DivisorM) {
        value = number / DivisorM;
        suffix = "M";
    } else if (number >= 1e4f) {
        value = number / DivisorK;
        suffix = "k";
    }
    return OneDecimal(value) + suffix;
}

}  // namespace Core::Utils
