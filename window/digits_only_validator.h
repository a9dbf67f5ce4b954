#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace earth {

// Lets the user type and paste only the digits 0 to 9 into a line edit,
// whatever the edit already holds: text that the program sets (which may carry a
// separator and blanks) stays, and deleting is always allowed.
//
// Qt validates the whole new text; this validator compares it with the text it
// last accepted and refuses an edit that inserts anything but digits. The
// program announces its own texts with expect() before setting them.
class DigitsOnlyValidator : public QValidator {
    Q_OBJECT

public:
    explicit DigitsOnlyValidator(QLineEdit* edit);

    State validate(QString& input, int& pos) const override;

    // The text the program is about to set; it is accepted as it stands.
    void expect(const QString& text) { m_accepted = text; }

private:
    QString m_accepted;
};

}  // namespace earth
