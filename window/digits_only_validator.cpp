/*
 * Accepts a line edit's new text only when the span it inserts into the last accepted text is
 * digits; every textChanged of the edit updates that text through expect().
 */
#include "window/digits_only_validator.h"

#include <QLineEdit>
#include <algorithm>

namespace earth {

DigitsOnlyValidator::DigitsOnlyValidator(QLineEdit* edit)
    : QValidator(edit), m_accepted(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { expect(text); });
}

QValidator::State DigitsOnlyValidator::validate(QString& input, int&) const {
    const QStringView before(m_accepted);
    const QStringView after(input);
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    // The suffix is capped at shorter - prefix so the two ends never overlap. For "12" → "1a2":
    // prefix 1, suffix 1, inserted "a", so the edit is Invalid. For "12" → "2": prefix 0, suffix
    // 1, nothing inserted, so the edit is Acceptable.
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QStringView inserted = after.mid(prefix, after.size() - prefix - suffix);
    const bool digitsOnly = std::all_of(inserted.begin(), inserted.end(), [](QChar c) {
        return c.unicode() >= u'0' && c.unicode() <= u'9';
    });
    return digitsOnly ? Acceptable : Invalid;
}

}  // namespace earth
