// StrToFloat on any UTF-16 text: a value or EConvertError, nothing else, and
// for each text it accepts, the value of an independent reading of the grammar.

#include <QChar>
#include <QString>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "runtime/number_text.h"
#include "runtime/qt_text.h"

using namespace earth;

namespace {

// The grammar, read again from scratch: blanks, sign, digits with one
// separator, an exponent whose digits stop at 500. Returns the text rewritten
// in C syntax, or nothing when the grammar rejects it.
std::optional<std::string> cText(const QString& text, QChar separator) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ') ++b;
    while (e > b && text[e - 1] == u' ') --e;
    const QString t = text.mid(b, e - b);
    std::string out;
    qsizetype i = 0;
    const auto digit = [&](qsizetype k) { return k < t.size() && t[k] >= u'0' && t[k] <= u'9'; };
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) out += char(t[i++].unicode());
    bool anyDigit = false;
    while (digit(i)) out += char(t[i++].unicode()), anyDigit = true;
    bool separatorSeen = false;
    if (i < t.size() && t[i] == separator) {
        out += '.', ++i, separatorSeen = true;
        while (digit(i)) out += char(t[i++].unicode()), anyDigit = true;
    }
    if (!anyDigit && !separatorSeen) return std::nullopt;
    if (!anyDigit) out = "0";
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        std::string sign;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) sign = char(t[i++].unicode());
        std::string digits;
        while (digit(i)) digits += char(t[i++].unicode());
        const std::size_t nonZero = digits.find_first_not_of('0');
        const std::string significant = nonZero == std::string::npos ? "" : digits.substr(nonZero);
        // Reading stops once the exponent has reached 500: a further digit is wrong.
        if (significant.size() >= 5 ||
            (significant.size() == 4 && std::stoi(significant.substr(0, 3)) >= 500))
            return std::nullopt;
        if (!significant.empty() && anyDigit) out += "e" + sign + significant;
    }
    if (i != t.size()) return std::nullopt;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    FormatSettings.DecimalSeparator = (data[0] & 1) ? u',' : u'.';
    QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + 1, std::size_t(text.size()) * 2);

    const std::optional<std::string> expected = cText(text, FormatSettings.DecimalSeparator);
    long double reference = 0;
    if (expected) {
        const char* first = expected->data();
        const char* last = first + expected->size();
        if (*first == '+') ++first;
        const auto [end, ec] = std::from_chars(first, last, reference);
        if (end != last && ec == std::errc()) std::abort();  // the rewritten text must read whole
        if (ec == std::errc::result_out_of_range)
            reference = std::strtold(expected->c_str(), nullptr);
    }
    const bool inRange = expected && std::isfinite(reference);

    try {
        const long double value = StrToFloat(toU16String(text));
        if (!inRange) std::abort();  // accepted a text the grammar rejects
        if (!(value == reference) && !(value == 0 && reference == 0))
            std::abort();  // read another value
    } catch (const EConvertError& error) {
        if (inRange) std::abort();  // rejected a text the grammar accepts
        if (messageOf(error) != QStringLiteral("'%1' は浮動小数点数ではありません").arg(text))
            std::abort();
    }
    return 0;
}
