#pragma once

#include <QTest>

namespace earth::testing {

// Latitudes as typed into Lati: the equator, the edge cases of the sweep (the
// pole, beyond it, south), a fraction, an exponent and blanks around.
inline void addLatitudeCases() {
    QTest::addColumn<QString>("latitude");
    QTest::newRow("equator") << "0";
    QTest::newRow("35 degrees") << "35";
    QTest::newRow("60 degrees") << "60";
    QTest::newRow("pole") << "90";
    QTest::newRow("beyond the pole") << "120";
    QTest::newRow("south, a fraction") << "-45.5";
    QTest::newRow("exponent") << "1e-3";
    QTest::newRow("blanks around") << " 12 ";
}

}  // namespace earth::testing
