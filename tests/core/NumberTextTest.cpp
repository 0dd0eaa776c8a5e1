/*
 * Checks number text in both directions: ReadQuantity, which turns typed text into an Extended or
 * throws ConversionFailure, and FormatResult, which writes a double with up to fifteen significant
 * digits. Most cases are written once with a point and run under both separators, withSeparator
 * putting in the one under test. Values read are compared exactly, down to the last bit and the
 * sign of zero, and refusals by their whole message. A random test then joins the two directions
 * by writing, reading back and writing again.
 */
#include "conversion/core/BitCast.h"
#include "conversion/core/NumberText.h"
#include "tests/core/CaseText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace starodavki;

namespace {

// Widens each char to one code unit, which is right for ASCII only; a multi-byte UTF-8 character
// would fall apart into wrong units.
std::u16string ascii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

// For tests whose one parameter is the separator. They stand in different places below and share
// the instantiation at the end.
class Separators : public testing::TestWithParam<char16_t> {};

// Test names may not contain punctuation, so the separators are spelled out. Anything but a point
// is called Comma, so a third separator would need a name of its own.
std::string separatorName(const testing::TestParamInfo<char16_t>& info)
{
    return info.param == u'.' ? "Point" : "Comma";
}

// ---- ReadQuantity: accepted texts ----

struct Accepted {
    std::u16string_view text;
    double value;
};

class ReadQuantityAccepts : public testing::TestWithParam<std::tuple<Accepted, char16_t>> {};

TEST_P(ReadQuantityAccepts, ReadsTheValue)
{
    const auto& [c, separator] = GetParam();
    const Extended read = ReadQuantity(withSeparator(c.text, separator), separator);
    const auto asDouble = read.toDouble();
    // Stops the test here when the value doesn't fit a double, because the next line dereferences
    // the optional.
    ASSERT_TRUE(asDouble.has_value());
    // Compared as bits because == takes -0.0 and 0.0 for equal, and the sign of zero has to
    // survive reading.
    EXPECT_EQ(starodavki::bitCast<std::uint64_t>(*asDouble), starodavki::bitCast<std::uint64_t>(c.value));
}

// Spaces may surround the number, and digits may be missing on either side of the separator or on
// both, so "." reads as 0. An exponent letter without digits counts for nothing: "5e+" is 5.
// Leading zeros of an exponent don't matter, so "1.5e0000000000000000003" is 1500. "1e-4999" is
// too small even for an Extended and becomes zero with the sign of the text rather than a failure.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ReadQuantityAccepts,
    testing::Combine(testing::Values(Accepted{u"1", 1.0},
                                     Accepted{u"2.5", 2.5},
                                     Accepted{u"-2", -2.0},
                                     Accepted{u" 12 ", 12.0},
                                     Accepted{u"   7", 7.0},
                                     Accepted{u"7   ", 7.0},
                                     Accepted{u"+.5", 0.5},
                                     Accepted{u".5", 0.5},
                                     Accepted{u"5.", 5.0},
                                     Accepted{u"0001.2500", 1.25},
                                     Accepted{u"5e", 5.0},
                                     Accepted{u"5e+", 5.0},
                                     Accepted{u"5E-", 5.0},
                                     Accepted{u"1E2", 100.0},
                                     Accepted{u"1e+2", 100.0},
                                     Accepted{u"25e-1", 2.5},
                                     Accepted{u"1.5e0000000000000000003", 1500.0},
                                     Accepted{u".", 0.0},
                                     Accepted{u"+.", 0.0},
                                     Accepted{u"-.", -0.0},
                                     Accepted{u".e7", 0.0},
                                     Accepted{u"-0", -0.0},
                                     Accepted{u"0", 0.0},
                                     Accepted{u"0e4999", 0.0},
                                     Accepted{u"1e-4999", 0.0},
                                     Accepted{u"-1e-4999", -0.0},
                                     Accepted{u"1e308", 1e308},
                                     Accepted{u"0.1", 0.1},
                                     Accepted{u"4.9406564584124654e-324", 5e-324},
                                     Accepted{u"1.7976931348623157e308", 1.7976931348623157e308}),
                     testing::Values(u'.', u',')));

// Looks at the Extended itself, before any conversion to double, and makes sure that a positive
// text never gains a sign, even when its value underflows to zero.
TEST(ReadQuantity, NegativeZeroKeepsItsSign)
{
    const Extended zero = ReadQuantity(u"-0", u'.');
    EXPECT_TRUE(zero.isZero());
    EXPECT_TRUE(zero.negative());
    EXPECT_FALSE(ReadQuantity(u"0", u'.').negative());
    EXPECT_FALSE(ReadQuantity(u"1e-4999", u'.').negative());
}

// Expected bit patterns worked out with exact rational arithmetic.
struct ExtendedCase {
    std::string text;
    // Offset by 16383: 0x3ffb stands for 2^-4. The significand 0xcccccccccccccccd over 2^63 is
    // about 1.6, and 1.6 times 1/16 is the 0.1 of the first case.
    std::uint16_t biasedExponent;
    std::uint64_t significand;
};

class ReadQuantityRounds : public testing::TestWithParam<ExtendedCase> {};

TEST_P(ReadQuantityRounds, ToTheNearestExtended)
{
    const ExtendedCase& c = GetParam();
    EXPECT_EQ(ReadQuantity(ascii(c.text), u'.'), Extended::fromParts(false, c.biasedExponent, c.significand));
}

// Extended values just above 1 lie 2^-63 apart, so this is exactly halfway to the next one. The
// tie goes down to the even significand 0x8000000000000000; one more digit 1 appended puts it past
// halfway and it rounds up to 0x8000000000000001.
const std::string tieAboveOne = "1.0000000000000000000542101086242752217003726400434970855712890625"; // 1 + 2^-64

// In the first two zero-run cases the digits alone lie outside the Extended range and only the
// exponent brings them back: 4998 zeros and a 1 after the point make 10^-4999, and e4999 turns
// that into 1. A reader that rounded the digits before applying the exponent would get zero or an
// overflow instead.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadQuantityRounds,
    testing::Values(
        ExtendedCase{"0.1", 0x3ffb, 0xcccccccccccccccd},
        ExtendedCase{"1e999", 0x4cf5, 0xc2d7c194b0fe2338},
        ExtendedCase{"1E-4000", 0x0c17, 0x9c3d73864f3805c0},
        ExtendedCase{"1.18973149535723176502e4932", 0x7ffe, 0xffffffffffffffff},
        // Every digit counts: an exact tie goes to even, anything beyond it rounds up.
        ExtendedCase{tieAboveOne, 0x3fff, 0x8000000000000000},
        ExtendedCase{tieAboveOne + "1", 0x3fff, 0x8000000000000001},
        ExtendedCase{"3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803482534211706798"
                     "2148086513282306647093844609550582231725359408128481117450284102701938521105559644622948954930381"
                     "96",
                     0x4000, 0xc90fdaa22168c235},
        // Long runs of zeros on either side of the significant digits.
        ExtendedCase{"0." + std::string(4998, '0') + "1e4999", 0x3fff, 0x8000000000000000},
        ExtendedCase{"1" + std::string(4999, '0') + ".000e-4999", 0x3fff, 0x8000000000000000},
        ExtendedCase{std::string(10000, '0') + "7", 0x4001, 0xe000000000000000}));

// ---- ReadQuantity: refused texts ----

class ReadQuantityRefuses : public testing::TestWithParam<std::tuple<std::u16string_view, char16_t>> {};

TEST_P(ReadQuantityRefuses, WithTheTextAsTyped)
{
    const auto& [written, separator] = GetParam();
    const std::u16string text = withSeparator(written, separator);
    try {
        ReadQuantity(text, separator);
        FAIL() << "accepted";
    } catch (const ConversionFailure& failure) {
        EXPECT_EQ(failure.text(), u"'" + text + u"' is not a valid floating point value");
        // The quoted span must cut the typed text out of the message without the quotation marks,
        // spaces included; for an empty text it is empty.
        EXPECT_EQ(failure.text().substr(failure.quotedFrom(), failure.quotedLength()), text);
    }
}

// Refused are texts with neither digit nor separator before the exponent, inner spaces, doubled
// signs and digits other than ASCII. Exponents past 4999 either way fail even for zero: "0e5000"
// is refused where "0e4999" is accepted. "1e4999" and "1.2e4932" keep to that limit but exceed the
// largest Extended, about 1.19e4932. The text with an embedded zero needs its length of 2 spelled
// out, or the view would end before the zero.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ReadQuantityRefuses,
    testing::Combine(testing::Values(std::u16string_view(u""), u" ", u"   ", u"+", u"-", u"+ ", u"e5", u"E", u"-e1",
                                     u"1 000", u"- 1", u"+-1", u"--1", u"++1", u"1.2.3", u"..", u"1 e5", u"1e 5",
                                     u"1e+-5", u"1e5 5", u"1d5", u"0x10", u"inf", u"INF", u"-Infinity", u"nan",
                                     u"abc", u"1a", u"\t1", u"1\t", u"1\u00a0", std::u16string_view(u"1\0", 2),
                                     u"\u0661",  // Arabic-Indic digit one
                                     u"\uff11",  // fullwidth digit one
                                     u"1\xd800", // unpaired surrogate
                                     u"\xdc00", u"1e5000", u"0e5000", u"1e-5000", u"1e4999", u"1e9999999999", u"-1e4999",
                                     u"1.2e4932"),
                     testing::Values(u'.', u',')));

// The point gets no special treatment under a comma, nor the comma under a point: neither is
// skipped as a grouping mark.
TEST_P(Separators, TheOtherSeparatorIsRefused)
{
    const char16_t separator = GetParam();
    const std::u16string text = separator == u'.' ? u"1,5" : u"1.5";
    EXPECT_THROW(ReadQuantity(text, separator), ConversionFailure);
}

// The text stands for 10^100000, far beyond the Extended range. The message must still carry all
// 100001 characters, so it may not be cut to a fixed buffer.
TEST(ReadQuantity, OverlongTextIsRefusedAndQuotedWhole)
{
    const std::u16string text = u"1" + std::u16string(100000, u'0');
    try {
        ReadQuantity(text, u'.');
        FAIL() << "accepted";
    } catch (const ConversionFailure& failure) {
        EXPECT_EQ(failure.text(), u"'" + text + u"' is not a valid floating point value");
        EXPECT_EQ(failure.text().substr(failure.quotedFrom(), failure.quotedLength()), text);
    }
}

TEST(ConversionFailure, WhatIsUtf8AndSurvivesLoneSurrogates)
{
    EXPECT_STREQ(ConversionFailure(u"Ять ѣ").what(), "Ять ѣ");
    // A lone surrogate has no UTF-8 form and turns into U+FFFD, the bytes ef bf bd. The literals
    // are split before b because b is a hex digit and would be taken into the escape.
    EXPECT_STREQ(ConversionFailure(u"a\xd800" "b").what(), "a\xef\xbf\xbd" "b");
    // In UTF-16 this character is a surrogate pair, which must be joined into one four-byte
    // sequence and not replaced half by half.
    EXPECT_STREQ(ConversionFailure(u"\U0001F600").what(), "\xf0\x9f\x98\x80");
}

// ---- FormatResult ----

struct Formatted {
    double value;
    std::u16string_view text;
};

class FormatResultWrites : public testing::TestWithParam<std::tuple<Formatted, char16_t>> {};

TEST_P(FormatResultWrites, FifteenSignificantDigits)
{
    const auto& [c, separator] = GetParam();
    EXPECT_EQ(FormatResult(c.value, separator), withSeparator(c.text, separator));
}

// Rounding comes before the choice of notation: 999999999999999.4 rounds to fifteen nines and
// stays fixed, while 999999999999999.5 rounds up to 1E15. Negative zero loses its sign here,
// although ReadQuantity keeps it. Exponents get neither a plus sign nor padding. In the
// double-rounding case, 18 digits give 196038822604.743500, which then goes up to .744; rounding
// straight to fifteen would give .743.
INSTANTIATE_TEST_SUITE_P(
    General, FormatResultWrites,
    testing::Combine(
        testing::Values(Formatted{0.0, u"0"},
                        Formatted{-0.0, u"0"},
                        Formatted{1.0, u"1"},
                        Formatted{-35.56, u"-35.56"},
                        Formatted{177.8, u"177.8"},
                        Formatted{144000.0, u"144000"},
                        Formatted{0.1, u"0.1"},
                        Formatted{1.0 / 3, u"0.333333333333333"},
                        Formatted{2.0 / 3, u"0.666666666666667"},
                        Formatted{-2.0 / 3, u"-0.666666666666667"},
                        Formatted{27.272727272727273, u"27.2727272727273"},
                        Formatted{518074264845.5, u"518074264845.5"},
                        // the fixed range ends at 0.0001 and 999999999999999 after rounding
                        Formatted{0.00027, u"0.00027"},
                        Formatted{0.0001, u"0.0001"},
                        Formatted{9.999999999999999e-5, u"0.0001"},
                        Formatted{9.99999999999999e-5, u"9.99999999999999E-5"},
                        Formatted{2.7e-5, u"2.7E-5"},
                        Formatted{-2.7e-5, u"-2.7E-5"},
                        Formatted{999999999999999.0, u"999999999999999"},
                        Formatted{999999999999999.4, u"999999999999999"},
                        Formatted{999999999999999.5, u"1E15"},
                        Formatted{1e15, u"1E15"},
                        Formatted{1e16, u"1E16"},
                        Formatted{1234567890123456.0, u"1.23456789012346E15"},
                        Formatted{5.180742648455e15, u"5.180742648455E15"},
                        Formatted{-5.180742648455e15, u"-5.180742648455E15"},
                        // carries out of the leading digit
                        Formatted{9.999999999999999e22, u"1E23"},
                        Formatted{1e23, u"1E23"},
                        Formatted{0.9999999999999999, u"1"},
                        Formatted{99.99999999999999, u"100"},
                        // the 16th digit only reaches 5 after rounding to 18 digits first
                        // (exactly 196038822604.743499755859375)
                        Formatted{196038822604.7435, u"196038822604.744"},
                        Formatted{5e-324, u"4.94065645841247E-324"},
                        Formatted{2.2250738585072014e-308, u"2.2250738585072E-308"},
                        Formatted{std::numeric_limits<double>::max(), u"1.79769313486232E308"},
                        Formatted{-std::numeric_limits<double>::max(), u"-1.79769313486232E308"},
                        Formatted{1e-100, u"1E-100"},
                        Formatted{1.5e100, u"1.5E100"}),
        testing::Values(u'.', u',')));

// What is written must read back to a double that is written the same way.
TEST_P(Separators, WrittenResultsReadBackToTheSameText)
{
    const char16_t separator = GetParam();
    // A fixed seed repeats the same sequence in each run, so a failure can be reproduced.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> decade(-20, 20);
    // Odd rounds use the random bits as a double and can produce infinities or NaN, which are
    // skipped; even rounds scale a number from 1 to 10 by a power of ten from -20 to 20, which
    // covers both edges of fixed notation.
    for (int i = 0; i < 50000; ++i) {
        // half arbitrary bit patterns, half values near the fixed-notation range
        const double value = i % 2 ? starodavki::bitCast<double>(random()) : mantissa(random) * std::pow(10.0, decade(random));
        // the largest doubles are written as 1.79769313486232E308, beyond the double range
        if (!std::isfinite(value) || std::fabs(value) >= 1.797693134862315e308)
            continue;
        const std::u16string written = FormatResult(value, separator);
        const auto reread = ReadQuantity(written, separator).toDouble();
        ASSERT_TRUE(reread.has_value());
        // The texts are compared, not the doubles, because fifteen digits don't identify every
        // double: 1/3 is written 0.333333333333333, which reads back as a slightly different
        // number but is written the same.
        ASSERT_EQ(FormatResult(*reread, separator), written) << value;
    }
}

TEST(FormatResult, LargestDoublesAreWrittenBeyondTheDoubleRange)
{
    const double largest = std::numeric_limits<double>::max();
    EXPECT_FALSE(ReadQuantity(FormatResult(largest, u'.'), u'.').toDouble().has_value());
    // The digits after 1.79769313486231 are 49, so this one rounds down and stays in range. From
    // 1.797693134862315e308 on it would round up, which is the bound the random test uses.
    const double belowEdge = 1.7976931348623149e308;
    EXPECT_EQ(FormatResult(belowEdge, u'.'), u"1.79769313486231E308");
    EXPECT_TRUE(ReadQuantity(FormatResult(belowEdge, u'.'), u'.').toDouble().has_value());
}

// Runs each Separators test twice, with names ending in Point and Comma.
INSTANTIATE_TEST_SUITE_P(Both, Separators, testing::Values(u'.', u','), separatorName);

} // namespace
