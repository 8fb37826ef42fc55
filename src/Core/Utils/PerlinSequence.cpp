/*
 * Fixes a random row per object at construction, then samples noise along that row by the clock.
 */
#include "Core/Utils/PerlinSequence.h"

#include <cstdint>
#include <limits>

#include "Core/Utils/RunSeed.h"
#include "engine/PerlinNoise.h"
#include "engine/Time.h"

namespace Core::Utils {

engine::RandomGenerator& PerlinSequence::Rnd() {
    // Built on the first call, so an engine must already be running then for its seed to be used.
    static engine::RandomGenerator generator(RunSeed(0x5EED5EEDu));
    return generator;
}

PerlinSequence::PerlinSequence(float speed)
    : _sequence(static_cast<float>(
          Rnd().Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))),
      _speed(speed) {}

float PerlinSequence::Get() const {
    const float along = static_cast<float>(engine::Time::realtimeSinceStartup()) * _speed;
    return engine::PerlinNoise(_sequence, along);
}

}  // namespace Core::Utils
