/*
 * Does exact arithmetic on integers of any length, held as a vector of 32-bit limbs. Products and
 * carries are formed in 64 bits, then split into a limb and a carry for the next one. Zero is the
 * empty vector, and bitLength, compare and isZero rely on the top limb being nonzero, so
 * operations that can leave zero limbs on top finish with trim. Division builds on compare,
 * subtract and shiftRightOne.
 */
#include "conversion/core/BigUnsigned.h"

#include <algorithm>
#include <bit>

namespace starodavki {

BigUnsigned::BigUnsigned(std::uint64_t value)
{
    limbs_ = {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    trim();
}

BigUnsigned BigUnsigned::fromDecimalDigits(std::string_view digits)
{
    // Nine digits at a time: 10^9 still fits one limb.
    BigUnsigned result;
    // The first group takes the odd digits so that the rest are full nines: 20 digits split as 2,
    // 9 and 9. Empty input skips the loop and gives zero.
    std::size_t groupLength = digits.size() % 9 == 0 ? 9 : digits.size() % 9;
    for (std::size_t start = 0; start < digits.size(); start += groupLength, groupLength = 9) {
        std::uint32_t group = 0;
        std::uint32_t scale = 1;
        for (char digit : digits.substr(start, groupLength)) {
            group = group * 10 + static_cast<std::uint32_t>(digit - '0');
            scale *= 10;
        }
        result.multiplyAdd(scale, group);
    }
    return result;
}

std::int64_t BigUnsigned::bitLength() const
{
    if (limbs_.empty())
        return 0;
    // Counts full lower limbs plus the used bits of the top one: limbs {0, 1} give 32 + 1 = 33.
    return static_cast<std::int64_t>(limbs_.size() - 1) * 32 + std::bit_width(limbs_.back());
}

bool BigUnsigned::bit(std::int64_t position) const
{
    // Positions outside the number read as 0, so callers may ask for bits below the lowest one or
    // above the highest.
    if (position < 0 || position >= bitLength())
        return false;
    return (limbs_[static_cast<std::size_t>(position / 32)] >> (position % 32)) & 1;
}

bool BigUnsigned::anyBitBelow(std::int64_t position) const
{
    // Whole limbs are tested first, then the remaining bits singly: position 70 checks two limbs
    // and bits 64 to 69. A negative position finds nothing.
    const std::int64_t wholeLimbs = std::min<std::int64_t>(std::max<std::int64_t>(position, 0) / 32,
                                                           static_cast<std::int64_t>(limbs_.size()));
    for (std::int64_t i = 0; i < wholeLimbs; ++i)
        if (limbs_[static_cast<std::size_t>(i)] != 0)
            return true;
    for (std::int64_t p = wholeLimbs * 32; p < position; ++p)
        if (bit(p))
            return true;
    return false;
}

std::uint64_t BigUnsigned::bitsFrom(std::int64_t position) const
{
    std::uint64_t word = 0;
    // A negative position pads the low end with zeros, which acts as a left shift: the value 5
    // read from -3 gives 40.
    for (int i = 63; i >= 0; --i)
        word = (word << 1) | (bit(position + i) ? 1 : 0);
    return word;
}

void BigUnsigned::multiplyAdd(std::uint32_t factor, std::uint32_t addend)
{
    // The addend enters as the first carry, so a zero value simply becomes the addend. A limb
    // times the factor plus a carry stays below 2^64.
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    trim();
}

void BigUnsigned::multiplyByPowerOf(std::uint32_t base, std::int64_t exponent)
{
    // Multiply by the largest power of the base that fits one limb, as often as possible.
    std::uint32_t chunk = base;
    // Base 10 gives chunks of 10^9 and base 5 chunks of 5^13, so 5^30 takes two chunks and four
    // single steps. The base must be at least 2, or this search never ends.
    int chunkExponent = 1;
    while (static_cast<std::uint64_t>(chunk) * base <= UINT32_MAX) {
        chunk *= base;
        ++chunkExponent;
    }
    for (; exponent >= chunkExponent; exponent -= chunkExponent)
        multiplyAdd(chunk, 0);
    for (; exponent > 0; --exponent)
        multiplyAdd(base, 0);
}

void BigUnsigned::shiftLeft(std::int64_t bits)
{
    // Zero must return early, since inserting limbs would leave it with a non-empty vector.
    if (limbs_.empty() || bits <= 0)
        return;
    const auto wholeLimbs = static_cast<std::size_t>(bits / 32);
    const int rest = static_cast<int>(bits % 32);
    limbs_.insert(limbs_.begin(), wholeLimbs, 0);
    // A shift by 32 - rest would be undefined for rest 0, and whole-limb moves are already
    // complete.
    if (rest != 0) {
        std::uint32_t carry = 0;
        for (std::size_t i = wholeLimbs; i < limbs_.size(); ++i) {
            const std::uint32_t limb = limbs_[i];
            limbs_[i] = (limb << rest) | carry;
            carry = limb >> (32 - rest);
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
}

BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b)
{
    BigUnsigned product;
    if (a.isZero() || b.isZero())
        return product;
    product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            // The largest possible sum is exactly 2^64 - 1, so it cannot overflow.
            const std::uint64_t sum = static_cast<std::uint64_t>(a.limbs_[i]) * b.limbs_[j]
                + product.limbs_[i + j] + carry;
            product.limbs_[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        // No earlier row has reached this limb, so the carry is stored, not added.
        product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.trim();
    return product;
}

BigUnsigned BigUnsigned::divide(BigUnsigned& dividend, const BigUnsigned& divisor, int maxQuotientBits)
{
    // Only a few dozen quotient bits are ever needed, so plain shift-and-subtract
    // is fast enough even for divisors of thousands of bits.
    BigUnsigned quotient;
    quotient.limbs_.assign(static_cast<std::size_t>(maxQuotientBits + 31) / 32, 0);
    BigUnsigned shifted = divisor;
    // Start with the divisor aligned to the highest quotient bit and halve it each step. For 13 /
    // 3 with 3 bits, 12 is subtracted and sets bit 2, then 6 and 3 do not fit: quotient 4,
    // remainder 1. The divisor must not be zero.
    shifted.shiftLeft(maxQuotientBits - 1);
    for (int position = maxQuotientBits - 1; position >= 0; --position) {
        if (dividend.compare(shifted) >= 0) {
            dividend.subtract(shifted);
            quotient.limbs_[static_cast<std::size_t>(position / 32)] |= std::uint32_t{1} << (position % 32);
        }
        shifted.shiftRightOne();
    }
    quotient.trim();
    return quotient;
}

int BigUnsigned::compare(const BigUnsigned& other) const
{
    if (limbs_.size() != other.limbs_.size())
        return limbs_.size() < other.limbs_.size() ? -1 : 1;
    for (std::size_t i = limbs_.size(); i-- > 0;)
        if (limbs_[i] != other.limbs_[i])
            return limbs_[i] < other.limbs_[i] ? -1 : 1;
    return 0;
}

void BigUnsigned::subtract(const BigUnsigned& smaller)
{
    // The caller ensures that smaller does not exceed this value, so no borrow is left at the end.
    // The amount to take is 64 bits wide because a full limb plus a borrow reaches 2^32.
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t take = static_cast<std::uint64_t>(i < smaller.limbs_.size() ? smaller.limbs_[i] : 0) + borrow;
        borrow = limbs_[i] < take ? 1 : 0;
        limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - take);
        if (borrow == 0 && i >= smaller.limbs_.size())
            break;
    }
    trim();
}

void BigUnsigned::shiftRightOne()
{
    // Going upwards, the next limb is still unshifted when its lowest bit is taken.
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0;
        limbs_[i] = (limbs_[i] >> 1) | high;
    }
    trim();
}

void BigUnsigned::trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

} // namespace starodavki
