#pragma once
// The wall clock, for timestamps the game stores (daily rewards, offline time). Every reading goes
// through IClock, so tests set the time with a ManualClock instead of waiting on the real one.
//
// A reading is the UTC instant in whole seconds plus the local zone's offset at that instant.
// LocalSecondsAsUtc is the local clock reading taken as if it were universal time: the number the
// game got from "local now" and compared as plain seconds. It is not a timeline: when the player
// changes zone, or daylight saving starts or ends, it jumps by the change of offset (one hour
// forward or back) while the real instant moves on smoothly, and a player who sets the device clock
// moves both. Intervals that must not jump with the zone belong on unixSeconds.
//
// ISO 8601 text: ToIsoString writes the local date-time with its offset,
// "2026-12-30T05:31:04+01:00" (offset "+00:00" for UTC, "+hh:mm:ss" only for offsets with
// seconds; years outside 0000-9999 as a sign and at least four digits). ParseIsoString reads that
// back, and also accepts 'Z', offsets "+hh", "+hhmm", a 't' or ' ' separator and fractional
// seconds (dropped: the reading keeps whole seconds). An offset is required; leap second 60 is
// refused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WallTime {
    int64_t unixSeconds = 0;       // seconds since 1970-01-01T00:00:00Z
    int32_t utcOffsetSeconds = 0;  // local time - UTC at that instant (+3600 for UTC+1)
    bool operator==(const WallTime&) const = default;
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual WallTime Now() const = 0;
};

// The system's real-time clock and local zone.
class SystemClock final : public IClock {
public:
    WallTime Now() const override;
};

// A clock that only moves when told to.
class ManualClock final : public IClock {
public:
    explicit ManualClock(WallTime start = {}) : _now(start) {}
    WallTime Now() const override { return _now; }
    void Set(WallTime now) { _now = now; }
    // Moves the instant; the zone stays.
    void Advance(int64_t seconds) { _now.unixSeconds += seconds; }
    // Moves to another zone at the same instant (travel, daylight saving).
    void SetUtcOffset(int32_t seconds) { _now.utcOffsetSeconds = seconds; }

private:
    WallTime _now;
};

// unixSeconds + utcOffsetSeconds (saturating at the int64 limits).
int64_t LocalSecondsAsUtc(WallTime time);

std::string ToIsoString(WallTime time);
std::optional<WallTime> ParseIsoString(std::string_view text);

}  // namespace engine
