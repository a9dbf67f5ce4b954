// Prints, as JSON, what the calculator's window shows after start-up and the
// steps given, each done with real key and mouse events as a user does it:
//   window_texts [STEP...]
//   type:FIELD:TEXT   select the field's text and type TEXT key by key
//   paste:FIELD:TEXT  select the field's text and paste TEXT with Ctrl+V
//   click:CONTROL     click a button or an option with the mouse
// Output: {"fields": {name: text} for every display field, "log": [lines],
// "checked": {RadioAll, RadioNC}, "progress": n, "errors": [error box texts]}.
// The web page's tests hold the page against it; any platform plugin will do
// (offscreen, say).

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <cstdio>

#include "earth_form/controls.h"
#include "runtime/qt_text.h"
#include "tests/support/error_box_answerer.h"
#include "window/earth_window.h"

namespace {

using namespace earth;

template <class W>
W* control(QWidget& window, const QString& name) {
    W* w = window.findChild<W*>(name);
    if (!w) {
        std::fprintf(stderr, "window_texts: no control %s\n", qPrintable(name));
        std::exit(2);
    }
    return w;
}

// Lets the window hand its queued writes to its widgets.
void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void perform(QWidget& window, const QString& step) {
    const QString verb = step.section(u':', 0, 0);
    const QString name = step.section(u':', 1, 1);
    const QString text = step.section(u':', 2);
    if (verb == u"type" || verb == u"paste") {
        auto* edit = control<QLineEdit>(window, name);
        edit->setFocus();
        edit->selectAll();
        if (verb == u"type") {
            QTest::keyClicks(edit, text);
        } else {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
    } else if (verb == u"click") {
        auto* button = control<QAbstractButton>(window, name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    } else {
        std::fprintf(stderr, "window_texts: unknown step %s\n", qPrintable(step));
        std::exit(2);
    }
    settle();
}

QJsonObject shown(QWidget& window, const testing::ErrorBoxAnswerer& answerer) {
    QJsonObject fields;
    for (int i = 0; i < kFieldCount; ++i) {
        const QString name = toQString(fieldName(Field(i)));
        QWidget* w = control<QWidget>(window, name);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            fields[name] = edit->text();
        else
            fields[name] = static_cast<QLabel*>(w)->text();
    }
    QJsonObject checked;
    for (int i = 0; i < kOptionCount; ++i) {
        const QString name = toQString(optionName(Option(i)));
        checked[name] = control<QRadioButton>(window, name)->isChecked();
    }
    const QString log = control<QPlainTextEdit>(window, QStringLiteral("Memo1"))->toPlainText();
    return {{"fields", fields},
            {"log", QJsonArray::fromStringList(log.split(u'\n'))},
            {"checked", checked},
            {"progress", control<QProgressBar>(window, QStringLiteral("ProgressBar"))->value()},
            {"errors", QJsonArray::fromStringList(answerer.texts())}};
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("earthspin"));
    const QStringList steps = QApplication::arguments().mid(1);
    testing::ErrorBoxAnswerer answerer;
    EarthWindow window;
    window.show();
    settle();
    for (const QString& step : steps) perform(window, step);
    const QByteArray json = QJsonDocument(shown(window, answerer)).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}
