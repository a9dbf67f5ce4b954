#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace earth {

// A result label as assistive tools (screen readers, AT-SPI) see it: its
// caption and its value together. The accessible name is the caption, the
// label's accessibleName ("衝突時のエネルギー"); the value, the description
// and the text interface hold the label's text ("52948391568000.0078 [J]").
// Qt's own interface for a label with an accessible name exposes the name only.
class ResultLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ResultLabelAccessible(QLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Text interface: the label's text, read-only, without selection or cursor.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QLabel* label() const;
};

// Makes a label a result label for assistive tools (see ResultLabelAccessible).
void makeResultLabel(QLabel* label);

// Sets a result label's text, sizes the label to it, as labels do, and tells
// assistive tools that the value changed.
void setResultText(QLabel* label, const QString& text);

}  // namespace earth
