#pragma once

#include "conversion/core/ConversionFailure.h"
#include "conversion/core/Extended.h"

#include <string>
#include <string_view>

namespace starodavki {

// Reads a quantity as typed: blanks, optional sign, digits with an optional
// decimal separator, optional exponent, blanks. Throws ConversionFailure with
// "'<text>' is not a valid floating point value" when the text is not accepted
// or its value lies beyond the extended range.
Extended ReadQuantity(std::u16string_view text, char16_t separator);

// Writes a double in the general format with 15 significant digits: fixed
// notation from 0.0001 to 999999999999999, scientific ("2.7E-5") otherwise;
// zero of either sign is "0". The value must be finite.
std::u16string FormatResult(double value, char16_t separator);

} // namespace starodavki
