#pragma once
// The messages of the local socket between a later start of vorla and the running one.
#include <QByteArray>

namespace ApLinkHandOffWords {

// "{link-url=>[vrl]@<link>}": a link to load.
inline QByteArray linkCommand() { return QByteArrayLiteral("link-url"); }
// "{show-window=>[vrl]@}": a start without arguments asks for the window.
inline QByteArray showWindowCommand() { return QByteArrayLiteral("show-window"); }
// The running instance's answer once it has kept a message; a connection that closes
// without it dropped the message.
inline QByteArray takenReply() { return QByteArrayLiteral("{taken}"); }

} // namespace ApLinkHandOffWords
