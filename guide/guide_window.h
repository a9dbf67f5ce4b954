#pragma once

#include <QMainWindow>
#include <QUrl>

#include "guide/guide_browser.h"

namespace earth {

struct CompanionTexts;

// The folder of the guide's pages for a language ("ja" or "en"), in the
// program's resources: qrc:/guide/ja/.
QUrl guideFolder(const QString& language);
// The guide's first page, its table of contents.
QUrl guideContents(const QString& language);

// The guide: pages of rich text in the program's resources, shown with Qt's
// own browser. Links between pages work, text can be selected and copied,
// and the text follows the desktop's font and palette (the pages set no font
// size or colour of their own). The tool bar goes back, forward, to the
// contents, and opens the chart.
class GuideWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit GuideWindow(const CompanionTexts& texts, QWidget* parent = nullptr);

    GuideBrowser* browser() const { return m_browser; }

signals:
    void chartRequested();
    // A worked example's link: fill the calculator's impact fields.
    void impactExampleChosen(const ImpactExample& example);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyPalette();

    GuideBrowser* m_browser;
};

}  // namespace earth
