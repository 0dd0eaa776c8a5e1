#pragma once

// Compares Extended with the x87 long double, which has the same format and
// rounds to nearest with ties to even. Only usable where long double is x87.
#if defined(__x86_64__) || defined(__i386__)

#include "conversion/core/Extended.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace starodavki::differential {

inline long double toNative(const Extended& e)
{
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = e.significand();
    const auto signAndExponent = static_cast<std::uint16_t>(e.biasedExponent() | (e.negative() ? 0x8000 : 0));
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline Extended fromNative(long double value)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    return Extended::fromParts((signAndExponent & 0x8000) != 0, signAndExponent & 0x7fff, significand);
}

inline std::string describe(const Extended& e)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s%04x:%016llx", e.negative() ? "-" : "+", e.biasedExponent(),
                  static_cast<unsigned long long>(e.significand()));
    return text;
}

inline std::string describe(double d)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", d);
    return text;
}

inline bool isNaN(const Extended& e) { return e.biasedExponent() == 0x7fff && (e.significand() << 1) != 0; }

// Both NaN counts as agreement: which payload survives is not something we rely on.
inline bool same(const Extended& a, const Extended& b) { return a == b || (isNaN(a) && isNaN(b)); }

// Each check returns an empty text when both sides agree, else what differed.
inline std::string checkProduct(const Extended& a, const Extended& b)
{
    const Extended ours = a * b;
    const Extended native = fromNative(toNative(a) * toNative(b));
    return same(ours, native) ? "" : describe(a) + " * " + describe(b) + ": " + describe(ours) + " vs " + describe(native);
}

inline std::string checkQuotient(const Extended& a, const Extended& b)
{
    const Extended ours = a / b;
    const Extended native = fromNative(toNative(a) / toNative(b));
    return same(ours, native) ? "" : describe(a) + " / " + describe(b) + ": " + describe(ours) + " vs " + describe(native);
}

inline std::string checkToDouble(const Extended& a)
{
    const std::optional<double> ours = a.toDouble();
    const double native = static_cast<double>(toNative(a));
    const bool agree = std::isinf(native) ? !ours
        : std::isnan(native)              ? ours && std::isnan(*ours)
                                          : ours && std::memcmp(&*ours, &native, sizeof native) == 0;
    return agree ? "" : describe(a) + " to double: " + (ours ? describe(*ours) : "overflow") + " vs " + describe(native);
}

inline std::string checkFromDouble(double d)
{
    const Extended ours = Extended::fromDouble(d);
    const Extended native = fromNative(static_cast<long double>(d));
    return same(ours, native) ? "" : describe(d) + " from double: " + describe(ours) + " vs " + describe(native);
}

inline std::string checkFromDecimal(bool negative, const std::string& digits, std::int64_t exponent10)
{
    const std::optional<Extended> ours = Extended::fromDecimal(negative, digits, exponent10);
    const std::string text = (negative ? "-" : "") + (digits.empty() ? std::string("0") : digits) + "e" + std::to_string(exponent10);
    const long double native = std::strtold(text.c_str(), nullptr);
    const bool agree = std::isinf(native) ? !ours : ours && *ours == fromNative(native);
    if (agree)
        return "";
    const std::string shown = text.size() > 200 ? text.substr(0, 100) + "..." + text.substr(text.size() - 100) : text;
    return shown + ": " + (ours ? describe(*ours) : "overflow") + " vs " + describe(fromNative(native));
}

// Random operands that reach the interesting corners: full bit patterns,
// sparse significands (exact products and ties), subnormals, the ends of the
// extended and the double ranges, zeros and infinities.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : random_(seed) {}

    std::uint64_t bits() { return random_(); }
    std::uint64_t below(std::uint64_t bound) { return random_() % bound; }
    // The same as a size, which may be only 32 bits wide; the bounds are small.
    std::size_t lengthBelow(std::size_t bound) { return static_cast<std::size_t>(below(bound)); }

    std::uint64_t significand()
    {
        switch (below(6)) {
        case 0:
        case 1:
            return bits();
        case 2: { // a few set bits
            std::uint64_t s = 0;
            for (auto n = below(4); n-- > 0;)
                s |= std::uint64_t{1} << below(64);
            return s | (std::uint64_t{1} << 63);
        }
        case 3: // low bits of a double tie, or just beside one
            return (bits() & ~std::uint64_t{0x7ff}) | (0x400 + below(3) - 1);
        case 4: // long runs of ones or zeros at the bottom
            return (bits() & ~std::uint64_t{0} << below(64)) | (below(2) ? (std::uint64_t{1} << below(64)) - 1 : 0);
        default:
            return std::uint64_t{1} << 63;
        }
    }

    std::uint16_t exponent()
    {
        constexpr int bias = 16383;
        switch (below(8)) {
        case 0:
            return static_cast<std::uint16_t>(below(0x7fff));
        case 1: // subnormal or barely normal
            return static_cast<std::uint16_t>(below(3));
        case 2: // top of the range
            return static_cast<std::uint16_t>(0x7ffe - below(3));
        case 3: // around the double limits
            return static_cast<std::uint16_t>(bias + (below(2) ? 1024 : -1022 - 53) + static_cast<int>(below(60)) - 30);
        case 4: // half the range either side, so that products land near the ends
            return static_cast<std::uint16_t>(bias + (below(2) ? 8191 : -8191) + static_cast<int>(below(130)) - 65);
        default:
            return static_cast<std::uint16_t>(bias + static_cast<int>(below(200)) - 100);
        }
    }

    Extended operand()
    {
        const bool negative = below(2) == 0;
        switch (below(40)) {
        case 0:
            return Extended::fromParts(negative, 0, 0);
        case 1:
            return Extended::fromParts(negative, 0x7fff, std::uint64_t{1} << 63);
        default:
            break;
        }
        const std::uint16_t e = exponent();
        const std::uint64_t s = significand();
        // Valid encodings only: the integer bit is set exactly when the exponent is not 0.
        return Extended::fromParts(negative, e, e == 0 ? s & ~(std::uint64_t{1} << 63) : s | (std::uint64_t{1} << 63));
    }

    double doubleValue()
    {
        const std::uint64_t b = bits();
        if (below(4) == 0) // subnormal or zero
            return std::bit_cast<double>(b & 0x800fffffffffffffULL);
        return std::bit_cast<double>(b);
    }

    struct Decimal {
        bool negative;
        std::string digits;
        std::int64_t exponent10;
    };

    Decimal decimal()
    {
        Decimal d{below(2) == 0, {}, 0};
        switch (below(8)) {
        case 0:
        case 1:
            d.digits = randomDigits(1 + below(25));
            break;
        case 2:
            d.digits = std::string(lengthBelow(40), '0') + randomDigits(1 + below(below(2) ? 60 : 3000));
            break;
        case 3:
        case 4:
            return exactNeighbour(d.negative);
        default:
            return halfway(d.negative);
        }
        // Aim the value's decimal magnitude over the whole range and just past it.
        const auto magnitude = static_cast<std::int64_t>(below(9900)) - 4960;
        d.exponent10 = magnitude - static_cast<std::int64_t>(d.digits.size());
        return d;
    }

private:
    std::string randomDigits(std::uint64_t count)
    {
        std::string digits;
        for (std::uint64_t i = 0; i < count; ++i)
            digits += static_cast<char>('0' + below(10));
        return digits;
    }

    // A positive finite extended value given as all the digits of its exact decimal.
    static std::string exactDigits(long double value, int fractionDigits)
    {
        // Room for the 4933 integer digits of the largest value; printing twice to
        // size the buffer would double the cost of these long expansions.
        std::string text(static_cast<std::size_t>(fractionDigits) + 5000, '\0');
        const int length = std::snprintf(text.data(), text.size(), "%.*Lf", fractionDigits, value);
        text.resize(static_cast<std::size_t>(length));
        text.erase(text.find('.'), 1);
        return text;
    }

    static int fractionDigitsFor(const Extended& e)
    {
        // Exact when there are as many fraction digits as fraction bits.
        const int lowestBit = std::max<int>(e.biasedExponent(), 1) - 16383 - 63;
        return std::max(0, -lowestBit) + 1;
    }

    // An extended value's exact decimal, or one just beside it, or it cut short.
    Decimal exactNeighbour(bool negative)
    {
        Extended e = operand();
        while (e.biasedExponent() == 0x7fff)
            e = operand();
        const int fraction = fractionDigitsFor(e);
        Decimal d{negative, exactDigits(std::fabs(toNative(e)), fraction), -fraction};
        switch (below(4)) {
        case 0:
            break;
        case 1:
            d.digits += static_cast<char>('1' + below(9));
            --d.exponent10;
            break;
        case 2: {
            const std::size_t first = d.digits.find_first_not_of('0');
            if (first == std::string::npos)
                break;
            const std::size_t keep = std::min(d.digits.size() - first, 18 + lengthBelow(6));
            d.exponent10 += static_cast<std::int64_t>(d.digits.size() - first - keep);
            d.digits = d.digits.substr(first, keep);
            break;
        }
        default:
            d.digits = decrement(d.digits);
        }
        return d;
    }

    // The exact midpoint between an extended value and the next one up, perhaps
    // nudged by a tiny amount far below it.
    Decimal halfway(bool negative)
    {
        Extended e = operand();
        while (e.biasedExponent() == 0x7fff)
            e = operand();
        e = Extended::fromParts(false, e.biasedExponent(), e.significand());
        // Twice the midpoint is e plus e plus one unit in its last place; five times
        // that is the midpoint with one more fraction digit.
        const int fraction = fractionDigitsFor(e);
        const long double unit = std::ldexp(1.0L, std::max<int>(e.biasedExponent(), 1) - 16383 - 63);
        const std::string digits = exactDigits(toNative(e), fraction);
        const std::string twice = add(add(digits, digits), exactDigits(unit, fraction));
        const std::string sum = add(add(add(twice, twice), add(twice, twice)), twice);
        Decimal d{negative, sum, -fraction - 1};
        if (below(3) == 0) {
            d.digits += std::string(lengthBelow(3000), '0') + (below(2) ? "1" : "0");
            d.exponent10 -= static_cast<std::int64_t>(d.digits.size() - sum.size());
        }
        return d;
    }

    static std::string add(std::string a, std::string b)
    {
        if (a.size() < b.size())
            a.insert(0, b.size() - a.size(), '0');
        if (b.size() < a.size())
            b.insert(0, a.size() - b.size(), '0');
        int carry = 0;
        for (std::size_t i = a.size(); i-- > 0;) {
            const int digit = (a[i] - '0') + (b[i] - '0') + carry;
            a[i] = static_cast<char>('0' + digit % 10);
            carry = digit / 10;
        }
        return carry ? "1" + a : a;
    }

    static std::string decrement(std::string digits)
    {
        for (std::size_t i = digits.size(); i-- > 0;) {
            if (digits[i] != '0') {
                --digits[i];
                return digits;
            }
            digits[i] = '9';
        }
        return "0";
    }

    std::mt19937_64 random_;
};

} // namespace starodavki::differential

#endif
