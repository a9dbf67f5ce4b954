#pragma once

#include <QStringList>
#include <QTest>

#include "earth_form/controls.h"

namespace earth::testing {

// The twelve result labels of the impact panel, in the order they are written.
inline constexpr Field kImpactLabels[] = {
    Field::energy,    Field::megaton,   Field::AsteroidM, Field::NowM,
    Field::AfterMR,   Field::AfterMD,   Field::AfterCFR,  Field::afterCFD,
    Field::LabelDayR, Field::LabelDifH, Field::LabelDayD, Field::LabelDifS,
};

// Impact cases: the three field texts and the twelve labels they give, in the
// order of kImpactLabels ("" where a case does not check the label).
inline void addImpactCases() {
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QStringList>("labels");  // in the order of kImpactLabels; "" not checked

    QTest::newRow("start-up") << "3.6000"
                              << " 50.0000"
                              << "21200.0000"
                              << QStringList{"52948391568000.0078 [J]",
                                             "  0.5883　倍（10kトン原爆との比)",
                                             "2.55750721536000033E0020",
                                             "1.63456999999999993E27",
                                             "1.63457025575072151E27（順行）",
                                             "1.63456974424927836E27（逆行）",
                                             "1.000000  倍（順行）",
                                             "1.000000  倍（逆行）",
                                             "23.848796 時間",
                                             "0.013433 秒",
                                             "23.848804 時間",
                                             "-0.013433 秒"};
    QTest::newRow("unit asteroid") << "1"
                                   << "1"
                                   << "1"
                                   << QStringList{"0.2618 [J]",
                                                  "  0.0000　倍（10kトン原爆との比)",
                                                  "26808251733.3333",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  ""};
    QTest::newRow("diameter 0") << "1"
                                << "0"
                                << "1"
                                << QStringList{"0.0000 [J]",
                                               "  0.0000　倍（10kトン原爆との比)",
                                               "   0.0000",
                                               "1.63456999999999993E27",
                                               "1.63456999999999993E27（順行）",
                                               "1.63456999999999993E27（逆行）",
                                               "1.000000  倍（順行）",
                                               "1.000000  倍（逆行）",
                                               "23.848800 時間",
                                               "0.000000 秒",
                                               "23.848800 時間",
                                               "0.000000 秒"};
    QTest::newRow("reversed rotation") << "1"
                                       << "100000"
                                       << "100000"
                                       << QStringList{"2.61799333333333371E0024 [J]",
                                                      "29088814814.8148　倍（10kトン原爆との比)",
                                                      "",
                                                      "",
                                                      "",
                                                      "-2.67919060333333381E30 (逆回転）",
                                                      "2693142.778742  倍（順行）",
                                                      "2686582.459702 倍(逆回転）",
                                                      "0.014532 時間",
                                                      "85803.363420 秒",
                                                      "-0.014550 (逆回転）",
                                                      "85908.060416 秒"};
    QTest::newRow("tiny retrograde change loses its sign")
        << "1"
        << "10"
        << "1" << QStringList{"", "", "", "", "", "", "", "", "", "", "", "0.000000 秒"};
    QTest::newRow("small retrograde change keeps its sign")
        << "1"
        << "100"
        << "1"
        << QStringList{"", "", "", "", "", "", "", "", "", "0.000001 秒", "", "-0.000001 秒"};
}

}  // namespace earth::testing
