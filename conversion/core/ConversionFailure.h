#pragma once

#include <exception>
#include <string>

namespace starodavki {

// A failure that abandons an operation and reaches the user through the error
// report: an unacceptable quantity text or a floating-point overflow.
class ConversionFailure : public std::exception {
public:
    explicit ConversionFailure(std::u16string text);
    const std::u16string& text() const { return text_; }
    const char* what() const noexcept override; // UTF-8 copy of text()

private:
    std::u16string text_;
    std::string utf8_;
};

} // namespace starodavki
