// Links from later starts of the program, over the local socket: one message per connection,
// "{link-url=>[vrl]@<link>}" in UTF-8. What arrives there is untrusted.
#include "mainwindow/main_window.h"

#include <QLocalSocket>

namespace {

const char* const PendingBytes = "vorlaPendingBytes";
// A link message is a few hundred bytes; a connection that sends more is not a later start.
constexpr int MaxMessageBytes = 64 * 1024;

// Ends a connection once: no signal of it reaches the window again.
void closeConnection(QLocalSocket* socket)
{
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

} // namespace

void MainWindow::ipcServerNewConnectionCallback()
{
    while (QLocalSocket* socket = ipcServer.nextPendingConnection()) {
        if (newTaskDialogInUse()) {
            closeConnection(socket);
            continue;
        }
        ipcClient = socket;
        connect(socket, &QLocalSocket::readyRead, this, &MainWindow::readIpcCommandData);
        // A peer that goes away without a whole message leaves nothing behind.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] {
            if (ipcClient == socket)
                ipcClient = nullptr;
        });
    }
}

void MainWindow::readIpcCommandData()
{
    // Any connection that signals is read, not only the one accepted last.
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    if (!socket)
        return;
    QByteArray bytes = socket->property(PendingBytes).toByteArray();
    bytes += socket->read(MaxMessageBytes + 1 - bytes.size());
    if (bytes.size() > MaxMessageBytes) {
        if (ipcClient == socket)
            ipcClient = nullptr;
        closeConnection(socket);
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
    // The connection ends before the link is acted on: a dialog's event loop may run a
    // long time, and nothing of this connection may be touched after it.
    if (ipcClient == socket)
        ipcClient = nullptr;
    closeConnection(socket);
    const QStringList parts = text.mid(open + 1, close - open - 1)
                                  .split(QStringLiteral("=>[vrl]@"), Qt::SkipEmptyParts, Qt::CaseSensitive);
    if (parts.size() >= 2 && parts.at(0) == QLatin1String("link-url"))
        routeLink(parts.at(1).trimmed());
}
