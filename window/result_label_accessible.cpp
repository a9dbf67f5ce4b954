/*
 * Lets chosen QLabels expose their text to assistive tools through a read-only text interface.
 * makeResultLabel marks a label with a dynamic property and registers resultLabelFactory once. The
 * factory builds a ResultLabelAccessible only for marked labels. setResultText changes the text
 * and tells the tools about it. Every query reads the label live.
 */
#include "window/result_label_accessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>

namespace earth {

namespace {

// The dynamic property that both the factory and makeResultLabel use to mark a label.
constexpr char kResultLabel[] = "earthResultLabel";

QAccessibleInterface* resultLabelFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    // An unmarked label gets null and is left to other factories.
    if (label && label->property(kResultLabel).toBool()) return new ResultLabelAccessible(label);
    return nullptr;
}

}  // namespace

ResultLabelAccessible::ResultLabelAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QLabel* ResultLabelAccessible::label() const {
    return static_cast<QLabel*>(widget());
}

QString ResultLabelAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            // With no accessible name set, the text itself serves as the name.
            return widget()->accessibleName().isEmpty() ? label()->text()
                                                        : widget()->accessibleName();
        case QAccessible::Description:
        case QAccessible::Value:
            return label()->text();
        default:
            return QAccessibleWidget::text(t);
    }
}

QAccessible::State ResultLabelAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
}

void* ResultLabelAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Always reports an empty selection at offset 0.
void ResultLabelAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString ResultLabelAccessible::text(int startOffset, int endOffset) const {
    return label()->text().mid(startOffset, endOffset - startOffset);
}

int ResultLabelAccessible::characterCount() const {
    return int(label()->text().size());
}

// Measures from the left of the contents rectangle and centres the box vertically. An out-of-range
// offset gives an empty rectangle.
QRect ResultLabelAccessible::characterRect(int offset) const {
    const QString caption = label()->text();
    if (offset < 0 || offset >= caption.size()) return {};
    const QFontMetrics metrics(label()->font());
    const QRect contents = label()->contentsRect();
    const int x = contents.x() + metrics.horizontalAdvance(caption.left(offset));
    const int y = contents.y() + (contents.height() - metrics.height()) / 2;
    const QRect local(x, y, metrics.horizontalAdvance(caption.at(offset)), metrics.height());
    return QRect(label()->mapToGlobal(local.topLeft()), local.size());
}

// Tests each character's screen box in turn and returns -1 when none holds the point.
int ResultLabelAccessible::offsetAtPoint(const QPoint& point) const {
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point)) return offset;
    }
    return -1;
}

// The whole text is reported as one run with no attributes.
QString ResultLabelAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void makeResultLabel(QLabel* label) {
    static const bool installed = [] {
        QAccessible::installFactory(resultLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(kResultLabel, true);
    // An interface made before the label was marked is Qt's own; the next
    // query makes ours.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(label);
    // The dynamic_cast keeps a repeated call from deleting an interface that is already a
    // ResultLabelAccessible.
    if (existing && !dynamic_cast<ResultLabelAccessible*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

void setResultText(QLabel* label, const QString& text) {
    const QString before = label->text();
    label->setText(text);
    // The size is adjusted even when the text is the same.
    label->adjustSize();
    // Unchanged text sends no events.
    if (before == text) return;
    // Reports the whole old text, from offset 0, replaced by the new one.
    QAccessibleTextUpdateEvent update(label, 0, before, text);
    QAccessible::updateAccessibility(&update);
    // The description mirrors the text, so it changes too.
    QAccessibleEvent description(label, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

}  // namespace earth
