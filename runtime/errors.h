#pragma once

#include <QString>
#include <QStringView>
#include <exception>
#include <string>

namespace earth {

// Base of every failure the calculator reports to the user. The window catches
// it where it dispatches an event and shows message() in the error box.
class Exception : public std::exception {
public:
    explicit Exception(QString message);

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// Field text that is not a number: "'<text>' は浮動小数点数ではありません".
class EConvertError : public Exception {
public:
    explicit EConvertError(QStringView fieldText);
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
QString errorBoxText(const QString& message);

}  // namespace earth
