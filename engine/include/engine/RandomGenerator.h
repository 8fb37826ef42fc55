#pragma once
// A seedable pseudo-random generator: xoshiro128** with its state filled from the seed by
// splitmix64. The same seed gives the same sequence on every platform: integers use only integer
// arithmetic, and floats only single IEEE operations kept in separate statements (no fused
// multiply-add can change a result) plus sqrt. Integer ranges exclude the upper end, float ranges
// include both ends.
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class RandomGenerator {
public:
    struct State {
        std::array<uint32_t, 4> words{};
        bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(uint32_t seed = 0) { InitState(seed); }

    void InitState(uint32_t seed);
    const State& state() const { return _state; }
    // Resumes a saved sequence; an all-zero state (never produced by the generator) is replaced
    // by the state of seed 0.
    void SetState(const State& state);

    // 32 random bits.
    uint32_t NextUInt();
    // Uniform in [min, maxExclusive); min when equal; in (maxExclusive, min] when maxExclusive < min.
    int Range(int min, int maxExclusive);
    // Uniform in [min, max], both ends included (either order).
    float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    float value();
    glm::vec2 insideUnitCircle();
    glm::vec3 insideUnitSphere();
    glm::vec3 onUnitSphere();

    // The map from 32 random bits to [0, 1]: the top 24 bits over 2^24 - 1, so 0 and 1 both occur.
    static float UnitFromBits(uint32_t bits) {
        return static_cast<float>(bits >> 8) / 16777215.0f;
    }

private:
    // Uniform in [0, bound), bound >= 1, without modulo bias.
    uint32_t Below(uint32_t bound);

    State _state;
};

}  // namespace engine
