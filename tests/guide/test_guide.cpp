// The guide and the chart beside the real window: opening them, the guide's
// pages, and a calculator that stays as it was.

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDirIterator>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QWindow>
#include <QXmlStreamReader>
#include <cmath>
#include <memory>

#include "guide/chart/chart_data.h"
#include "guide/chart/chart_window.h"
#include "guide/chart/sweep_chart.h"
#include "guide/guide_browser.h"
#include "guide/guide_window.h"
#include "guide/rotating_frame.h"
#include "guide/texts.h"
#include "physics/centrifugal_parts.h"
#include "physics/impact.h"
#include "physics/layered_model.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"
#include "tests/support/error_box_answerer.h"
#include "tests/support/window_helpers.h"
#include "window/earth_window.h"

using namespace earth;
using earth::testing::ErrorBoxAnswerer;

namespace {

// Each guide page exists once per language, under the resource folder ":/guide/<language>/". The
// data functions and the per-language loops walk this list.
const QStringList kLanguages = {QStringLiteral("ja"), QStringLiteral("en")};

// The result of readPage. hrefs holds every a-element href in document order, and anchors holds
// every id attribute on any element. error is non-empty when the file could not be opened or is
// not well-formed XML; the other members may then be partial.
struct Page {
    QStringList hrefs;
    QSet<QString> anchors;
    QString error;
};

// A page as XML: its links and the anchors others may link to.
Page readPage(const QString& resource) {
    // Pages are read as XML, so a page with an unclosed or mismatched tag fails here rather than
    // being quietly repaired as HTML would be.
    QFile file(resource);
    Page page;
    if (!file.open(QIODevice::ReadOnly)) {
        page.error = QStringLiteral("cannot open");
        return page;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only start elements carry attributes; text, end tags and comments are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = xml.attributes();
        // Any element with an id counts as a link target, not only anchors, so headings with ids
        // are found too.
        if (a.hasAttribute(QLatin1String("id")))
            page.anchors.insert(a.value(QLatin1String("id")).toString());
        if (xml.name() == u"a" && a.hasAttribute(QLatin1String("href")))
            page.hrefs.append(a.value(QLatin1String("href")).toString());
    }
    // A parse error also makes atEnd true, so the loop stops and the message is kept here for the
    // caller to report.
    if (xml.hasError()) page.error = xml.errorString();
    return page;
}

// The file names come from one resource folder, without recursion. They are sorted so that the two
// languages' lists compare item by item and data rows come in a stable order.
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

// Returns an empty string when the resource cannot be opened, so sections then yields one "top"
// entry with empty text.
QString readResource(const QString& resource) {
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A page's sections, by the id of their heading ("top" before the first),
// each as its text without markup (a superscript written "^").
QList<std::pair<QString, QString>> sections(const QString& resource) {
    // Only headings written exactly as <h2 id="..."> split the page; any other heading level or
    // attribute order stays inside the current section.
    const QString html = readResource(resource);
    static const QRegularExpression heading(QStringLiteral("<h2 id=\"([^\"]+)\">"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QList<std::pair<QString, QString>> out;
    QString id = QStringLiteral("top");
    qsizetype from = 0;
    // Takes the markup from the end of the previous heading tag up to the given position, so a
    // heading's own words belong to the section it opens. Example: "<p>a</p><h2
    // id=\"x\">X</h2><p>1.5</p>" gives ("top", "a") and ("x", "X1.5").
    const auto add = [&](qsizetype to) {
        QString text = html.mid(from, to - from);
        // <sup> becomes "^" before the tags are stripped. Written 10<sup>8</sup>, it reads "10^8"
        // rather than "108", which is the form statedNumbers matches for a power of ten.
        text.replace(QStringLiteral("<sup>"), QStringLiteral("^"));
        out.append({id, text.remove(tag)});
    };
    for (auto it = heading.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        add(match.capturedStart());
        id = match.captured(1);
        from = match.capturedEnd();
    }
    // The last section runs to the end of the page.
    add(html.size());
    return out;
}

// The numbers a text states that cannot be words in one language and digits
// in the other: powers of ten, numbers with a thousands separator, decimals.
QSet<QString> statedNumbers(const QString& text) {
    // The alternatives are tried in order at each position, so "7.5×10^22" is taken whole rather
    // than as "7.5" plus the rest. "12,345.6" matches the grouped form and "3.14" the decimal
    // form. Plain integers such as "24" are never matched, since one language may spell them as
    // words. Example: "1,000 and 7.5×10^22 and 3" gives {"1,000", "7.5×10^22"}.
    static const QRegularExpression number(QStringLiteral(
        "\\d+(?:\\.\\d+)?×10\\^-?\\d+|\\d{1,3}(?:,\\d{3})+(?:\\.\\d+)?|\\d+\\.\\d+"));
    QSet<QString> found;
    for (auto it = number.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
    return found;
}

// Formats a value with the program's own Format and pattern. The result is trimmed so that leading
// or trailing spaces cannot stop it being found inside page text.
QString shown(std::u16string_view pattern, double value) {
    return toQString(Format(pattern, value)).trimmed();
}

// Returns the one top-level widget of type W, or nullptr when there is none or more than one. A
// test that expects a single window therefore fails on the null pointer if a second one appears.
template <class W>
W* topLevel() {
    W* found = nullptr;
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(w)) found = window, ++count;
    return count == 1 ? found : nullptr;
}

// Counts by meta-object class name through inherits, hidden windows included. The name must carry
// its namespace, as in "earth::GuideWindow".
int countTopLevel(const char* className) {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className)) ++count;
    return count;
}

}  // namespace

// Each test function gets a freshly shown calculator from init, which cleanup destroys. The guide
// and chart are reached only as top-level widgets through topLevel and countTopLevel. Qt Test runs
// the slots in the order they are declared here.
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
    void sectionsAndNumbersMatch();
    void programNumbers_data();
    void programNumbers();
    void chartPageNamesTheComparison();
    void examplesFillTheFields_data();
    void examplesFillTheFields();
    void pictureFollowsLatitude();
    void menuEntriesPointToF1();
    void closingCalculatorEnds();  // last: it runs the message loop

private:
    // Everything a user can see of the calculator: field texts in field order, the log, the two
    // option buttons, the progress value and the frame geometry. The defaulted == compares every
    // member, so any change at all makes two snapshots differ.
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

    // Owned by the test, and replaced in every init.
    std::unique_ptr<EarthWindow> window;
};

void GuideTest::init() {
    // The program's numbers are formatted with a point, matching the expected strings built with
    // shown() and the decimals the pages state.
    FormatSettings.DecimalSeparator = u'.';
    window = std::make_unique<EarthWindow>();
    window->show();
    window->activateWindow();
    // Waiting until the calculator is active makes F1 and typed keys reach it, not some window
    // left over from earlier.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// One row per page and language, named like "ja/index.html". pagesNameNoStyle reuses these rows.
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
    // A page with no links at all is treated as a failure.
    QVERIFY(!read.hrefs.isEmpty());
    // Prefixing "qrc" to ":/guide/ja/x.html" gives "qrc:/guide/ja/x.html", against which relative
    // hrefs resolve.
    const QUrl base = QUrl(QStringLiteral("qrc") + page);
    for (const QString& href : read.hrefs) {
        const QUrl link(href);
        if (const auto example = GuideBrowser::exampleOf(link)) {
            // A worked example: three numbers for the impact fields.
            for (const QString& value : {example->density, example->diameter, example->velocity})
                QVERIFY2(value.toDouble() > 0, qPrintable(href));
            continue;
        }
        // Absolute links, to the web or elsewhere, are rejected.
        QVERIFY2(link.isRelative(), qPrintable(href));
        const QUrl target = base.resolved(link);
        // The resolved path "/guide/en/x.html" becomes the resource path ":/guide/en/x.html"
        // again.
        const QString file = u':' + target.path();
        // The prefix check stops a "../" link from leaving the guide's folders.
        QVERIFY2(file.startsWith(u":/guide/") && QFile::exists(file), qPrintable(href));
        if (link.hasFragment()) {
            // A fragment must be known both as an XML id and as an anchor of Qt's rich text, since
            // the browser scrolls only to the latter.
            QVERIFY2(readPage(file).anchors.contains(link.fragment()), qPrintable(href));
            QVERIFY2(documentAnchors(file).contains(link.fragment()), qPrintable(href));
        }
    }
}

// The two languages have the same pages with the same anchors.
void GuideTest::languagesMatch() {
    QCOMPARE(pageNames(QStringLiteral("ja")), pageNames(QStringLiteral("en")));
    QVERIFY(pageNames(QStringLiteral("ja")).contains(QStringLiteral("index.html")));
    // For each page, both languages must offer the same set of link targets.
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
    // The search is lowercased and by substring. "Style", "COLOR" and even the plain-text word
    // "colors" all count as found.
    const QString html = QString::fromUtf8(file.readAll()).toLower();
    for (const char* word : {"style", "color", "<font", "size=", "bgcolor", "face=", "width="})
        QVERIFY2(!html.contains(QLatin1String(word)), word);
}

void GuideTest::captionsExplained_data() {
    QTest::addColumn<QString>("language");
    // One row per language; examplesFillTheFields reuses these rows.
    for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
}

// Every caption of the window, quoted in the window's own words.
void GuideTest::captionsExplained() {
    QFETCH(QString, language);
    QFile file(QStringLiteral(":/guide/%1/window.html").arg(language));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    // Whitespace is collapsed so that a caption spanning several words still matches text the HTML
    // breaks across lines.
    const QString text = document.toPlainText().simplified();

    QSet<QString> fields;
    // Labels named after a field show computed values, not captions, so they are left out.
    for (int i = 0; i < kFieldCount; ++i) fields.insert(toQString(fieldName(Field(i))));
    QStringList captions;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!fields.contains(label->objectName())) captions << label->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        captions << button->text();
    for (QAction* entry : window->menuBar()->actions()) captions << entry->text();
    // This guards against the search finding no controls at all, which would make the loop below
    // pass vacuously.
    QVERIFY(captions.size() > 40);
    for (const QString& caption : captions) {
        const QString words = caption.simplified();
        // Buttons or entries without text are skipped.
        if (!words.isEmpty()) QVERIFY2(text.contains(words), qPrintable(words));
    }
}

void GuideTest::pressF1() {
    // The key goes to the focused widget, as a user's key would, and to the calculator when
    // nothing has focus.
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

    // The calculator is made active again so the second F1 comes from it and not from the guide
    // window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    pressF1();
    // The same pointer means the guide was reused, not rebuilt.
    QCOMPARE(topLevel<GuideWindow>(), guide);
    QCOMPARE(countTopLevel("earth::GuideWindow"), 1);

    // Closing only hides the guide; the third F1 must show this same instance again.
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
        // Depending on the field, the control is a line edit or a label showing a result.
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
    // The relative URL resolves against the current page. Going there and back exercises the
    // browser's history without any effect on the calculator, down to its geometry.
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
    // The close is requested through the window handle, as a user's close would be. It is queued
    // so that it runs only once exec has started the loop.
    QTimer::singleShot(0, this, [this] { window->windowHandle()->close(); });
    // If the guide or chart kept the program running, this ends the loop after ten seconds with
    // 99, and the comparison fails instead of hanging.
    QTimer::singleShot(10000, qApp, [] { QApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
}

void GuideTest::textCopies() {
    window->showGuide();
    QTextBrowser* browser = topLevel<GuideWindow>()->browser();
    QVERIFY(browser->textInteractionFlags() & Qt::TextSelectableByMouse);
    browser->selectAll();
    browser->copy();
    // section(u' ', 0, 0) takes the title up to its first space, and that word must appear in the
    // copied text.
    QVERIFY(QGuiApplication::clipboard()->text().contains(
        browser->documentTitle().section(u' ', 0, 0)));
}

void GuideTest::chartFollowsLatitude_data() {
    QTest::addColumn<QString>("typed");
    // Keys are typed one at a time, so the chart's latitude is the last one that parsed.
    QTest::addColumn<double>("shown");  // the latitude the chart then shows
    QTest::addColumn<int>("boxes");     // error boxes on the way
    // Typed key by key: each keystroke that leaves a number redraws the chart.
    QTest::newRow("a new latitude") << "35" << 35.0 << 0;
    QTest::newRow("beyond the crossing") << "80" << 80.0 << 0;
    // "-" alone never parses, so the chart stays at 0.
    QTest::newRow("not a number") << "-" << 0.0 << 1;
    QTest::newRow("emptied") << "" << 0.0 << 1;
    QTest::newRow("a sign, then a number") << "-5" << -5.0 << 1;
    // "1e40" parses at the fourth key. The fifth makes "1e400", which overflows, so 1e40 is the
    // value the chart keeps.
    QTest::newRow("overflow at the last key") << "1e400" << 1e40 << 1;
}

void GuideTest::chartFollowsLatitude() {
    QFETCH(QString, typed);
    QFETCH(double, shown);
    QFETCH(int, boxes);
    window->showChart();
    auto* chart = topLevel<ChartWindow>();
    QVERIFY(chart);
    // A fresh calculator starts at latitude 0.
    QCOMPARE(chart->chart()->data().inputs.Latitude, 0.0);
    // This first point is kept so that rows ending at latitude 0 can prove the chart still shows
    // exactly what it did.
    const QPointF firstBefore = chart->chart()->ratioSeries()->at(0);

    // answerer.boxes records the error boxes raised while typing. QTRY_COMPARE keeps polling until
    // the count matches or it times out.
    ErrorBoxAnswerer answerer;
    auto* lati = testing::findControl<QLineEdit>(window.get(), "Lati");
    window->activateWindow();
    lati->setFocus();
    // Selecting everything first makes the typed keys, or Delete, replace the current text.
    lati->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(lati, Qt::Key_Delete);
    else
        QTest::keyClicks(lati, typed);
    QTRY_COMPARE(answerer.boxes.size(), boxes);

    QCOMPARE(chart->chart()->data().inputs.Latitude, shown);
    // The expected first point is computed directly with sweepRow at the latitude the chart should
    // show.
    const SweepRow first = sweepRow(1, 3.141592, shown, 9.80665);
    QCOMPARE(chart->chart()->ratioSeries()->at(0), QPointF(first.T, first.Retio));
    if (shown == 0) QCOMPARE(chart->chart()->ratioSeries()->at(0), firstBefore);
}

// A closed chart is not redrawn, but shows the latitude of the moment when it
// is opened again.
void GuideTest::hiddenChartCatchesUp() {
    window->showChart();
    auto* chart = topLevel<ChartWindow>();
    // Once the chart is closed, the latitude typed below must not reach it until it is shown
    // again.
    chart->close();
    auto* lati = testing::findControl<QLineEdit>(window.get(), "Lati");
    lati->setFocus();
    lati->selectAll();
    QTest::keyClicks(lati, QStringLiteral("45"));
    QCOMPARE(chart->chart()->data().inputs.Latitude, 0.0);
    window->showChart();
    // Reopening brings back the same window, now updated to 45.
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
    // The guide is built directly from the locale's texts, apart from the calculator. Its window
    // title must equal the document's title.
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
    // The toolbar action is found by its text from the default texts, and the last match wins.
    for (QAction* a : guide->findChild<QToolBar*>()->actions())
        if (a->text() == companionTexts().openChart) open = a;
    QVERIFY(open);
    open->trigger();
    auto* chart = topLevel<ChartWindow>();
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    // Opening from the guide draws the full set of rows at once.
    QCOMPARE(chart->chart()->ratioSeries()->count(), kSweepRows);
}

void GuideTest::chartThemeFollowsPalette() {
    window->showChart();
    auto* chart = topLevel<ChartWindow>();
    // A fresh chart uses the light theme.
    QCOMPARE(chart->chart()->theme(), QChart::ChartThemeLight);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    // Only the Window and WindowText colours are darkened, and that alone must switch the chart to
    // the dark theme.
    chart->setPalette(dark);
    QCOMPARE(chart->chart()->theme(), QChart::ChartThemeDark);
    // The chart's own styles survive the theme: the curves' width, one legend
    // entry for today's two points, and the hidden comparison's entry.
    QCOMPARE(chart->chart()->ratioSeries()->pen().widthF(), 2.0);
    int shownEntries = 0;
    for (QLegendMarker* entry : chart->chart()->legend()->markers())
        shownEntries += entry->isVisible();
    QCOMPARE(shownEntries, 6);
}

// Both languages have the same sections in the same order, and each section
// states the same numbers.
void GuideTest::sectionsAndNumbersMatch() {
    QStringList differences;
    for (const QString& name : pageNames(QStringLiteral("ja"))) {
        const auto ja = sections(QStringLiteral(":/guide/ja/") + name);
        const auto en = sections(QStringLiteral(":/guide/en/") + name);
        QStringList jaIds, enIds;
        for (const auto& [id, text] : ja) jaIds << id;
        for (const auto& [id, text] : en) enIds << id;
        // The section ids must match in order before section k of one language is compared with
        // section k of the other.
        QCOMPARE(jaIds, enIds);
        for (qsizetype k = 0; k < ja.size(); ++k) {
            const QString where = name + u'#' + ja[k].first;
            const QSet<QString> jaNumbers = statedNumbers(ja[k].second);
            const QSet<QString> enNumbers = statedNumbers(en[k].second);
            // Both one-sided differences are collected for every page, so a single failure lists
            // every mismatch instead of stopping at the first.
            const QStringList onlyJa = QSet(jaNumbers).subtract(enNumbers).values();
            const QStringList onlyEn = QSet(enNumbers).subtract(jaNumbers).values();
            if (!onlyJa.isEmpty() || !onlyEn.isEmpty())
                differences << where + QStringLiteral(": ja ") + onlyJa.join(u' ') +
                                   QStringLiteral(" / en ") + onlyEn.join(u' ');
        }
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
}

void GuideTest::programNumbers_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("number");  // as the program computes it

    // Every expected number below comes from the program's functions with these constant values;
    // the test never types in a result by hand.
    const double Pi = 3.141592, g = 9.80665;
    // crossingPeriod's result is unwrapped with value(), and the number is written with four
    // decimals.
    const auto crossing = [&](double latitude) {
        return shown(u"%1.4f", crossingPeriod({Pi, g, latitude}).value());
    };
    const auto row = [&](int i, double latitude) { return sweepRow(i, Pi, latitude, g); };
    // Each entry "page#section" is split into the row's page and section; all four must quote the
    // crossing at latitude 0.
    for (const char* page : {"sweep.html#crossing", "index.html#first-steps", "sweep.html#striking",
                             "reference.html#values"})
        QTest::newRow(page) << QString::fromLatin1(page).section(u'#', 0, 0)
                            << QString::fromLatin1(page).section(u'#', 1) << crossing(0);
    QTest::newRow("crossing at 35") << "sweep.html"
                                    << "crossing" << crossing(35);
    QTest::newRow("crossing at 60") << "sweep.html"
                                    << "crossing" << crossing(60);
    // The latitude beyond which the crossing leaves the table: c^2 = T_first / T_equator.
    const double limit = std::acos(std::sqrt(row(1, 0).T / crossingPeriod({Pi, g, 0}).value())) *
                         180 / 3.14159265358979323846;
    QTest::newRow("crossing's limit") << "sweep.html"
                                      << "crossing" << shown(u"%1.1f", limit);
    // The speed v of the sweep at the equator's crossing period is rounded to an integer and
    // written with English thousands separators, so 12345 would read "12,345".
    const double orbit = sweepAtPeriod(crossingPeriod({Pi, g, 0}).value(), Pi, 0, g).v;
    QTest::newRow("first cosmic velocity")
        << "sweep.html"
        << "striking" << QLocale(QLocale::English).toString(qRound(orbit));
    // Row 240 at latitude 0 gives a ratio that two sections must quote.
    QTest::newRow("today's ratio") << "sweep.html"
                                   << "striking" << shown(u"%6.4f", row(240, 0).Retio);
    QTest::newRow("a person's weight") << "sweep.html"
                                       << "centrifugal" << shown(u"%6.4f", row(240, 0).Retio);

    // The rings are value-initialised, and the hook ignores each ring's callback. Summing from
    // ring 0 covers the whole model, while starting at kFirstMantleRing leaves the core out.
    Rings rings{};
    const RingHook quiet = [](int) {};
    const double whole = layeredMomentum(0, rings, quiet);
    const double mantle = layeredMomentum(kFirstMantleRing, rings, quiet);
    const double change = asteroidMomentum(Pi, 50, 3.6, 21200);
    // Applies the fixed impact's change to the given momentum, then writes how many seconds
    // shorter the day becomes, with six decimals.
    const auto shorter = [&](double momento) {
        return shown(u"%3.6f",
                     dayAfter(momentumAfter(momento, change).RetioR, dayLength()).shorterBySeconds);
    };
    QTest::newRow("model's whole Earth") << "model.html"
                                         << "momentum" << shown(u"%7.2f", whole);
    QTest::newRow("model without the core") << "model.html"
                                            << "momentum" << shown(u"%7.2f", mantle);
    QTest::newRow("model's mass") << "model.html"
                                  << "mass" << shown(u"%7.2f", layeredMass(rings, quiet));
    QTest::newRow("liquid core's momentum") << "impact.html"
                                            << "liquid-core" << shown(u"%7.2f", mantle);
    // The same momentum divided by 1e27, with five decimals, must also appear where the page
    // states it with a power of ten.
    QTest::newRow("liquid core's momentum, rounded")
        << "impact.html"
        << "liquid-core" << shown(u"%1.5f", mantle / 1e27);
    QTest::newRow("whole Earth's day") << "impact.html"
                                       << "liquid-core" << shorter(wholeEarthMomentum());
    QTest::newRow("liquid core's day") << "impact.html"
                                       << "liquid-core" << shorter(mantle);
    QTest::newRow("the share left out")
        << "impact.html"
        << "liquid-core" << shown(u"%2.1f", (1 - mantle / whole) * 100);
    QTest::newRow("the share, beside the literature")
        << "reference.html"
        << "values" << shown(u"%2.1f", (1 - mantle / whole) * 100);
    QTest::newRow("day of the start values") << "impact.html"
                                             << "day" << shorter(wholeEarthMomentum());
    // Chicxulub: the day after a prograde and after a retrograde hit.
    const MomentumAfter chicxulub =
        momentumAfter(wholeEarthMomentum(), asteroidMomentum(Pi, 10000, 3, 20000));
    QTest::newRow("Chicxulub's prograde day")
        << "impact.html"
        << "examples" << shown(u"%3.6f", dayAfter(chicxulub.RetioR, dayLength()).hours);
    QTest::newRow("Chicxulub's retrograde day")
        << "impact.html"
        << "accounting" << shown(u"%3.6f", dayAfter(chicxulub.RetioD, dayLength()).hours);
    QTest::newRow("Chicxulub's share")
        << "impact.html"
        << "accounting"
        << shown(u"%1.0f", asteroidMomentum(Pi, 10000, 3, 20000) / wholeEarthMomentum() * 100) +
               QStringLiteral(" %");
}

// What the pages say the program computes, the program's functions compute:
// in both languages.
void GuideTest::programNumbers() {
    QFETCH(QString, page);
    QFETCH(QString, section);
    QFETCH(QString, number);
    for (const QString& language : kLanguages) {
        QString text;
        // The section is picked by its id, and the last one with that id wins. Text left empty
        // means the section is missing or has no words, and that fails the check.
        for (const auto& [id, words] :
             sections(QStringLiteral(":/guide/%1/%2").arg(language, page)))
            if (id == section) text = words;
        QVERIFY2(!text.isEmpty(), qPrintable(language + u'/' + page + u'#' + section));
        // The match is by substring, so the page must write the number exactly as shown() formats
        // it.
        QVERIFY2(text.contains(number),
                 qPrintable(language + u'/' + page + QStringLiteral(": ") + number));
    }
}

// The chart page quotes the legend's words for the comparison line, in each language.
void GuideTest::chartPageNamesTheComparison() {
    for (const QString& language : kLanguages) {
        QString text;
        for (const auto& [id, words] :
             sections(QStringLiteral(":/guide/%1/chart.html").arg(language)))
            if (id == u"comparison") text = words;
        // The legend's words are taken from the texts for that language, so either translation
        // changing alone fails this check.
        QVERIFY2(text.contains(companionTexts(QLocale(language)).comparisonSeries),
                 qPrintable(language));
    }
}

void GuideTest::examplesFillTheFields_data() {
    captionsExplained_data();
}

// Each worked example, clicked in the guide the calculator opened, fills the
// three impact fields, and the calculator then shows the results its row of
// the table states; the page stays where it was.
void GuideTest::examplesFillTheFields() {
    QFETCH(QString, language);
    // The locale is changed only while the guide is built, so it opens in this row's language. It
    // is then restored so that later widgets use the system locale.
    QLocale::setDefault(QLocale(language));
    window->showGuide();
    QLocale::setDefault(QLocale::system());
    auto* guide = topLevel<GuideWindow>();
    QVERIFY(guide);
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    GuideBrowser* browser = guide->browser();
    browser->setSource(
        guideFolder(language).resolved(QUrl(QStringLiteral("impact.html#examples"))));
    const QUrl page = browser->source();
    // This confirms that the page loaded is in this row's language.
    QVERIFY(page.toString().contains(language + QStringLiteral("/impact.html")));

    struct Link {
        QString href;
        int position;
    };
    QList<Link> links;
    QTextDocument* document = browser->document();
    // Every fragment whose link is an example is recorded, with a position one character into it,
    // so the cursor lands inside the link rather than on its edge.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (GuideBrowser::exampleOf(QUrl(href)))
                links.append({href, it.fragment().position() + 1});
        }
    // The examples section must offer exactly four examples.
    QCOMPARE(links.size(), 4);

    const auto text = [this](const char* name) {
        return testing::findControl<QLabel>(window.get(), name)->text();
    };
    const auto field = [this](const char* name) {
        return testing::findControl<QLineEdit>(window.get(), name)->text();
    };
    for (const Link& link : links) {
        QTextCursor cursor(document);
        cursor.setPosition(link.position);
        browser->setTextCursor(cursor);
        browser->ensureCursorVisible();
        // The point clicked is two pixels right of the cursor's centre, so it lies over the link's
        // text.
        const QPoint at = browser->cursorRect(cursor).center() + QPoint(2, 0);
        // Before clicking, this confirms the point really is over this link.
        QCOMPARE(browser->anchorAt(at), link.href);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);

        const ImpactExample example = GuideBrowser::exampleOf(QUrl(link.href)).value();
        QCOMPARE(field("EditDencity"), example.density);
        QCOMPARE(field("EditSize"), example.diameter);
        QCOMPARE(field("EditVelocity"), example.velocity);
        // Each example link sits in a table row. That row's cells are joined, one per line, and
        // must contain the calculator's energy and LabelDifH results.
        QTextTable* table = cursor.currentTable();
        QVERIFY(table);
        const int row = table->cellAt(cursor).row();
        QString stated;
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            QTextCursor from = cell.firstCursorPosition();
            // The cell is selected from its first to its last position to read its whole text.
            from.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            stated += from.selectedText() + u'\n';
        }
        for (const char* result : {"energy", "LabelDifH"})
            QVERIFY2(stated.contains(text(result)),
                     qPrintable(text(result) + QStringLiteral(" in ") + stated));
        // Clicking an example must not navigate; the page stays where it was.
        QCOMPARE(browser->source(), page);
    }
}

// The picture is drawn from the calculator's numbers, and drawn again when
// the latitude changes; its values are the program's.
void GuideTest::pictureFollowsLatitude() {
    window->showGuide();
    GuideBrowser* browser = topLevel<GuideWindow>()->browser();
    browser->setSource(QUrl(QStringLiteral("sweep.html#frame")));
    // The picture is looked up in the document's resources by this name each time, so every read
    // sees the latest drawing.
    const QUrl picture(GuideBrowser::pictureName());
    const QImage before =
        browser->document()->resource(QTextDocument::ImageResource, picture).value<QImage>();
    QVERIFY(!before.isNull());

    auto* lati = testing::findControl<QLineEdit>(window.get(), "Lati");
    lati->setFocus();
    lati->selectAll();
    QTest::keyClicks(lati, QStringLiteral("35"));
    // Typing in the calculator updates the browser's inputs at once.
    QCOMPARE(browser->inputs().Latitude, 35.0);
    const QImage after =
        browser->document()->resource(QTextDocument::ImageResource, picture).value<QImage>();
    QCOMPARE(after.size(), before.size());
    QVERIFY(after != before);

    // Each text element of the SVG adds one line to words.
    QXmlStreamReader svg(browser->pictureSvg());
    QString words;
    while (!svg.atEnd())
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"text")
            words += svg.readElementText() + u'\n';
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    const extended c = latitudeCosine(3.141592, 35), s = latitudeSine(3.141592, 35);
    // Parts at latitude 35 are computed with the same cosine and sine functions the program uses.
    const CentrifugalParts parts = centrifugalParts(24, c, s, 9.80665);
    const QString edit3 = testing::findControl<QLineEdit>(window.get(), "Edit3")->text().trimmed();
    QCOMPARE(shown(u"%6.4f", parts.sweep), edit3);  // the program's "遠心力" field
    for (const double value : {parts.whole, parts.vertical, parts.horizontal, parts.sweep})
        QVERIFY2(words.contains(u' ' + shown(u"%6.4f", value) + QStringLiteral(" N")),
                 qPrintable(words));
    QVERIFY(words.contains(testing::findControl<QLineEdit>(window.get(), "Edit4")->text()));
    // The latitude is shown with two decimals.
    QVERIFY(words.contains(QStringLiteral("35.00")));

    // A new palette draws it again in the palette's colours, at the same latitude.
    QPalette dark;
    // The picture follows the Base and Text roles; the white text must appear in the SVG as
    // "#ffffff".
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, Qt::white);
    topLevel<GuideWindow>()->setPalette(dark);
    const QImage redrawn =
        browser->document()->resource(QTextDocument::ImageResource, picture).value<QImage>();
    QCOMPARE(redrawn.size(), after.size());
    QVERIFY(redrawn != after);
    QVERIFY(browser->pictureSvg().contains("#ffffff"));
    QCOMPARE(browser->inputs().Latitude, 35.0);

    // Changed while another page is shown, it is new when its page comes back.
    browser->setSource(QUrl(QStringLiteral("index.html")));
    lati->selectAll();
    QTest::keyClicks(lati, QStringLiteral("60"));
    browser->backward();
    QCOMPARE(browser->source().fileName(), QStringLiteral("sweep.html"));
    const QImage atSixty =
        browser->document()->resource(QTextDocument::ImageResource, picture).value<QImage>();
    QVERIFY(atSixty != redrawn);
    // The image must equal a rendering of the current SVG at its own pixel ratio, proving it was
    // rebuilt from that SVG.
    QVERIFY(atSixty == rotatingFrameImage(browser->pictureSvg(), atSixty.devicePixelRatio()));
}

// The menu entries stay inert and tell where the guide is.
void GuideTest::menuEntriesPointToF1() {
    const Snapshot before = snapshot();
    const QList<QAction*> entries = window->menuBar()->actions();
    // Exactly two menu entries, each checked the same way.
    QCOMPARE(entries.size(), 2);
    QMenuBar* bar = window->menuBar();
    for (QAction* entry : entries) {
        QCOMPARE(entry->toolTip(), QStringLiteral("F1 キーで使い方を表示します"));
        QCOMPARE(entry->statusTip(), QStringLiteral("F1 キーで使い方を表示します"));
        // Hovering shows the tip.
        const QPoint at = bar->actionGeometry(entry).center();
        // A synthetic tooltip event is sent at the entry's centre. QTRY_COMPARE then polls until
        // the tooltip shows the entry's tip.
        QHelpEvent hover(QEvent::ToolTip, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &hover);
        QTRY_COMPARE(QToolTip::text(), entry->toolTip());
        QToolTip::hideText();
        // Triggering an entry must open nothing and change nothing, as the two checks after the
        // loop confirm.
        entry->trigger();
    }
    QCOMPARE(countTopLevel("earth::GuideWindow"), 0);
    QCOMPARE(snapshot(), before);
}

// This creates the application and runs the slots in the order they are declared, which is why
// closingCalculatorEnds, which runs the message loop, comes last.
QTEST_MAIN(GuideTest)
#include "test_guide.moc"
