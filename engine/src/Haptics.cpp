/*
 * Counts haptic pulses by kind and keeps the latest ones in a fixed-size ring. The newest instance
 * becomes the current service on construction, and callers reach it through Current, which throws
 * when there is none, or TryCurrent, which returns null.
 */
#include "engine/Haptics.h"

#include <stdexcept>
#include <string>

#include "engine/Engine.h"

namespace engine {

namespace {
Haptics* g_current = nullptr;  // main thread only
}

Haptics::Haptics() : _previous(g_current) { g_current = this; }

Haptics::~Haptics() {
    // Hands the role back to the service that was current before this one.
    if (g_current == this) g_current = _previous;
}

Haptics& Haptics::Current() {
    if (!g_current) throw std::logic_error("No haptics service is running");
    return *g_current;
}

Haptics* Haptics::TryCurrent() { return g_current; }

void Haptics::Play(HapticFeedback kind) {
    const auto index = static_cast<size_t>(kind);
    // Checked before anything is written, so a bad kind leaves counts and history unchanged.
    if (index >= kKindCount) throw std::out_of_range("Unknown haptic feedback " + std::to_string(index));
    ++_counts[index];
    ++_total;
    Engine* engine = Engine::TryCurrent();
    // Without a running engine the pulse is stamped 0.0.
    _history[_historyNext] = Pulse{kind, engine ? engine->time().realtimeSinceStartup : 0.0};
    // Once the ring is full, this slot holds the oldest pulse, which the next call overwrites.
    _historyNext = (_historyNext + 1) % kHistorySize;
    if (_historyCount < kHistorySize) ++_historyCount;
}

const Haptics::Pulse& Haptics::HistoryAt(size_t index) const {
    if (index >= _historyCount) throw std::out_of_range("Haptics history index " + std::to_string(index));
    // Adding the size first keeps the unsigned subtraction from wrapping. In a ring of 8 with next
    // 2 and count 5, the oldest is slot 5.
    const size_t oldest = (_historyNext + kHistorySize - _historyCount) % kHistorySize;
    return _history[(oldest + index) % kHistorySize];
}

const Haptics::Pulse& Haptics::Last() const {
    if (_historyCount == 0) throw std::logic_error("No haptic pulse was played");
    return _history[(_historyNext + kHistorySize - 1) % kHistorySize];
}

void Haptics::Clear() {
    _counts.fill(0);
    _total = 0;
    // Old pulses stay in the array, but a zero count puts them out of reach.
    _historyNext = 0;
    _historyCount = 0;
}

std::string_view Haptics::KindName(HapticFeedback kind) {
    switch (kind) {
        case HapticFeedback::LightImpact:
            return "LightImpact";
        case HapticFeedback::MediumImpact:
            return "MediumImpact";
        case HapticFeedback::HeavyImpact:
            return "HeavyImpact";
        case HapticFeedback::Selection:
            return "Selection";
        case HapticFeedback::Success:
            return "Success";
        case HapticFeedback::Warning:
            return "Warning";
        case HapticFeedback::Failure:
            return "Failure";
    }
    return "?";
}

}  // namespace engine
