#pragma once
// The phone's haptics, as a recorded platform service: the seven kinds of feedback a haptics
// plug-in offers. Headless runs and tests have no motor, so every call is recorded (a count
// per kind and the most recent pulses with the real time they were asked at) for a run or a
// test to inspect; a device front end would play them as well.
//
// One haptics service is current at a time, as with the engine and the publisher SDK:
// constructing one makes it current, destroying it restores the one current before. A process
// without one has no haptics (TryCurrent answers null; callers skip the pulse).
//
// Recording allocates nothing: the history is a fixed ring of the last kHistorySize pulses.
// Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

enum class HapticFeedback : uint8_t {
    LightImpact = 0,
    MediumImpact = 1,
    HeavyImpact = 2,
    Selection = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
};

class Haptics {
public:
    static constexpr size_t kKindCount = 7;
    static constexpr size_t kHistorySize = 64;

    struct Pulse {
        HapticFeedback kind = HapticFeedback::LightImpact;
        double realtime = 0;  // real seconds since start-up of the running engine (0 without one)
    };

    Haptics();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    // The current service; Current throws std::logic_error when there is none.
    static Haptics& Current();
    static Haptics* TryCurrent();

    void LightImpact() { Play(HapticFeedback::LightImpact); }
    void MediumImpact() { Play(HapticFeedback::MediumImpact); }
    void HeavyImpact() { Play(HapticFeedback::HeavyImpact); }
    void Selection() { Play(HapticFeedback::Selection); }
    void Success() { Play(HapticFeedback::Success); }
    void Warning() { Play(HapticFeedback::Warning); }
    void Failure() { Play(HapticFeedback::Failure); }
    void Play(HapticFeedback kind);

    // Pulses asked for since creation (or the last Clear), per kind and in all.
    int Count(HapticFeedback kind) const { return _counts[static_cast<size_t>(kind)]; }
    int TotalCount() const { return _total; }
    // The recorded history, oldest first: `index` 0 .. HistoryCount() - 1.
    size_t HistoryCount() const { return _historyCount; }
    const Pulse& HistoryAt(size_t index) const;
    // The most recent pulse; throws std::logic_error when there is none.
    const Pulse& Last() const;
    void Clear();

    static std::string_view KindName(HapticFeedback kind);

private:
    std::array<int, kKindCount> _counts{};
    int _total = 0;
    std::array<Pulse, kHistorySize> _history{};
    size_t _historyNext = 0;
    size_t _historyCount = 0;
    Haptics* _previous = nullptr;
};

}  // namespace engine
