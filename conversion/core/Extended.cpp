// Interim implementation on the x87 long double; to be replaced by a portable one.
#include "Extended.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace starodavki {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "x87 long double expected");

long double toNative(const Extended& e)
{
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t s = e.significand();
    const std::uint16_t se = static_cast<std::uint16_t>(e.biasedExponent() | (e.negative() ? 0x8000 : 0));
    std::memcpy(bytes, &s, 8);
    std::memcpy(bytes + 8, &se, 2);
    long double v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

Extended fromNative(long double v)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &v, sizeof v);
    std::uint64_t s;
    std::uint16_t se;
    std::memcpy(&s, bytes, 8);
    std::memcpy(&se, bytes + 8, 2);
    return Extended::fromParts((se & 0x8000) != 0, se & 0x7fff, s);
}

} // namespace

Extended Extended::fromParts(bool negative, std::uint16_t biasedExponent, std::uint64_t significand)
{
    Extended e;
    e.negative_ = negative;
    e.biasedExponent_ = biasedExponent & 0x7fff;
    e.significand_ = significand;
    return e;
}

Extended Extended::fromDouble(double value) { return fromNative(value); }

std::optional<Extended> Extended::fromDecimal(bool negative, std::string_view digits, std::int64_t exponent10)
{
    std::string text(digits.empty() ? "0" : digits);
    text += 'e';
    text += std::to_string(exponent10);
    errno = 0;
    long double v = std::strtold(text.c_str(), nullptr);
    if (std::isinf(v))
        return std::nullopt;
    return fromNative(negative ? -v : v);
}

Extended operator*(const Extended& a, const Extended& b) { return fromNative(toNative(a) * toNative(b)); }
Extended operator/(const Extended& a, const Extended& b) { return fromNative(toNative(a) / toNative(b)); }

std::optional<double> Extended::toDouble() const
{
    const double d = static_cast<double>(toNative(*this));
    if (std::isinf(d))
        return std::nullopt;
    return d;
}

} // namespace starodavki
