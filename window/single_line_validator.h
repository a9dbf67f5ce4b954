#pragma once

#include <QValidator>

class QLineEdit;

namespace earth {

// What a single-line field makes of an edit of the user's (typing, a paste, a
// drop, the input method, an accessibility tool): a multi-line text keeps its
// first line, as desktop single-line fields do, and an edit that would make
// the text longer than kMaxLength characters is refused whole, the field
// unchanged. Nothing is cut silently. Text that the program sets is left as
// it stands.
//
// attach() installs it on a line edit and lifts the edit's own length limit,
// which would cut a long paste before any validator sees it.
class SingleLineValidator : public QValidator {
    Q_OBJECT

public:
    static constexpr qsizetype kMaxLength = 32767;  // Qt's default field length

    static void attach(QLineEdit* edit);

    State validate(QString& input, int& pos) const override;

private:
    using QValidator::QValidator;
};

}  // namespace earth
