// The window's layout at the scale factor of the environment (CTest runs this
// at QT_SCALE_FACTOR 1 and 2): the impact panel holds its controls, no two of
// its labels overlap with the start-up texts in place, and the window is drawn
// at the monitor's resolution.

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "window/earth_window.h"

using namespace earth;

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete window; }
    void placement();
    void panelHoldsItsControls();
    void panelLabelsDoNotOverlap();
    void drawnAtTheScreenResolution();
    void captionsFitTheirBoxes_data();
    void captionsFitTheirBoxes();

private:
    EarthWindow* window = nullptr;
    QFrame* panel = nullptr;
};

void LayoutTest::initTestCase() {
    window = new EarthWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    panel = window->findChild<QFrame*>(QStringLiteral("Inpact"));
    QVERIFY(panel);
}

void LayoutTest::placement() {
    // In device-independent pixels, so the window keeps fitting its scaled layout.
    QCOMPARE(window->frameGeometry(), QRect(300, 150, 1000, 840));
    QCOMPARE(panel->width(), 360);
}

void LayoutTest::panelHoldsItsControls() {
    const QRect inside = panel->contentsRect();
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(inside.contains(child->geometry()),
                 qPrintable(child->objectName() + QStringLiteral(" leaves the panel")));
}

void LayoutTest::panelLabelsDoNotOverlap() {
    const QList<QLabel*> labels = panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    QVERIFY(labels.size() > 20);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        for (qsizetype j = i + 1; j < labels.size(); ++j) {
            QVERIFY2(!labels[i]->geometry().intersects(labels[j]->geometry()),
                     qPrintable(labels[i]->objectName() + QStringLiteral(" overlaps ") +
                                labels[j]->objectName()));
        }
    }
    // The result labels have grown to their texts.
    for (const char* name : {"AfterMR", "AfterMD", "NowM", "AsteroidM", "megaton"}) {
        const QLabel* l = panel->findChild<QLabel*>(QString::fromLatin1(name));
        QCOMPARE(l->width(), l->sizeHint().width());
    }
}

void LayoutTest::drawnAtTheScreenResolution() {
    const qreal scale = window->windowHandle()->devicePixelRatio();
    QCOMPARE(scale, qEnvironmentVariableIntValue("QT_SCALE_FACTOR") > 1 ? 2.0 : 1.0);
    const QPixmap picture = panel->grab();
    QCOMPARE(picture.deviceIndependentSize().toSize(), panel->size());
    QCOMPARE(picture.size(), panel->size() * scale);
}

void LayoutTest::captionsFitTheirBoxes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("designedWidth");
    // The captions that the fallback font makes wider than their boxes.
    QTest::newRow("Label28") << "Label28" << 106;
    QTest::newRow("Label30 (trailing U+3000)") << "Label30" << 116;
    QTest::newRow("Label36") << "Label36" << 127;
}

void LayoutTest::captionsFitTheirBoxes() {
    QFETCH(QString, name);
    QFETCH(int, designedWidth);
    const QLabel* label = window->findChild<QLabel*>(name);
    QVERIFY(label);
    const QFont font = label->font();
    const QFont form = window->font();
    // No glyph runs into the next: the letters keep their own spacing.
    QCOMPARE(font.letterSpacing(), 0.0);
    QCOMPARE(font.family(), form.family());
    QCOMPARE(font.stretch(), form.stretch());
    // Within the box, in the form's size or one no more than a few pixels smaller.
    QString visible = label->text();
    while (visible.back().isSpace()) visible.chop(1);
    const int width = QFontMetrics(font).horizontalAdvance(visible);
    QVERIFY2(width <= designedWidth, qPrintable(QStringLiteral("%1 px").arg(width)));
    QVERIFY(label->width() <= designedWidth);
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    const double designPixels = form.pixelSize();
    qInfo("%s: %.2f px (form %.0f px), caption %d px in a box of %d px", qPrintable(name), pixels,
          designPixels, width, designedWidth);
    QVERIFY(pixels >= designPixels * 0.8 && pixels <= designPixels);
    // Visibly rendered: its glyphs take more than half the box.
    QVERIFY(width > designedWidth / 2);
}

QTEST_MAIN(LayoutTest)
#include "test_layout.moc"
