#pragma once
// A randomized cooldown. The owner asks IsWaiting() once per frame and acts when it answers false,
// then calls Reset(). Time runs only on frames on which IsWaiting() is asked, and nothing clamps
// the timer: an owner that asks before checking its other conditions lets the timer run below
// zero and acts on the first frame on which those conditions hold; a new cooldown (Timer 0) lets
// its owner act at the first ask.
//
// Reset: Timer = minCooldown + r * r * noise, r a roll of the engine's random source in
// [0, noiseSpread] and noise the current value of the cooldown's Perlin lane (about [0, 1]).
#include <optional>

#include "Core/Utils/PerlinSequence.h"
#include "engine/FieldVisitor.h"

namespace Core::Utils {

class RandomCooldown {
public:
    float minCooldown = 0;
    float noiseScrolling = 1;
    float noiseSpread = 10;
    float Timer = 0;

    // Counts this frame's scaled delta off the timer; true while time is left.
    bool IsWaiting();
    void Reset();

    // The noise lane, made with speed noiseScrolling on first use.
    const PerlinSequence& Noise();

    void Fields(engine::FieldVisitor& v) {
        v.Field("minCooldown", minCooldown);
        v.Field("noiseScrolling", noiseScrolling);
        v.Field("noiseSpread", noiseSpread);
    }

private:
    std::optional<PerlinSequence> _noise;
};

}  // namespace Core::Utils
