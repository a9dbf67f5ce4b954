#pragma once

#include <QValidator>

#include "earth_form/controls.h"

class QLineEdit;

namespace earth {

// Makes a line edit behave as a desktop single-line field towards whatever the
// user puts in (typing, a paste, a drop, the input method, an accessibility
// tool): a multi-line text keeps its first line, and an edit that would make
// the text longer than SingleLineValidator::kMaxLength characters is refused
// whole, the field unchanged. Nothing is cut silently. Text that the program
// sets is left as it stands.
void makeSingleLine(QLineEdit* edit);

// The rule itself, which the line edit applies to every edit of the user's.
// The line edit's own length limit is lifted, for it would cut a long paste
// before any validator sees it.
class SingleLineValidator : public QValidator {
public:
    static constexpr qsizetype kMaxLength = kMaxFieldLength;

    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};

}  // namespace earth
