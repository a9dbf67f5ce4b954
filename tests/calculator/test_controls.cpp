// The table of the window's controls against the Designer form, and the
// user's half of the change and option rules, which every window relies on.

#include <QTest>

#include "earth_form/earth_form.h"
#include "runtime/qt_text.h"
#include "tests/support/designer_form.h"
#include "tests/support/earth_fixture.h"

using namespace earth;
using earth::testing::formClasses;
using earth::testing::HeadlessEarth;

namespace {

// The widget class that shows each kind of control.
QString widgetClass(ControlKind kind) {
    switch (kind) {
        case ControlKind::InputField:
        case ControlKind::DigitsOnlyField:
        case ControlKind::ResultField:
            return QStringLiteral("QLineEdit");
        case ControlKind::Label:
            return QStringLiteral("QLabel");
        case ControlKind::Option:
            return QStringLiteral("QRadioButton");
        case ControlKind::Button:
            return QStringLiteral("QPushButton");
        case ControlKind::Panel:
            return QStringLiteral("QFrame");
    }
    return {};
}

}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void rowsAreTheFormsControls() {
        const QHash<QString, QString> form = formClasses(QStringLiteral(EARTH_FORM_FILE));
        QSet<QString> inTable;
        for (const ControlRow& row : controlRows()) {
            const QString name = toQString(row.name);
            QVERIFY2(form.contains(name), qPrintable(name));
            QCOMPARE(form.value(name), widgetClass(row.kind));
            inTable.insert(name);
        }
        // Every control of the form that takes the user's input or clicks is
        // in the table; most labels are captions the calculator never writes.
        for (auto it = form.cbegin(); it != form.cend(); ++it) {
            if (it.value() == u"QLineEdit" || it.value() == u"QRadioButton" ||
                it.value() == u"QPushButton")
                QVERIFY2(inTable.contains(it.key()), qPrintable(it.key()));
        }
    }

    void userEditsRunAChangeOnce_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("runs");
        // After start-up Lati holds "0.00", which the calculator assigned.
        QTest::newRow("the calculator's own text") << "0.00" << false;
        QTest::newRow("a new text") << "35" << true;
        QTest::newRow("the layout's text") << "0" << true;
        QTest::newRow("an empty field") << "" << true;
    }
    void userEditsRunAChangeOnce() {
        QFETCH(QString, text);
        QFETCH(bool, runs);
        const auto e = HeadlessEarth::started();
        e->view.setText(Field::Lati, text);  // what the window shows first
        const Operation change = e->earth.userEdited(Field::Lati, toU16String(text));
        QCOMPARE(change, runs ? &TEarth::LatiChange : nullptr);
        // The same text again is no change.
        QCOMPARE(e->earth.userEdited(Field::Lati, toU16String(text)), nullptr);
        // Nor is the calculator's own assignment reaching the window.
        e->earth.assign(Field::Lati, u"12");
        QCOMPARE(e->earth.userEdited(Field::Lati, u"12"), nullptr);
        // A result field has no change.
        QCOMPARE(e->earth.userEdited(Field::Edit1, u"x"), nullptr);
    }

    void userSelectionsRunAClickOnce() {
        const auto e = HeadlessEarth::started();
        QCOMPARE(e->earth.userSelected(Option::RadioAll), nullptr);  // selected at start-up
        e->view.checked = {false, true};
        QCOMPARE(e->earth.userSelected(Option::RadioNC), &TEarth::RadioNCClick);
        QCOMPARE(e->earth.userSelected(Option::RadioNC), nullptr);
        // Selected by the calculator: the user's selection of it is none.
        e->earth.select(Option::RadioAll);
        QCOMPARE(e->earth.userSelected(Option::RadioAll), nullptr);
        // An operation that clears the selected option: choosing it again runs.
        e->earth.RadioNCClick();
        QVERIFY(!e->view.checked[int(Option::RadioAll)]);
        QCOMPARE(e->earth.userSelected(Option::RadioAll), &TEarth::RadioAllClick);
    }
};

QTEST_GUILESS_MAIN(ControlsTest)
#include "test_controls.moc"
