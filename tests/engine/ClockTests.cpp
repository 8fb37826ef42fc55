/*
 * Checks the conversion between wall-clock times and ISO 8601 text in both directions, and the
 * clocks that supply such times. A wall time is a count of Unix seconds together with an offset
 * from UTC, and equality compares both. The text shows the local reading, the seconds plus the
 * offset, followed by the offset itself.
 */
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Clock.h"

namespace {

using engine::WallTime;

TEST(ClockTest, IsoTextOfKnownInstants) {
    // Each row is used both ways, so the text has to be exactly what the formatter writes. The
    // first two rows are the same instant, shown an hour apart because of the offset. Years beyond
    // four digits take a plus sign, years before 0 a minus, and an offset of 1050 s is written as
    // 17 minutes and 30 seconds.
    const struct {
        WallTime time;
        const char* text;
    } cases[] = {
        {{1798605064, 3600}, "2026-12-30T05:31:04+01:00"},
        {{1798605064, 0}, "2026-12-30T04:31:04+00:00"},
        {{-14163140, -19800}, "1969-07-20T20:17:40-05:30"},
        {{1709251199, 0}, "2024-02-29T23:59:59+00:00"},
        {{0, 0}, "1970-01-01T00:00:00+00:00"},
        {{-1, 0}, "1969-12-31T23:59:59+00:00"},
        {{253402300799, 0}, "9999-12-31T23:59:59+00:00"},
        {{253402300800, 0}, "+10000-01-01T00:00:00+00:00"},
        {{-62167219201, 0}, "-0001-12-31T23:59:59+00:00"},
        {{0, 1050}, "1970-01-01T00:17:30+00:17:30"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::ToIsoString(c.time), c.text);
        EXPECT_EQ(engine::ParseIsoString(c.text), c.time) << c.text;
    }
}

TEST(ClockTest, ParseAcceptsCommonVariants) {
    // The offset is part of the comparison, so the forms ending in Z, with offset 0, need a value
    // of their own even though the instant is the same.
    const WallTime expected{1798605064, 3600};
    EXPECT_EQ(engine::ParseIsoString("2026-12-30T05:31:04.999+01:00"), expected);  // fraction dropped
    EXPECT_EQ(engine::ParseIsoString("2026-12-30t05:31:04,5+0100"), expected);
    EXPECT_EQ(engine::ParseIsoString("2026-12-30 05:31:04+01"), expected);
    EXPECT_EQ(engine::ParseIsoString("2026-12-30T04:31:04Z"), (WallTime{1798605064, 0}));
    EXPECT_EQ(engine::ParseIsoString("2026-12-30T04:31:04.123456789z"), (WallTime{1798605064, 0}));
}

TEST(ClockTest, ParseRejectsMalformedText) {
    const char* bad[] = {
        "",
        "2026-12-30T05:31:04",         // no offset
        "2026-02-29T00:00:00Z",        // not a leap year
        "2026-13-01T00:00:00Z",
        "2026-12-30T24:00:00Z",
        "2026-12-30T23:59:60Z",        // leap second
        "2026-12-30T23:60:00Z",
        "2026-1-30T00:00:00Z",
        "2026-12-30T05:31:04+01:00 ",  // trailing text
        "2026-12-30T05:31:04+1",
        "2026-12-30T05:31:04+25:00",
        "2026-12-30T05:31:04.Z",
        "2026-12-30X05:31:04Z",
    };
    for (const char* text : bad) EXPECT_EQ(engine::ParseIsoString(text), std::nullopt) << text;
}

TEST(ClockTest, LocalReadingAndManualClock) {
    engine::ManualClock clock({1000, 3600});
    EXPECT_EQ(engine::LocalSecondsAsUtc(clock.Now()), 4600);
    // A day later: 1000 + 86400 = 87400, with the offset unchanged.
    clock.Advance(86400);
    EXPECT_EQ(clock.Now(), (WallTime{87400, 3600}));
    // A zone change moves the local reading but not the instant.
    clock.SetUtcOffset(7200);
    EXPECT_EQ(clock.Now().unixSeconds, 87400);
    EXPECT_EQ(engine::LocalSecondsAsUtc(clock.Now()), 87400 + 7200);
    clock.Set({5, -60});
    // 5 - 60 = -55 s local time, which falls on the evening before the epoch.
    EXPECT_EQ(engine::ToIsoString(clock.Now()), "1969-12-31T23:59:05-00:01");
    // INT64_MAX + 3600 does not fit, so the sum stops at the largest value instead of wrapping
    // round.
    EXPECT_EQ(engine::LocalSecondsAsUtc({INT64_MAX, 3600}), INT64_MAX);

    const WallTime now = engine::SystemClock().Now();
    // The real clock's value is unknown, so it is checked for plausible bounds and a lossless
    // round trip.
    EXPECT_GT(now.unixSeconds, 1'700'000'000);
    EXPECT_LE(std::abs(now.utcOffsetSeconds), 24 * 3600);
    EXPECT_EQ(engine::ParseIsoString(engine::ToIsoString(now)), now);
}

}  // namespace
