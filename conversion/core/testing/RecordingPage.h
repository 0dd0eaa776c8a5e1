#pragma once

#include "conversion/core/ConversionPage.h"

#include <cstddef>
#include <string>
#include <vector>

namespace starodavki {

// A page whose boxes are plain strings: the operations run on it without
// windows, and it keeps every message and counts every write.
struct RecordingPage : ConversionPage {
    RecordingPage(const MeasureTable& table, char16_t decimalSeparator)
        : ConversionPage(table), separator(decimalSeparator)
    {
    }

    std::u16string quantityText() const override { return quantity; }
    std::u16string measureText() const override { return measure; }
    int measurePosition() const override { return measureIndex; }
    void setBaseResult(const std::u16string& text) override { record(baseResult, text); }

    std::u16string betweenQuantityText() const override { return betweenQuantity; }
    int sourcePosition() const override { return source; }
    int targetPosition() const override { return target; }
    void setBetweenResult(const std::u16string& text) override { record(betweenResult, text); }

    void setQuantityText(const std::u16string& text) override { record(quantity, text); }
    void setBetweenQuantityText(const std::u16string& text) override { record(betweenQuantity, text); }

    char16_t decimalSeparator() const override { return separator; }
    void advise(const std::u16string& message) override { messages.push_back(message); }

    // Picks the measure as the window would: the list item's text and its position.
    void chooseMeasure(int position)
    {
        measureIndex = position;
        measure = table().contains(position) ? std::u16string(table().listName(static_cast<std::size_t>(position))) : u"";
    }

    char16_t separator;
    std::u16string quantity, measure, baseResult, betweenQuantity, betweenResult;
    int measureIndex = -1, source = -1, target = -1;
    std::vector<std::u16string> messages;
    int writes = 0;

private:
    void record(std::u16string& box, const std::u16string& text)
    {
        box = text;
        ++writes;
    }
};

} // namespace starodavki
