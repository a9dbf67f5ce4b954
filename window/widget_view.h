#pragma once

#include <QString>
#include <array>

#include "earth_form/view.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QWidget;

namespace earth {

namespace Ui {
class EarthWindow;
}

class FramePlacement;
class OptionGroup;

// The calculator's view on the window's widgets, the members of the Designer
// form. Setting a text or an option here never runs an operation: options are
// set with their signals blocked, and the window hands every change of an
// input field's text and the user's choice of an option to the calculator
// (TEarth::userEdited, TEarth::userSelected), which knows its own.
//
// Result fields, result labels and the progress bar take every value at once
// but show it when the event has been handled (flush()): a sweep writes each
// result field 240 times and an integration moves the bar once per ring, and a
// re-layout and repaint each time would cost more than the calculation itself.
class WidgetView : public View {
public:
    WidgetView(QMainWindow* window, const Ui::EarthWindow& ui);

    std::u16string text(Field field) const override;
    void setText(Field field, const std::u16string& text) override;
    void appendLog(const std::u16string& line) override;
    bool isChecked(Option option) const override;
    void setChecked(Option option, bool checked) override;
    void setProgress(int position) override;
    int progressMax() const override;
    void close() override;
    void placeWindow(int top, int left, int width, int height) override;
    void setPanelWidth(int width) override;

    // Called when an input field's text has changed, by the user or by the
    // calculator. A line edit keeps one undo entry per character of every
    // edit, so after an edit of a long text (a pasted page) the field's undo
    // history is dropped rather than kept for the rest of the session.
    void textChanged(Field field);

    // Shows what the calculator has written since the last flush: the log's new
    // lines, the labels' texts, the progress bar's position. Appending line by
    // line costs a layout pass each, so the lines of one operation go in
    // together: the window flushes when an event has been handled, and a queued
    // flush catches calls from outside an event.
    void flush();

    QLineEdit* edit(Field field) const { return m_fields[std::size_t(field)].edit; }
    QRadioButton* option(Option option) const { return m_options[std::size_t(option)]; }

private:
    struct FieldWidget {
        QLineEdit* edit = nullptr;  // an input or result field
        QLabel* label = nullptr;    // or a result label
        qsizetype length = 0;       // an input field's length when it last changed
        QString shown;              // a result's text, ahead of the widget until the next flush
        bool pending = false;
    };

    void scheduleFlush();

    QMainWindow* m_window;
    std::array<FieldWidget, kFieldCount> m_fields{};
    std::array<QRadioButton*, kOptionCount> m_options{};
    QPlainTextEdit* m_log;
    QProgressBar* m_progress;
    QFrame* m_panel;
    FramePlacement* m_placement;
    OptionGroup* m_optionGroup;
    QString m_pendingLog;  // "\n" + line for each line not yet in the log
    int m_progressValue = 0;
    bool m_flushScheduled = false;
};

}  // namespace earth
