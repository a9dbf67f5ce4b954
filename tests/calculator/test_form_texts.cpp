// The headless view starts from the texts of the Designer form, as the window
// does: each field's layout text is checked against window/earth.ui.

#include <QTest>

#include "runtime/qt_text.h"
#include "tests/support/designer_form.h"
#include "tests/support/layout_texts.h"

using namespace earth;
using earth::testing::formTexts;
using earth::testing::layoutText;

class FormTextsTest : public QObject {
    Q_OBJECT

private slots:
    void layoutTextsAreTheForms() {
        const QHash<QString, QString> form = formTexts(QStringLiteral(EARTH_FORM_FILE));
        for (int i = 0; i < kFieldCount; ++i) {
            const QString name = toQString(fieldName(Field(i)));
            QVERIFY2(form.contains(name), qPrintable(name));
            QCOMPARE(toQString(layoutText(Field(i))), form.value(name));
        }
    }
};

QTEST_GUILESS_MAIN(FormTextsTest)
#include "test_form_texts.moc"
