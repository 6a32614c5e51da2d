#pragma once
#include <QByteArray>
#include <QJsonObject>

// The messages between the program and its site-script runner process: each one is a
// 4-byte big-endian length followed by that many bytes of one compact JSON object. They
// carry only data (texts, numbers, flags); nothing in them is ever evaluated. A site
// script's text travels as a raw frame of its own (the same length, then its bytes), so that
// nobody builds or parses a JSON string of it: alone on the descriptor that the request names
// as "scriptDescriptor" (the program's feed), else right after the message it belongs to.
namespace ScriptRunnerProtocol {

// A longer message is refused: the reader never buffers more than this.
const int maxMessageBytes = 8 * 1024 * 1024;
// A longer site script is refused: by the program before it reads the file, by the runner
// before it takes the frame.
const int maxScriptBytes = 8 * 1024 * 1024;
// The runner cuts each text of a warning (its message, a script's error) to this many
// characters, far more than the program shows or writes of them: a script's error of
// megabytes still comes as its error, not as a message too long to take.
const int maxWarningChars = 64 * 1024;

// Exit statuses of a runner that a limit ended inside the script engine, where it could
// send no message: the memory limit, a regular expression nested too deeply (its compiler
// overflowed the stack), no file descriptor left.
const int outOfMemoryExit = 3;
const int regExpNestingExit = 5;
const int tooManyFilesExit = 6;

QByteArray frame(const QJsonObject& message);
QByteArray frameBytes(const QByteArray& bytes);
// The four bytes that go before a raw frame of that many bytes, for a writer that sends the
// bytes themselves as they are, without copying them into one frame.
QByteArray frameHeader(int size);

// tooLong: the frame's length says it is longer than a frame may be (known from its first
// four bytes, before the rest has come).
enum class Take { incomplete, taken, bad, tooLong };
// Takes the first whole message off the front of buffer.
Take take(QByteArray& buffer, QJsonObject& message);
// Parses one message's bytes (a frame's body): taken or bad.
Take parse(const QByteArray& body, QJsonObject& message);
// Takes the first whole raw frame off the front of buffer; longer than maxBytes is tooLong.
Take takeBytes(QByteArray& buffer, QByteArray& bytes, int maxBytes);

// Called on the thread of every parse of a message from now on (null: none), so that a test
// can see which thread parses the runner's answers. Set it while no message is parsed.
using ParseObserver = void (*)();
void setParseObserver(ParseObserver observer);

} // namespace ScriptRunnerProtocol
