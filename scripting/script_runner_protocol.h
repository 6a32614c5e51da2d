#pragma once
#include <QByteArray>
#include <QJsonObject>

// The messages between the program and its site-script runner process: each one is a
// 4-byte big-endian length followed by that many bytes of one compact JSON object. They
// carry only data (texts, numbers, flags); nothing in them is ever evaluated. A site
// script's text travels as a raw frame of its own (the same length, then its bytes) right
// after the message that it belongs to, so that nobody builds or parses a JSON string of it.
namespace ScriptRunnerProtocol {

// A longer message is refused: the reader never buffers more than this.
const int maxMessageBytes = 8 * 1024 * 1024;
// A longer site script is refused: by the program before it reads the file, by the runner
// before it takes the frame.
const int maxScriptBytes = 8 * 1024 * 1024;

// Exit statuses of a runner that a limit ended inside the script engine, where it could
// send no message: the memory limit, a regular expression nested too deeply (its compiler
// overflowed the stack), no file descriptor left.
const int outOfMemoryExit = 3;
const int regExpNestingExit = 5;
const int tooManyFilesExit = 6;

QByteArray frame(const QJsonObject& message);
QByteArray frameBytes(const QByteArray& bytes);

enum class Take { incomplete, taken, bad };
// Takes the first whole message off the front of buffer.
Take take(QByteArray& buffer, QJsonObject& message);
// Takes the first whole raw frame off the front of buffer; longer than maxBytes is bad.
Take takeBytes(QByteArray& buffer, QByteArray& bytes, int maxBytes);

} // namespace ScriptRunnerProtocol
