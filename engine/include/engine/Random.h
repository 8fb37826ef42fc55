#pragma once
// Static access to the running engine's random generator (Engine::Current().random()), so game
// code reads Random::Range(0, 3) as it was authored. Seeded from the engine options (--seed).
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/RandomGenerator.h"

namespace engine {

class Random {
public:
    static RandomGenerator& generator();

    static void InitState(uint32_t seed) { generator().InitState(seed); }
    static RandomGenerator::State state() { return generator().state(); }
    static void SetState(const RandomGenerator::State& state) { generator().SetState(state); }
    // [min, maxExclusive)
    static int Range(int min, int maxExclusive) { return generator().Range(min, maxExclusive); }
    // [min, max]
    static float Range(float min, float max) { return generator().Range(min, max); }
    static float value() { return generator().value(); }
    static glm::vec2 insideUnitCircle() { return generator().insideUnitCircle(); }
    static glm::vec3 insideUnitSphere() { return generator().insideUnitSphere(); }
    static glm::vec3 onUnitSphere() { return generator().onUnitSphere(); }
};

}  // namespace engine
