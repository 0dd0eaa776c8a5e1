#pragma once

#include "conversion/core/ConversionFailure.h"
#include "conversion/core/MeasureTables.h"

#include <string>
#include <string_view>

namespace starodavki {

// One tab of a conversion window, as the operations see it. The window layer
// binds each role to a control; the core only reads and writes through here.
class ConversionPage {
public:
    explicit ConversionPage(const MeasureTable& table) : table_(table) {}
    virtual ~ConversionPage() = default;

    const MeasureTable& table() const { return table_; }

    virtual std::u16string quantityText() const = 0;
    virtual std::u16string measureText() const = 0;
    virtual int measurePosition() const = 0; // -1: nothing selected
    virtual void setBaseResult(const std::u16string& text) = 0;

    virtual std::u16string betweenQuantityText() const = 0;
    virtual int sourcePosition() const = 0; // -1: nothing selected
    virtual int targetPosition() const = 0; // -1: nothing selected
    virtual void setBetweenResult(const std::u16string& text) = 0;

    virtual void setQuantityText(const std::u16string& text) = 0;
    virtual void setBetweenQuantityText(const std::u16string& text) = 0;

    // The regional decimal separator, for reading quantities and writing results.
    virtual char16_t decimalSeparator() const = 0;
    // An advisory message ("Надо ввести число", "Надо ввести меру"); the operation stops after it.
    virtual void advise(const std::u16string& message) = 0;

private:
    const MeasureTable& table_;
};

// The operations behind "Разчетъ", "Переводъ" and "Очистить все". The first two
// throw ConversionFailure; the caller hands it to the error report.
void ConvertToBase(ConversionPage& page);
void ConvertBetween(ConversionPage& page);
void ClearPage(ConversionPage& page);

} // namespace starodavki
