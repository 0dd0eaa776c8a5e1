#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace starodavki {

// A non-negative integer of any size, just big enough for exact conversions
// between decimal text and binary floating-point values. Limbs are 32 bits,
// least significant first, without leading zero limbs.
class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);

    static BigUnsigned fromDecimalDigits(std::string_view digits); // '0'..'9' only

    bool isZero() const { return limbs_.empty(); }
    std::int64_t bitLength() const;
    bool bit(std::int64_t position) const;
    bool anyBitBelow(std::int64_t position) const;
    // Bits [position, position + 64) as one word.
    std::uint64_t bitsFrom(std::int64_t position) const;

    void multiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void multiplyByPowerOf(std::uint32_t base, std::int64_t exponent);
    void shiftLeft(std::int64_t bits);

    friend BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b);

    // The quotient, whose length must not exceed maxQuotientBits; the dividend
    // is left holding the remainder.
    static BigUnsigned divide(BigUnsigned& dividend, const BigUnsigned& divisor, int maxQuotientBits);

    friend bool operator==(const BigUnsigned&, const BigUnsigned&) = default;

private:
    int compare(const BigUnsigned& other) const;
    void subtract(const BigUnsigned& smaller);
    void shiftRightOne();
    void trim();

    std::vector<std::uint32_t> limbs_;
};

} // namespace starodavki
