/*
 * Plain comparisons and one division, kept finite for a zero divisor.
 */
#include "Core/Utils/MathUtil.h"

#include <algorithm>

namespace Core::Utils {

bool MathUtil::InRange(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }

float MathUtil::Progress01(float a, float b) {
    // Tested before dividing, so 0 / 0 gives 1, not NaN.
    if (b == 0) return 1.0f;
    const float ratio = a / b;
    if (ratio < 0) return 0.0f;
    return ratio > 1 ? 1.0f : ratio;
}

}  // namespace Core::Utils
