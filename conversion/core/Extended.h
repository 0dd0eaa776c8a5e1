#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace starodavki {

// An extended value in the 80-bit format: sign, 15-bit biased exponent and a
// 64-bit significand with an explicit integer bit. Every operation rounds to
// nearest with ties to even, whatever the processor's own modes are, so that
// conversions give the same bits on every platform.
class Extended {
public:
    constexpr Extended() = default; // +0

    static Extended fromParts(bool negative, std::uint16_t biasedExponent, std::uint64_t significand);
    static Extended fromDouble(double value); // exact

    // The value of digits × 10^exponent10, correctly rounded; digits holds only '0'..'9'
    // (an empty string reads as zero). Empty when the magnitude is beyond the
    // extended range; a value too small becomes a subnormal or zero silently.
    static std::optional<Extended> fromDecimal(bool negative, std::string_view digits,
                                               std::int64_t exponent10);

    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);

    // Rounded to the nearest double; empty when the rounded magnitude overflows.
    std::optional<double> toDouble() const;

    bool negative() const { return negative_; }
    std::uint16_t biasedExponent() const { return biasedExponent_; }
    std::uint64_t significand() const { return significand_; }
    bool isZero() const { return biasedExponent_ == 0 && significand_ == 0; }

    // Bit-for-bit identity, so +0 and -0 differ.
    friend bool operator==(const Extended& a, const Extended& b) = default;

private:
    bool negative_ = false;
    std::uint16_t biasedExponent_ = 0;
    std::uint64_t significand_ = 0;
};

} // namespace starodavki
