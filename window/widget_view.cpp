#include "window/widget_view.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <stdexcept>

#include "window/digits_only_typing.h"
#include "window/frame_placement.h"
#include "window/option_group.h"
#include "window/result_label_accessible.h"
#include "window/single_line_field.h"

namespace earth {

namespace {

template <class W>
W* required(QObject* root, QStringView name) {
    W* widget = root->findChild<W*>(name.toString());
    if (!widget)
        throw std::logic_error("the window has no control " + name.toString().toStdString());
    return widget;
}

bool isDigitsOnly(Field field) {
    return field == Field::EditDencity || field == Field::EditSize || field == Field::EditVelocity;
}

}  // namespace

WidgetView::WidgetView(QMainWindow* window)
    : m_window(window),
      m_log(required<QPlainTextEdit>(window, u"Memo1")),
      m_progress(required<QProgressBar>(window, u"ProgressBar")),
      m_panel(required<QFrame>(window, u"Inpact")),
      m_placement(new FramePlacement(window)) {
    for (int i = 0; i < kFieldCount; ++i) {
        const Field field = Field(i);
        FieldWidget& w = m_fields[std::size_t(i)];
        QWidget* widget = required<QWidget>(window, fieldName(field));
        w.edit = qobject_cast<QLineEdit*>(widget);
        w.label = qobject_cast<QLabel*>(widget);
        if (!w.edit && !w.label)
            throw std::logic_error("a field is neither a line edit nor a label");
        if (w.label) makeResultLabel(w.label);
        if (w.edit) {
            w.known = w.edit->text();
            makeSingleLine(w.edit);
            if (isDigitsOnly(field)) new DigitsOnlyTyping(w.edit);
        }
    }
    for (int i = 0; i < kOptionCount; ++i)
        m_options[std::size_t(i)] = required<QRadioButton>(window, optionName(Option(i)));
    // In the order of the layout, which the arrow keys follow.
    m_optionGroup = new OptionGroup(
        {m_options[std::size_t(Option::RadioNC)], m_options[std::size_t(Option::RadioAll)]},
        window);
}

QString WidgetView::text(Field field) const {
    const FieldWidget& w = m_fields[std::size_t(field)];
    return w.edit ? w.edit->text() : w.label->text();
}

void WidgetView::setText(Field field, const QString& text) {
    FieldWidget& w = m_fields[std::size_t(field)];
    if (w.edit) {
        w.known = text;  // first: the textChanged that follows is then no change
        w.edit->setText(text);
    } else {
        setResultText(w.label, text);
    }
}

bool WidgetView::takeChange(Field field) {
    constexpr qsizetype kLongText = 256;
    FieldWidget& w = m_fields[std::size_t(field)];
    const QString text = w.edit->text();
    if (std::max(text.size(), w.known.size()) > kLongText) {
        const int cursor = w.edit->cursorPosition();
        const QSignalBlocker quiet(w.edit);
        w.edit->setText(text);  // the same text, without its undo history
        w.edit->setCursorPosition(cursor);
    }
    if (text == w.known) return false;
    w.known = text;
    return true;
}

void WidgetView::appendLog(const QString& line) {
    if (m_pendingLog.isEmpty())
        QMetaObject::invokeMethod(
            m_log, [this] { flushLog(); }, Qt::QueuedConnection);
    // Always a new block: the log starts with one empty line that stays first.
    m_pendingLog += u'\n';
    m_pendingLog += line;
}

void WidgetView::flushLog() {
    if (m_pendingLog.isEmpty()) return;
    QScrollBar* bar = m_log->verticalScrollBar();
    const bool followEnd = bar->value() >= bar->maximum();
    // The user's own edits of the log can be undone; the program's lines are
    // no undo step and keep no copy in the undo history. Turning undo off
    // drops the history, as a memo's undo buffer goes when a line is added.
    QTextDocument* document = m_log->document();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(m_pendingLog);
    document->setUndoRedoEnabled(true);
    m_pendingLog.clear();
    if (followEnd) bar->setValue(bar->maximum());
}

bool WidgetView::isChecked(Option option) const {
    return m_options[std::size_t(option)]->isChecked();
}

void WidgetView::setChecked(Option option, bool checked) {
    m_optionGroup->setChecked(m_options[std::size_t(option)], checked);
}

void WidgetView::setProgress(int position) {
    m_progress->setValue(position);
}

int WidgetView::progressMax() const {
    return m_progress->maximum();
}

void WidgetView::close() {
    m_window->close();
}

void WidgetView::placeWindow(int top, int left, int width, int height) {
    m_placement->place(QRect(left, top, width, height));
}

void WidgetView::setPanelWidth(int width) {
    m_panel->resize(width, m_panel->height());
}

}  // namespace earth
