/*
 * Gives each QLineEdit an accessible object that reads its text, selection, cursor and character
 * boxes from the widget on every query, and lets assistive tools edit it. installFieldAccessible
 * registers fieldFactory with Qt, and from then on the factory builds a FieldAccessible for each
 * line edit. Nothing is cached in the interface. Setting the Value goes through the field's
 * validator, while the editable-text calls rebuild the string and set it whole.
 */
#include "window/field_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace earth {

namespace {

// Only the class name QLineEdit is matched. Any other object gets null, which leaves it to other
// factories.
QAccessibleInterface* fieldFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit"))
        if (auto* edit = qobject_cast<QLineEdit*>(object)) return new FieldAccessible(edit);
    return nullptr;
}

}  // namespace

FieldAccessible::FieldAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

// The widget is the QLineEdit passed to the constructor, so the static cast holds.
QLineEdit* FieldAccessible::edit() const {
    return static_cast<QLineEdit*>(widget());
}

QString FieldAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return edit()->text();
    return QAccessibleWidget::text(t);
}

void FieldAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // What a tool sets goes through the field's rule, as typing does.
    QString value = text;
    // With no validator any text is set. validate may rewrite value, and the rewritten value is
    // what gets set. Input the validator calls Intermediate is refused just as Invalid input is,
    // and the field keeps its text.
    if (const QValidator* validator = edit()->validator()) {
        int position = 0;
        if (validator->validate(value, position) != QValidator::Acceptable) return;
    }
    edit()->setText(value);
}

QAccessible::State FieldAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // The editable and readOnly flags are always opposite and follow the widget's read-only
    // setting.
    s.editable = !edit()->isReadOnly();
    s.readOnly = edit()->isReadOnly();
    s.selectableText = true;
    s.focusable = true;
    if (edit()->hasFocus()) s.focused = true;
    return s;
}

void* FieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// A line edit has at most one selection. Its end is the start plus the selected length, so
// selecting "2.9" in "462.96" gives 2 and 5.
void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
    *startOffset = edit()->selectionStart();
    *endOffset = *startOffset + int(edit()->selectedText().size());
}

int FieldAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

void FieldAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) edit()->deselect();
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit takes a start and a length, hence end minus start.
    if (selectionIndex == 0) edit()->setSelection(startOffset, endOffset - startOffset);
}

int FieldAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void FieldAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(position);
}

QString FieldAccessible::text(int startOffset, int endOffset) const {
    // A reversed range gives an empty string, and mid clamps an overlong one, so text(1, 3) on
    // "462.96" is "62".
    if (startOffset > endOffset) return {};
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const {
    // An offset of -2 is taken as the cursor position before the base class finds the boundary.
    if (offset == -2) offset = cursorPosition();
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int FieldAccessible::characterCount() const {
    return int(edit()->text().size());
}

QRect FieldAccessible::characterRect(int offset) const {
    const QString text = edit()->text();
    // An offset outside the text gets an empty rectangle.
    if (offset < 0 || offset >= text.size()) return {};
    // Where the line edit draws its text, from its style, for a text that fits.
    QStyleOptionFrame option;
    option.initFrom(edit());
    option.rect = edit()->rect();
    // The frame width is set so that the style leaves the frame out of the contents area.
    option.lineWidth = edit()->hasFrame() ? 1 : 0;
    const QRect area = edit()
                           ->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit())
                           .marginsRemoved(edit()->textMargins());
    const QFontMetrics metrics(edit()->font());
    constexpr int kHorizontalMargin = 2;  // QLineEdit's own, inside its contents
    // With the area at x = 4 and the text before the offset 20 pixels wide, the box starts at 4 +
    // 2 + 20 = 26.
    const int x = area.x() + kHorizontalMargin + metrics.horizontalAdvance(text.left(offset));
    const int y = area.y() + (area.height() - metrics.height()) / 2;
    const QRect local(x, y, metrics.horizontalAdvance(text.at(offset)), metrics.height());
    // Tools expect screen coordinates, so the widget-local corner is mapped to global.
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = edit()->mapFromGlobal(point);
    // The point arrives in screen coordinates. A point outside the widget gives -1.
    return edit()->rect().contains(local) ? edit()->cursorPositionAt(local) : -1;
}

// Only the start is used: moving the cursor there makes the line edit scroll it into view.
void FieldAccessible::scrollToSubstring(int startIndex, int) {
    edit()->setCursorPosition(startIndex);
}

QString FieldAccessible::attributes(int, int* startOffset, int* endOffset) const {
    // A field has one font and one colour: one run, its whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    // The empty string means no attributes.
    return {};
}

void FieldAccessible::deleteText(int startOffset, int endOffset) {
    // QLineEdit::setText puts the cursor at the end of the new text.
    edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
}

void FieldAccessible::insertText(int offset, const QString& text) {
    edit()->setText(edit()->text().insert(offset, text));
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // replaceText(3, 6, "") on "462.96" removes three characters from offset 3 and leaves "462".
    edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
}

void installFieldAccessible() {
    // The static local registers the factory only on the first call, however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(fieldFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace earth
