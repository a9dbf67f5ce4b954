#pragma once

// Qt Test prints the calculator's std::u16string texts when a comparison fails.

#include <QString>
#include <QTest>
#include <string>

namespace QTest {
template <>
inline char* toString(const std::u16string& text) {
    return toString(QString::fromStdU16String(text));
}
}  // namespace QTest
