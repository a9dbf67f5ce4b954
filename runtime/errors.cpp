#include "runtime/errors.h"

namespace earth {

Exception::Exception(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}

EConvertError::EConvertError(QStringView fieldText)
    : Exception(QStringLiteral("'%1' は浮動小数点数ではありません").arg(fieldText)) {}

EOverflow::EOverflow() : EMathError(QStringLiteral("浮動小数点数のオーバーフロー")) {}

EZeroDivide::EZeroDivide() : EMathError(QStringLiteral("0 による浮動小数点数除算")) {}

EInvalidOp::EInvalidOp() : EMathError(QStringLiteral("不正な浮動小数点数演算命令")) {}

QString errorBoxText(const QString& message) {
    if (message.isEmpty() || message.back() <= QChar(u'.')) return message;
    return message + u'.';
}

}  // namespace earth
