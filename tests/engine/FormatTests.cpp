/*
 * Pins what the text formatter returns for composite masks, number formats and durations. Rows of
 * mask, arguments and expected text go through one shared loop, so a new rule usually needs just a
 * new row. Masks that must fail have a table of their own, where the check is the exception type.
 * Single tests cover what a table can't show: the error message, the state of the output string
 * after a failure, and replacing old text.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Format.h"

namespace {

using engine::FormatArg;

struct Case {
    const char* mask;
    std::vector<FormatArg> args;
    const char* expected;
};

// Runs a whole table through one assertion. A mismatch doesn't stop the loop, and since each row
// fails at the same source line, the streamed mask is what identifies it.
void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(engine::FormatArgs(c.mask, c.args), c.expected) << "mask " << c.mask;
    }
}

// Positive widths pad on the left and negative ones on the right: 42 at width 5 gets three leading
// spaces. D2 counts digits without the sign, so -7 gives -07, and it never cuts 123. Doubled
// braces are literals, so "{{{0}}}" reads as a brace, the item, then a brace.
TEST(FormatTest, MasksOfTheGame) {
    ExpectCases({
        {"{0}", {5}, "5"},
        {"{0}/{1}", {3, 10}, "3/10"},
        {"{0:D2}", {7}, "07"},
        {"{0:D2}", {-7}, "-07"},
        {"{0:D2}", {123}, "123"},
        {"{0,0} {1}", {12, "coins"}, "12 coins"},
        {"{0:0.#}{1}", {1.25, "k"}, "1.3k"},
        {"{0:0.#}{1}", {2.0f, std::string("m")}, "2m"},
        {"{1}{0}{1}", {"a", std::string_view("b")}, "bab"},
        {"{{{0}}} }}{{", {1}, "{1} }{"},
        {"{0,5}|{1,-5}|", {42, "ab"}, "   42|ab   |"},
        {"{0,3}|", {"\xc3\xbc"}, "  \xc3\xbc|"},  // width counts code points
        {"{0 , -3 :D2}|", {4}, "04 |"},
        {"{0}{1}{2}", {true, false, 'x'}, "TrueFalsex"},
        {"{0:0.00}", {"text"}, "text"},  // strings ignore the format
        {"no items", {}, "no items"},
    });
}

// Without a format, a number prints with just enough digits to identify its value in its own type,
// which is why 0.1f and 0.1 look alike. Doubles switch to an exponent at 1E+15 and at 1E-05. For
// floats size alone doesn't decide: 1e7f becomes 1E+07, while the larger 16777216.0f stays plain
// because it needs all eight digits.
TEST(FormatTest, DefaultTextOfNumbers) {
    ExpectCases({
        {"{0}", {1.5}, "1.5"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {2.0}, "2"},
        {"{0}", {-0.0}, "0"},
        {"{0}", {1.0 / 3.0}, "0.3333333333333333"},
        {"{0}", {1e14}, "100000000000000"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {16777216.0f}, "16777216"},
        {"{0}", {1e7f}, "1E+07"},
        {"{0}", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
        {"{0:F2}", {-std::numeric_limits<float>::infinity()}, "-Infinity"},
        {"{0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
        {"{0}", {4000000000u}, "4000000000"},
    });
}

// Rounding looks at the exact stored binary value, and only a true tie goes away from zero. A
// carry may add a digit and a group: 999.95 under N1 becomes 1,000.0. P multiplies by 100 before
// rounding, so 0.125 is 12.5 and then 13. X follows the argument's width: -1 gives eight F digits
// as int and sixteen as int64_t. Exponents have at least two digits under G but three under E.
TEST(FormatTest, StandardFormats) {
    ExpectCases({
        {"{0:F2}", {2.675}, "2.67"},    // stored just below the tie
        {"{0:F2}", {0.125}, "0.13"},    // exact tie: away from zero
        {"{0:F2}", {-0.125}, "-0.13"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F2}", {-0.001}, "0.00"},   // no "-0.00"
        {"{0:F}", {1.0f}, "1.00"},
        {"{0:F2}", {5}, "5.00"},
        {"{0:F1}", {0.05f}, "0.1"},     // 0.0500000007...
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N}", {-1234.567}, "-1,234.57"},
        {"{0:N1}", {999.95}, "1,000.0"},  // 999.950000000000045...
        {"{0:N0}", {999}, "999"},
        {"{0:P0}", {0.125}, "13 %"},
        {"{0:P1}", {0.5f}, "50.0 %"},
        {"{0:G3}", {1234.5}, "1.23E+03"},
        {"{0:G6}", {1234.5678}, "1234.57"},
        {"{0:G}", {1.5f}, "1.5"},
        {"{0:G2}", {12345}, "1.2E+04"},
        {"{0:E2}", {12345.0}, "1.23E+004"},
        {"{0:e}", {-0.5}, "-5.000000e-001"},
        {"{0:X}", {255}, "FF"},
        {"{0:x4}", {255}, "00ff"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0:X}", {int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
        {"{0:d5}", {42u}, "00042"},
    });
}

// A 0 forces a digit and # drops an insignificant one, so # alone turns zero into empty text. A
// comma after the last digit place divides by 1000: 1234567 becomes 1234.567, then 1,235. Digits
// fill places from the right around literals, with the surplus going to the first place, hence
// 12-34. The negative section replaces the minus sign, and the zero section is picked after
// rounding, so -0.04 under 0.0 lands there.
TEST(FormatTest, CustomFormats) {
    ExpectCases({
        {"{0:0.#}", {0.25}, "0.3"},
        {"{0:0.#}", {0.25f}, "0.3"},
        {"{0:0.#}", {2.04}, "2"},
        {"{0:0.#}", {0.45f}, "0.4"},   // 0.449999988...: decided on the stored value
        {"{0:0.#}", {-0.04}, "0"},
        {"{0:0}", {2.5}, "3"},
        {"{0:0}", {-2.5f}, "-3"},
        {"{0:0.##}", {1.005}, "1"},    // 1.00499999...
        {"{0:0.00}", {2.675}, "2.67"},
        {"{0:0.00}", {3}, "3.00"},
        {"{0:#,0}", {1234567}, "1,234,567"},
        {"{0:#,0}", {12}, "12"},
        {"{0:#,0.00}", {-9876.5}, "-9,876.50"},
        {"{0:00}", {5}, "05"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {9.6}, "10"},
        {"{0:#}", {0}, ""},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:0.0}", {0}, "0.0"},
        {"{0:0%}", {0.25}, "25%"},
        {"{0:#,0,}K", {1234567}, "1,235K"},
        {"{0:0;(0)}", {-5}, "(5)"},
        {"{0:0;(0)}", {5}, "5"},
        {"{0:0;(0);zero}", {0}, "zero"},
        {"{0:0.0;(0.0);zero}", {-0.04}, "zero"},  // rounds to zero: the zero section
        {"{0:'#'0 \"m\"}", {5}, "#5 m"},
        {"{0:\\#0}", {7}, "#7"},
        {"{0:0x}", {3}, "3x"},
        {"{0:0-00}", {1234}, "12-34"},
    });
}

// Malformed syntax, an index without an argument and a format that doesn't fit the type all end in
// the same exception type. In "{0}}" the first brace closes the item, which leaves a lone one that
// is an error by itself.
TEST(FormatTest, MalformedMasksThrow) {
    const std::vector<std::pair<const char*, std::vector<FormatArg>>> cases = {
        {"{0", {1}},
        {"{", {}},
        {"}", {}},
        {"{0}}", {1}},
        {"{1}", {1}},
        {"{0}", {}},
        {"{a}", {1}},
        {"{}", {1}},
        {"{0,}", {1}},
        {"{0,x}", {1}},
        {"{0 x}", {1}},
        {"{0:{}", {1}},
        {"{99999999}", {1}},
        {"{0:D2}", {1.5}},       // D does not apply to floating point
        {"{0:Q}", {5}},          // unknown standard format
        {"{0:R}", {5}},
        {"{0:0.0E+0}", {5.0}},   // scientific custom format
        {"{0:'0}", {5}},         // unterminated quote
        {"{0:F100}", {5}},
    };
    for (const auto& [mask, args] : cases) {
        EXPECT_THROW(engine::FormatArgs(mask, args), engine::FormatError) << "mask " << mask;
    }
}

// The first item and the literal text are valid, and index 2 is the first thing to fail with two
// arguments. The string must still hold exactly its old content, so no partial result such as "1
// and " may reach the caller.
TEST(FormatTest, ErrorNamesMaskAndLeavesOutputUntouched) {
    std::string out = "kept";
    const std::vector<FormatArg> args = {1, 2};
    try {
        engine::AppendFormatArgs(out, "{0} and {2}", args);
        // Returns from the test at once, so the check on the output after the catch runs only if
        // something was thrown.
        FAIL() << "no error";
    } catch (const engine::FormatError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("{0} and {2}"), std::string::npos) << message;
        EXPECT_NE(message.find("out of range"), std::string::npos) << message;
    }
    EXPECT_EQ(out, "kept");
}

// The old text is longer than the new one, so a leftover tail would show. 1.25f is stored exactly,
// which makes it a real tie that rounds up to 1.3.
TEST(FormatTest, FormatToReplacesText) {
    std::string text = "previous long text";
    engine::FormatTo(text, "{0}/{1}", 1, 3);
    EXPECT_EQ(text, "1/3");
    EXPECT_EQ(engine::Format("{0:0.0}", 1.25f), "1.3");
    EXPECT_EQ(engine::FormatValue(1234.5, "N1"), "1,234.5");
}

// Seconds are cut, not rounded: 59.999 stays 0:59. Negative and NaN input count as zero. The
// leading unit never wraps: 3725 is 62 minutes and 5 seconds in one form, 1 hour, 2 minutes and 5
// seconds in the other, and 360000 gives 100 hours.
TEST(FormatTest, Durations) {
    const struct {
        double seconds;
        const char* minutes;
        const char* hours;
    } cases[] = {
        {65.4, "1:05", "0:01:05"},
        {59.999, "0:59", "0:00:59"},
        {0, "0:00", "0:00:00"},
        {-3, "0:00", "0:00:00"},
        {std::nan(""), "0:00", "0:00:00"},
        {3600, "60:00", "1:00:00"},
        {3725, "62:05", "1:02:05"},
        {86399.9, "1439:59", "23:59:59"},
        {360000, "6000:00", "100:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::FormatMinutesSeconds(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(engine::FormatHoursMinutesSeconds(c.seconds), c.hours) << c.seconds;
    }
}

}  // namespace
