// The window and the guide in palettes a desktop sets through QPalette: a
// dark one and a high-contrast one, beside the light default. Every caption,
// result and option of the window stands out from its background by 4.5:1 or
// more in the window as drawn, and so do the guide's links.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <map>

#include "guide/guide_window.h"
#include "guide/texts.h"
#include "guide/window_keys.h"
#include "window/earth_window.h"

using namespace earth;

Q_DECLARE_METATYPE(QPalette)

namespace {

QPalette paletteOf(const QColor& window, const QColor& text, const QColor& base,
                   const QColor& button, const QColor& link) {
    QPalette p(text, button, button.lighter(130), button.darker(130), button.darker(115), text,
               text, base, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Link, link);
    return p;
}

// The least contrast of text in a picture of a widget: its background is its
// commonest colour, its text the pixel that stands out most from it.
double textContrast(const QImage& picture) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
    QRgb background = counts.begin()->first;
    for (const auto& [colour, count] : counts)
        if (count > counts[background]) background = colour;
    double most = 1;
    for (const auto& entry : counts)
        most = std::max(most, contrastRatio(QColor(entry.first), QColor(background)));
    return most;
}

}  // namespace

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::setPalette(m_default); }
    void cleanupTestCase() { QApplication::setPalette(m_default); }
    void windowTextsReadable_data();
    void windowTextsReadable();
    void guideLinksReadable_data() { windowTextsReadable_data(); }
    void guideLinksReadable();

private:
    const QPalette m_default = QApplication::palette();
};

void ThemeTest::windowTextsReadable_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light default") << m_default;
    // A dark theme that keeps the light theme's dark blue links.
    QTest::newRow("dark") << paletteOf(QColor(0x2a, 0x2a, 0x2e), QColor(0xee, 0xee, 0xee),
                                       QColor(0x1e, 0x1e, 0x20), QColor(0x3c, 0x3c, 0x40),
                                       QColor(0x1a, 0x4a, 0x9a));
    QTest::newRow("high contrast")
        << paletteOf(Qt::black, Qt::white, Qt::black, Qt::black, QColor(0x00, 0x00, 0xc0));
}

void ThemeTest::windowTextsReadable() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    EarthWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage();
    int measured = 0;
    double least = 21;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* option = qobject_cast<QRadioButton*>(w);
        if (!w->isVisible() || (!label && !option)) continue;
        if ((label ? label->text() : option->text()).trimmed().isEmpty()) continue;
        QRect area(w->mapTo(&window, QPoint(0, 0)), w->size());
        if (option) area.setLeft(area.left() + 20);  // the text beside the indicator
        const double ratio = textContrast(shot.copy(area));
        least = std::min(least, ratio);
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1: %2").arg(w->objectName()).arg(ratio)));
        ++measured;
    }
    QVERIFY(measured > 50);
    qInfo("%d texts, the least contrast %.2f", measured, least);
}

void ThemeTest::guideLinksReadable() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    GuideWindow guide(companionTexts(QLocale(QLocale::Japanese)));
    const QString sheet = guide.browser()->document()->defaultStyleSheet();
    const qsizetype at = sheet.indexOf(QLatin1String("a { color: "));
    QVERIFY2(at >= 0, qPrintable(sheet));
    const QColor link(sheet.mid(at + 11, 7));
    QVERIFY(link.isValid());
    const double ratio = contrastRatio(link, guide.browser()->palette().color(QPalette::Base));
    qInfo("link %s: %.2f", qPrintable(link.name()), ratio);
    QVERIFY(ratio >= 4.5);
    // The contents page's links are drawn in it.
    int links = 0;
    for (QTextBlock block = guide.browser()->document()->begin(); block.isValid();
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
            QCOMPARE(format.foreground().color(), link);
            ++links;
        }
    }
    QVERIFY(links > 0);
}

QTEST_MAIN(ThemeTest)
#include "test_theme.moc"
