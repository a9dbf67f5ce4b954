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

#include "earth_form/earth_form.h"
#include "runtime/qt_text.h"
#include "ui_earth.h"
#include "window/digits_only_typing.h"
#include "window/frame_placement.h"
#include "window/option_group.h"
#include "window/result_label_accessible.h"
#include "window/single_line_field.h"

namespace earth {

namespace {

// The form's widget of each field: a renamed control fails to compile here.
QWidget* fieldWidget(const Ui::EarthWindow& ui, Field field) {
    switch (field) {
#define EARTH_FIELD_WIDGET(name, ...) \
    case Field::name:                 \
        return ui.name;
        EARTH_FIELD_ROWS(EARTH_FIELD_WIDGET)
#undef EARTH_FIELD_WIDGET
    }
    throw std::logic_error("a field without a control");
}

}  // namespace

WidgetView::WidgetView(QMainWindow* window, const Ui::EarthWindow& ui)
    : m_window(window),
#define EARTH_OPTION_WIDGET(name, ...) ui.name,
      m_options{EARTH_OPTION_ROWS(EARTH_OPTION_WIDGET)},
#undef EARTH_OPTION_WIDGET
      m_log(ui.Memo1),
      m_progress(ui.ProgressBar),
      m_panel(ui.Inpact),
      m_placement(new FramePlacement(window)) {
    for (int i = 0; i < kFieldCount; ++i) {
        const Field field = Field(i);
        FieldWidget& w = m_fields[std::size_t(i)];
        QWidget* widget = fieldWidget(ui, field);
        w.edit = qobject_cast<QLineEdit*>(widget);
        w.label = qobject_cast<QLabel*>(widget);
        if (!w.edit && !w.label)
            throw std::logic_error("a field is neither a line edit nor a label");
        if (w.label) makeResultLabel(w.label);
        if (w.edit) {
            w.length = w.edit->text().size();
            makeSingleLine(w.edit);
            if (isDigitsOnly(field)) new DigitsOnlyTyping(w.edit);
        }
    }
    m_progressValue = m_progress->value();
    // In the order of the layout, which the arrow keys follow.
    m_optionGroup = new OptionGroup(
        {m_options[std::size_t(Option::RadioNC)], m_options[std::size_t(Option::RadioAll)]},
        window);
}

std::u16string WidgetView::text(Field field) const {
    const FieldWidget& w = m_fields[std::size_t(field)];
    if (w.pending) return toU16String(w.shown);
    return toU16String(w.edit ? w.edit->text() : w.label->text());
}

void WidgetView::setText(Field field, const std::u16string& value) {
    FieldWidget& w = m_fields[std::size_t(field)];
    const QString text = toQString(value);
    if (isInput(field)) {
        // An input field: the user may go on editing it at once.
        w.length = text.size();
        w.edit->setText(text);
        return;
    }
    // A result: a sweep writes each result field 240 times, and each line
    // edit's setText lays its text out again.
    w.shown = text;
    w.pending = true;
    scheduleFlush();
}

void WidgetView::textChanged(Field field) {
    constexpr qsizetype kLongText = 256;
    FieldWidget& w = m_fields[std::size_t(field)];
    const QString text = w.edit->text();
    if (std::max(text.size(), w.length) > kLongText) {
        const int cursor = w.edit->cursorPosition();
        const QSignalBlocker quiet(w.edit);
        w.edit->setText(text);  // the same text, without its undo history
        w.edit->setCursorPosition(cursor);
    }
    w.length = text.size();
}

void WidgetView::scheduleFlush() {
    if (m_flushScheduled) return;
    m_flushScheduled = true;
    QMetaObject::invokeMethod(
        m_log, [this] { flush(); }, Qt::QueuedConnection);
}

void WidgetView::appendLog(const std::u16string& line) {
    scheduleFlush();
    // Always a new block: the log starts with one empty line that stays first.
    m_pendingLog += u'\n';
    m_pendingLog += toQString(line);
}

void WidgetView::flush() {
    m_flushScheduled = false;
    for (FieldWidget& w : m_fields) {
        if (!w.pending) continue;
        w.pending = false;
        if (w.edit) {
            w.edit->setText(w.shown);
        } else {
            setResultText(w.label, w.shown);
        }
    }
    m_progress->setValue(m_progressValue);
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
    // A bar stops at its ends: a position beyond them leaves it where it is.
    if (position < m_progress->minimum() || position > m_progress->maximum()) return;
    m_progressValue = position;
    scheduleFlush();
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
