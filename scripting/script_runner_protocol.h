#pragma once
#include <QByteArray>
#include <QJsonObject>

// The messages between the program and its site-script runner process: each one is a
// 4-byte big-endian length followed by that many bytes of one compact JSON object. They
// carry only data (texts, numbers, flags); nothing in them is ever evaluated.
namespace ScriptRunnerProtocol {

// A longer message is refused: the reader never buffers more than this.
const int maxMessageBytes = 8 * 1024 * 1024;

QByteArray frame(const QJsonObject& message);

enum class Take { incomplete, taken, bad };
// Takes the first whole message off the front of buffer.
Take take(QByteArray& buffer, QJsonObject& message);

} // namespace ScriptRunnerProtocol
