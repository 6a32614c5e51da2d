#include "scripting/script_runner_protocol.h"

#include <QJsonDocument>
#include <QtEndian>

namespace ScriptRunnerProtocol {

QByteArray frame(const QJsonObject& message)
{
    const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), out.data());
    return out + body;
}

Take take(QByteArray& buffer, QJsonObject& message)
{
    if (buffer.size() < 4)
        return Take::incomplete;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    if (length > quint32(maxMessageBytes))
        return Take::bad;
    if (quint32(buffer.size()) - 4 < length)
        return Take::incomplete;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(buffer.mid(4, int(length)), &error);
    buffer.remove(0, 4 + int(length));
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Take::bad;
    message = document.object();
    return Take::taken;
}

} // namespace ScriptRunnerProtocol
