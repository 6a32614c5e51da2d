/*
 * Reduces the bytes of one channel read to a verdict and, for the expected command, its argument,
 * by taking the text inside the first brace pair and splitting it at the separator.
 */
#include "plugins/common/ap_command_message.h"

#include <QStringList>

ApCommandMessage ApCommandMessage::parse(const QByteArray& data, const QString& commandWord)
{
    ApCommandMessage message;
    const int zero = data.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? data : data.left(zero));
    const int open = text.indexOf(QLatin1Char('{'));
    if (open < 0)
        return message;
    const int close = text.indexOf(QLatin1Char('}'), open + 1);
    if (close < 0)
        return message;
    // Empty parts are dropped, so "{geo-ip=>[vrl]@}" yields one part and is rejected, while a
    // third part is ignored.
    const QStringList parts = text.mid(open + 1, close - open - 1)
                                  .split(QStringLiteral("=>[vrl]@"), Qt::SkipEmptyParts);
    if (parts.size() < 2 || parts.at(0) != commandWord) {
        message.kind = Kind::Rejected;
        return message;
    }
    message.kind = Kind::Command;
    message.argument = parts.at(1);
    return message;
}
