#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace starodavki {

// A failure that abandons an operation and reaches the user through the error
// report: an unacceptable quantity text or a floating-point overflow.
class ConversionFailure : public std::exception {
public:
    explicit ConversionFailure(std::u16string text);
    // A text that quotes what the user typed: before, quoted and after in a row.
    ConversionFailure(std::u16string_view before, std::u16string_view quoted, std::u16string_view after);

    const std::u16string& text() const { return text_; }
    const char* what() const noexcept override; // UTF-8 copy of text()

    // Where text() quotes the user's typing; an empty part when it does not.
    std::size_t quotedFrom() const { return quotedFrom_; }
    std::size_t quotedLength() const { return quotedLength_; }

private:
    std::u16string text_;
    std::string utf8_;
    std::size_t quotedFrom_ = 0;
    std::size_t quotedLength_ = 0;
};

} // namespace starodavki
