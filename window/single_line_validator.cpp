#include "window/single_line_validator.h"

#include <QLineEdit>
#include <algorithm>
#include <limits>

namespace earth {

namespace {

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

void SingleLineValidator::attach(QLineEdit* edit) {
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(new SingleLineValidator(edit));
}

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    // A field never holds a line break, so one in the new text came with the
    // edit, whose inserted text ends at the cursor. Without a cursor there
    // (an accessibility tool sets the whole text) the rest is dropped.
    const auto lineBreak = std::find_if(input.cbegin(), input.cend(), isLineBreak);
    if (lineBreak != input.cend()) {
        const qsizetype lineEnd = lineBreak - input.cbegin();
        const qsizetype insertEnd = pos > lineEnd ? pos : input.size();
        input.remove(lineEnd, insertEnd - lineEnd);
        pos = int(lineEnd);
    }
    return input.size() > kMaxLength ? Invalid : Acceptable;
}

}  // namespace earth
