#include "window/single_line_field.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <limits>

namespace earth {

namespace {

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

QStringView firstLine(QStringView text) {
    return text.left(std::find_if(text.begin(), text.end(), isLineBreak) - text.begin());
}

// Takes the user's pastes before the line edit does. The line edit keeps one
// undo step per character it inserts, so a pasted megabyte would cost it a
// million steps, and as many again to take them back when the validator
// refuses the text. Here only the first line goes in, and only if it fits.
class PasteFilter : public QObject {
public:
    explicit PasteFilter(QLineEdit* edit) : QObject(edit), m_edit(edit) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fits(QStringView text) const {
        const qsizetype kept = m_edit->text().size() - m_edit->selectedText().size();
        return kept + firstLine(text).size() <= SingleLineValidator::kMaxLength;
    }
    void paste(QClipboard::Mode mode) {
        const QString text = QGuiApplication::clipboard()->text(mode);
        // An empty clipboard still replaces the selection, as Qt's paste does.
        if (m_edit->isReadOnly() || (text.isEmpty() && !m_edit->hasSelectedText())) return;
        if (fits(text))
            m_edit->insert(firstLine(text).toString());
        else
            QApplication::beep();
    }
    void showContextMenu(const QContextMenuEvent* event);

    QLineEdit* m_edit;
};

bool PasteFilter::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                paste(QClipboard::Clipboard);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            // The middle button pastes the X selection.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection()) {
                m_edit->deselect();
                paste(QClipboard::Selection);
                return true;
            }
            return false;
        case QEvent::ContextMenu:
            showContextMenu(static_cast<QContextMenuEvent*>(event));
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            // A drop that does not fit is refused; one that does is the line
            // edit's, which puts it where it was dropped.
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->mimeData()->hasText() && !fits(drop->mimeData()->text())) {
                drop->ignore();
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

void PasteFilter::showContextMenu(const QContextMenuEvent* event) {
    QMenu* menu = m_edit->createStandardContextMenu();
    // The menu's paste entry is the one connected to the line edit's paste(),
    // which Qt connects by name.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), m_edit, SLOT(paste()))) {
            action->setObjectName(QStringLiteral("edit-paste"));
            connect(action, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace

void makeSingleLine(QLineEdit* edit) {
    // A limit below the validator's would make the line edit cut a paste to
    // fit, which it does in time that grows with the square of the length.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(new SingleLineValidator(edit));
    new PasteFilter(edit);
}

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    // A field never holds a line break, so one in the new text came with the
    // edit, whose inserted text ends at the cursor. Without a cursor there
    // (an accessibility tool sets the whole text) the rest is dropped.
    const qsizetype lineEnd = firstLine(input).size();
    if (lineEnd < input.size()) {
        const qsizetype insertEnd = pos > lineEnd ? pos : input.size();
        input.remove(lineEnd, insertEnd - lineEnd);
        pos = int(lineEnd);
    }
    return input.size() > kMaxLength ? Invalid : Acceptable;
}

}  // namespace earth
