#pragma once

#include <string>
#include <string_view>

// Cases are written with "." as the separator; this puts the separator under test in its place.
inline std::u16string withSeparator(std::u16string_view text, char16_t separator)
{
    std::u16string out(text);
    for (char16_t& c : out)
        if (c == u'.')
            c = separator;
    return out;
}
