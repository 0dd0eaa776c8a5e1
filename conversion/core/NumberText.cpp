#include "conversion/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace starodavki {
namespace {

// Digits of the exponent stop being taken once it has reached this.
constexpr int exponentLimit = 500;

class QuantityScanner {
public:
    QuantityScanner(std::u16string_view text, char16_t separator) : text_(text), separator_(separator) {}

    // The value, or nothing when the text does not follow the grammar or the
    // value lies beyond the extended range.
    std::optional<Extended> read()
    {
        skipBlanks();
        const bool negative = take(u'-');
        if (!negative)
            take(u'+');
        if (!readMantissa())
            return std::nullopt;
        const int exponent = readExponent();
        skipBlanks();
        if (pos_ != text_.size())
            return std::nullopt;
        return value(negative, exponent);
    }

private:
    bool atDigit() const { return pos_ < text_.size() && text_[pos_] >= u'0' && text_[pos_] <= u'9'; }
    int takeDigit() { return text_[pos_++] - u'0'; }

    bool take(char16_t c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void skipBlanks()
    {
        while (take(u' ')) {
        }
    }

    // A mantissa needs at least one digit or the separator.
    bool readMantissa()
    {
        bool present = false;
        while (atDigit()) {
            digits_ += static_cast<char>(u'0' + takeDigit());
            present = true;
        }
        if (take(separator_)) {
            present = true;
            while (atDigit()) {
                digits_ += static_cast<char>(u'0' + takeDigit());
                ++fractionDigits_;
            }
        }
        return present;
    }

    // A missing exponent, or one without digits, counts as 0. A digit left
    // over past the limit stays unread and so makes the text unacceptable.
    int readExponent()
    {
        if (!take(u'E') && !take(u'e'))
            return 0;
        const bool negative = take(u'-');
        if (!negative)
            take(u'+');
        int exponent = 0;
        while (atDigit() && exponent < exponentLimit)
            exponent = exponent * 10 + takeDigit();
        return negative ? -exponent : exponent;
    }

    std::optional<Extended> value(bool negative, int exponent) const
    {
        // Zeros at either end only lengthen the work of the conversion.
        std::string_view digits = digits_;
        const std::size_t first = digits.find_first_not_of('0');
        if (first == std::string_view::npos)
            return Extended::fromDecimal(negative, {}, 0);
        const std::size_t last = digits.find_last_not_of('0');
        const auto trailingZeros = static_cast<std::int64_t>(digits.size() - 1 - last);
        digits = digits.substr(first, last + 1 - first);
        return Extended::fromDecimal(negative, digits, exponent - fractionDigits_ + trailingZeros);
    }

    std::u16string_view text_;
    char16_t separator_;
    std::size_t pos_ = 0;
    std::string digits_;
    std::int64_t fractionDigits_ = 0;
};

// A positive finite magnitude as at most 15 significant digits without
// trailing zeros, value = 0.digits × 10^exponent.
struct SignificantDigits {
    std::string digits;
    int exponent;
};

SignificantDigits roundTo15Digits(double magnitude)
{
    // to_chars rounds exactly (ties to even) to the 18 digits asked for,
    // whatever the platform's printf does with long values.
    char buffer[40];
#ifdef __EMSCRIPTEN__
    // Emscripten's libc++ writes no floating-point numbers with a precision; its C
    // library (musl) rounds them exactly, ties to even, in the same form.
    const int length = std::snprintf(buffer, sizeof buffer, "%.17e", magnitude);
    const std::string_view text(buffer, static_cast<std::size_t>(length));
#else
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
    const std::string_view text(buffer, result.ptr);
#endif
    // text is "d.ddddddddddddddddde±x"; the 16th digit decides the rounding.
    std::string digits(1, text[0]);
    digits.append(text.substr(2, 14));
    const char roundingDigit = text[16];
    int exponent = std::atoi(std::string(text.substr(text.find('e') + 1)).c_str()) + 1;

    if (roundingDigit >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            // All nines carry into a new leading 1; the zeros after it go below.
            digits[0] = '1';
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

std::u16string widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

std::u16string scientific(const SignificantDigits& d, char16_t separator)
{
    std::u16string out = widen(d.digits.substr(0, 1));
    if (d.digits.size() > 1)
        out += separator + widen(d.digits.substr(1));
    out += u'E';
    out += widen(std::to_string(d.exponent - 1));
    return out;
}

std::u16string fixed(const SignificantDigits& d, char16_t separator)
{
    if (d.exponent <= 0)
        return u'0' + (separator + std::u16string(static_cast<std::size_t>(-d.exponent), u'0')) + widen(d.digits);
    const auto wholeDigits = static_cast<std::size_t>(d.exponent);
    if (d.digits.size() <= wholeDigits)
        return widen(d.digits) + std::u16string(wholeDigits - d.digits.size(), u'0');
    return widen(d.digits.substr(0, wholeDigits)) + separator + widen(d.digits.substr(wholeDigits));
}

} // namespace

Extended ReadQuantity(std::u16string_view text, char16_t separator)
{
    if (const auto value = QuantityScanner(text, separator).read())
        return *value;
    throw ConversionFailure(u"'", text, u"' is not a valid floating point value");
}

std::u16string FormatResult(double value, char16_t separator)
{
    if (value == 0)
        return u"0";
    if (std::isnan(value))
        return u"NAN";
    const std::u16string sign = std::signbit(value) ? u"-" : u"";
    if (std::isinf(value))
        return sign + u"INF";
    const SignificantDigits d = roundTo15Digits(std::fabs(value));
    const bool useScientific = d.exponent > 15 || d.exponent < -3;
    return sign + (useScientific ? scientific(d, separator) : fixed(d, separator));
}

} // namespace starodavki
