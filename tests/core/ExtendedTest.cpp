/*
 * Checks an 80-bit floating-point type, with a 15-bit exponent and a 64-bit significand, against
 * fixed bit patterns. Operands and most expected values are built from raw parts, so a mistake in
 * decimal conversion can't hide one in arithmetic. The tables of named cases gather where rounding
 * to nearest, ties to even, is easiest to get wrong: exact midpoints, the subnormal range and both
 * ends of the exponent range. On x86, seeded random operands are also compared with the
 * processor's and strtold's results.
 */
#include "conversion/core/Extended.h"
#include "conversion/core/testing/ExtendedDifferential.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using starodavki::Extended;

namespace {

// The integer bit is stored, not implied: a normal value has bit 63 set and is worth significand ×
// 2^(biasedExponent − 16383 − 63). One is exponent 16383 with significand 2^63; three is exponent
// 16384 with 0xc000000000000000.
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint16_t kBias = 16383;

Extended bits(std::uint16_t biasedExponent, std::uint64_t significand, bool negative = false)
{
    return Extended::fromParts(negative, biasedExponent, significand);
}

const Extended kOne = bits(kBias, kIntegerBit);
const Extended kHalf = bits(kBias - 1, kIntegerBit);
// Exponent 0x7fff is reserved for infinities and NaNs, so the largest finite value has 0x7ffe and
// all 64 significand bits set.
const Extended kLargest = bits(0x7ffe, ~std::uint64_t{0});
const Extended kInfinity = bits(0x7fff, kIntegerBit);
const Extended kSmallestNormal = bits(1, kIntegerBit);
// Exponent 0 has the same scale as exponent 1, so a significand of 1 is worth 2^-16445 and the
// subnormals are evenly spaced by that amount.
const Extended kSmallestSubnormal = bits(0, 1);

// Decimal digits of the product of the factors (each below 2^59) and base^exponent,
// exact, for midpoints far too long to write out.
std::string decimalDigits(std::initializer_list<std::uint64_t> factors, std::uint64_t base, int exponent)
{
    // Starts as the number 1, so an empty factor list with exponent 0 gives "1".
    std::vector<std::uint8_t> digits{1}; // least significant first
    auto multiply = [&digits](std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (std::uint8_t& digit : digits) {
            // carry stays below factor, so value stays below 10 × 2^59, about 5.8 × 10^18, and
            // fits in 64 bits. This is where the limit on the factors comes from.
            const std::uint64_t value = digit * factor + carry;
            digit = static_cast<std::uint8_t>(value % 10);
            carry = value / 10;
        }
        // The carry left after the top digit can be many digits long, so it is split up until
        // nothing remains.
        for (; carry != 0; carry /= 10)
            digits.push_back(static_cast<std::uint8_t>(carry % 10));
    };
    for (std::uint64_t factor : factors)
        multiply(factor);
    std::uint64_t chunk = 1;
    int chunkExponent = 0;
    // Collects the largest power of base below the 2^59 limit, to make one pass over the digits do
    // the work of many. Base 5 gives 5^25 and base 2 gives 2^58.
    while (chunk * base < (std::uint64_t{1} << 59)) {
        chunk *= base;
        ++chunkExponent;
    }
    // Whole chunks first, then the remainder one base at a time: 5^16446 takes 657 passes with
    // 5^25 and 21 with 5.
    for (; exponent >= chunkExponent; exponent -= chunkExponent)
        multiply(chunk);
    for (; exponent > 0; --exponent)
        multiply(base);
    std::string text;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        text += static_cast<char>('0' + *it);
    return text;
}

struct DecimalCase {
    const char* name;
    std::string digits;
    std::int64_t exponent10;
    std::optional<Extended> expected; // empty: beyond the extended range
};

const std::string kTwoToMinus64 = "542101086242752217003726400434970855712890625"; // × 10^-64
const std::string kThreeTimesTwoToMinus64 = "1626303258728256651011179201304912567138671875";
// 2^-16446, half the smallest subnormal: 11515 significant digits.
const std::string kHalfSmallestSubnormal = decimalDigits({}, 5, 16446); // × 10^-16446
// (2^65 − 1) × 2^16319, the midpoint between the largest value and the next step up.
const std::string kAboveLargestMidpoint = decimalDigits({31, 8191, 145295143558111}, 2, 16319);

std::string withLastDigitLowered(std::string digits)
{
    // Works without borrowing, so the last digit must not be 0. The midpoint it is used on ends in
    // 8, which becomes 7.
    --digits.back();
    return digits;
}

// An exact tie and the same number with one far-off digit changed must round differently, so a
// conversion that drops digits after some length fails here. The extreme exponents check that
// combining the exponent with the digit count doesn't wrap around.
TEST(ExtendedFromDecimal, GivesCorrectlyRoundedBits)
{
    // Digits appended to a number lower its exponent by as many places: 20000 zeros and a 1 take
    // -16446 to -36447. Next to one the steps are 2^-63, so 1 + 3 × 2^-64 is one and a half steps
    // up, halfway between kIntegerBit + 1 and kIntegerBit + 2, and goes to the even one.
    const std::vector<DecimalCase> cases = {
        {"0.1", "1", -1, bits(0x3ffb, 0xcccccccccccccccd)},
        {"17.78", "1778", -2, bits(0x4003, 0x8e3d70a3d70a3d71)},
        {"1e4932", "1", 4932, bits(0x7ffe, 0xd72cb2a95c7ef6cd)},
        {"largest value", "118973149535723176502", 4912, kLargest},
        {"1.2e4932", "12", 4931, std::nullopt},
        {"midpoint above the largest value rounds away", kAboveLargestMidpoint, 0, std::nullopt},
        {"just below that midpoint", withLastDigitLowered(kAboveLargestMidpoint), 0, kLargest},
        {"1e-4951 is below half the smallest subnormal", "1", -4951, Extended{}},
        {"2e-4951 is above it", "2", -4951, kSmallestSubnormal},
        {"half the smallest subnormal ties to zero", kHalfSmallestSubnormal, -16446, Extended{}},
        {"a hair above half the smallest subnormal", kHalfSmallestSubnormal + std::string(20000, '0') + "1", -36447,
         kSmallestSubnormal},
        {"1 + 2^-64 ties to even, down", std::string("1").append(19, '0') + kTwoToMinus64, -64, kOne},
        {"1 + 3 × 2^-64 ties to even, up", std::string("1").append(18, '0') + kThreeTimesTwoToMinus64, -64,
         bits(kBias, kIntegerBit + 2)},
        {"1 + 2^-64 and a little more", std::string("1").append(19, '0') + kTwoToMinus64 + std::string(5000, '0') + "1",
         -5065, bits(kBias, kIntegerBit + 1)},
        {"many leading zeros", std::string(5000, '0') + "1", 0, kOne},
        {"no digits", "", 12, Extended{}},
        {"zeros with a huge exponent", "000", std::numeric_limits<std::int64_t>::max(), Extended{}},
        {"huge exponent", "1", std::numeric_limits<std::int64_t>::max(), std::nullopt},
        {"tiny exponent", "1", std::numeric_limits<std::int64_t>::min(), Extended{}},
        {"a million digits of 0.333...", std::string(1'000'000, '3'), -1'000'000, bits(0x3ffd, 0xaaaaaaaaaaaaaaab)},
    };
    for (const DecimalCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Extended::fromDecimal(false, c.digits, c.exponent10), c.expected);
    }
}

// Underflow keeps the sign as well: −10^-5000 is far below half the smallest subnormal and becomes
// negative zero. Overflow gives no value for either sign, not an infinity.
TEST(ExtendedFromDecimal, NegativeKeepsTheSignEvenForZero)
{
    EXPECT_EQ(Extended::fromDecimal(true, "1", -1), bits(0x3ffb, 0xcccccccccccccccd, true));
    EXPECT_EQ(Extended::fromDecimal(true, "0", 0), bits(0, 0, true));
    EXPECT_EQ(Extended::fromDecimal(true, "1", -5000), bits(0, 0, true));
    EXPECT_EQ(Extended::fromDecimal(true, "12", 4931), std::nullopt);
}

struct ArithmeticCase {
    const char* name;
    Extended a;
    Extended b;
    Extended expected;
};

// Overflow gives infinity here, whereas fromDecimal reports it as an empty result. Three smallest
// subnormals halved are 1.5 steps, which tie to 2; one halved is 0.5, which ties to 0. Each
// product is taken in both orders, so a subnormal is handled as the left and as the right operand.
TEST(ExtendedArithmetic, MultipliesWithCorrectRounding)
{
    const std::vector<ArithmeticCase> cases = {
        {"smallest normal halved is subnormal", kSmallestNormal, kHalf, bits(0, kIntegerBit >> 1)},
        {"smallest subnormal halved ties to zero", kSmallestSubnormal, kHalf, Extended{}},
        {"three smallest subnormals halved tie up to even", bits(0, 3), kHalf, bits(0, 2)},
        {"subnormal operand", kSmallestSubnormal, bits(kBias + 64, kIntegerBit), bits(2, kIntegerBit)},
        {"overflow gives infinity", kLargest, bits(kBias + 1, kIntegerBit), kInfinity},
        {"signed zero", bits(0, 0, true), bits(kBias + 1, kIntegerBit), bits(0, 0, true)},
        {"one times one", kOne, kOne, kOne},
    };
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a * c.b, c.expected);
        EXPECT_EQ(c.b * c.a, c.expected);
    }
}

// Dividing by a subnormal needs its significand normalised first: 2^-16382 / 2^-16445 is 2^63, an
// ordinary value with exponent kBias + 63.
TEST(ExtendedArithmetic, DividesWithCorrectRounding)
{
    const Extended three = bits(kBias + 1, 0xc000000000000000);
    const std::vector<ArithmeticCase> cases = {
        {"1/3", kOne, three, bits(0x3ffd, 0xaaaaaaaaaaaaaaab)},
        {"-2/3", bits(kBias + 1, kIntegerBit, true), three, bits(0x3ffe, 0xaaaaaaaaaaaaaaab, true)},
        {"smallest subnormal / 2 ties to zero", kSmallestSubnormal, bits(kBias + 1, kIntegerBit), Extended{}},
        {"three smallest subnormals / 2 tie up", bits(0, 3), bits(kBias + 1, kIntegerBit), bits(0, 2)},
        {"overflow gives infinity", kLargest, kHalf, kInfinity},
        {"signed zero", bits(0, 0, true), kSmallestSubnormal, bits(0, 0, true)},
        {"by a subnormal", kSmallestNormal, kSmallestSubnormal, bits(kBias + 63, kIntegerBit)},
    };
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a / c.b, c.expected);
    }
    EXPECT_EQ(kOne / Extended{}, kInfinity);
    // An exponent of 0x7fff marks infinities as well as NaNs. Sign and significand are left open
    // by this check.
    EXPECT_EQ((Extended{} / Extended{}).biasedExponent(), 0x7fff) << "not a number, and no crash";
}

// A double keeps 53 of the 64 significand bits, so its last bit is worth 0x800 here and a tie has
// exactly 0x400 in the low eleven bits. With 0xc00 the value is 1.5 double steps above one and
// goes to the even 2 steps, 1 + 2^-51. Anything that would round past DBL_MAX gives an empty
// result.
TEST(ExtendedToDouble, RoundsToNearestEven)
{
    const double smallestSubnormal = std::numeric_limits<double>::denorm_min();
    const std::uint16_t dblMaxExponent = kBias + 1023;
    struct Case {
        const char* name;
        Extended value;
        std::optional<double> expected;
    };
    const std::vector<Case> cases = {
        {"0.1", bits(0x3ffb, 0xcccccccccccccccd), 0.1},
        {"1 + 2^-53 ties down", bits(kBias, kIntegerBit | 0x400), 1.0},
        {"1 + 3 × 2^-53 ties up", bits(kBias, kIntegerBit | 0xc00), 1.0 + 0x1p-51},
        {"largest double", bits(dblMaxExponent, 0xfffffffffffff800), DBL_MAX},
        {"just below the midpoint above it", bits(dblMaxExponent, 0xfffffffffffffbff), DBL_MAX},
        {"the midpoint above it overflows", bits(dblMaxExponent, 0xfffffffffffffc00), std::nullopt},
        {"half the smallest subnormal ties to zero", bits(kBias - 1075, kIntegerBit), 0.0},
        {"three quarters of it rounds up", bits(kBias - 1075, 0xc000000000000000), smallestSubnormal},
        {"one and a half of it ties up", bits(kBias - 1074, 0xc000000000000000), 2 * smallestSubnormal},
        {"extended subnormal", kSmallestSubnormal, 0.0},
        {"negative zero", bits(0, 0, true), -0.0},
        {"infinity", kInfinity, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> actual = c.value.toDouble();
        // Must stop the test on a mismatch, as the lines below read both values once one is known
        // to be there.
        ASSERT_EQ(actual.has_value(), c.expected.has_value());
        if (actual) {
            EXPECT_EQ(*actual, *c.expected);
            // -0.0 == 0.0 holds for doubles, so the sign needs its own check.
            EXPECT_EQ(std::signbit(*actual), std::signbit(*c.expected));
        }
    }
}

// Each double fits without rounding, as the extended format has more bits in both fields. Even the
// smallest double subnormal, 2^-1074, becomes a normal value with its integer bit set.
TEST(ExtendedFromDouble, IsExact)
{
    EXPECT_EQ(Extended::fromDouble(DBL_MAX), bits(kBias + 1023, 0xfffffffffffff800));
    EXPECT_EQ(Extended::fromDouble(std::numeric_limits<double>::denorm_min()), bits(kBias - 1074, kIntegerBit));
    EXPECT_EQ(Extended::fromDouble(0.1), bits(0x3ffb, 0xccccccccccccd000));
    EXPECT_EQ(Extended::fromDouble(-0.0), bits(0, 0, true));
    for (double d : {0.1, 17.78, DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(), -3.5})
        EXPECT_EQ(Extended::fromDouble(d).toDouble(), d);
}

#if defined(__x86_64__) || defined(__i386__)
// The x87 unit computes in the same format; it must agree bit for bit.
namespace diff = starodavki::differential;

// The seed is fixed, so a failure comes back on the next run. The first disagreement ends the
// test, and gtest prints the text the check returned.
TEST(ExtendedDifferential, AgreesWithX87Arithmetic)
{
    diff::Generator g(12345);
    for (int i = 0; i < 20000; ++i) {
        // Drawn in separate statements because the order in which function arguments are evaluated
        // is unspecified, and the sequence of operands would then depend on the compiler.
        const Extended a = g.operand();
        const Extended b = g.operand();
        ASSERT_EQ(diff::checkProduct(a, b), "");
        ASSERT_EQ(diff::checkQuotient(a, b), "");
        ASSERT_EQ(diff::checkToDouble(a), "");
        ASSERT_EQ(diff::checkFromDouble(g.doubleValue()), "");
    }
}

// Covers decimal input, which the arithmetic comparison above doesn't touch, with its own seed and
// far fewer rounds.
TEST(ExtendedDifferential, AgreesWithStrtold)
{
    diff::Generator g(54321);
    for (int i = 0; i < 600; ++i) {
        const diff::Generator::Decimal d = g.decimal();
        ASSERT_EQ(diff::checkFromDecimal(d.negative, d.digits, d.exponent10), "");
    }
}
#endif

} // namespace
