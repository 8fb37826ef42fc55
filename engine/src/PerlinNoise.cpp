#include "engine/PerlinNoise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// A fixed permutation of 0..255 (a seeded Fisher-Yates shuffle, made once), doubled so that
// lookups of p[x] + y never wrap.
struct Permutation {
    std::array<uint8_t, 512> p{};
    Permutation() {
        std::array<uint8_t, 256> base{};
        for (int i = 0; i < 256; ++i) base[i] = static_cast<uint8_t>(i);
        uint32_t state = 0x2545F491u;
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int j = static_cast<int>(state % static_cast<uint32_t>(i + 1));
            std::swap(base[i], base[j]);
        }
        for (int i = 0; i < 512; ++i) p[i] = base[i & 255];
    }
};

const Permutation& Table() {
    static const Permutation table;
    return table;
}

double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// One of eight gradients: the four diagonals and the four axes.
double Gradient(uint8_t hash, double x, double y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

double Lerp(double a, double b, double t) { return a + t * (b - a); }

}  // namespace

float PerlinNoise(float xf, float yf) {
    if (!std::isfinite(xf) || !std::isfinite(yf)) return 0.5f;
    const auto& p = Table().p;
    const double x = xf;
    const double y = yf;
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    // The cell index modulo 256; a float is at most ~3.4e38, so go through fmod, not an integer cast.
    const int xi = static_cast<int>(fx - 256.0 * std::floor(fx / 256.0)) & 255;
    const int yi = static_cast<int>(fy - 256.0 * std::floor(fy / 256.0)) & 255;
    const double dx = x - fx;
    const double dy = y - fy;
    const double u = Fade(dx);
    const double v = Fade(dy);

    const int a = p[xi] + yi;
    const int b = p[xi + 1] + yi;
    const double n = Lerp(Lerp(Gradient(p[a], dx, dy), Gradient(p[b], dx - 1, dy), u),
                          Lerp(Gradient(p[a + 1], dx, dy - 1), Gradient(p[b + 1], dx - 1, dy - 1), u), v);
    // The raw value lies within about [-1, 1].
    const double mapped = 0.5 * (n + 1.0);
    return static_cast<float>(mapped < 0 ? 0 : (mapped > 1 ? 1 : mapped));
}

}  // namespace engine
