// The real window, driven as a user drives it.

#include <QAccessible>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QWindow>
#include <memory>

#include "runtime/number_text.h"
#include "runtime/qt_text.h"
#include "tests/support/error_box_answerer.h"
#include "tests/support/impact_cases.h"
#include "tests/support/window_helpers.h"
#include "window/earth_window.h"
#include "window/single_line_field.h"

using namespace earth;
using earth::testing::ErrorBoxAnswerer;

namespace {

// The number of log lines one sweep appends; every expected log count here is a multiple of it.
constexpr int kLinesPerSweep = 241;
// NowM and Edit7 show this after Mom; it differs in its last digits from the start-up NowM text
// "1.63456999999999993E27".
const QString kWholeEarth = QStringLiteral("1.63457005986981104E27");
// NowM and Edit7 show this once the core is left out with RadioNC.
const QString kWithoutCore = QStringLiteral("1.36019587090748311E27");

// The error box's full text for an unparsable field; tests build it for "", "-" and pasted texts,
// so the comparisons are exact.
QString notANumber(const QString& text) {
    return QStringLiteral("'%1' は浮動小数点数ではありません.").arg(text);
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Every test gets a new window from init and loses it here, so no field text, option or log
    // carries over to the next.
    void cleanup() { window.reset(); }

    void controls_data();
    void controls();
    void startUp();
    void placement();
    void onlyTheFormIsGreen();
    void logUndo();
    void typingLatitude();
    void retypingTheSameTextRunsNothing();
    void longTextInTheErrorBox();
    void everyChangeRunsItsOperation_data();
    void everyChangeRunsItsOperation();
    void overflowingLatitude();
    void calcWithUnparsableLatitude();
    void errorBox_data();
    void errorBox();
    void impactFieldsTakeDigitsOnly();
    void pasting_data();
    void pasting();
    void otherRoutesIntoAField_data();
    void otherRoutesIntoAField();
    void dropKeepsTheFirstLine();
    // Rows come from earth::testing::addImpactCases; impactCases reads their density, size,
    // velocity and labels columns.
    void impactCases_data() { earth::testing::addImpactCases(); }
    void impactCases();
    void impactRecomputesOnKeystrokes();
    void options();
    void modelButtons();
    void zeroRetrogradeKeepsDayLabels();
    void panelAndMenuDoNothing();
    void accessibleNames_data();
    void accessibleNames();
    void tabOrder();
    void tabIntoTheOptions();
    void returnClicksAButton_data();
    void returnClicksAButton();
    void exitButton();
    void closeBox();

private:
    template <class W>
    W* control(const char* name) const {
        return earth::testing::findControl<W>(window.get(), name);
    }
    // Text of a result label, used where the displayed value is compared.
    QString label(const char* name) const { return control<QLabel>(name)->text(); }
    // The number of log blocks, one more than the lines appended, because of the empty first
    // block.
    int logLines() const { return control<QPlainTextEdit>("Memo1")->document()->blockCount(); }
    // Select-all first, so the first key replaces the whole text and each later key is its own
    // edit; sweep counts depend on this.
    void retype(const char* field, const QString& keys) {
        QLineEdit* edit = control<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }

    std::unique_ptr<EarthWindow> window;
};

void WindowTest::init() {
    // FormatSettings is process-wide, so "." is set before each window is built; every expected
    // text here uses it.
    FormatSettings.DecimalSeparator = u'.';
    window = std::make_unique<EarthWindow>();
    window->show();
    // Tests that grab pixels or send mouse clicks need the window really exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void WindowTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("caption");
    const QString top = QStringLiteral("centralwidget");
    const QString panel = QStringLiteral("Inpact");
    const auto row = [](const QString& name, const char* cls, const QString& parent,
                        const QString& caption) {
        // The row takes the control's object name, so a failure names the control.
        QTest::newRow(name.toLatin1()) << name << QString::fromLatin1(cls) << parent << caption;
    };
    row("Label14", "QLabel", top, "地球の自転による遠心力　");
    row("Label15", "QLabel", top, "2019年8月13日～16日　Tavelin");
    row("Label17", "QLabel", top, "厳密値　5.974×1024kg");
    row("Label11", "QLabel", top, " ");
    row("Label32", "QLabel", top, " 2019.10.15    ver4.1 ");
    row("Label33", "QLabel", top, "天体衝突による自転の変化");
    row("Label36", "QLabel", top, "正確には２４×０．９９７３秒");
    row("Calc", "QPushButton", top, "遠心力再計算");
    row("Mom", "QPushButton", top, "角運動量計算");
    row("Mas", "QPushButton", top, "地球の質量");
    row("Button1", "QPushButton", top, "終了");
    row("Lati", "QLineEdit", top, "0.00");
    row("Edit7", "QLineEdit", top, "Edit7");
    row("Edit8", "QLineEdit", top, "Edit8");
    row("HEarth", "QLabel", top, "平均密度からの質量");
    row("LabelP", "QLabel", top, "LabelP");
    row("Memo1", "QPlainTextEdit", top, "");
    row("ProgressBar", "QProgressBar", top, "");
    row("Inpact", "QFrame", top, "");
    row("Label18", "QLabel", panel, "天体衝突");
    row("Label28", "QLabel", panel, "逆行（自転を遅くする）");
    row("Label30", "QLabel", panel, "順行（自転を速める）　　");
    row("Label34", "QLabel", panel, "数値を変えると再計算します");
    row("EditDencity", "QLineEdit", panel, "3.6000");
    row("EditSize", "QLineEdit", panel, " 50.0000");
    row("EditVelocity", "QLineEdit", panel, "21200.0000");
    row("AsteroidCalc", "QPushButton", panel, "計算");
    row("RadioNC", "QRadioButton", panel, "コアが液体で一緒に廻らない");
    row("RadioAll", "QRadioButton", panel, "コアも含めて全部");
    row("afterCFD", "QLabel", panel, "1.000000  倍（逆行）");
    row("LabelDifS", "QLabel", panel, "-0.013433 秒");
}

void WindowTest::controls() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QString, caption);
    QWidget* w = window->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    // Top-level controls sit on centralwidget, the impact ones on Inpact.
    QCOMPARE(w->parentWidget()->objectName(), parentName);
    // Only labels, line edits and buttons have captions compared; the "" captions of the log,
    // progress bar and frame are never checked.
    if (auto* l = qobject_cast<QLabel*>(w))
        QCOMPARE(l->text(), caption);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        QCOMPARE(e->text(), caption);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        QCOMPARE(b->text(), caption);
}

void WindowTest::startUp() {
    QCOMPARE(window->windowTitle(), u"遠心力と重力の比");
    QPlainTextEdit* memo = control<QPlainTextEdit>("Memo1");
    // Start-up leaves an empty first block followed by two sweeps.
    QCOMPARE(logLines(), 1 + 2 * kLinesPerSweep);
    QCOMPARE(memo->document()->firstBlock().text(), QString());
    // Block 241 is the last line of the first sweep; the sweep ends at 24.0 hours, so it matches
    // the log's last block.
    QCOMPARE(memo->document()->findBlockByNumber(kLinesPerSweep).text(),
             u"24.0 時間      462.96 [m/ss]    :     0.0335 [N]     0.0034");
    QCOMPARE(memo->document()->lastBlock().text(),
             u"24.0 時間      462.96 [m/ss]    :     0.0335 [N]     0.0034");
    // The log stays editable; logUndo and the soak test type into it.
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    QCOMPARE(control<QLineEdit>("Edit1")->text(), u" 24.00");
    QCOMPARE(control<QLineEdit>("Edit4")->text(), u"9.8066");
    QCOMPARE(label("energy"), u"52948391568000.0078 [J]");
    QCOMPARE(label("NowM"), u"1.63456999999999993E27");
    QCOMPARE(label("LabelDayD"), u"23.848804 時間");
    QCOMPARE(control<QProgressBar>("ProgressBar")->value(), 0);
    // The bar runs from 0 to 640; modelButtons shows Mas filling it to 640, and RadioNC sets it to
    // 291.
    QCOMPARE(control<QProgressBar>("ProgressBar")->maximum(), 640);
    QVERIFY(!control<QProgressBar>("ProgressBar")->isTextVisible());
    QVERIFY(control<QRadioButton>("RadioAll")->isChecked());
    QVERIFY(!control<QRadioButton>("RadioNC")->isChecked());

    // Result labels size themselves to their texts.
    QLabel* nowM = control<QLabel>("NowM");
    // A label that sized itself to its text has its size hint's width.
    QCOMPARE(nowM->width(), nowM->sizeHint().width());
    QVERIFY(nowM->width() > 29);
}

void WindowTest::placement() {
    // The designed frame from test_placement, kept when the screen is large enough.
    QCOMPARE(window->frameGeometry(), QRect(300, 150, 1000, 840));
    QFrame* panel = control<QFrame>("Inpact");
    QCOMPARE(panel->width(), 360);
    // rect(), not contentsRect(): a child may lie on the panel's frame here but not beyond it.
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(panel->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    QMenuBar* menu = window->menuBar();
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(0)->text(), u"使用方法");
    QCOMPARE(menu->actions().at(1)->text(), u"HELP");
}

void WindowTest::onlyTheFormIsGreen() {
    // The form's green as RGB, sampled 3 px inside the central widget's top-left corner.
    const QColor green(73, 182, 138);
    QMenuBar* menu = window->menuBar();
    const QImage shot = window->grab().toImage();
    const QPoint formCorner = window->centralWidget()->geometry().topLeft() + QPoint(3, 3);
    // The grab is taken at the device pixel ratio, so logical points are scaled before sampling.
    QCOMPARE(shot.pixelColor(formCorner * shot.devicePixelRatio()), green);
    // The menu bar keeps the platform's colours.
    QCOMPARE(menu->palette().color(QPalette::Window),
             QApplication::palette(menu).color(QPalette::Window));
    // Near the right end of the menu bar, past its two entries, where only the bar's background is
    // drawn.
    const QPoint menuEnd(menu->width() - 3, menu->height() / 2);
    QVERIFY(shot.pixelColor(menuEnd * shot.devicePixelRatio()) != green);
}

void WindowTest::logUndo() {
    QPlainTextEdit* memo = control<QPlainTextEdit>("Memo1");
    QTextDocument* document = memo->document();
    const QString before = document->toPlainText();
    QCOMPARE(document->availableUndoSteps(), 0);  // the start-up lines are no undo step
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "note");
    QCOMPARE(document->toPlainText(), before + QStringLiteral("note"));
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);  // the user's typing is undone
    QCOMPARE(document->toPlainText(), before);

    QTest::keyClicks(memo, "note");
    // "note" is typed at the end before Calc appends a sweep after it.
    QTest::mouseClick(control<QPushButton>("Calc"), Qt::LeftButton);
    const int lines = logLines();
    QCOMPARE(document->availableUndoSteps(), 0);  // appended lines keep no history
    memo->setFocus();
    // With no undo steps left, Ctrl+Z neither removes the appended lines nor the typed note.
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(logLines(), lines);
    QVERIFY(document->toPlainText().contains(u"note"));
}

void WindowTest::typingLatitude() {
    ErrorBoxAnswerer answerer;
    QLineEdit* lati = control<QLineEdit>("Lati");
    QPlainTextEdit* memo = control<QPlainTextEdit>("Memo1");
    int lines = logLines();

    retype("Lati", "6");  // replaces the selection: one sweep
    QCOMPARE(logLines(), lines += kLinesPerSweep);
    // "60" reads as a number: another sweep.
    QTest::keyClick(lati, Qt::Key_0);
    QCOMPARE(logLines(), lines += kLinesPerSweep);
    QCOMPARE(memo->document()->lastBlock().text(),
             u"24.0 時間      231.48 [m/ss]    :     0.0021 [N]     0.0002");

    // The first Backspace leaves "6", a parsable change: the one sweep counted below.
    QTest::keyClick(lati, Qt::Key_Backspace);
    QTest::keyClick(lati, Qt::Key_Backspace);  // empty: unparsable
    QCOMPARE(lati->text(), QString());
    QTest::keyClick(lati, Qt::Key_Minus);           // "-": unparsable
    QCOMPARE(logLines(), lines += kLinesPerSweep);  // only the "6" swept
    QCOMPARE(answerer.texts(), (QStringList{notANumber(""), notANumber("-")}));
    // The failures leave the period field as it was.
    QCOMPARE(control<QLineEdit>("Edit1")->text(), u" 24.00");

    // "-1", "-12" and "-120" each read as numbers: three sweeps.
    QTest::keyClicks(lati, "120");
    QCOMPARE(logLines(), lines += 3 * kLinesPerSweep);
    // The equator speed 462.96 scaled by cos(−120°) = −0.5 gives −231.48; the force and ratio are
    // those of 60°.
    QCOMPARE(memo->document()->lastBlock().text(),
             u"24.0 時間     -231.48 [m/ss]    :     0.0021 [N]     0.0002");
    QCOMPARE(control<QLineEdit>("Edit2")->text(), u"-231.48");
}

void WindowTest::retypingTheSameTextRunsNothing() {
    retype("Lati", "7");
    const int lines = logLines();
    retype("Lati", "7");  // an edit, but the same text
    QCOMPARE(logLines(), lines);
}

void WindowTest::longTextInTheErrorBox() {
    ErrorBoxAnswerer answerer;
    QLineEdit* lati = control<QLineEdit>("Lati");
    lati->setFocus();
    lati->selectAll();
    // insert replaces the selection in one change, so exactly one box is expected.
    lati->insert(QString(3000, u'x'));  // as a paste does
    QCOMPARE(answerer.boxes.size(), 1);
    const QString shown = answerer.boxes.first().text;
    // The 3000 x's are shortened with their middle left out, so the message stays within 1002
    // characters.
    QVERIFY(shown.size() <= 1002);
    QVERIFY(shown.startsWith(u"'xxxxx"));
    QVERIFY(shown.contains(u"x…x"));
    QVERIFY(shown.endsWith(u"xxxxx' は浮動小数点数ではありません."));

    lati->selectAll();
    lati->insert(QString(100000, u'1'));  // longer than a field holds: refused whole
    QCOMPARE(lati->text(), QString(3000, u'x'));
    // A refused insert changes nothing, so no second box appears.
    QCOMPARE(answerer.boxes.size(), 1);
}

void WindowTest::everyChangeRunsItsOperation_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<double>("latitude");
    // One Ctrl+Z undoes both typed keys as one step, back to the start-up "0.00".
    QTest::newRow("undo") << "undo" << 0.0;
    // Ctrl+Z gives one sweep at 0, then Ctrl+Shift+Z restores "60" with another.
    QTest::newRow("redo") << "redo" << 60.0;
    QTest::newRow("setText from outside") << "setText" << 45.0;
    QTest::newRow("accessible replaceText") << "replaceText" << 45.0;
    // The cursor sits after the "6" of "60", so the committed "4" makes "640".
    QTest::newRow("input method") << "inputMethod" << 640.0;
}

void WindowTest::everyChangeRunsItsOperation() {
    QFETCH(QString, route);
    QFETCH(double, latitude);
    QLineEdit* lati = control<QLineEdit>("Lati");
    retype("Lati", "6");
    QTest::keyClick(lati, Qt::Key_0);
    const int lines = logLines();
    if (route == u"undo") {
        QTest::keyClick(lati, Qt::Key_Z, Qt::ControlModifier);
    } else if (route == u"redo") {
        QTest::keyClick(lati, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(logLines(), lines + kLinesPerSweep);
        QTest::keyClick(lati, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (route == u"setText") {
        lati->setText(QStringLiteral("45"));
    } else if (route == u"replaceText") {
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(lati);
        // Replaces the field's whole text through the accessibility text interface.
        a11y->editableTextInterface()->replaceText(0, int(lati->text().size()), "45");
    } else {
        lati->setCursorPosition(1);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("4"));
        QApplication::sendEvent(lati, &commit);
    }
    QCOMPARE(window->earth().Latitude, latitude);
    // The redo route counts both the undo's sweep and the redo's.
    QCOMPARE(logLines(), lines + (route == u"redo" ? 2 : 1) * kLinesPerSweep);
}

void WindowTest::overflowingLatitude() {
    ErrorBoxAnswerer answerer;
    const int lines = logLines();
    retype("Lati", "1e400");  // "1", "1e", "1e4" and "1e40" sweep
    QCOMPARE(logLines(), lines + 4 * kLinesPerSweep);
    QCOMPARE(answerer.texts(), QStringList{u"浮動小数点数のオーバーフロー."_qs});
    // 1e400 overflows a double, so its key only raises the box and the latitude keeps 1e40 from
    // the key before.
    QCOMPARE(window->earth().Latitude, 1e40);
}

void WindowTest::calcWithUnparsableLatitude() {
    ErrorBoxAnswerer answerer;
    // "6" and "60" sweep; "60x" fails with one box.
    retype("Lati", "60x");
    QCOMPARE(answerer.texts(), QStringList{notANumber("60x")});
    const int lines = logLines();
    // Calc computes from the last value read, 60°: half of 462.96 gives 231.48.
    QTest::mouseClick(control<QPushButton>("Calc"), Qt::LeftButton);
    QCOMPARE(logLines(), lines + kLinesPerSweep);
    QCOMPARE(control<QPlainTextEdit>("Memo1")->document()->lastBlock().text(),
             u"24.0 時間      231.48 [m/ss]    :     0.0021 [N]     0.0002");
    // Calc shows no new box for the field's unparsable text.
    QCOMPARE(answerer.boxes.size(), 1);
}

void WindowTest::errorBox_data() {
    QTest::addColumn<QString>("pasted");
    QTest::newRow("blank") << " ";
    QTest::newRow("bold tags") << "<b>x</b>";
    QTest::newRow("entities") << "&lt;5&gt;";
    QTest::newRow("image tag") << "<img src=\"/usr/share/icons\">";
}

void WindowTest::errorBox() {
    QFETCH(QString, pasted);
    ErrorBoxAnswerer answerer;
    QLineEdit* lati = control<QLineEdit>("Lati");
    lati->setFocus();
    lati->selectAll();
    lati->insert(pasted);  // as a paste does: one change
    QCOMPARE(answerer.boxes.size(), 1);
    const ErrorBoxAnswerer::Box& box = answerer.boxes.first();
    QCOMPARE(box.text, notANumber(pasted));
    QCOMPARE(box.format, Qt::PlainText);  // shown as it stands, markup and all
    // The box is a critical one with a single button, modal, and titled with the application's
    // display name.
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, 1);
    QVERIFY(box.modal);
    QCOMPARE(box.title, QGuiApplication::applicationDisplayName());
}

void WindowTest::impactFieldsTakeDigitsOnly() {
    QLineEdit* size = control<QLineEdit>("EditSize");
    size->setFocus();
    size->end(false);
    QTest::keyClicks(size, "x.-, ");
    QCOMPARE(size->text(), u" 50.0000");  // program text stays, typed non-digits do not
    QTest::keyClick(size, Qt::Key_1);
    QCOMPARE(size->text(), u" 50.00001");
    // The typed digit is kept and the size variable follows it.
    QCOMPARE(window->earth().Siz, 50.00001);

    // What an input method commits keeps its digits only.
    QInputMethodEvent commit;
    // The letter, the dot and the full-width digit are dropped; only the ASCII digits "2" and "3"
    // are appended.
    commit.setCommitString(QStringLiteral("2x.３3"));
    QApplication::sendEvent(size, &commit);
    QCOMPARE(size->text(), u" 50.0000123");
    QCOMPARE(window->earth().Siz, 50.0000123);

    size->setText(QStringLiteral("2.5"));  // text from code is not filtered
    QCOMPARE(size->text(), u"2.5");
}

void WindowTest::pasting_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");  // the field's text afterwards
    QTest::addColumn<QString>("error");  // the error box's text, "" for none
    QTest::addColumn<double>("value");   // the field's variable afterwards
    // Exactly the validator's maximum length, the longest text a field accepts.
    const QString ones(earth::SingleLineValidator::kMaxLength, u'1');
    const QString nines(5000, u'9');
    QTest::newRow("fraction into a digits-only field") << "EditSize"
                                                       << "1.5"
                                                       << "1.5"
                                                       << "" << 1.5;
    QTest::newRow("speed 12.5") << "EditVelocity"
                                << "12.5"
                                << "12.5"
                                << "" << 12.5;
    // An unparsable text is still shown, and the density keeps its start-up 3.6.
    QTest::newRow("unparsable") << "EditDencity"
                                << "1.2.3"
                                << "1.2.3" << notANumber("1.2.3") << 3.6;
    // Only the first line of a multi-line paste is kept.
    QTest::newRow("two lines keep the first") << "Lati"
                                              << "45\n60"
                                              << "45"
                                              << "" << 45.0;
    QTest::newRow("CR LF") << "EditSize"
                           << "7\r\n8"
                           << "7"
                           << "" << 7.0;
    // An empty first line leaves the field empty and reports "".
    QTest::newRow("empty first line") << "EditVelocity"
                                      << "\n5"
                                      << "" << notANumber("") << 21200.0;
    // Accepted into the field, yet reported as not a number, with the latitude left at 0.
    QTest::newRow("the longest text a field holds")
        << "Lati" << ones << ones << notANumber(ones) << 0.0;
    // One more character is refused whole: "0.00" stays and no box appears.
    QTest::newRow("one character too long, refused whole") << "Lati" << ones + u'1' << "0.00"
                                                           << "" << 0.0;
    QTest::newRow("a megabyte, refused whole")
        << "EditVelocity" << QString(1 << 20, u'1') << "21200.0000"
        << "" << 21200.0;
    // 5000 nines fit in the field but are reported as not a number; the box text is over 1000
    // characters, so it is checked by its ends.
    QTest::newRow("beyond the extended range")
        << "EditVelocity" << nines << nines << notANumber(nines) << 21200.0;
}

void WindowTest::pasting() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, error);
    QFETCH(double, value);
    ErrorBoxAnswerer answerer;
    QLineEdit* edit = control<QLineEdit>(qPrintable(field));
    QApplication::clipboard()->setText(pasted);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), shown);
    if (error.isEmpty()) {
        QCOMPARE(answerer.boxes.size(), 0);
    } else {
        QCOMPARE(answerer.boxes.size(), 1);
        const QString box = answerer.boxes.first().text;
        // A message over 1000 characters is compared by its first and last 400 characters and a
        // length bound.
        if (error.size() <= 1000) {
            QCOMPARE(box, error);
        } else {  // a long message is shown with its middle left out
            QVERIFY(box.size() < 1010);
            QVERIFY(box.startsWith(error.left(400)));
            QVERIFY(box.endsWith(error.right(400)));
        }
    }
    const TEarth& earth = window->earth();
    // Maps the field to the variable it sets; any other field is the velocity.
    const double variable = field == u"Lati"          ? earth.Latitude
                            : field == u"EditDencity" ? earth.Den
                            : field == u"EditSize"    ? earth.Siz
                                                      : earth.Vel;
    QCOMPARE(variable, value);
}

void WindowTest::otherRoutesIntoAField_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("context menu") << "menu";
    QTest::newRow("insert, as a drop does") << "insert";
    QTest::newRow("accessibility tool") << "accessible";
}

void WindowTest::otherRoutesIntoAField() {
    QFETCH(QString, route);
    QLineEdit* lati = control<QLineEdit>("Lati");
    lati->setFocus();
    const auto put = [&](const QString& text) {
        // Each route replaces the field's whole text.
        lati->selectAll();
        if (route == u"menu") {
            QApplication::clipboard()->setText(text);
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    lati->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(lati, &click);
            // The context menu opens as the active popup; its paste action is triggered directly,
            // not clicked.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
            QVERIFY(paste);
            paste->trigger();
            menu->close();
        } else if (route == u"insert") {
            lati->insert(text);
        } else {
            QAccessible::queryAccessibleInterface(lati)->setText(QAccessible::Value, text);
        }
    };
    put(QStringLiteral("30\n40"));
    QCOMPARE(lati->text(), u"30");
    QCOMPARE(window->earth().Latitude, 30.0);
    // One character over the maximum is refused by every route.
    put(QString(earth::SingleLineValidator::kMaxLength + 1, u'1'));
    QCOMPARE(lati->text(), u"30");  // refused whole
}

void WindowTest::dropKeepsTheFirstLine() {
    ErrorBoxAnswerer answerer;
    QLineEdit* lati = control<QLineEdit>("Lati");
    // Clearing is itself a change, so it shows a box for "".
    lati->clear();
    QCOMPARE(answerer.texts(), QStringList{notANumber("")});
    const auto drop = [lati](const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPointF at = lati->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(lati, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(lati, &dropped);
        // Only true when both the drag enter and the drop were accepted.
        return enter.isAccepted() && dropped.isAccepted();
    };
    QVERIFY(drop(QStringLiteral("30\n40")));
    QCOMPARE(lati->text(), u"30");
    QCOMPARE(window->earth().Latitude, 30.0);
    QVERIFY(!drop(QString(earth::SingleLineValidator::kMaxLength, u'1')));  // would not fit
    QCOMPARE(lati->text(), u"30");
}

void WindowTest::impactCases() {
    QFETCH(QString, density);
    QFETCH(QString, size);
    QFETCH(QString, velocity);
    QFETCH(QStringList, labels);
    // Text set from outside runs the change operations too; the button then
    // computes from all three.
    control<QLineEdit>("EditDencity")->setText(density);
    control<QLineEdit>("EditSize")->setText(size);
    control<QLineEdit>("EditVelocity")->setText(velocity);
    // The button computes from the three texts just set.
    QTest::mouseClick(control<QPushButton>("AsteroidCalc"), Qt::LeftButton);
    for (int i = 0; i < labels.size(); ++i) {
        const QString name = earth::toQString(earth::fieldName(earth::testing::kImpactLabels[i]));
        // An empty expected text leaves that label unchecked.
        if (!labels[i].isEmpty()) QCOMPARE(control<QLabel>(qPrintable(name))->text(), labels[i]);
    }
}

void WindowTest::impactRecomputesOnKeystrokes() {
    ErrorBoxAnswerer answerer;
    retype("EditDencity", "1");
    retype("EditSize", "1");
    retype("EditVelocity", "1");
    // Energy and asteroid mass follow the three new values at once, with no button click.
    QCOMPARE(label("energy"), u"0.2618 [J]");
    QCOMPARE(label("AsteroidM"), u"26808251733.3333");

    // Large size and velocity turn the results to reverse rotation, shown in the labels' suffixes.
    retype("EditSize", "100000");
    retype("EditVelocity", "100000");
    QCOMPARE(label("AfterMD"), u"-2.67919060333333381E30 (逆回転）");
    QCOMPARE(label("afterCFD"), u"2686582.459702 倍(逆回転）");
    QCOMPARE(label("LabelDayD"), u"-0.014550 (逆回転）");
    QCOMPARE(label("LabelDifS"), u"85908.060416 秒");

    // Emptying the size stops every recomputation at the size.
    QTest::keyClick(control<QLineEdit>("EditSize"), Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A then Delete empties the size: the first box for "".
    QTest::keyClick(control<QLineEdit>("EditSize"), Qt::Key_Delete);
    // The density is stored, but recomputation stops at the empty size with a second box for "",
    // so AfterMD keeps its text.
    retype("EditDencity", "7");
    QCOMPARE(answerer.texts(), (QStringList{notANumber(""), notANumber("")}));
    QCOMPARE(window->earth().Den, 7.0);
    QCOMPARE(label("AfterMD"), u"-2.67919060333333381E30 (逆回転）");
}

void WindowTest::options() {
    QRadioButton* withoutCore = control<QRadioButton>("RadioNC");
    QRadioButton* whole = control<QRadioButton>("RadioAll");
    QTest::mouseClick(withoutCore, Qt::LeftButton);
    QVERIFY(withoutCore->isChecked());
    QVERIFY(!whole->isChecked());
    // Leaving the core out sets NowM and Edit7 alike, LabelP to 45.47 and the bar to 291 of 640.
    QCOMPARE(label("NowM"), kWithoutCore);
    QCOMPARE(control<QLineEdit>("Edit7")->text(), kWithoutCore);
    QCOMPARE(label("LabelP"), u"45.47");
    QCOMPARE(control<QProgressBar>("ProgressBar")->value(), 291);

    // A keystroke recomputes with the core left out.
    control<QLabel>("NowM")->setText(QStringLiteral("stale"));
    // NowM is overwritten first, so its restored text proves the keystroke recomputed it.
    retype("EditVelocity", "21200");
    QCOMPARE(label("NowM"), kWithoutCore);

    // The option already selected runs nothing.
    control<QLabel>("NowM")->setText(QStringLiteral("stale"));
    QTest::mouseClick(withoutCore, Qt::LeftButton);
    QCOMPARE(label("NowM"), u"stale");

    QTest::mouseClick(whole, Qt::LeftButton);
    QVERIFY(!withoutCore->isChecked());
    QCOMPARE(label("NowM"), u"1.63456999999999993E27");
}

void WindowTest::modelButtons() {
    QTest::mouseClick(control<QPushButton>("Mas"), Qt::LeftButton);
    // Mas fills Edit8 and HEarth and takes the bar to its maximum of 640.
    QCOMPARE(control<QLineEdit>("Edit8")->text(), u"5.97010504825487738E24");
    QCOMPARE(label("HEarth"), u"平均質量5.97729648122211782E24");
    QCOMPARE(label("LabelP"), u"100.16");
    QCOMPARE(control<QProgressBar>("ProgressBar")->value(), 640);

    const QString afterMR = label("AfterMR");
    QTest::mouseClick(control<QPushButton>("Mom"), Qt::LeftButton);
    // Mom's result replaces NowM's start-up text with kWholeEarth.
    QCOMPARE(control<QLineEdit>("Edit7")->text(), kWholeEarth);
    QCOMPARE(label("NowM"), kWholeEarth);
    QCOMPARE(label("AfterMR"), afterMR);  // the impact labels are not recomputed
    // Mom leaves LabelP as Mas set it.
    QCOMPARE(label("LabelP"), u"100.16");
}

void WindowTest::zeroRetrogradeKeepsDayLabels() {
    ErrorBoxAnswerer answerer;
    retype("EditDencity", "1");
    retype("EditSize", "1");
    // The next digit makes the velocity 60972644402901452, at which the retrograde computation
    // divides by zero.
    retype("EditVelocity", "6097264440290145");
    const QString dayR = label("LabelDayR");
    QTest::keyClick(control<QLineEdit>("EditVelocity"), Qt::Key_2);
    QCOMPARE(answerer.texts().last(), u"0 による浮動小数点数除算."_qs);
    QCOMPARE(label("AfterMD"), u"0.00000000（逆行）");
    QCOMPARE(label("afterCFD"), u"0.000000  倍（逆行）");
    // The day label keeps the text it had before the division failed.
    QCOMPARE(label("LabelDayR"), dayR);
}

void WindowTest::panelAndMenuDoNothing() {
    const QString energy = label("energy");
    const int lines = logLines();
    // A click inside the panel, away from its controls.
    QTest::mouseClick(control<QFrame>("Inpact"), Qt::LeftButton, {}, QPoint(5, 5));
    // Every menu bar entry is triggered; none may compute, append or close the window.
    for (QAction* entry : window->menuBar()->actions()) entry->trigger();
    QCOMPARE(label("energy"), energy);
    QCOMPARE(logLines(), lines);
    QVERIFY(window->isVisible());
}

void WindowTest::accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("value");  // "" where the control has none to read
    const auto row = [](const char* name, const char* spoken, const char* value) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(spoken)
                            << QString::fromUtf8(value);
    };
    row("Lati", "緯度", "0.00");
    row("Edit1", "自転周期", " 24.00");
    row("Edit5", "遠心力と引力比", "0.0034");
    row("Edit7", "角運動量(モデル計算値）", "Edit7");
    row("EditDencity", "密度", "3.6000");
    row("EditSize", "直径", " 50.0000");
    row("EditVelocity", "速度", "21200.0000");
    row("energy", "衝突時のエネルギー", "52948391568000.0078 [J]");
    row("NowM", "現在の自転角運動量", "1.63456999999999993E27");
    row("afterCFD", "衝突後の遠心力（逆行）", "1.000000  倍（逆行）");
    row("LabelDifS", "時間差（逆行）", "-0.013433 秒");
    row("HEarth", "平均密度からの質量", "平均密度からの質量");
    row("LabelP", "進捗（％）", "LabelP");
    row("Calc", "遠心力再計算", "");
    row("AsteroidCalc", "計算", "");
    row("RadioNC", "コアが液体で一緒に廻らない", "");
    row("ProgressBar", "進捗", "");
}

void WindowTest::accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, value);
    QWidget* w = window->findChild<QWidget*>(name);
    QVERIFY(w);
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(w);
    QVERIFY(a11y);
    QCOMPARE(a11y->text(QAccessible::Name), accessibleName);
    // A row without a value checks the name only.
    if (value.isEmpty()) return;
    QCOMPARE(a11y->text(QAccessible::Value), value);
    // What a screen reader reads: the text interface, and for a result label
    // its description as well.
    QAccessibleTextInterface* text = a11y->textInterface();
    QVERIFY(text);
    // The text interface's whole range reads the same as the Value text.
    QCOMPARE(text->text(0, text->characterCount()), value);
    if (qobject_cast<QLabel*>(w)) {
        QCOMPARE(a11y->text(QAccessible::Description), value);
        QCOMPARE(a11y->role(), QAccessible::StaticText);
        QVERIFY(a11y->state().readOnly);
        // The first character's rectangle is in global coordinates; mapped back, it must lie
        // inside the label, and its centre must hit offset 0.
        const QRect first = text->characterRect(0);
        QVERIFY(w->rect().contains(QRect(w->mapFromGlobal(first.topLeft()), first.size())));
        QCOMPARE(text->offsetAtPoint(first.center()), 0);
    }
}

void WindowTest::tabOrder() {
    const QStringList expected = {
        "Edit1",    "Edit2",        "Edit3",        "Button1", "Calc",    "Memo1", "Edit4",
        "Edit5",    "Lati",         "Mom",          "Edit7",   "Mas",     "Edit8", "EditDencity",
        "EditSize", "EditVelocity", "AsteroidCalc", "RadioNC", "RadioAll"};
    QStringList chain;
    QWidget* w = control<QWidget>("Edit1");
    // Walks the focus chain once around, from Edit1 back to Edit1, leaving out widgets with
    // NoFocus.
    do {
        // The options are one tab stop (tabIntoTheOptions); both keep their place.
        if (w->focusPolicy() != Qt::NoFocus) chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != control<QWidget>("Edit1"));
    // Only the start of the chain is compared; widgets after RadioAll are not checked.
    QCOMPARE(chain.mid(0, expected.size()), expected);
    // Tab moves on from the log instead of inserting a tab.
    QVERIFY(control<QPlainTextEdit>("Memo1")->tabChangesFocus());
}

void WindowTest::tabIntoTheOptions() {
    QRadioButton* withoutCore = control<QRadioButton>("RadioNC");
    QRadioButton* whole = control<QRadioButton>("RadioAll");
    QPushButton* calc = control<QPushButton>("AsteroidCalc");
    const auto tabFrom = [&](QWidget* from, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        from->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        return QApplication::focusWidget();
    };
    QCOMPARE(tabFrom(calc), whole);  // the selected option, not the first
    QWidget* after = tabFrom(whole);
    QVERIFY(after != withoutCore && after != whole);  // one stop for the group
    // Shift+Tab from the next stop returns to the group's selected option.
    QCOMPARE(tabFrom(after, Qt::ShiftModifier), whole);

    // The arrow keys move to the other option and select it.
    QTest::keyClick(whole, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), withoutCore);
    QVERIFY(withoutCore->isChecked());
    // Selecting by arrow key recomputes NowM as a click does.
    QCOMPARE(label("NowM"), kWithoutCore);
    QCOMPARE(tabFrom(calc), withoutCore);
    QTest::keyClick(withoutCore, Qt::Key_Up);  // the last follows the first
    QCOMPARE(QApplication::focusWidget(), whole);
    QVERIFY(whole->isChecked());
    QCOMPARE(label("NowM"), u"1.63456999999999993E27");
    // Right and Left switch between the two options as well.
    QTest::keyClick(whole, Qt::Key_Right);
    QVERIFY(withoutCore->isChecked());
    QTest::keyClick(withoutCore, Qt::Key_Left);
    QVERIFY(whole->isChecked());
}

void WindowTest::returnClicksAButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The keypad's Enter carries KeypadModifier.
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

void WindowTest::returnClicksAButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QPushButton* calc = control<QPushButton>("Calc");
    calc->setFocus();
    const int lines = logLines();
    QTest::keyClick(calc, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Each key clicks Calc once: exactly one sweep.
    QCOMPARE(logLines(), lines + kLinesPerSweep);
}

void WindowTest::exitButton() {
    // The message loop ends, with exit code 0, when the exit button closes the window.
    QTimer::singleShot(
        0, this, [this] { QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton); });
    QTimer::singleShot(10000, qApp, [] { QApplication::exit(99); });  // if it never closes
    // 0 means the window's close ended the loop; 99 would mean the timeout ended it.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
}

void WindowTest::closeBox() {
    // The window system's close request ends the message loop the same way.
    QTimer::singleShot(0, this, [this] { window->windowHandle()->close(); });
    QTimer::singleShot(10000, qApp, [] { QApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
}

int main(int argc, char* argv[]) {
    // One QApplication for every test; exitButton and closeBox run and end its event loop through
    // QApplication::exec.
    QApplication app(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window.moc"
