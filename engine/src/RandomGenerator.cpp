/*
 * Turns one 32-bit seed into a four-word xoshiro128** state and draws integers, floats and points
 * from it. NextUInt is the one place that advances the state, and the other draws are built on it.
 * The same state and the same order of calls therefore repeat the same results. Below and the
 * point methods reject some draws, so the number of steps a call takes can vary.
 */
#include "engine/RandomGenerator.h"

#include <cmath>

namespace engine {

namespace {
// k must be 1 to 31: at 0 the right shift would be by 32, which is undefined.
uint32_t RotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Advances x through the reference, so successive calls give different words.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void RandomGenerator::InitState(uint32_t seed) {
    uint64_t x = seed;
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    _state.words = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
                    static_cast<uint32_t>(b >> 32)};
    // An all-zero state maps to itself and would return 0 forever.
    if (_state.words == std::array<uint32_t, 4>{}) _state.words[0] = 1;
}

void RandomGenerator::SetState(const State& state) {
    // An all-zero state cannot be run, so it becomes the state of seed 0.
    if (state.words == std::array<uint32_t, 4>{}) {
        InitState(0);
    } else {
        _state = state;
    }
}

uint32_t RandomGenerator::NextUInt() {
    auto& s = _state.words;
    const uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

// Multiply-shift with rejection of the short first interval (Lemire).
uint32_t RandomGenerator::Below(uint32_t bound) {
    // A bound of 0 makes the product 0, skips the modulo below and returns 0.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
        // This is 2^32 mod bound, computed in 32 bits. For bound 6 it is 4, so low values 0 to 3
        // are redrawn and each result keeps an equal share.
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

int RandomGenerator::Range(int min, int maxExclusive) {
    // An empty range returns min without using a draw.
    if (min == maxExclusive) return min;
    if (maxExclusive > min) {
        // The subtraction is done in 64 bits, as INT_MIN to INT_MAX would overflow an int.
        const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
        return static_cast<int>(static_cast<int64_t>(min) + Below(span));
    }
    // With reversed bounds min is still the included end: Range(5, 2) gives 5, 4 or 3.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(min) - maxExclusive);
    return static_cast<int>(static_cast<int64_t>(min) - Below(span));
}

float RandomGenerator::value() { return UnitFromBits(NextUInt()); }

float RandomGenerator::Range(float min, float max) {
    const float t = value();
    // min * (1 - t) + max * t: exact at both ends and free of overflow for wide ranges.
    const float fromMin = min * (1.0f - t);
    const float fromMax = max * t;
    const float result = fromMin + fromMax;
    // The bounds may come reversed, so they are ordered before rounding errors are clamped away.
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    return result < lo ? lo : (result > hi ? hi : result);
}

// Redraws points of the square until one is in the circle, about 79% of tries, which keeps the
// density even.
glm::vec2 RandomGenerator::insideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float xx = x * x;
        const float yy = y * y;
        if (xx + yy <= 1.0f) return {x, y};
    }
}

glm::vec3 RandomGenerator::insideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const float xx = x * x;
        const float yy = y * y;
        const float zz = z * z;
        const float xy = xx + yy;
        if (xy + zz <= 1.0f) return {x, y, z};
    }
}

glm::vec3 RandomGenerator::onUnitSphere() {
    for (;;) {
        // Scaling an evenly spread inner point to length 1 favours no direction.
        const glm::vec3 v = insideUnitSphere();
        const float xx = v.x * v.x;
        const float yy = v.y * v.y;
        const float zz = v.z * v.z;
        const float xy = xx + yy;
        const float squared = xy + zz;
        // Points near the centre have no reliable direction.
        if (squared > 1e-4f) {
            const float length = std::sqrt(squared);
            return {v.x / length, v.y / length, v.z / length};
        }
    }
}

}  // namespace engine
