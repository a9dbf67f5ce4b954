// A long lesson on the real window: 10,000 keystrokes over the four fields and
// both options, button clicks, pasted megabytes and answered error boxes.
// Afterwards every result equals a fresh computation from the final field
// texts, the log holds exactly the lines the sweeps appended, and memory stays
// flat apart from the log.

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <fstream>
#include <random>
#include <string>

#include "runtime/checked_math.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"
#include "tests/support/earth_fixture.h"
#include "tests/support/error_box_answerer.h"
#include "tests/support/number_checks.h"
#include "tests/support/window_helpers.h"
#include "window/earth_window.h"

using namespace earth;
using earth::testing::ErrorBoxAnswerer;
using earth::testing::HeadlessEarth;

namespace {

// Ten thousand random user actions in one run.
constexpr int kEvents = 10000;
// The number of log lines one sweep appends; all expected log counts are multiples of it.
constexpr int kLinesPerSweep = 241;
// Every 500 events the log is checked and emptied, so the log's own growth does not count toward
// the memory check.
constexpr int kClearLogEvery = 500;
constexpr qsizetype kMegabyte = 1 << 20;

// Reads the VmHWM entry of /proc/self/status, the process's peak resident set in kB; it returns 0
// when the file or the key is absent, and then both memory readings are 0.
long peakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            return value;
        }
        // Skips the rest of the line, so only the first word of each line is taken as a key.
        status.ignore(1 << 12, '\n');
    }
    return value;
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void longLesson();

private:
    template <class W>
    W* control(const char* name) const {
        return earth::testing::findControl<W>(m_window, name);
    }
    void checkLog() const;

    EarthWindow* m_window = nullptr;
    qsizetype m_expectedLines = 0;  // lines appended since the log was last cleared
};

// One more block than expected lines, because the log starts with an empty first block. Every
// later block must be either the sweep header or a sweep row.
void SoakTest::checkLog() const {
    const QTextDocument* log = control<QPlainTextEdit>("Memo1")->document();
    QCOMPARE(log->blockCount(), 1 + m_expectedLines);
    // The pattern assumes "." as the separator, which longLesson sets before building the window.
    static const QRegularExpression row(
        QStringLiteral("^\\d+\\.\\d 時間 +-?\\d+\\.\\d\\d \\[m/ss\\]    :     \\d+\\.\\d{4} "
                       "\\[N\\]     \\d+\\.\\d{4}$"));
    static const QString header =
        QStringLiteral(" 自転周期（時間）　赤道速度（m/ss)　　遠心力[N]　　比  ");
    for (QTextBlock b = log->firstBlock().next(); b.isValid(); b = b.next())
        QVERIFY2(b.text() == header || row.match(b.text()).hasMatch(), qPrintable(b.text()));
}

void SoakTest::longLesson() {
    // Key_Period must type the decimal separator and the log rows must match the pattern, so "."
    // is set before the window is built.
    FormatSettings.DecimalSeparator = u'.';
    ErrorBoxAnswerer answerer;
    EarthWindow window;
    m_window = &window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Start-up has already appended two sweeps.
    m_expectedLines = 2 * kLinesPerSweep;

    QLineEdit* const fields[] = {control<QLineEdit>("Lati"), control<QLineEdit>("EditDencity"),
                                 control<QLineEdit>("EditSize"),
                                 control<QLineEdit>("EditVelocity")};
    QRadioButton* const options[] = {control<QRadioButton>("RadioAll"),
                                     control<QRadioButton>("RadioNC")};
    // Backspace appears twice, so deleting is as likely as typing any single digit and texts do
    // not only grow.
    const Qt::Key typed[] = {Qt::Key_0,         Qt::Key_1,        Qt::Key_2, Qt::Key_3,
                             Qt::Key_5,         Qt::Key_7,        Qt::Key_9, Qt::Key_Period,
                             Qt::Key_Minus,     Qt::Key_E,        Qt::Key_X, Qt::Key_Space,
                             Qt::Key_Backspace, Qt::Key_Backspace};
    // A megabyte of digits, one of letters, and a number with a megabyte of zeros; test_window
    // shows that text longer than a field holds is refused whole.
    const QString pastes[] = {QString(kMegabyte, u'7'), QString(kMegabyte, u'x'),
                              QStringLiteral("0.") + QString(kMegabyte, u'0')};

    // A fixed seed replays the same sequence on every run, so a failing event number can be
    // reproduced.
    std::mt19937 random(20261215);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    long rssAt1000 = 0;
    for (int event = 1; event <= kEvents; ++event) {
        // 0–79 is a field key (0 is a paste), 80–89 an option click, 90–96 Calc, 97 AsteroidCalc,
        // 98 Mom or Mas, and 99 only processes events.
        const int kind = pick(100);
        if (kind < 80) {
            QLineEdit* field = fields[pick(4)];
            const QString before = field->text();
            field->setFocus();
            if (pick(10) == 0)
                field->selectAll();
            else
                field->end(false);
            if (kind == 0) {
                QGuiApplication::clipboard()->setText(pastes[pick(3)]);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClick(field, typed[pick(int(std::size(typed)))]);
            }
            // Only the latitude field sweeps, and only when its text changed and reads as a
            // double; an unchanged or unparsable text appends nothing.
            if (field == fields[0] && field->text() != before &&
                earth::testing::storesAsDouble(field->text()))
                m_expectedLines += kLinesPerSweep;
        } else if (kind < 90) {
            QTest::mouseClick(options[pick(2)], Qt::LeftButton);
        } else if (kind < 97) {
            QTest::mouseClick(control<QPushButton>("Calc"), Qt::LeftButton);
            // Calc always appends one sweep, even with an unparsable latitude.
            m_expectedLines += kLinesPerSweep;
        } else if (kind < 98) {
            QTest::mouseClick(control<QPushButton>("AsteroidCalc"), Qt::LeftButton);
        } else if (kind < 99) {
            QTest::mouseClick(control<QPushButton>(pick(2) ? "Mom" : "Mas"), Qt::LeftButton);
        } else {
            QApplication::processEvents();
        }

        // Checked after every event, so the first event that breaks the count is the one reported.
        QVERIFY2(control<QPlainTextEdit>("Memo1")->document()->blockCount() == 1 + m_expectedLines,
                 qPrintable(QStringLiteral("log out of step after event %1").arg(event)));
        if (event % kClearLogEvery == 0) {
            checkLog();
            // The user empties the log, as anyone may.
            QPlainTextEdit* memo = control<QPlainTextEdit>("Memo1");
            memo->setFocus();
            // Select all, then Delete: the log is emptied by a user's edit, not by code.
            QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_Delete);
            QCOMPARE(memo->document()->blockCount(), 1);
            m_expectedLines = 0;
        }
        // The baseline is taken after 1,000 events, so growth is measured over the remaining
        // 9,000.
        if (event == 1000) rssAt1000 = peakRssKb();
    }
    const long rssAt10000 = peakRssKb();
    qInfo("peak RSS: %ld kB after 1,000 events, %ld kB after 10,000 (%d error boxes answered)",
          rssAt1000, rssAt10000, int(answerer.boxes.size()));
    // At least one error box must have been answered, or the lesson never reached the unparsable
    // paths.
    QVERIFY(!answerer.boxes.isEmpty());
    // 64 × 1024 kB is 64 MB of allowed growth in peak RSS.
    QVERIFY2(rssAt10000 - rssAt1000 < 64 * 1024, "memory grew through the lesson");

    // The user finishes with plain values: the results must be exactly fresh ones.
    const QString finals[] = {"35", "2", "700", "19000"};
    for (int i = 0; i < 4; ++i) {
        fields[i]->setFocus();
        fields[i]->selectAll();
        QTest::keyClicks(fields[i], finals[i]);
    }
    // Each key of "35" is counted as one latitude sweep.
    m_expectedLines += qsizetype(finals[0].size()) * kLinesPerSweep;
    checkLog();

    // A fresh model, given the same option and field texts, supplies the reference text for every
    // field.
    const auto fresh = HeadlessEarth::started();
    // The option is taken as the window shows it after the random clicks.
    fresh->earth.select(options[1]->isChecked() ? Option::RadioNC : Option::RadioAll);
    for (int i = 0; i < 4; ++i)
        fresh->earth.assign(Field(int(Field::Lati) + i), toU16String(finals[i]));
    for (int i = 0; i < kFieldCount; ++i) {
        const Field f = Field(i);
        if (f == Field::Edit7 || f == Field::Edit8 || f == Field::HEarth || f == Field::LabelP)
            continue;  // left by whichever model button ran last
        QWidget* w = window.findChild<QWidget*>(toQString(fieldName(f)));
        const QString shown = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                       : qobject_cast<QLineEdit*>(w)->text();
        QCOMPARE(shown, fresh->text(f));
    }
}

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
