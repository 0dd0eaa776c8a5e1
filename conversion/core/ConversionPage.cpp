/*
 * Runs the three operations of a conversion tab, reading input and writing results only through
 * ConversionPage. Both conversions check the input, turn the quantity into a double, calculate in
 * Extended, round back to double and format the result. Missing input ends in an advisory message,
 * while an overflow throws ConversionFailure; either way the old result stays as it was.
 */
#include "conversion/core/ConversionPage.h"

#include "conversion/core/NumberText.h"

namespace starodavki {
namespace {

const std::u16string numberMissing = u"Надо ввести число";
const std::u16string measureMissing = u"Надо ввести меру";

double toDoubleOrFail(const Extended& value)
{
    // An empty optional means the value is infinite or too large for a double, and becomes the
    // failure the user sees.
    if (const auto rounded = value.toDouble())
        return *rounded;
    throw ConversionFailure(u"Floating point overflow");
}

double readQuantityAsDouble(const std::u16string& text, char16_t separator)
{
    return toDoubleOrFail(ReadQuantity(text, separator));
}

// A position already checked with MeasureTable::contains, as an index.
std::size_t entryAt(int position) { return static_cast<std::size_t>(position); }

} // namespace

void ConvertToBase(ConversionPage& page)
{
    const std::u16string quantityText = page.quantityText();
    if (quantityText.empty()) {
        page.advise(numberMissing);
        return;
    }
    // Only tested for being empty: the selected position chooses the measure.
    if (page.measureText().empty()) {
        page.advise(measureMissing);
        return;
    }
    const char16_t separator = page.decimalSeparator();
    // Here the number is read after the measure text is checked, so with both wrong the missing
    // measure is reported first.
    const double quantity = readQuantityAsDouble(quantityText, separator);
    const MeasureTable& table = page.table();
    const int position = page.measurePosition();
    // The measure text can be filled in while no valid position is selected, so the position needs
    // its own check before it serves as an index.
    if (!table.contains(position)) {
        page.advise(measureMissing);
        return;
    }
    // The quantity has already been rounded to double, but the factor keeps its extended precision
    // until the product is rounded.
    const double product = toDoubleOrFail(table.extendedFactor(entryAt(position)) * Extended::fromDouble(quantity));
    page.setBaseResult(FormatResult(product, separator) + std::u16string(table.resultSuffix()));
}

void ConvertBetween(ConversionPage& page)
{
    const std::u16string quantityText = page.betweenQuantityText();
    if (quantityText.empty()) {
        page.advise(numberMissing);
        return;
    }
    const char16_t separator = page.decimalSeparator();
    // Read before the selections, so a bad number is reported even with no measure chosen.
    const double quantity = readQuantityAsDouble(quantityText, separator);
    const MeasureTable& table = page.table();
    const int source = page.sourcePosition();
    if (!table.contains(source)) {
        page.advise(measureMissing);
        return;
    }
    const int target = page.targetPosition();
    if (!table.contains(target)) {
        page.advise(measureMissing);
        return;
    }
    // The ratio of the double factors first, then the quantity, all in extended.
    const Extended sourceFactor = Extended::fromDouble(table.doubleFactor(entryAt(source)));
    const Extended targetFactor = Extended::fromDouble(table.doubleFactor(entryAt(target)));
    // Dividing first is part of the result: multiplying by the quantity first could round
    // differently in the last bits. With factors 3 and 2, a quantity of 10 gives 1.5 and then 15.
    const Extended ratio = sourceFactor / targetFactor;
    const double result = toDoubleOrFail(ratio * Extended::fromDouble(quantity));
    page.setBetweenResult(FormatResult(result, separator));
}

void ClearPage(ConversionPage& page)
{
    // Only the four texts are emptied; the selected measures are left alone.
    page.setQuantityText({});
    page.setBaseResult({});
    page.setBetweenQuantityText({});
    page.setBetweenResult({});
}

} // namespace starodavki
