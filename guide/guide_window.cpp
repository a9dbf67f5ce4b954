/*
 * Builds the guide's window around a GuideBrowser: a fixed tool bar whose back, forward and
 * contents actions drive the browser, a chart action and the browser's example signal passed on as
 * the window's own signals, and a default style sheet made from the palettes. On a palette change
 * the style sheet is rebuilt and the page reloaded, because a document's default style sheet is
 * applied when its HTML is set, not to a page already shown.
 */
#include "guide/guide_window.h"

#include <QAction>
#include <QEvent>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>

#include "guide/texts.h"
#include "guide/window_keys.h"

namespace earth {

// The language goes into the path as it stands, so guideFolder("en") is qrc:/guide/en/; the
// trailing slash makes resolved() put a file name inside the folder instead of replacing its last
// segment.
QUrl guideFolder(const QString& language) {
    return QUrl(QStringLiteral("qrc:/guide/%1/").arg(language));
}

QUrl guideContents(const QString& language) {
    return guideFolder(language).resolved(QUrl(QStringLiteral("index.html")));
}

GuideWindow::GuideWindow(const CompanionTexts& texts, QWidget* parent)
    : QMainWindow(parent), m_browser(new GuideBrowser(texts, this)) {
    setObjectName(QStringLiteral("GuideWindow"));
    setWindowTitle(texts.guideTitle);
    m_browser->setObjectName(QStringLiteral("GuideText"));
    // Clicked links are opened by the browser itself through setSource, which is where
    // GuideBrowser catches the example links; external links are not handed to the desktop.
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    setCentralWidget(m_browser);
    applyPalette();

    QToolBar* tools = addToolBar(texts.guideTitle);
    tools->setObjectName(QStringLiteral("GuideTools"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto add = [&](const QString& text, QKeySequence keys) {
        QAction* action = tools->addAction(text);
        action->setShortcut(keys);
        return action;
    };
    QAction* back = add(texts.back, QKeySequence::Back);
    QAction* forward = add(texts.forward, QKeySequence::Forward);
    back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    forward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    QAction* home = add(texts.contents, QKeySequence(Qt::ALT | Qt::Key_Home));
    QAction* chart = add(texts.openChart, QKeySequence(Qt::CTRL | Qt::Key_G));
    // Both start disabled because the browser has no history yet; the backwardAvailable and
    // forwardAvailable connections below enable them as pages are visited.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(home, &QAction::triggered, m_browser, &QTextBrowser::home);
    connect(chart, &QAction::triggered, this, &GuideWindow::chartRequested);
    connect(m_browser, &GuideBrowser::impactExampleChosen, this, &GuideWindow::impactExampleChosen);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    // Set only after the connections exist, so any history signal this first page raises reaches
    // the actions.
    m_browser->setSource(guideContents(texts.language));
    resize(760, 720);
    addCloseKeys(this);
}

// Table borders in the palette's own colour: the pages name no colour. Links
// in the palette's link colour, made readable on the page's background.
void GuideWindow::applyPalette() {
    // The link colour is checked against the browser's palette, while the border's Mid colour is
    // taken from the window's own palette.
    const QPalette colours = m_browser->palette();
    const QColor link = readableLink(colours.color(QPalette::Link), colours.color(QPalette::Text),
                                     colours.color(QPalette::Base));
    m_browser->document()->setDefaultStyleSheet(
        QStringLiteral("table { border-color: %1; border-style: solid; border-collapse: collapse; }"
                       " a { color: %2; }")
            .arg(palette().color(QPalette::Mid).name(), link.name()));
}

void GuideWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyPalette();
        m_browser->reload();
    }
}

}  // namespace earth
