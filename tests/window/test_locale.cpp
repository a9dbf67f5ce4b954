// Start-up under a locale whose decimal separator is "," (CTest runs this with
// LC_ALL=de_DE.UTF-8): every number text, in and out, uses it.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "runtime/number_text.h"
#include "window/earth_window.h"

using namespace earth;

class LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void startUpUsesTheLocaleSeparator();
};

void LocaleTest::startUpUsesTheLocaleSeparator() {
    // Checked before the window is built, so a wrong separator fails here and not in the later
    // text comparisons.
    QCOMPARE(FormatSettings.DecimalSeparator, QChar(u','));
    EarthWindow window;
    const auto edit = [&](const char* name) {
        return window.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    };
    const auto label = [&](const char* name) {
        return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    // Each edit and label is compared whole, so both the integer part and the decimals must
    // surround the comma exactly.
    QCOMPARE(edit("Lati"), u"0,00");
    QCOMPARE(edit("EditDencity"), u"3,6000");
    QCOMPARE(edit("EditSize"), u" 50,0000");
    QCOMPARE(edit("EditVelocity"), u"21200,0000");
    QCOMPARE(edit("Edit4"), u"9,8066");
    QCOMPARE(label("energy"), u"52948391568000,0078 [J]");
    QCOMPARE(label("AsteroidM"), u"2,55750721536000033E0020");
    QCOMPARE(label("LabelDifS"), u"-0,013433 秒");
    const QTextDocument* log =
        window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->document();
    // One log line from the start-up sweep, compared whole, so the hour, speed, force and ratio
    // columns must each carry the comma.
    QCOMPARE(log->findBlockByNumber(2).text(),
             u"0,1 時間   111111,11 [m/ss]    :     1929,0123 [N]     196,7045");
    // The field shows "3,6000" while the variable holds 3.6, so the displayed text and the stored
    // value agree under the comma locale.
    QCOMPARE(window.earth().Den, 3.6);
}

QTEST_MAIN(LocaleTest)
#include "test_locale.moc"
