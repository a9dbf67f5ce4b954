// The guide and the chart beside the real window: opening them, the guide's
// pages, and a calculator that stays as it was.

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <QXmlStreamReader>
#include <memory>

#include "guide/chart/chart_window.h"
#include "guide/chart/sweep_chart.h"
#include "guide/guide_window.h"
#include "guide/texts.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"
#include "tests/support/error_box_answerer.h"
#include "tests/support/window_helpers.h"
#include "window/earth_window.h"

using namespace earth;
using earth::testing::ErrorBoxAnswerer;

namespace {

const QStringList kLanguages = {QStringLiteral("ja"), QStringLiteral("en")};

struct Page {
    QStringList hrefs;
    QSet<QString> anchors;
    QString error;
};

// A page as XML: its links and the anchors others may link to.
Page readPage(const QString& resource) {
    QFile file(resource);
    Page page;
    if (!file.open(QIODevice::ReadOnly)) {
        page.error = QStringLiteral("cannot open");
        return page;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = xml.attributes();
        if (a.hasAttribute(QLatin1String("id")))
            page.anchors.insert(a.value(QLatin1String("id")).toString());
        if (xml.name() == u"a" && a.hasAttribute(QLatin1String("href")))
            page.hrefs.append(a.value(QLatin1String("href")).toString());
    }
    if (xml.hasError()) page.error = xml.errorString();
    return page;
}

QStringList pageNames(const QString& language) {
    QStringList names;
    QDirIterator it(QStringLiteral(":/guide/") + language);
    while (it.hasNext()) names.append(it.nextFileInfo().fileName());
    names.sort();
    return names;
}

// The anchors of a page as Qt's rich text reads them.
QSet<QString> documentAnchors(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    QSet<QString> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const QString& name : block.charFormat().anchorNames()) anchors.insert(name);
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames())
                anchors.insert(name);
    }
    return anchors;
}

template <class W>
W* topLevel() {
    W* found = nullptr;
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(w)) found = window, ++count;
    return count == 1 ? found : nullptr;
}

int countTopLevel(const char* className) {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className)) ++count;
    return count;
}

}  // namespace

class GuideTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { window.reset(); }

    void linksResolve_data();
    void linksResolve();
    void languagesMatch();
    void pagesNameNoStyle_data();
    void pagesNameNoStyle();
    void captionsExplained_data();
    void captionsExplained();
    void f1TwiceGivesOneWindow();
    void calculatorUnchangedByGuide();
    void textCopies();
    void chartFollowsLatitude_data();
    void chartFollowsLatitude();
    void hiddenChartCatchesUp();
    void guideOpensChart();
    void pagesInTheUsersLanguage_data();
    void pagesInTheUsersLanguage();
    void chartThemeFollowsPalette();
    void closingCalculatorEnds();  // last: it runs the message loop

private:
    struct Snapshot {
        QStringList texts;
        QString log;
        QList<bool> options;
        int progress;
        QRect geometry;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const;
    void pressF1();

    std::unique_ptr<EarthWindow> window;
};

void GuideTest::init() {
    FormatSettings.DecimalSeparator = u'.';
    window = std::make_unique<EarthWindow>();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void GuideTest::linksResolve_data() {
    QTest::addColumn<QString>("page");
    for (const QString& language : kLanguages)
        for (const QString& name : pageNames(language))
            QTest::newRow(qPrintable(language + u'/' + name))
                << QStringLiteral(":/guide/%1/%2").arg(language, name);
}

// Every link goes to a page of the guide and to an anchor that page has.
void GuideTest::linksResolve() {
    QFETCH(QString, page);
    const Page read = readPage(page);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QVERIFY(!read.hrefs.isEmpty());
    const QUrl base = QUrl(QStringLiteral("qrc") + page);
    for (const QString& href : read.hrefs) {
        const QUrl link(href);
        QVERIFY2(link.isRelative(), qPrintable(href));
        const QUrl target = base.resolved(link);
        const QString file = u':' + target.path();
        QVERIFY2(file.startsWith(u":/guide/") && QFile::exists(file), qPrintable(href));
        if (link.hasFragment()) {
            QVERIFY2(readPage(file).anchors.contains(link.fragment()), qPrintable(href));
            QVERIFY2(documentAnchors(file).contains(link.fragment()), qPrintable(href));
        }
    }
}

// The two languages have the same pages with the same anchors.
void GuideTest::languagesMatch() {
    QCOMPARE(pageNames(QStringLiteral("ja")), pageNames(QStringLiteral("en")));
    QVERIFY(pageNames(QStringLiteral("ja")).contains(QStringLiteral("index.html")));
    for (const QString& name : pageNames(QStringLiteral("ja")))
        QCOMPARE(readPage(QStringLiteral(":/guide/ja/") + name).anchors,
                 readPage(QStringLiteral(":/guide/en/") + name).anchors);
}

void GuideTest::pagesNameNoStyle_data() {
    linksResolve_data();
}

// The desktop's font size and palette decide: a page names no colour, font or size.
void GuideTest::pagesNameNoStyle() {
    QFETCH(QString, page);
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll()).toLower();
    for (const char* word : {"style", "color", "<font", "size=", "bgcolor", "face=", "width="})
        QVERIFY2(!html.contains(QLatin1String(word)), word);
}

void GuideTest::captionsExplained_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
}

// Every caption of the window, quoted in the window's own words.
void GuideTest::captionsExplained() {
    QFETCH(QString, language);
    QFile file(QStringLiteral(":/guide/%1/window.html").arg(language));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    const QString text = document.toPlainText().simplified();

    QSet<QString> fields;
    for (int i = 0; i < kFieldCount; ++i) fields.insert(toQString(fieldName(Field(i))));
    QStringList captions;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!fields.contains(label->objectName())) captions << label->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        captions << button->text();
    for (QAction* entry : window->menuBar()->actions()) captions << entry->text();
    QVERIFY(captions.size() > 40);
    for (const QString& caption : captions) {
        const QString words = caption.simplified();
        if (!words.isEmpty()) QVERIFY2(text.contains(words), qPrintable(words));
    }
}

void GuideTest::pressF1() {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window.get(), Qt::Key_F1);
}

void GuideTest::f1TwiceGivesOneWindow() {
    QCOMPARE(countTopLevel("earth::GuideWindow"), 0);  // built only when asked for
    pressF1();
    auto* guide = topLevel<GuideWindow>();
    QVERIFY(guide);
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    QVERIFY(!guide->isModal());
    QVERIFY(guide->isWindow());
    QVERIFY(!guide->browser()->document()->isEmpty());

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    pressF1();
    QCOMPARE(topLevel<GuideWindow>(), guide);
    QCOMPARE(countTopLevel("earth::GuideWindow"), 1);

    guide->close();
    QVERIFY(!guide->isVisible());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    pressF1();
    QCOMPARE(topLevel<GuideWindow>(), guide);
    QVERIFY(guide->isVisible());
}

GuideTest::Snapshot GuideTest::snapshot() const {
    Snapshot s;
    for (int i = 0; i < kFieldCount; ++i) {
        const QString name = toQString(fieldName(Field(i)));
        if (auto* edit = window->findChild<QLineEdit*>(name))
            s.texts << edit->text();
        else
            s.texts << testing::findControl<QLabel>(window.get(), qPrintable(name))->text();
    }
    s.log = testing::findControl<QPlainTextEdit>(window.get(), "Memo1")->toPlainText();
    for (const char* option : {"RadioAll", "RadioNC"})
        s.options << testing::findControl<QRadioButton>(window.get(), option)->isChecked();
    s.progress = testing::findControl<QProgressBar>(window.get(), "ProgressBar")->value();
    s.geometry = window->frameGeometry();
    return s;
}

void GuideTest::calculatorUnchangedByGuide() {
    const Snapshot before = snapshot();
    pressF1();
    auto* guide = topLevel<GuideWindow>();
    QVERIFY(guide);
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    guide->browser()->setSource(QUrl(QStringLiteral("sweep.html#crossing")));
    guide->browser()->backward();
    guide->close();
    QVERIFY(window->isVisible());
    QCOMPARE(snapshot(), before);
}

// The guide keeps the program alive no longer than the calculator.
void GuideTest::closingCalculatorEnds() {
    window->showGuide();
    window->showChart();
    QVERIFY(topLevel<GuideWindow>()->isVisible() && topLevel<ChartWindow>()->isVisible());
    QTimer::singleShot(0, this, [this] { window->windowHandle()->close(); });
    QTimer::singleShot(10000, qApp, [] { QApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
}

void GuideTest::textCopies() {
    window->showGuide();
    QTextBrowser* browser = topLevel<GuideWindow>()->browser();
    QVERIFY(browser->textInteractionFlags() & Qt::TextSelectableByMouse);
    browser->selectAll();
    browser->copy();
    QVERIFY(QGuiApplication::clipboard()->text().contains(
        browser->documentTitle().section(u' ', 0, 0)));
}

void GuideTest::chartFollowsLatitude_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("shown");  // the latitude the chart then shows
    QTest::addColumn<int>("boxes");     // error boxes on the way
    // Typed key by key: each keystroke that leaves a number redraws the chart.
    QTest::newRow("a new latitude") << "35" << 35.0 << 0;
    QTest::newRow("beyond the crossing") << "80" << 80.0 << 0;
    QTest::newRow("not a number") << "-" << 0.0 << 1;
    QTest::newRow("emptied") << "" << 0.0 << 1;
    QTest::newRow("a sign, then a number") << "-5" << -5.0 << 1;
    QTest::newRow("overflow at the last key") << "1e400" << 1e40 << 1;
}

void GuideTest::chartFollowsLatitude() {
    QFETCH(QString, typed);
    QFETCH(double, shown);
    QFETCH(int, boxes);
    window->showChart();
    auto* chart = topLevel<ChartWindow>();
    QVERIFY(chart);
    QCOMPARE(chart->chart()->data().inputs.Latitude, 0.0);
    const QPointF firstBefore = chart->chart()->ratioSeries()->at(0);

    ErrorBoxAnswerer answerer;
    auto* lati = testing::findControl<QLineEdit>(window.get(), "Lati");
    window->activateWindow();
    lati->setFocus();
    lati->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(lati, Qt::Key_Delete);
    else
        QTest::keyClicks(lati, typed);
    QTRY_COMPARE(answerer.boxes.size(), boxes);

    QCOMPARE(chart->chart()->data().inputs.Latitude, shown);
    const SweepRow first = sweepRow(1, 3.141592, shown, 9.80665);
    QCOMPARE(chart->chart()->ratioSeries()->at(0), QPointF(first.T, first.Retio));
    if (shown == 0) QCOMPARE(chart->chart()->ratioSeries()->at(0), firstBefore);
}

// A closed chart is not redrawn, but shows the latitude of the moment when it
// is opened again.
void GuideTest::hiddenChartCatchesUp() {
    window->showChart();
    auto* chart = topLevel<ChartWindow>();
    chart->close();
    auto* lati = testing::findControl<QLineEdit>(window.get(), "Lati");
    lati->setFocus();
    lati->selectAll();
    QTest::keyClicks(lati, QStringLiteral("45"));
    QCOMPARE(chart->chart()->data().inputs.Latitude, 0.0);
    window->showChart();
    QCOMPARE(topLevel<ChartWindow>(), chart);
    QCOMPARE(chart->chart()->data().inputs.Latitude, 45.0);
}

void GuideTest::pagesInTheUsersLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("contents");
    QTest::addColumn<QString>("title");
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan)
                              << "qrc:/guide/ja/index.html"
                              << "使い方 — 遠心力と重力の比";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                             << "qrc:/guide/en/index.html"
                             << "Guide — Centrifugal Force and Gravity";
}

void GuideTest::pagesInTheUsersLanguage() {
    QFETCH(QLocale, locale);
    QFETCH(QString, contents);
    QFETCH(QString, title);
    GuideWindow guide(companionTexts(locale));
    QCOMPARE(guide.browser()->source(), QUrl(contents));
    QCOMPARE(guide.browser()->documentTitle(), title);
    QCOMPARE(guide.windowTitle(), title);
}

void GuideTest::guideOpensChart() {
    window->showGuide();
    auto* guide = topLevel<GuideWindow>();
    QCOMPARE(countTopLevel("earth::ChartWindow"), 0);
    QAction* open = nullptr;
    for (QAction* a : guide->findChild<QToolBar*>()->actions())
        if (a->text() == companionTexts().openChart) open = a;
    QVERIFY(open);
    open->trigger();
    auto* chart = topLevel<ChartWindow>();
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->chart()->ratioSeries()->count(), kSweepRows);
}

void GuideTest::chartThemeFollowsPalette() {
    window->showChart();
    auto* chart = topLevel<ChartWindow>();
    QCOMPARE(chart->chart()->theme(), QChart::ChartThemeLight);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    chart->setPalette(dark);
    QCOMPARE(chart->chart()->theme(), QChart::ChartThemeDark);
    // The chart's own styles survive the theme: the curves' width, one legend
    // entry for today's two points.
    QCOMPARE(chart->chart()->ratioSeries()->pen().widthF(), 2.0);
    int shownEntries = 0;
    for (QLegendMarker* entry : chart->chart()->legend()->markers())
        shownEntries += entry->isVisible();
    QCOMPARE(shownEntries, 5);
}

QTEST_MAIN(GuideTest)
#include "test_guide.moc"
