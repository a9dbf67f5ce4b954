#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace earth {

// Base of every failure the calculator reports to the user. Whoever dispatched
// the event catches it and shows message() in its error box.
class Exception : public std::exception {
public:
    explicit Exception(std::u16string message);

    const std::u16string& message() const noexcept { return m_message; }
    // The message in UTF-8.
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    std::u16string m_message;
    std::string m_utf8;
};

// Field text that is not a number: "'<text>' は浮動小数点数ではありません".
class EConvertError : public Exception {
public:
    explicit EConvertError(std::u16string_view fieldText);
};

// Floating-point failures of the calculations.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EOverflow : public EMathError {
public:
    EOverflow();
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

// The text of the error box for a message: "." is appended unless the message
// is empty or already ends in "." or in a character ordered before ".".
//   errorBoxText(u"abc") -> "abc."   errorBoxText(u"abc.") -> "abc."   errorBoxText(u"a ") -> "a "
std::u16string errorBoxText(std::u16string_view message);

// What an error box shows for a failure: errorBoxText() of the message, which is
// first cut in the middle ("…") when longer than 1000 characters. A message
// quoting a pasted page would take a box long to lay out, and no screen could
// show it.
std::u16string errorBoxMessage(std::u16string_view message);

}  // namespace earth
