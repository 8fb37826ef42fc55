/*
 * Reads the system clock and converts between Unix seconds with a UTC offset and ISO 8601 text.
 * Writing shifts the time to local seconds, splits off the day and turns it into a calendar date.
 * Parsing runs the other way, checking every field before the date arithmetic, and returns nullopt
 * for anything malformed.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>
#include <limits>

namespace engine {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int32_t kMaxOffsetSeconds = 24 * 3600 - 1;

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t result = 0;
    // Overflow needs both operands to have the same sign, so the sign of b tells which limit was
    // passed.
    if (__builtin_add_overflow(a, b, &result)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return result;
}

int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    // Plain division rounds toward zero, which would put times before 1970 on the wrong day.
    // Second -1 must fall on day -1, leaving second 86399 of that day.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Proleptic Gregorian calendar <-> days since 1970-01-01 (era-based, exact for every int64 day).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last. For 1970-01-01 that gives year 1969, era 4, year of era 369, day of year 306
    // and day of era 135080; 4 * 146097 + 135080 - 719468 = 0.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<int64_t>(year - era * 400);
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    int64_t year;
    int month;
    int day;
};

CivilDate CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // The corrections take out leap days so that the last day of a cycle stays in its year. Day
    // 146096 becomes 146096 - 100 + 4 - 1 = 145999, and dividing by 365 gives 399, not 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    // mp counts months from March as 0, so 10 and 11 are January and February, which belong to the
    // next calendar year.
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int64_t year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Expects a value that is not negative, since a minus sign would count as a digit. Values wider
// than the width are written in full.
void AppendPadded(std::string& out, int64_t value, int width) {
    const std::string digits = std::to_string(value);
    for (int pad = width - static_cast<int>(digits.size()); pad > 0; --pad) out += '0';
    out += digits;
}

// A cursor over the text. A failed digit read may leave it partway through a field, so callers
// give up on the first failure.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}
    bool AtEnd() const { return _pos == _text.size(); }
    char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++_pos;
        return true;
    }
    // Exactly `count` digits.
    bool Digits(int count, int64_t& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = Peek();
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
            ++_pos;
        }
        return true;
    }
    // Between min and max digits.
    bool DigitRun(int min, int max, int64_t& value) {
        value = 0;
        int n = 0;
        while (n < max && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Peek() - '0');
            ++_pos;
            ++n;
        }
        // A run longer than max fails instead of being cut short, so no digit is left for the next
        // field.
        return n >= min && !(Peek() >= '0' && Peek() <= '9');
    }

private:
    std::string_view _text;
    size_t _pos = 0;
};

}  // namespace

WallTime SystemClock::Now() const {
    // Floor rather than truncation, so fractions before 1970 also round down.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    WallTime result;
    result.unixSeconds = now.time_since_epoch().count();
    const std::time_t t = static_cast<std::time_t>(result.unixSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) != nullptr) result.utcOffsetSeconds = static_cast<int32_t>(local.tm_gmtoff);
    return result;
}

int64_t LocalSecondsAsUtc(WallTime time) { return SaturatingAdd(time.unixSeconds, time.utcOffsetSeconds); }

std::string ToIsoString(WallTime time) {
    const int64_t local = LocalSecondsAsUtc(time);
    const int64_t days = FloorDiv(local, kSecondsPerDay);
    const int64_t secondOfDay = local - days * kSecondsPerDay;
    const CivilDate date = CivilFromDays(days);

    std::string out;
    out.reserve(32);
    // Years outside four digits carry a sign, which ParseIsoString needs to read more than four
    // digits.
    if (date.year < 0 || date.year > 9999) out += date.year < 0 ? '-' : '+';
    AppendPadded(out, date.year < 0 ? -date.year : date.year, 4);
    out += '-';
    AppendPadded(out, date.month, 2);
    out += '-';
    AppendPadded(out, date.day, 2);
    out += 'T';
    AppendPadded(out, secondOfDay / 3600, 2);
    out += ':';
    AppendPadded(out, secondOfDay / 60 % 60, 2);
    out += ':';
    AppendPadded(out, secondOfDay % 60, 2);

    const int64_t offset = time.utcOffsetSeconds;
    const int64_t magnitude = offset < 0 ? -offset : offset;
    out += offset < 0 ? '-' : '+';
    AppendPadded(out, magnitude / 3600, 2);
    out += ':';
    AppendPadded(out, magnitude / 60 % 60, 2);
    // Offset seconds are written only when present, so +02:00 keeps its usual short form.
    if (magnitude % 60 != 0) {
        out += ':';
        AppendPadded(out, magnitude % 60, 2);
    }
    return out;
}

std::optional<WallTime> ParseIsoString(std::string_view text) {
    Reader in(text);
    int64_t year = 0;
    if (in.Peek() == '+' || in.Peek() == '-') {
        const bool negative = in.Peek() == '-';
        in.Take(in.Peek());
        if (!in.DigitRun(4, 9, year)) return std::nullopt;
        if (negative) year = -year;
    } else if (!in.Digits(4, year)) {
        return std::nullopt;
    }
    int64_t month = 0;
    int64_t day = 0;
    int64_t hour = 0;
    int64_t minute = 0;
    int64_t second = 0;
    if (!in.Take('-') || !in.Digits(2, month) || !in.Take('-') || !in.Digits(2, day)) return std::nullopt;
    if (!in.Take('T') && !in.Take('t') && !in.Take(' ')) return std::nullopt;
    if (!in.Digits(2, hour) || !in.Take(':') || !in.Digits(2, minute) || !in.Take(':') || !in.Digits(2, second)) {
        return std::nullopt;
    }
    // A fraction must have digits but is dropped: 10:00:00.9 reads as 10:00:00.
    if (in.Take('.') || in.Take(',')) {
        int64_t ignored = 0;
        if (!in.DigitRun(1, 1000, ignored)) return std::nullopt;
    }
    // The month test comes first and short-circuits, keeping DaysInMonth within its table.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, static_cast<int>(month))) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;

    int64_t offset = 0;
    if (in.Take('Z') || in.Take('z')) {
        offset = 0;
    } else if (in.Peek() == '+' || in.Peek() == '-') {
        const bool negative = in.Peek() == '-';
        in.Take(in.Peek());
        int64_t offsetHours = 0;
        int64_t offsetMinutes = 0;
        int64_t offsetSeconds = 0;
        if (!in.Digits(2, offsetHours)) return std::nullopt;
        // Accepts +02, +0230, +02:30 and +02:30:15; seconds need the colon form.
        if (in.Take(':')) {
            if (!in.Digits(2, offsetMinutes)) return std::nullopt;
            if (in.Take(':') && !in.Digits(2, offsetSeconds)) return std::nullopt;
        } else if (!in.AtEnd() && !in.Digits(2, offsetMinutes)) {
            return std::nullopt;
        }
        if (offsetMinutes > 59 || offsetSeconds > 59) return std::nullopt;
        offset = offsetHours * 3600 + offsetMinutes * 60 + offsetSeconds;
        if (offset > kMaxOffsetSeconds) return std::nullopt;
        if (negative) offset = -offset;
    } else {
        // Without an offset the instant is unknown, so the text is refused.
        return std::nullopt;
    }
    if (!in.AtEnd()) return std::nullopt;

    const int64_t local = DaysFromCivil(year, static_cast<int>(month), static_cast<int>(day)) * kSecondsPerDay +
                          hour * 3600 + minute * 60 + second;
    // The fields are local time, so the offset is taken off: 1970-01-01T02:00:00+02:00 is 7200 -
    // 7200 = 0.
    return WallTime{local - offset, static_cast<int32_t>(offset)};
}

}  // namespace engine
