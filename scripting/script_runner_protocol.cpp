/*
 * Builds length-prefixed frames and takes them apart again. Writing runs from frame through
 * frameBytes to frameHeader; reading runs from take through takeBytes, which cuts one frame off
 * the caller's buffer, to parse, which accepts only a JSON object. The one shared state is the
 * observer, atomic because parse may run on another thread than its setter.
 */
#include "scripting/script_runner_protocol.h"

#include <QJsonDocument>
#include <QtEndian>

#include <atomic>

namespace ScriptRunnerProtocol {

namespace {

std::atomic<ParseObserver> parseObserver{nullptr};

} // namespace

void setParseObserver(ParseObserver observer)
{
    parseObserver = observer;
}

QByteArray frameHeader(int size)
{
    QByteArray out(4, '\0');
    // A size of 258 gives the bytes 00 00 01 02.
    qToBigEndian<quint32>(quint32(size), out.data());
    return out;
}

QByteArray frameBytes(const QByteArray& bytes)
{
    return frameHeader(bytes.size()) + bytes;
}

QByteArray frame(const QJsonObject& message)
{
    return frameBytes(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

Take takeBytes(QByteArray& buffer, QByteArray& bytes, int maxBytes)
{
    if (buffer.size() < 4)
        return Take::incomplete;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    if (length > quint32(maxBytes))
        return Take::tooLong;
    // At least 4 bytes are here, so the subtraction cannot wrap: 10 buffered bytes and a length of
    // 7 give 6 < 7, and the buffer stays untouched.
    if (quint32(buffer.size()) - 4 < length)
        return Take::incomplete;
    bytes = buffer.mid(4, int(length));
    buffer.remove(0, 4 + int(length));
    return Take::taken;
}

Take take(QByteArray& buffer, QJsonObject& message)
{
    QByteArray body;
    const Take taken = takeBytes(buffer, body, maxMessageBytes);
    if (taken != Take::taken)
        return taken;
    // The frame has already left the buffer, even if its body turns out bad.
    return parse(body, message);
}

Take parse(const QByteArray& body, QJsonObject& message)
{
    // Loaded once, so that a reset between the test and the call cannot lead to a null call.
    if (const ParseObserver observer = parseObserver)
        observer();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Take::bad;
    message = document.object();
    return Take::taken;
}

} // namespace ScriptRunnerProtocol
