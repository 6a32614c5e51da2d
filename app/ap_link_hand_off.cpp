#include "app/ap_link_hand_off.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTextStream>
#include <QThread>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("ApLinkHandOff", text);
}
} // namespace

bool linkForHandOff(const QString& link, QString& handedLink, QString* error)
{
    if (hasStartupLinkPrefix(link)) {
        // "}" ends the message; inside a URL it is the same character percent-encoded.
        handedLink = QString(link).replace(QLatin1Char('}'), QLatin1String("%7D"));
        return true;
    }
    const QFileInfo file(link);
    handedLink = file.exists() ? file.absoluteFilePath() : link;
    if (handedLink.contains(QLatin1Char('}'))) {
        if (error)
            *error = tr("The path cannot be handed to the running Vorla because it contains \"}\": %1").arg(handedLink);
        return false;
    }
    return true;
}

QByteArray linkHandOffMessage(const QString& handedLink)
{
    return QByteArray("{link-url=>[vrl]@") + handedLink.toUtf8() + '}';
}

int handOffToRunningInstance(const ApStartupArguments& arguments, const QString& serverName, int timeoutMs,
                             QTextStream& out, QTextStream& err)
{
    QString handedLink;
    QString error;
    if (arguments.loadLink && !linkForHandOff(arguments.link, handedLink, &error)) {
        err << error << '\n';
        err.flush();
        return 1;
    }

    // The running instance may still be building its window: keep trying until the time is up.
    QElapsedTimer timer;
    timer.start();
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(serverName);
        const int left = int(qMax<qint64>(0, timeoutMs - timer.elapsed()));
        if (socket.waitForConnected(left))
            break;
        socket.abort();
        if (timer.elapsed() >= timeoutMs) {
            err << tr("Vorla is already running, but it does not answer on its local socket (%1).")
                       .arg(socket.errorString())
                << '\n';
            err.flush();
            return 1;
        }
        QThread::msleep(50);
    }

    if (!arguments.loadLink) {
        socket.disconnectFromServer();
        out << tr("Vorla is already running") << '\n';
        out.flush();
        return 0;
    }

    const QByteArray message = linkHandOffMessage(handedLink);
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        const int left = int(timeoutMs - timer.elapsed());
        if (left <= 0 || !socket.waitForBytesWritten(left)) {
            err << tr("The link could not be handed to the running Vorla (%1).").arg(socket.errorString()) << '\n';
            err.flush();
            return 1;
        }
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return 0;
}
