#pragma once
// The seed of a helper's own generator: drawn from the running engine's seed, so two runs with
// the same seed repeat exactly; the clock only when no engine runs. `salt` keeps the helpers'
// sequences apart.
#include <chrono>
#include <cstdint>

#include "engine/Engine.h"

namespace Core::Utils {

inline uint32_t RunSeed(uint32_t salt) {
    uint64_t bits = 0;
    if (const engine::Engine* engine = engine::Engine::TryCurrent()) {
        bits = engine->options().seed;
    } else {
        bits = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    bits = (bits ^ (bits >> 32) ^ salt) * 0x9E3779B97F4A7C15ull;
    return static_cast<uint32_t>(bits >> 32);
}

}  // namespace Core::Utils
