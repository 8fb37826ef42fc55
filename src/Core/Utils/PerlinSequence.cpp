#include "Core/Utils/PerlinSequence.h"

#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/PerlinNoise.h"
#include "engine/Time.h"

namespace Core::Utils {

namespace {
uint32_t ClockSeed() {
    const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}
}  // namespace

engine::RandomGenerator& PerlinSequence::Rnd() {
    static engine::RandomGenerator generator(ClockSeed());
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
