#include "guide/guide_browser.h"

#include <QEvent>
#include <QUrlQuery>

#include "runtime/errors.h"
#include "runtime/number_text.h"

namespace earth {

GuideBrowser::GuideBrowser(const CompanionTexts& texts, QWidget* parent)
    : QTextBrowser(parent), m_texts(texts) {}

QString GuideBrowser::pictureName() {
    return QStringLiteral("rotating-frame.svg");
}

std::optional<ImpactExample> GuideBrowser::exampleOf(const QUrl& link) {
    if (link.scheme() != u"earthspin" || link.path() != u"impact") return std::nullopt;
    const QUrlQuery query(link);
    // The pages write a decimal point; the fields read the locale's separator.
    const auto value = [&](const char* key) {
        return query.queryItemValue(QLatin1String(key))
            .replace(u'.', QChar(FormatSettings.DecimalSeparator));
    };
    ImpactExample example{value("density"), value("diameter"), value("velocity")};
    if (example.density.isEmpty() || example.diameter.isEmpty() || example.velocity.isEmpty())
        return std::nullopt;
    return example;
}

void GuideBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    if (const auto example = exampleOf(name)) {
        emit impactExampleChosen(*example);
        return;
    }
    QTextBrowser::doSetSource(name, type);
}

QByteArray GuideBrowser::pictureSvg() const {
    return rotatingFrameSvg(m_inputs, m_texts, palette(), fontInfo().pixelSize());
}

QImage GuideBrowser::picture() const {
    try {
        return rotatingFrameImage(pictureSvg(), devicePixelRatioF());
    } catch (const Exception&) {
        return {};  // numbers the formulas refuse: no picture
    }
}

QVariant GuideBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource && name.fileName() == pictureName()) return picture();
    return QTextBrowser::loadResource(type, name);
}

void GuideBrowser::follow(const FrameInputs& inputs) {
    if (inputs == m_inputs) return;
    m_inputs = inputs;
    refreshPicture();
}

void GuideBrowser::changeEvent(QEvent* event) {
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        refreshPicture();
}

// Replaces the picture where it stands, keeping the page and its scroll. The
// document keeps the picture it was given for the pages that follow, so it is
// given one whether or not this page shows it.
void GuideBrowser::refreshPicture() {
    QTextDocument* page = document();
    page->addResource(QTextDocument::ImageResource, page->baseUrl().resolved(QUrl(pictureName())),
                      picture());
    page->markContentsDirty(0, page->characterCount());
    viewport()->update();
}

}  // namespace earth
