#pragma once

// The calculator's UTF-16 text on Qt's side: the desktop program's thin layer
// over the plain C++ logic. A program that converts text with it also has
// number text use the decimal separator of the user's locale
// (QLocale::system()) from the start: the conversions live in the one object
// file that sets it, so no program links one without the other.

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

#include "runtime/errors.h"

namespace earth {

QString toQString(std::u16string_view text);
std::u16string toU16String(QStringView text);

// The message of a failure, as Qt text.
QString messageOf(const Exception& error);

}  // namespace earth
