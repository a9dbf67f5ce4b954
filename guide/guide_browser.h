#pragma once

#include <QTextBrowser>
#include <optional>

#include "guide/rotating_frame.h"

namespace earth {

struct CompanionTexts;

// The three impact fields a worked example of the guide fills, as their text.
struct ImpactExample {
    QString density;
    QString diameter;
    QString velocity;
};

// The guide's pages, with two things a plain browser has not: the picture of
// the rotating frame ("rotating-frame.svg"), drawn for the calculator's
// latitude, and the worked examples, links such as
//   earthspin:impact?density=3&diameter=19&velocity=19000
// that ask for the calculator's impact fields to be filled. An example link
// leaves the page and its history as they are.
class GuideBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit GuideBrowser(const CompanionTexts& texts, QWidget* parent = nullptr);

    // The picture's file name as the pages give it.
    static QString pictureName();
    // The example a link asks for, or nothing for any other link.
    static std::optional<ImpactExample> exampleOf(const QUrl& link);

    // Draws the picture for the calculator's numbers, at once if it is shown.
    void follow(const FrameInputs& inputs);
    const FrameInputs& inputs() const { return m_inputs; }
    // The picture as it is now drawn, an SVG document.
    QByteArray pictureSvg() const;

    QVariant loadResource(int type, const QUrl& name) override;

signals:
    void impactExampleChosen(const ImpactExample& example);

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    void changeEvent(QEvent* event) override;

private:
    QImage picture() const;
    void refreshPicture();

    const CompanionTexts& m_texts;
    FrameInputs m_inputs{3.141592, 9.80665, 0};
};

}  // namespace earth
