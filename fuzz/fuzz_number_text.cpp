// Arbitrary input must never crash the reader, and any finite double must
// survive writing, reading back and writing again unchanged.
#include "conversion/core/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace starodavki;

namespace {

void readWithBothSeparators(std::u16string_view text)
{
    for (char16_t separator : {u'.', u','}) {
        try {
            ReadQuantity(text, separator);
        } catch (const ConversionFailure&) {
        }
    }
}

// The largest doubles are written as 1.79769313486232E308, which lies beyond
// the double range and so cannot come back; the property holds below that.
bool writtenWithinDoubleRange(double value)
{
    return std::isfinite(value) && std::fabs(value) < 1.797693134862315e308;
}

void checkRoundTrip(double value)
{
    if (!writtenWithinDoubleRange(value))
        return;
    for (char16_t separator : {u'.', u','}) {
        const std::u16string written = FormatResult(value, separator);
        const auto reread = ReadQuantity(written, separator).toDouble();
        if (!reread || FormatResult(*reread, separator) != written)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::u16string text(size / 2, u'\0');
    std::memcpy(text.data(), data, text.size() * 2);
    readWithBothSeparators(text);

    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        checkRoundTrip(value);
    }
    return 0;
}
