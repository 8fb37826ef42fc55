#pragma once
// A lane of Perlin noise: a fixed random row (drawn once, from a generator of its own seeded from
// the run's seed) read along real time since start-up at the given speed. Values lie in about [0, 1].
#include "engine/RandomGenerator.h"

namespace Core::Utils {

class PerlinSequence {
public:
    explicit PerlinSequence(float speed);

    // Perlin(row, real seconds since start-up x speed).
    float Get() const;

    float sequence() const { return _sequence; }
    float speed() const { return _speed; }

    // The lanes' own generator, seeded once from the run's seed (see RunSeed).
    static engine::RandomGenerator& Rnd();

private:
    float _sequence;
    float _speed;
};

}  // namespace Core::Utils
