// The table of the impact's results: every label once, in the order the
// calculator writes them, a place on the panel for each, unique record names.

#include <QTest>
#include <set>
#include <string>

#include "earth_form/impact_results.h"
#include "runtime/checked_math.h"
#include "tests/support/impact_cases.h"

using namespace earth;

namespace {

QString text(const ImpactResult& result, const Impact& impact) {
    return QString::fromStdU16String(impactText(result, impact));
}

}  // namespace

class ImpactResultsTest : public QObject {
    Q_OBJECT

private slots:
    void labelsInTheOrderWritten();
    void panelRowsAreAPlaceEach();
    void recordNames();
    void stepsInOrder();
    void texts();
};

void ImpactResultsTest::labelsInTheOrderWritten() {
    std::vector<Field> labels;
    for (const ImpactResult& result : kImpactResults) {
        if (!result.field) continue;
        labels.push_back(*result.field);
        QVERIFY(result.pattern.starts_with(u'%') && result.pattern.ends_with(u'f'));
        QVERIFY(!result.caption.empty());
        QVERIFY(!result.flag);
    }
    QCOMPARE(labels, std::vector<Field>(std::begin(testing::kImpactLabels),
                                        std::end(testing::kImpactLabels)));
    QCOMPARE(kImpactLabelCount, labels.size());
}

void ImpactResultsTest::panelRowsAreAPlaceEach() {
    std::set<int> rows;
    for (const ImpactResult& result : kImpactResults) {
        if (!result.field) {
            QCOMPARE(result.panelRow, -1);
            continue;
        }
        QVERIFY(result.panelRow >= 0 && result.panelRow < int(kImpactLabelCount));
        rows.insert(result.panelRow);
    }
    QCOMPARE(rows.size(), kImpactLabelCount);
}

// ASCII letters, digits and "_": names a script can use as they stand.
void ImpactResultsTest::recordNames() {
    std::set<std::string_view> names;
    for (const ImpactResult& result : kImpactResults) {
        QVERIFY(!result.record.empty());
        for (const char c : result.record)
            QVERIFY2((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         c == '_',
                     std::string(result.record).c_str());
        names.insert(result.record);
    }
    QCOMPARE(names.size(), kImpactResults.size());
}

// The calculator writes the labels step by step: the table follows the steps.
void ImpactResultsTest::stepsInOrder() {
    for (std::size_t i = 1; i < kImpactResults.size(); ++i)
        QVERIFY(int(kImpactResults[i - 1].step) <= int(kImpactResults[i].step));
}

// The texts of the start-up impact, and the retrograde suffixes of a reversed one.
void ImpactResultsTest::texts() {
    const double Pi = store(3.141592_ext);
    const Impact startUp = impactOnRotation(Pi, store(3.6_ext), 50, 21200, wholeEarthMomentum());
    const Impact reversed = impactOnRotation(Pi, 1, 100000, 100000, wholeEarthMomentum());
    std::size_t label = 0;
    for (const ImpactResult& result : kImpactResults) {
        if (!result.field) continue;
        QCOMPARE(text(result, startUp), QString::fromUtf16(testing::kImpactCases[0].labels[label]));
        ++label;
    }
    for (const ImpactResult& result : kImpactResults) {
        if (result.field == Field::AfterMD)
            QCOMPARE(text(result, reversed), QStringLiteral(u"-2.67919060333333381E30 (逆回転）"));
        if (result.field == Field::afterCFD)
            QCOMPARE(text(result, reversed), QStringLiteral(u"2686582.459702 倍(逆回転）"));
        if (result.field == Field::LabelDayD)
            QCOMPARE(text(result, reversed), QStringLiteral(u"-0.014550 (逆回転）"));
    }
}

QTEST_APPLESS_MAIN(ImpactResultsTest)
#include "test_impact_results.moc"
