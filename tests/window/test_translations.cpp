// Qt's own texts in the user's language: run with LANG=ja_JP.UTF-8.

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/support/window_helpers.h"
#include "window/earth_window.h"
#include "window/qt_translations.h"

using namespace earth;

namespace {

// Collects the menu's entry texts without separators and cuts any shortcut that follows a tab. It
// then deletes the menu, which createStandardContextMenu leaves to the caller.
QStringList entries(QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
    delete menu;
    return texts;
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void contextMenus_data();
    void contextMenus();
    void standardButton();
    void languageWithoutTranslation();

private:
    std::unique_ptr<EarthWindow> window;
};

void TranslationsTest::initTestCase() {
    QCOMPARE(QLocale().language(), QLocale::Japanese);  // from LANG, with no glibc locale needed
    // A false return means nothing was installed, and every Japanese comparison below would fail.
    QVERIFY(earth::installQtTranslations(*qApp));
    // The window is made once, after the install, and serves every row of contextMenus.
    window = std::make_unique<EarthWindow>();
}

void TranslationsTest::contextMenus_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("input field") << "Lati";
    QTest::newRow("digits-only field") << "EditVelocity";
    QTest::newRow("result field") << "Edit1";
    QTest::newRow("log") << "Memo1";
}

void TranslationsTest::contextMenus() {
    QFETCH(QString, control);
    QWidget* w = earth::testing::findControl<QWidget>(window.get(), qPrintable(control));
    QMenu* menu = nullptr;
    // Line edits and the plain-text log each build their own standard menu; both must give the
    // same seven translated entries.
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        menu = edit->createStandardContextMenu();
    else
        menu = qobject_cast<QPlainTextEdit*>(w)->createStandardContextMenu();
    // The accelerator markers stay in the compared texts; the last two entries have none.
    QCOMPARE(entries(menu), (QStringList{"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)",
                                         "コピー(&C)", "貼り付け(&P)", "削除", "すべてを選択"}));
}

void TranslationsTest::standardButton() {
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Cancel | QMessageBox::Close);
    // The standard buttons come from Qt's own translations, not from the window.
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"キャンセル");
    QCOMPARE(box.button(QMessageBox::Close)->text(), u"閉じる");
}

void TranslationsTest::languageWithoutTranslation() {
    // No qtbase_sw.qm: nothing is installed, Qt keeps the texts it has.
    QVERIFY(!earth::installQtTranslations(*qApp, QLocale(QLocale::Swahili)));
    // The failed install leaves the earlier Japanese translation in effect.
    QCOMPARE(QLineEdit::tr("&Paste"), u"貼り付け(&P)");
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // One QApplication holds every test, with the Japanese translation installed once in
    // initTestCase.
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_translations.moc"
