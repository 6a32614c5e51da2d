#include "app/ap_link_hand_off.h"

#include "core/ap_link_hand_off_words.h"
#include "core/ap_local_server_name.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTextStream>
#include <QThread>

namespace {
// The hand-off's texts, in the translation context they are filed under.
struct HandOffTexts {
    Q_DECLARE_TR_FUNCTIONS(ApLinkHandOff)
};

// The running instance answers from its event loop; a dialog it shows keeps that loop going,
// so only a hung instance takes longer than this.
constexpr int ReplyTimeoutMs = 10000;

int fail(QTextStream& err, const QString& text)
{
    err << text << '\n';
    err.flush();
    return 1;
}

// Sends `message` and waits until the running instance says it kept it.
bool deliver(QLocalSocket& socket, const QByteArray& message, QString* error)
{
    socket.write(message);
    QElapsedTimer timer;
    timer.start();
    QByteArray reply;
    while (!reply.contains(ApLinkHandOffWords::takenReply())) {
        const int left = int(ReplyTimeoutMs - timer.elapsed());
        if (left <= 0) {
            *error = HandOffTexts::tr("The running Vorla did not answer.");
            return false;
        }
        if (socket.bytesToWrite() > 0) {
            if (!socket.waitForBytesWritten(left)) {
                *error = socket.errorString();
                return false;
            }
            continue;
        }
        if (!socket.waitForReadyRead(left) && socket.bytesAvailable() == 0) {
            *error = socket.state() == QLocalSocket::UnconnectedState
                         ? HandOffTexts::tr("The running Vorla closed the connection without taking it.")
                         : socket.errorString();
            return false;
        }
        reply += socket.readAll();
    }
    socket.disconnectFromServer();
    return true;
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
            *error = HandOffTexts::tr("The path cannot be handed to the running Vorla because it contains \"}\": %1")
                         .arg(handedLink);
        return false;
    }
    return true;
}

QByteArray linkHandOffMessage(const QString& handedLink)
{
    return '{' + ApLinkHandOffWords::linkCommand() + "=>[vrl]@" + handedLink.toUtf8() + '}';
}

QByteArray raiseWindowMessage()
{
    return '{' + ApLinkHandOffWords::showWindowCommand() + "=>[vrl]@}";
}

int handOffToRunningInstance(const ApStartupArguments& arguments, const QString& serverName, int timeoutMs,
                             QTextStream& out, QTextStream& err)
{
    QString handedLink;
    QString error;
    if (arguments.loadLink && !linkForHandOff(arguments.link, handedLink, &error))
        return fail(err, error);
    if (serverName.isEmpty()) {
        ApUtilities::localSocketFolder(&error);
        return fail(err,
                    HandOffTexts::tr("Vorla is already running, but its local socket cannot be used: %1").arg(error));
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
            return fail(err,
                        HandOffTexts::tr("Vorla is already running, but it does not answer on its local socket (%1).")
                            .arg(socket.errorString()));
        }
        QThread::msleep(50);
    }
    // Whoever listens there must be this user's own Vorla: a link may carry a tracker's pass key.
    if (!ApUtilities::localPeerIsThisUser(socket.socketDescriptor())) {
        socket.abort();
        return fail(err, HandOffTexts::tr("The local socket %1 belongs to another user; the link was not sent.")
                             .arg(serverName));
    }

    if (!arguments.loadLink) {
        // A window the user cannot find again comes to the front; a hidden start leaves it be.
        if (!arguments.hiddenStart)
            deliver(socket, raiseWindowMessage(), &error);
        socket.abort();
        out << HandOffTexts::tr("Vorla is already running") << '\n';
        out.flush();
        return 0;
    }

    if (!deliver(socket, linkHandOffMessage(handedLink), &error))
        return fail(err, HandOffTexts::tr("The link could not be handed to the running Vorla (%1).").arg(error));
    return 0;
}
