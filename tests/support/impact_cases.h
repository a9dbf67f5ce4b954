#pragma once

#include <QStringList>
#include <QTest>
#include <array>
#include <iterator>

#include "earth_form/controls.h"

namespace earth::testing {

// The twelve result labels of the impact panel, in the order they are written.
inline constexpr Field kImpactLabels[] = {
    Field::energy,    Field::megaton,   Field::AsteroidM, Field::NowM,
    Field::AfterMR,   Field::AfterMD,   Field::AfterCFR,  Field::afterCFD,
    Field::LabelDayR, Field::LabelDifH, Field::LabelDayD, Field::LabelDifS,
};

// Impact cases: the three field texts and the twelve labels they give with
// RadioAll selected, in the order of kImpactLabels (u"" where a case does not
// check the label). The web page's tests read them too (tests/tools/case_tables).
struct ImpactCase {
    const char* name;
    const char16_t* density;
    const char16_t* size;
    const char16_t* velocity;
    std::array<const char16_t*, std::size(kImpactLabels)> labels;
};

inline constexpr ImpactCase kImpactCases[] = {
    {"start-up",
     u"3.6000",
     u" 50.0000",
     u"21200.0000",
     {u"52948391568000.0078 [J]", u"  0.5883　倍（10kトン原爆との比)", u"2.55750721536000033E0020",
      u"1.63456999999999993E27", u"1.63457025575072151E27（順行）",
      u"1.63456974424927836E27（逆行）", u"1.000000  倍（順行）", u"1.000000  倍（逆行）",
      u"23.848796 時間", u"0.013433 秒", u"23.848804 時間", u"-0.013433 秒"}},
    {"unit asteroid",
     u"1",
     u"1",
     u"1",
     {u"0.2618 [J]", u"  0.0000　倍（10kトン原爆との比)", u"26808251733.3333", u"", u"", u"", u"",
      u"", u"", u"", u"", u""}},
    {"diameter 0",
     u"1",
     u"0",
     u"1",
     {u"0.0000 [J]", u"  0.0000　倍（10kトン原爆との比)", u"   0.0000", u"1.63456999999999993E27",
      u"1.63456999999999993E27（順行）", u"1.63456999999999993E27（逆行）", u"1.000000  倍（順行）",
      u"1.000000  倍（逆行）", u"23.848800 時間", u"0.000000 秒", u"23.848800 時間",
      u"0.000000 秒"}},
    {"reversed rotation",
     u"1",
     u"100000",
     u"100000",
     {u"2.61799333333333371E0024 [J]", u"29088814814.8148　倍（10kトン原爆との比)", u"", u"", u"",
      u"-2.67919060333333381E30 (逆回転）", u"2693142.778742  倍（順行）",
      u"2686582.459702 倍(逆回転）", u"0.014532 時間", u"85803.363420 秒", u"-0.014550 (逆回転）",
      u"85908.060416 秒"}},
    {"tiny retrograde change loses its sign",
     u"1",
     u"10",
     u"1",
     {u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"0.000000 秒"}},
    {"small retrograde change keeps its sign",
     u"1",
     u"100",
     u"1",
     {u"", u"", u"", u"", u"", u"", u"", u"", u"", u"0.000001 秒", u"", u"-0.000001 秒"}},
};

// The cases as a Qt Test data table.
inline void addImpactCases() {
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QStringList>("labels");  // in the order of kImpactLabels; "" not checked
    for (const ImpactCase& c : kImpactCases) {
        QStringList labels;
        for (const char16_t* label : c.labels) labels.append(QString::fromUtf16(label));
        QTest::newRow(c.name) << QString::fromUtf16(c.density) << QString::fromUtf16(c.size)
                              << QString::fromUtf16(c.velocity) << labels;
    }
}

}  // namespace earth::testing
