// Links from later starts of the program, over the local socket: one message per connection,
// "{link-url=>[vrl]@<link>}" or "{show-window=>[vrl]@}" in UTF-8, answered with "{taken}"
// once the window has kept it. What arrives there is untrusted.
#include "mainwindow/intake/ap_task_intake.h"

#include "core/ap_link_hand_off_words.h"
#include "core/ap_local_server_name.h"
#include "mainwindow/intake/ap_task_intake_host.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace {

const char* const PendingBytes = "vorlaPendingBytes";
// A link message is a few hundred bytes; a connection that sends more is not a later start.
constexpr int MaxMessageBytes = 64 * 1024;
// A later start sends its message at once; connections that stay idle, or more than a later
// start ever opens, would only use up descriptors the downloads need.
constexpr int MaxOpenConnections = 16;
constexpr int IdleTimeoutMs = 5000;

// Ends a connection once: no signal of it reaches anyone again.
void endConnection(QLocalSocket* socket)
{
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

} // namespace

void ApTaskIntake::acceptConnections()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // The folder already keeps other users out; the peer's identity is checked as well.
        if (!ApUtilities::localPeerIsThisUser(socket->socketDescriptor())) {
            endConnection(socket);
            continue;
        }
        // Over the cap the oldest connection goes: a later start sends at once, so the newest
        // is the one most likely to carry a link.
        m_connections.removeAll(QPointer<QLocalSocket>());
        if (m_connections.size() >= MaxOpenConnections) {
            if (QLocalSocket* oldest = m_connections.takeFirst())
                endConnection(oldest);
        }
        m_connections.append(socket);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readConnection(socket); });
        // A peer that goes away without a whole message leaves nothing behind.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, [socket] { endConnection(socket); });
        idle->start(IdleTimeoutMs);
    }
}

void ApTaskIntake::readConnection(QLocalSocket* socket)
{
    // Any connection that signals is read, not only the one accepted last.
    if (!socket)
        return;
    QByteArray bytes = socket->property(PendingBytes).toByteArray();
    bytes += socket->read(MaxMessageBytes + 1 - bytes.size());
    if (bytes.size() > MaxMessageBytes) {
        endConnection(socket);
        return;
    }
    const int nul = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
    const int open = text.indexOf(QLatin1Char('{'));
    const int close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open + 1);
    if (close < 0) {
        // No whole message yet: the rest may still come on this connection.
        socket->setProperty(PendingBytes, bytes);
        return;
    }
    const QStringList parts = text.mid(open + 1, close - open - 1)
                                  .split(QStringLiteral("=>[vrl]@"), Qt::SkipEmptyParts, Qt::CaseSensitive);
    takeMessage(socket, parts.value(0), parts.value(1));
}

void ApTaskIntake::takeMessage(QLocalSocket* socket, const QString& command, const QString& argument)
{
    const QString link = argument.trimmed();
    const bool isLink = command == QLatin1String(ApLinkHandOffWords::linkCommand()) && !link.isEmpty();
    const bool isShow = command == QLatin1String(ApLinkHandOffWords::showWindowCommand());
    // The later start exits 0 only on this answer, so it is sent only for a message that is
    // kept: a link is routed (a dialog's link waits for the dialog to be free) before the
    // answer's bytes can matter.
    if (isLink || isShow) {
        socket->write(ApLinkHandOffWords::takenReply());
        socket->flush();
    }
    // The connection ends before the link is acted on: a dialog's event loop may run a
    // long time, and nothing of this connection may be touched after it.
    m_connections.removeAll(socket);
    socket->disconnect(this);
    socket->disconnectFromServer();
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(IdleTimeoutMs, socket, [socket] { endConnection(socket); });
    if (isShow)
        m_host.raiseWindow();
    else if (isLink)
        takeLink(link);
}
