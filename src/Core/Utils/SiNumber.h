#pragma once
// Compact number text: from 10,000 on, thousands as "k", then millions "M", billions "G" and
// trillions "T" (so 1000 to 9999 keep all their digits; negative numbers never get a suffix).
// The text is "{0:0.#}{1}" of the divided value and the suffix, with the value first taken to 7
// significant digits (a float's precision) and then rounded to at most one decimal, halves away
// from zero, a zero decimal dropped: 12345 -> "12.3k", 10450 -> "10.5k", 999999 -> "1000k".
// The decimal separator is '.', the invariant number format the whole game's texts use.
#include <cstdint>
#include <string>

namespace Core::Utils {

struct SiNumber {
    static constexpr float DivisorT = 1e12f;
    static constexpr float DivisorG = 1e9f;
    static constexpr float DivisorM = 1e6f;
    static constexpr float DivisorK = 1e3f;

    static std::string ToSiNumber(float number);
    // Converted to float first.
    static std::string ToSiNumber(int32_t number) { return ToSiNumber(static_cast<float>(number)); }
    static std::string ToSiNumber(int64_t number) { return ToSiNumber(static_cast<float>(number)); }
};

}  // namespace Core::Utils
