#include "conversion/core/Extended.h"

#include "conversion/core/BigUnsigned.h"
#include "conversion/core/BitCast.h"

#include <algorithm>
#include <string>

// Everything here is integer arithmetic on the encodings, so the results do not
// depend on the processor's floating-point unit or its rounding and precision modes.
namespace starodavki {
namespace {

constexpr int kExtendedBias = 16383;
constexpr std::uint16_t kSpecialExponent = 0x7fff;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// A binary format: significand bits and the range of the exponent of the leading bit.
struct BinaryFormat {
    int precision;
    int minExponent;
    int maxExponent;
};
constexpr BinaryFormat kExtendedFormat{64, -16382, 16383};
constexpr BinaryFormat kDoubleFormat{53, -1022, 1023};

// A value rounded to a format: significand × 2^exponent, where the significand
// has its leading bit at precision − 1 unless the value is subnormal.
struct Rounded {
    std::uint64_t significand;
    std::int64_t exponent;
    bool overflow;
};

// Rounds value × 2^exponent to nearest, ties to even. `inexactBelow` says that
// the true value lies strictly between that and the next multiple of 2^exponent.
Rounded roundToFormat(const BigUnsigned& value, std::int64_t exponent, bool inexactBelow, BinaryFormat format)
{
    const std::int64_t leadingExponent = exponent + value.bitLength() - 1;
    const std::int64_t quantum = std::max(leadingExponent, std::int64_t{format.minExponent}) - (format.precision - 1);
    const std::int64_t dropped = quantum - exponent;
    std::uint64_t significand = value.bitsFrom(dropped);
    const bool roundBit = value.bit(dropped - 1);
    const bool stickyBits = inexactBelow || value.anyBitBelow(dropped - 1);
    Rounded result{significand, quantum, false};
    if (roundBit && (stickyBits || (significand & 1) != 0)) {
        ++result.significand;
        const std::uint64_t carried = format.precision == 64 ? result.significand == 0 : result.significand >> format.precision;
        if (carried != 0) {
            result.significand = std::uint64_t{1} << (format.precision - 1);
            ++result.exponent;
        }
    }
    result.overflow = result.exponent + format.precision - 1 > format.maxExponent;
    return result;
}

// numerator / denominator × 2^exponent, rounded. The quotient is taken to 66 or
// 67 bits, enough for the round bit, with the remainder as the sticky bit.
Rounded roundQuotient(BigUnsigned numerator, BigUnsigned denominator, std::int64_t exponent, BinaryFormat format)
{
    constexpr int kExcessBits = 66;
    const std::int64_t excess = numerator.bitLength() - denominator.bitLength();
    if (excess < kExcessBits) {
        numerator.shiftLeft(kExcessBits - excess);
        exponent -= kExcessBits - excess;
    } else {
        denominator.shiftLeft(excess - kExcessBits);
        exponent += excess - kExcessBits;
    }
    const BigUnsigned quotient = BigUnsigned::divide(numerator, denominator, kExcessBits + 1);
    return roundToFormat(quotient, exponent, !numerator.isZero(), format);
}

enum class Kind { Zero, Finite, Infinity, NaN };

Kind kindOf(const Extended& e)
{
    if (e.biasedExponent() == kSpecialExponent)
        return e.significand() << 1 == 0 ? Kind::Infinity : Kind::NaN;
    return e.isZero() ? Kind::Zero : Kind::Finite;
}

// The exponent of the significand's lowest bit; biased exponent 0 scales like 1.
std::int64_t lowestBitExponent(const Extended& e)
{
    return std::max<std::int64_t>(e.biasedExponent(), 1) - kExtendedBias - 63;
}

Extended zero(bool negative) { return Extended::fromParts(negative, 0, 0); }
Extended infinity(bool negative) { return Extended::fromParts(negative, kSpecialExponent, kIntegerBit); }
// The value an invalid operation gives on x87, so that results match it bit for bit.
Extended defaultNaN() { return Extended::fromParts(true, kSpecialExponent, kIntegerBit | kQuietBit); }

std::optional<Extended> toExtended(bool negative, const Rounded& rounded)
{
    if (rounded.overflow)
        return std::nullopt;
    const bool normal = (rounded.significand & kIntegerBit) != 0;
    const auto biased = normal ? static_cast<std::uint16_t>(rounded.exponent + 63 + kExtendedBias) : std::uint16_t{0};
    return Extended::fromParts(negative, biased, rounded.significand);
}

Extended toExtendedOrInfinity(bool negative, const Rounded& rounded)
{
    return toExtended(negative, rounded).value_or(infinity(negative));
}

// A NaN operand passes through quietened; of two, the one with the larger significand.
std::optional<Extended> propagatedNaN(const Extended& a, const Extended& b)
{
    const bool aIsNaN = kindOf(a) == Kind::NaN;
    const bool bIsNaN = kindOf(b) == Kind::NaN;
    if (!aIsNaN && !bIsNaN)
        return std::nullopt;
    const Extended& chosen = !bIsNaN || (aIsNaN && a.significand() >= b.significand()) ? a : b;
    return Extended::fromParts(chosen.negative(), kSpecialExponent, chosen.significand() | kQuietBit);
}

// Every halfway point between neighbouring extended values, written in decimal,
// has at most 11515 significant digits ((2^65) × 5^16446 has that many). Digits
// beyond that can therefore only tell whether the value lies a little above the
// kept ones, and a single nonzero digit in their place says exactly that.
constexpr std::size_t kDecisiveDigits = 11520;

// Decimal exponents beyond these give a value above the largest extended value or
// below half the smallest subnormal whatever the digits.
constexpr std::int64_t kOverflowMagnitude = 4934;   // value ≥ 10^4933
constexpr std::int64_t kUnderflowMagnitude = -4952; // value < 10^-4952

} // namespace

Extended Extended::fromParts(bool negative, std::uint16_t biasedExponent, std::uint64_t significand)
{
    Extended e;
    e.negative_ = negative;
    e.biasedExponent_ = biasedExponent & kSpecialExponent;
    e.significand_ = significand;
    return e;
}

Extended Extended::fromDouble(double value)
{
    const auto bits = bitCast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7ff)
        return fraction == 0 ? infinity(negative)
                             : fromParts(negative, kSpecialExponent, kIntegerBit | kQuietBit | (fraction << 11));
    if (biased == 0 && fraction == 0)
        return zero(negative);
    const std::uint64_t significand = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const std::int64_t exponent = std::max(biased, 1) - 1023 - 52;
    return *toExtended(negative, roundToFormat(BigUnsigned(significand), exponent, false, kExtendedFormat));
}

std::optional<Extended> Extended::fromDecimal(bool negative, std::string_view digits, std::int64_t exponent10)
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return zero(negative);
    const std::size_t last = digits.find_last_not_of('0');
    std::string_view significant = digits.substr(first, last - first + 1);
    // Clamping cannot change the outcome: such exponents are far beyond both limits.
    constexpr std::int64_t kExponentClamp = std::int64_t{1} << 61;
    std::int64_t exponent = std::clamp(exponent10, -kExponentClamp, kExponentClamp)
        + static_cast<std::int64_t>(digits.size() - 1 - last);

    const std::int64_t magnitude = exponent + static_cast<std::int64_t>(significant.size());
    if (magnitude >= kOverflowMagnitude)
        return std::nullopt;
    if (magnitude <= kUnderflowMagnitude)
        return zero(negative);

    std::string shortened;
    if (significant.size() > kDecisiveDigits) {
        exponent += static_cast<std::int64_t>(significant.size() - kDecisiveDigits - 1);
        shortened.assign(significant.substr(0, kDecisiveDigits));
        shortened += '1';
        significant = shortened;
    }

    BigUnsigned value = BigUnsigned::fromDecimalDigits(significant);
    if (exponent >= 0) {
        value.multiplyByPowerOf(10, exponent);
        return toExtended(negative, roundToFormat(value, 0, false, kExtendedFormat));
    }
    // digits × 10^-n = digits / 5^n × 2^-n
    BigUnsigned powerOfFive(1);
    powerOfFive.multiplyByPowerOf(5, -exponent);
    return toExtended(negative, roundQuotient(std::move(value), std::move(powerOfFive), exponent, kExtendedFormat));
}

Extended operator*(const Extended& a, const Extended& b)
{
    if (auto nan = propagatedNaN(a, b))
        return *nan;
    const bool negative = a.negative() != b.negative();
    const Kind ka = kindOf(a);
    const Kind kb = kindOf(b);
    if (ka == Kind::Infinity || kb == Kind::Infinity)
        return ka == Kind::Zero || kb == Kind::Zero ? defaultNaN() : infinity(negative);
    if (ka == Kind::Zero || kb == Kind::Zero)
        return zero(negative);
    const BigUnsigned product = BigUnsigned(a.significand()) * BigUnsigned(b.significand());
    return toExtendedOrInfinity(
        negative, roundToFormat(product, lowestBitExponent(a) + lowestBitExponent(b), false, kExtendedFormat));
}

Extended operator/(const Extended& a, const Extended& b)
{
    if (auto nan = propagatedNaN(a, b))
        return *nan;
    const bool negative = a.negative() != b.negative();
    const Kind ka = kindOf(a);
    const Kind kb = kindOf(b);
    if (ka == kb && (ka == Kind::Infinity || ka == Kind::Zero))
        return defaultNaN();
    if (ka == Kind::Infinity || kb == Kind::Zero)
        return infinity(negative);
    if (ka == Kind::Zero || kb == Kind::Infinity)
        return zero(negative);
    return toExtendedOrInfinity(negative, roundQuotient(BigUnsigned(a.significand()), BigUnsigned(b.significand()),
                                                        lowestBitExponent(a) - lowestBitExponent(b), kExtendedFormat));
}

std::optional<double> Extended::toDouble() const
{
    const std::uint64_t sign = negative_ ? std::uint64_t{1} << 63 : 0;
    switch (kindOf(*this)) {
    case Kind::Zero:
        return bitCast<double>(sign);
    case Kind::Infinity:
        return std::nullopt;
    case Kind::NaN:
        return bitCast<double>(sign | (std::uint64_t{0xfff} << 51) | ((significand_ << 2) >> 13));
    case Kind::Finite:
        break;
    }
    const Rounded rounded = roundToFormat(BigUnsigned(significand_), lowestBitExponent(*this), false, kDoubleFormat);
    if (rounded.overflow)
        return std::nullopt;
    constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 52;
    const std::uint64_t biased = (rounded.significand & kHiddenBit) != 0 ? static_cast<std::uint64_t>(rounded.exponent + 52 + 1023) : 0;
    return bitCast<double>(sign | (biased << 52) | (rounded.significand & (kHiddenBit - 1)));
}

} // namespace starodavki
