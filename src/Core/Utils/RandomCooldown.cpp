/*
 * Counts a timer down by frame time and refills it with a noise-weighted random wait.
 */
#include "Core/Utils/RandomCooldown.h"

#include "engine/Random.h"
#include "engine/Time.h"

namespace Core::Utils {

bool RandomCooldown::IsWaiting() {
    Timer -= engine::Time::deltaTime();
    return Timer > 0;
}

void RandomCooldown::Reset() {
    const float r = engine::Random::Range(0.0f, noiseSpread);
    // With minCooldown 1, r 3 and noise 0.5 the wait is 1 + 9 * 0.5 = 5.5; squaring r favours
    // short waits.
    Timer = minCooldown + r * r * Noise().Get();
}

const PerlinSequence& RandomCooldown::Noise() {
    if (!_noise) _noise.emplace(noiseScrolling);
    return *_noise;
}

}  // namespace Core::Utils
