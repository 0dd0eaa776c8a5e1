// The page operations under any texts, selections and separator: each press
// ends in exactly one of a message, a conversion failure or one written
// result, and a written result reads back as the number it shows.
//
// Input: byte 0 the table (low bits) and an empty measure text (bit 7);
// byte 1 the separator: 0 '.', 1 ',', otherwise the code unit in bytes 2-3;
// bytes 4, 5, 6 the measure, source and target positions (signed);
// the rest the quantity text, a zero byte, the text to convert between,
// one character per byte, with '.' standing for an unusual separator.
#include "conversion/core/ConversionPage.h"
#include "conversion/core/NumberText.h"
#include "conversion/core/testing/RecordingPage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace starodavki;

namespace {

constexpr std::size_t kHeaderSize = 7;

void check(bool holds)
{
    if (!holds)
        std::abort();
}

const MeasureTable& tableOf(std::uint8_t byte)
{
    switch (byte % 3) {
    case 0: return SmallSpanMeasures;
    case 1: return LargeSpanMeasures;
    default: return VolumeMeasures;
    }
}

char16_t separatorOf(const std::uint8_t* header)
{
    if (header[1] == 0)
        return u'.';
    if (header[1] == 1)
        return u',';
    return static_cast<char16_t>(header[2] | header[3] << 8);
}

std::u16string textOf(std::string_view bytes, char16_t separator)
{
    std::u16string text;
    for (const char byte : bytes)
        text += byte == '.' ? separator : static_cast<char16_t>(static_cast<unsigned char>(byte));
    return text;
}

// Runs one press; a failure must leave the page untouched.
template <typename Operation>
bool pressWithoutFailure(Operation operation, RecordingPage& page)
{
    try {
        operation(page);
        return true;
    } catch (const ConversionFailure& failure) {
        check(!failure.text().empty() && page.writes == 0 && page.messages.empty());
        return false;
    }
}

// A written number reads back with the page's separator and is written the same
// again. Only for the usual separators: an unusual one may be a digit or a sign.
void checkReadsBack(std::u16string_view number, char16_t separator)
{
    if (separator != u'.' && separator != u',')
        return;
    const auto reread = ReadQuantity(number, separator).toDouble();
    if (reread) // the largest doubles are written beyond the double range
        check(FormatResult(*reread, separator) == number);
}

void convertToBase(RecordingPage page)
{
    if (!pressWithoutFailure(ConvertToBase, page))
        return;
    check(page.messages.size() + static_cast<std::size_t>(page.writes) == 1 && page.betweenResult.empty());
    if (page.writes == 0)
        return;
    const std::u16string_view suffix = page.table().resultSuffix();
    const std::u16string_view result = page.baseResult;
    check(result.size() > suffix.size() && result.ends_with(suffix));
    checkReadsBack(result.substr(0, result.size() - suffix.size()), page.separator);
}

void convertBetween(RecordingPage page)
{
    if (!pressWithoutFailure(ConvertBetween, page))
        return;
    check(page.messages.size() + static_cast<std::size_t>(page.writes) == 1 && page.baseResult.empty());
    if (page.writes == 0)
        return;
    checkReadsBack(page.betweenResult, page.separator);
    // A measure converted into itself keeps the quantity as read.
    if (page.source == page.target) {
        const auto quantity = ReadQuantity(page.betweenQuantity, page.separator).toDouble();
        check(quantity && FormatResult(*quantity, page.separator) == page.betweenResult);
    }
}

void clear(RecordingPage page)
{
    ClearPage(page);
    check(page.quantity.empty() && page.baseResult.empty() && page.betweenQuantity.empty() &&
          page.betweenResult.empty() && page.messages.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kHeaderSize)
        return 0;
    const std::string_view texts(reinterpret_cast<const char*>(data + kHeaderSize), size - kHeaderSize);
    const std::size_t end = texts.find('\0');

    RecordingPage page(tableOf(data[0]), separatorOf(data));
    page.quantity = textOf(texts.substr(0, end), page.separator);
    page.betweenQuantity = end == texts.npos ? std::u16string() : textOf(texts.substr(end + 1), page.separator);
    page.measureIndex = static_cast<std::int8_t>(data[4]);
    page.source = static_cast<std::int8_t>(data[5]);
    page.target = static_cast<std::int8_t>(data[6]);
    // The window's measure text is the chosen item's name, or whatever was typed.
    if (!(data[0] & 0x80))
        page.measure = page.table().contains(page.measureIndex) ? page.table().listName(std::size_t(page.measureIndex))
                                                                 : u"?";

    convertToBase(page);
    convertBetween(page);
    clear(page);
    return 0;
}
