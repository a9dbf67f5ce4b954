/*
 * Builds failure messages: each exception keeps its UTF-16 text plus a UTF-8 copy for what(), and
 * the error-box helpers shape a message for display.
 */
#include "runtime/errors.h"

#include "runtime/utf8.h"

namespace earth {

// m_message is declared before m_utf8, so it already holds the moved text when toUtf8 reads it.
Exception::Exception(std::u16string message)
    : m_message(std::move(message)), m_utf8(toUtf8(m_message)) {}

EConvertError::EConvertError(std::u16string_view fieldText)
    : Exception(u"'" + std::u16string(fieldText) + u"' は浮動小数点数ではありません") {}

EOverflow::EOverflow() : EMathError(u"浮動小数点数のオーバーフロー") {}

EZeroDivide::EZeroDivide() : EMathError(u"0 による浮動小数点数除算") {}

EInvalidOp::EInvalidOp() : EMathError(u"不正な浮動小数点数演算命令") {}

std::u16string errorBoxText(std::u16string_view message) {
    std::u16string text(message);
    if (text.empty() || text.back() <= u'.') return text;
    return text + u'.';
}

std::u16string errorBoxMessage(std::u16string_view message) {
    constexpr std::size_t kMaxShown = 1000;
    if (message.size() <= kMaxShown) return errorBoxText(message);
    // A 1200-character message keeps its first 500 characters, the ellipsis and its last 500.
    std::u16string shown(message.substr(0, kMaxShown / 2));
    shown += u'…';
    shown += message.substr(message.size() - kMaxShown / 2);
    return errorBoxText(shown);
}

}  // namespace earth
