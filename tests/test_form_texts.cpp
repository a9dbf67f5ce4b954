// The headless view starts from the texts of the Designer form, as the window
// does: each field's layout text is checked against window/earth.ui.

#include <QFile>
#include <QHash>
#include <QTest>
#include <QXmlStreamReader>

#include "tests/support/layout_texts.h"

using namespace earth;
using earth::testing::layoutText;

namespace {

// The "text" property of every widget in a Designer file, by object name.
QHash<QString, QString> formTexts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QHash<QString, QString> texts;
    QStringList widgets;  // the open <widget> elements, innermost last
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"widget")
                widgets.append(xml.attributes().value(QStringLiteral("name")).toString());
            if (xml.name() == u"property")
                property = xml.attributes().value(QStringLiteral("name")).toString();
            if (xml.name() == u"string" && property == u"text" && !widgets.isEmpty())
                texts.insert(widgets.last(), xml.readElementText());
        } else if (xml.isEndElement()) {
            if (xml.name() == u"widget") widgets.removeLast();
            if (xml.name() == u"property") property.clear();
        }
    }
    if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return texts;
}

}  // namespace

class FormTextsTest : public QObject {
    Q_OBJECT

private slots:
    void layoutTextsAreTheForms() {
        const QHash<QString, QString> form = formTexts(QStringLiteral(EARTH_FORM_FILE));
        for (int i = 0; i < kFieldCount; ++i) {
            const QString name = fieldName(Field(i)).toString();
            QVERIFY2(form.contains(name), qPrintable(name));
            QCOMPARE(layoutText(Field(i)), form.value(name));
        }
    }
};

QTEST_GUILESS_MAIN(FormTextsTest)
#include "test_form_texts.moc"
