// Format on any finite extended value and any pattern in range: the text obeys
// the number-text rules, checked against the digits glibc gives directly.

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/number_text.h"
#include "runtime/qt_text.h"

using namespace earth;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// The 18 significant digits and the exponent of |value|, correctly rounded.
std::string digitsOf(long double magnitude, int& exponent) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", magnitude);
    exponent = std::atoi(text + 20);
    return std::string(1, text[0]) + std::string(text + 2, 17);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 13) return 0;
    long double value = 0;
    std::memcpy(&value, data, 10);
    if (!std::isfinite(value)) return 0;
    const int width = data[10] % 48;
    const int precision = data[11] % 19;
    FormatSettings.DecimalSeparator = (data[12] & 1) ? u',' : u'.';
    const QString pattern = QString::asprintf("%%%d.%df", width, precision);

    const QString text = toQString(Format(toU16String(pattern), value));
    check(text.size() >= width);
    const QString body = text.trimmed();
    check(text.size() <= width || !text.startsWith(u' '));  // padded only up to the width
    const QString sep = QRegularExpression::escape(QString(QChar(FormatSettings.DecimalSeparator)));

    int exponent = 0;
    const std::string digits = digitsOf(std::fabs(value), exponent);
    const bool scientific = value != 0 && exponent >= 18;
    if (scientific) {
        // Every significant digit, no trailing zeros, "E", the exponent padded to P up to 4.
        std::string mantissa = digits;
        while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
        QString expected = std::signbit(value) ? QStringLiteral("-") : QString();
        expected += QChar(mantissa[0]);
        if (mantissa.size() > 1)
            expected +=
                QChar(FormatSettings.DecimalSeparator) + QString::fromLatin1(mantissa.substr(1));
        expected +=
            QStringLiteral("E%1").arg(exponent, precision <= 4 ? precision : 0, 10, QChar(u'0'));
        check(body == expected);
        return 0;
    }
    // Fixed: an optional minus, the integer digits without leading zeros, P decimals.
    const QString decimals = precision > 0 ? sep + QStringLiteral("\\d{%1}").arg(precision) : "";
    const QRegularExpression fixed(QStringLiteral("^(-?)(0|[1-9]\\d{0,17})(%1)$").arg(decimals));
    const QRegularExpressionMatch m = fixed.match(body);
    check(m.hasMatch());
    QString allDigits = m.captured(2) + m.captured(3).mid(1);
    while (allDigits.startsWith(u'0')) allDigits.remove(0, 1);
    while (allDigits.endsWith(u'0')) allDigits.chop(1);
    check(allDigits.size() <= 18);
    const bool nonZero = !allDigits.isEmpty();
    check(m.captured(1).isEmpty() == !(nonZero && std::signbit(value)));

    // Read back, the text is the value within half a unit of the last decimal,
    // plus the rounding to 18 digits taken first.
    QString plain = body;
    plain.replace(QChar(FormatSettings.DecimalSeparator), u'.');
    const long double back = std::strtold(plain.toLatin1().constData(), nullptr);
    const long double unit = std::pow(10.0L, -precision);
    const long double slack = unit / 2 + std::fabs(value) * 1e-17L + unit * 1e-3L;
    check(std::fabs(back - value) <= slack);
    return 0;
}
