#include "runtime/qt_text.h"

#include <QLocale>

#include "runtime/number_text.h"

namespace earth {

QString toQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

std::u16string toU16String(QStringView text) {
    return std::u16string(text.utf16(), std::size_t(text.size()));
}

QString messageOf(const Exception& error) {
    return toQString(error.message());
}

namespace {

// The decimal separator of QLocale::system(), or "." if it has none.
char16_t systemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? u'.' : point.front().unicode();
}

// FormatSettings is constant-initialised to "."; this runs after it, before main().
const bool kSystemSeparatorSet = [] {
    FormatSettings.DecimalSeparator = systemDecimalSeparator();
    return true;
}();

}  // namespace

}  // namespace earth
