#include "plugins/common/ap_command_channel.h"

#include "core/ap_local_server_name.h"
#include "plugins/common/ap_command_message.h"

#include <QLocalSocket>
#include <QtGlobal>

namespace {
// A live instance accepts at once; this only bounds a peer that hangs in accept.
constexpr int kProbeTimeoutMs = 1000;
}

ApCommandChannel::ApCommandChannel(const QString& programName, const QString& commandWord,
                                   Handler handler, QObject* parent)
    : QObject(parent)
    , m_serverName(ApUtilities::localServerName(programName))
    , m_commandWord(commandWord)
    , m_handler(std::move(handler))
{
    start();
}

ApCommandChannel::ApCommandChannel(const QString& programName, const QString& executablePath,
                                   const QString& commandWord, Handler handler, QObject* parent)
    : QObject(parent)
    , m_serverName(ApUtilities::localServerName(programName, executablePath))
    , m_commandWord(commandWord)
    , m_handler(std::move(handler))
{
    start();
}

ApCommandChannel::~ApCommandChannel()
{
    m_server.close();
}

bool ApCommandChannel::isListening() const
{
    return m_server.isListening();
}

void ApCommandChannel::start()
{
    // Listening replaces a socket file whether or not a server still owns it, so ask first:
    // an instance that answers keeps its channel and this one runs without.
    {
        QLocalSocket probe;
        probe.connectToServer(m_serverName);
        if (probe.waitForConnected(kProbeTimeoutMs)) {
            probe.abort();
            qWarning("Another instance already listens on %s; running without a command channel",
                     qPrintable(m_serverName));
            return;
        }
    }
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_serverName)) {
        // A stale file of a killed instance: ours, by the derived name, so it may go.
        QLocalServer::removeServer(m_serverName);
        m_server.listen(m_serverName);
    }
    connect(&m_server, &QLocalServer::newConnection, this, &ApCommandChannel::acceptConnections);
}

void ApCommandChannel::acceptConnections()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readCommand(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            // Whatever is still buffered was sent before the close; read it first.
            if (socket->bytesAvailable() > 0)
                readCommand(socket);
            release(socket);
        });
    }
}

void ApCommandChannel::readCommand(QLocalSocket* socket)
{
    if (socket->property("vorlaReleased").toBool())
        return;
    const ApCommandMessage message = ApCommandMessage::parse(socket->readAll(), m_commandWord);
    switch (message.kind) {
    case ApCommandMessage::Kind::Incomplete:
        return;
    case ApCommandMessage::Kind::Rejected:
        release(socket);
        return;
    case ApCommandMessage::Kind::Command:
        if (m_handler(message.argument))
            release(socket);
        return;
    }
}

void ApCommandChannel::release(QLocalSocket* socket)
{
    if (socket->property("vorlaReleased").toBool())
        return;
    socket->setProperty("vorlaReleased", true);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}
