/*
 * Carries an error message both as UTF-16 for display and as UTF-8 for what(). The UTF-8 copy is
 * made once, at construction, by joining surrogate pairs into code points and encoding each as one
 * to four bytes. The quoting constructor also records where the user's typing sits in the text.
 */
#include "conversion/core/ConversionFailure.h"

#include <utility>

namespace starodavki {
namespace {

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // For example, U+0416 becomes the bytes D0 96.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The failure text quotes whatever was typed, so a lone surrogate must not
// break the conversion: it becomes U+FFFD.
std::string toUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra increment then skips
            // the low half, which would otherwise be replaced as a lone surrogate.
            appendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

} // namespace

// utf8_ is built from the member text_, as the parameter has been moved from; text_ must therefore
// stay declared first.
ConversionFailure::ConversionFailure(std::u16string text)
    : text_(std::move(text)), utf8_(toUtf8(text_))
{
}

ConversionFailure::ConversionFailure(std::u16string_view before, std::u16string_view quoted,
                                     std::u16string_view after)
    : ConversionFailure(std::u16string(before).append(quoted).append(after))
{
    // Offsets count UTF-16 units of text(), not bytes of what().
    quotedFrom_ = before.size();
    quotedLength_ = quoted.size();
}

const char* ConversionFailure::what() const noexcept { return utf8_.c_str(); }

} // namespace starodavki
