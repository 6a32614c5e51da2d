/*
 * Runs FTP commands from a queue, one at a time, over a control connection, and fetches files in
 * passive mode over a second one. Public calls append a Pending, and a queued event starts the
 * front one. Reply lines go from onControlReadyRead through handleLine to handleReply, where
 * m_step decides what a code means, and finishCommand or failCommand ends the command. A retrieval
 * ends well only when both the server's final reply and the end of the data have come. abort()
 * raises m_epoch, so code that emits a signal compares it afterwards and stops if a slot has
 * aborted the run.
 */
#include "engine/net/ap_ftp_client.h"

#include "engine/net/ap_failure_reason.h"
#include "engine/net/ap_http_client.h"
#include "engine/net/ap_net_timeouts.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <cstring>

namespace {

// A CR or LF would let one argument smuggle a second command onto the control
// connection; a NUL truncates it on many servers.
bool holdsLineBreakOrNul(const QString& s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')) || s.contains(QChar(0));
}

bool holdsLineBreakOrNul(const QByteArray& s)
{
    return s.contains('\r') || s.contains('\n') || s.contains('\0');
}

// "229 Entering Extended Passive Mode (|||port|)": only the port is used. A multi-line
// reply arrives joined, and its other lines may hold parentheses of their own, so every
// group is tried until one has the form "(<d><d><d>port<d>)".
quint16 parseEpsvPort(const QString& text)
{
    int open = text.indexOf(QLatin1Char('('));
    while (open >= 0) {
        const int closing = text.indexOf(QLatin1Char(')'), open + 1);
        if (closing < 0)
            return 0;
        const QString inner = text.mid(open + 1, closing - open - 1);
        // Five characters are the least that fit: three delimiters, one digit and the closing
        // delimiter. For "(|||6446|)" the inner text has 8 characters, and mid(3, 4) leaves
        // "6446". A digit as delimiter is refused, since "(11121)" would otherwise read as port 2.
        if (inner.size() >= 5) {
            const QChar d = inner.at(0);
            if (inner.at(1) == d && inner.at(2) == d && inner.endsWith(d) && !d.isDigit()) {
                bool ok = false;
                const uint port = inner.mid(3, inner.size() - 4).toUInt(&ok);
                if (ok && port > 0 && port <= 65535)
                    return quint16(port);
            }
        }
        open = text.indexOf(QLatin1Char('('), open + 1);
    }
    return 0;
}

// "227 Entering Passive Mode (h1,h2,h3,h4,p1,p2)": the address is ignored on
// purpose, the data connection goes to the control connection's peer.
quint16 parsePasvPort(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("(\\d{1,3}),(\\d{1,3}),(\\d{1,3}),(\\d{1,3}),(\\d{1,3}),(\\d{1,3})"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return 0;
    const uint hi = m.captured(5).toUInt();
    const uint lo = m.captured(6).toUInt();
    // The pattern lets numbers up to 999 through, so the range is checked here. For "25,46" the
    // port is 25 * 256 + 46 = 6446; "0,0" gives 0, which the caller takes as no port, like a reply
    // that does not match.
    if (hi > 255 || lo > 255)
        return 0;
    return quint16(hi * 256 + lo);
}

} // namespace

ApFtpClient::ApFtpClient(QObject* parent) : QObject(parent), m_idleTimer(new QTimer(this))
{
    m_idleTimer->setSingleShot(true);
    connect(m_idleTimer, &QTimer::timeout, this, &ApFtpClient::onIdleTimeout);
}

void ApFtpClient::touch()
{
    // start() on a running timer begins its interval anew, so the limit counts from the last
    // progress. Between commands the timer stays off, and an idle connection is not timed out by
    // it.
    if (m_running)
        m_idleTimer->start(ApNet::inactivityTimeoutMs.load());
}

void ApFtpClient::onIdleTimeout()
{
    if (!m_running)
        return;
    dropControlAndFail(tr("Connection timed out"));
}

void ApFtpClient::dropControlAndFail(const QString& text)
{
    // setState() emits, and a slot may abort() there. The run that was to fail is then already
    // gone, and failCommand() must not hit commands queued since.
    const quint64 epoch = m_epoch;
    disposeData();
    disposeControl(false);
    setState(Unconnected);
    if (epoch != m_epoch)
        return;
    if (m_running)
        failCommand(UnknownError, text);
}

ApFtpClient::~ApFtpClient()
{
    // Both helpers disconnect the sockets from this object before closing them, so no socket
    // signal reaches a client that is being destroyed.
    disposeData();
    disposeControl(false);
}

int ApFtpClient::connectToHost(const QString& host, quint16 port)
{
    Pending c;
    c.command = ConnectToHost;
    c.arg = host;
    c.port = port;
    // A bad argument is only marked here. The caller still gets an id, and startNextCommand()
    // reports the failure under that id.
    c.badArgument = holdsLineBreakOrNul(host);
    return enqueue(c);
}

int ApFtpClient::login(const QString& user, const QString& password)
{
    Pending c;
    c.command = Login;
    c.arg = user;
    c.arg2 = password;
    c.badArgument = holdsLineBreakOrNul(user) || holdsLineBreakOrNul(password);
    return enqueue(c);
}

int ApFtpClient::rawCommand(const QString& command)
{
    return enqueueLine(RawCommand, command.toUtf8());
}

int ApFtpClient::get(const QString& file)
{
    return enqueueLine(Get, file.toUtf8());
}

int ApFtpClient::enqueueLine(Command command, const QByteArray& line)
{
    Pending c;
    c.command = command;
    c.line = line;
    c.badArgument = holdsLineBreakOrNul(line);
    return enqueue(c);
}

int ApFtpClient::close()
{
    Pending c;
    c.command = Close;
    return enqueue(c);
}

int ApFtpClient::queueRetrieval(const QUrl& url, qint64 restAt)
{
    // The path's escapes are the bytes its name holds on the server, UTF-8 or not: "%FC" of a
    // Latin-1 server is the byte 0xFC, never a replacement character.
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    connectToHost(url.host(), quint16(url.port(21)));
    if (!url.userName().isEmpty())
        login(url.userName(QUrl::FullyDecoded), url.password(QUrl::FullyDecoded));
    else
        login();
    rawCommand(QStringLiteral("TYPE I"));
    enqueueLine(RawCommand, "SIZE " + path);
    if (restAt >= 0)
        rawCommand(QStringLiteral("REST %1").arg(restAt));
    const int id = enqueueLine(Get, path);
    close();
    return id;
}

// Reads the text of a SIZE reply, without its code: "1048576" gives 1048576, "No such file" gives
// 0. So 0 stands for an unknown size as well as for an empty file.
qint64 ApFtpClient::announcedSize(const QString& detail)
{
    bool ok = false;
    const qint64 size = detail.trimmed().toLongLong(&ok);
    return ok ? size : 0;
}

QString ApFtpClient::failureReason() const
{
    // The one place the client's texts become a reason: they may quote the server at length.
    return ApFailureReason::ftpTransport(ApFailureReason::ServerWords(m_errorString));
}

qint64 ApFtpClient::bytesAvailable() const
{
    return m_held.size() - m_heldPos + (m_data ? m_data->bytesAvailable() : 0);
}

// Held bytes arrived before those in the socket and must be handed out first. With 10 held, 20 in
// the socket and maxlen 16, the caller gets the 10 and then 6 from the socket. A socket error
// counts as no bytes, so the result is never negative for it.
qint64 ApFtpClient::read(char* data, qint64 maxlen)
{
    qint64 n = 0;
    if (m_heldPos < m_held.size()) {
        n = qMin(maxlen, qint64(m_held.size() - m_heldPos));
        std::memcpy(data, m_held.constData() + m_heldPos, size_t(n));
        m_heldPos += int(n);
        if (m_heldPos == m_held.size()) {
            m_held.clear();
            m_heldPos = 0;
        }
    }
    if (n < maxlen && m_data)
        n += qMax<qint64>(0, m_data->read(data + n, maxlen - n));
    m_received += n;
    return n;
}

QByteArray ApFtpClient::readAll()
{
    QByteArray out(int(bytesAvailable()), Qt::Uninitialized);
    out.truncate(int(read(out.data(), out.size())));
    return out;
}

// The returned array points into m_piece, and the next call overwrites those bytes. A caller that
// keeps a piece longer, or beyond the life of this client, needs a deep copy. An empty result
// means that nothing can be read now, not that the file has ended.
QByteArray ApFtpClient::readPiece()
{
    // Sized once; never shared (the piece handed out only points into it), so never copied.
    if (m_piece.size() != ReadPieceSize)
        m_piece.resize(ReadPieceSize);
    const qint64 n = read(m_piece.data(), ReadPieceSize);
    return n > 0 ? QByteArray::fromRawData(m_piece.constData(), int(n)) : QByteArray();
}

ApFtpClient::Command ApFtpClient::currentCommand() const
{
    return m_running && !m_pending.isEmpty() ? m_pending.front().command : None;
}

// The running command stays at the front of m_pending until it ends. finishCommand() and
// failCommand() clear m_running before they emit, so in a slot of commandFinished this is already
// 0 and the slot has to use the signal's id.
int ApFtpClient::currentId() const
{
    return m_running && !m_pending.isEmpty() ? m_pending.front().id : 0;
}

// Tears everything down at once but reports it later from the event loop, so the caller gets no
// commandFinished or done in the middle of its own call. With nothing queued, connected or owed it
// does nothing.
void ApFtpClient::abort()
{
    if (m_aborting)
        return;
    const bool owesDone = m_doneOwed || !m_pending.isEmpty();
    if (!owesDone && !m_control && m_state == Unconnected)
        return;

    ++m_epoch;
    m_aborting = true;
    // Taken before the queue and m_running are cleared; after that currentId() would give 0 and
    // the running command would never be reported as ended.
    const int runningId = currentId();
    m_pending.clear();
    m_running = false;
    m_idleTimer->stop();
    m_doneOwed = false;
    m_step = StepIdle;
    // A start already posted will find a changed epoch and return without clearing this flag. Left
    // set, it would keep scheduleStart() from ever posting another.
    m_startScheduled = false;

    disposeData();
    m_held.clear();
    m_heldPos = 0;
    if (m_control && m_control->state() == QAbstractSocket::ConnectedState)
        sendLine(QStringLiteral("ABOR"));
    disposeControl(true);

    if (owesDone) {
        m_error = UnknownError;
        m_errorString = tr("Aborted");
    }
    QMetaObject::invokeMethod(
        this, [this, runningId, owesDone] { finishAbort(runningId, owesDone); }, Qt::QueuedConnection);
}

void ApFtpClient::finishAbort(int runningId, bool owesDone)
{
    // Cleared before the signals, so that a slot may queue commands or abort again. Commands
    // queued earlier in the abort could not schedule themselves, which is why the end of this
    // method does it for them.
    m_aborting = false;
    const quint64 epoch = m_epoch;
    if (runningId > 0) {
        emit commandFinished(runningId, true);
        if (epoch != m_epoch)
            return;
    }
    if (owesDone) {
        emit done(true);
        if (epoch != m_epoch)
            return;
    }
    setState(Unconnected);
    if (epoch != m_epoch)
        return;
    // Commands queued while the abort was under way start now.
    if (!m_pending.isEmpty())
        scheduleStart();
}

int ApFtpClient::enqueue(Pending cmd)
{
    cmd.id = m_nextId++;
    m_pending.append(cmd);
    // While a command runs, finishCommand() starts the next one, so no start is posted here.
    if (!m_running)
        scheduleStart();
    return cmd.id;
}

// The start is posted rather than made directly, so a caller can queue a whole sequence and note
// the ids before the first signal comes. m_startScheduled keeps it to one posted start at a time,
// and the captured epoch makes a start from before an abort() do nothing.
void ApFtpClient::scheduleStart()
{
    if (m_startScheduled || m_aborting)
        return;
    m_startScheduled = true;
    const quint64 epoch = m_epoch;
    QMetaObject::invokeMethod(
        this,
        [this, epoch] {
            if (epoch != m_epoch)
                return;
            m_startScheduled = false;
            startNextCommand();
        },
        Qt::QueuedConnection);
}

void ApFtpClient::startNextCommand()
{
    if (m_aborting || m_running || m_pending.isEmpty())
        return;

    // Arguments are checked for the whole queue before anything is sent, so a
    // bad one stops the run before the control connection is even opened.
    for (const Pending& c : qAsConst(m_pending)) {
        if (!c.badArgument)
            continue;
        // The bad command is reported as started and failed even if it is not the front one; the
        // commands dropped with it get no signals of their own. Each emit may lead to abort(),
        // hence the check after it.
        const int id = c.id;
        m_pending.clear();
        m_doneOwed = false;
        m_error = UnknownError;
        m_errorString = tr("Invalid argument: it holds a line break or a NUL character");
        const quint64 epoch = m_epoch;
        emit commandStarted(id);
        if (epoch != m_epoch)
            return;
        emit commandFinished(id, true);
        if (epoch != m_epoch)
            return;
        emit done(true);
        return;
    }

    m_running = true;
    m_doneOwed = true;
    m_error = NoError;
    m_errorString.clear();
    // A copy, not a reference: a slot of commandStarted may clear the queue or append to it, and
    // either could leave a reference into the list dangling.
    const Pending cmd = m_pending.front();
    const quint64 epoch = m_epoch;
    emit commandStarted(cmd.id);
    if (epoch != m_epoch)
        return;
    touch();
    runCommand(cmd);
}

void ApFtpClient::runCommand(const Pending& cmd)
{
    // In the cases below, a break means that the command needs a connection and has none; it leads
    // to the NotConnected failure after the switch.
    const bool connected = m_control && m_control->state() == QAbstractSocket::ConnectedState;
    switch (cmd.command) {
    case ConnectToHost: {
        disposeData();
        disposeControl(true);
        // A refusal of EPSV is remembered per connection, as the next server may accept it.
        m_epsvRefused = false;
        // Set before connecting, because onControlError() takes this step as the sign that the
        // connection could not be made. The command ends with the server's greeting, not when the
        // socket connects.
        m_step = StepGreeting;
        m_control = new QTcpSocket(this);
        connect(m_control, &QAbstractSocket::stateChanged, this,
                [this](QAbstractSocket::SocketState s) { onControlStateChanged(int(s)); });
        connect(m_control, &QIODevice::readyRead, this, &ApFtpClient::onControlReadyRead);
        connect(m_control, &QAbstractSocket::disconnected, this, &ApFtpClient::onControlDisconnected);
        connect(m_control, &QAbstractSocket::errorOccurred, this,
                [this](QAbstractSocket::SocketError e) { onControlError(int(e)); });
        m_control->connectToHost(cmd.arg, cmd.port);
        return;
    }
    case Login:
        if (!connected)
            break;
        m_step = StepUser;
        sendLine(QStringLiteral("USER ") + (cmd.arg.isEmpty() ? QStringLiteral("anonymous") : cmd.arg));
        return;
    case RawCommand:
        if (!connected)
            break;
        m_step = StepRaw;
        sendLine(cmd.line);
        return;
    case Get:
        if (!connected)
            break;
        m_retrReplied = false;
        m_dataEnded = false;
        m_received = 0;
        // What an earlier retrieval left unread is no part of this file.
        m_held.clear();
        m_heldPos = 0;
        m_step = m_epsvRefused ? StepPasv : StepEpsv;
        sendLine(m_epsvRefused ? QStringLiteral("PASV") : QStringLiteral("EPSV"));
        return;
    case Close:
        // Closing what is not connected counts as success, so a close() queued after the server
        // has hung up does not fail the run.
        if (!connected) {
            const quint64 epoch = m_epoch;
            disposeControl(false);
            setState(Unconnected);
            if (epoch == m_epoch)
                finishCommand();
            return;
        }
        m_step = StepQuit;
        sendLine(QStringLiteral("QUIT"));
        setState(Closing);
        return;
    case None:
        finishCommand();
        return;
    }
    failCommand(NotConnected, tr("Not connected"));
}

// Ends the front command with success. done(false) comes only once the queue is empty, counting
// commands that a slot of commandFinished has just added, so it marks the end of a run and not of
// a command.
void ApFtpClient::finishCommand()
{
    if (!m_running || m_pending.isEmpty())
        return;
    m_running = false;
    m_idleTimer->stop();
    m_step = StepIdle;
    const int id = m_pending.front().id;
    const quint64 epoch = m_epoch;
    emit commandFinished(id, false);
    if (epoch != m_epoch)
        return;
    m_pending.removeFirst();
    if (m_pending.isEmpty()) {
        m_doneOwed = false;
        emit done(false);
    } else {
        scheduleStart();
    }
}

// One failure ends the whole run: the rest of the queue is dropped without signals, though the
// control connection is left as it is. keepUnread() must come before disposeData(), which would
// discard what the reader has not yet taken. The error is set before the signals so that slots can
// read it.
void ApFtpClient::failCommand(Error error, const QString& text)
{
    if (!m_running || m_pending.isEmpty())
        return;
    const int id = m_pending.front().id;
    m_running = false;
    m_idleTimer->stop();
    m_step = StepIdle;
    m_pending.clear();
    keepUnread();
    disposeData();
    m_error = error;
    m_errorString = text;
    const quint64 epoch = m_epoch;
    emit commandFinished(id, true);
    if (epoch != m_epoch)
        return;
    // Cleared only after commandFinished: if a slot aborts there, abort() sees that done is still
    // owed and delivers it.
    m_doneOwed = false;
    emit done(true);
}

bool ApFtpClient::sendLine(const QByteArray& line)
{
    if (!m_control)
        return false;
    // Its reply has the whole limit.
    touch();
    const QByteArray bytes = line + "\r\n";
    return m_control->write(bytes) == bytes.size();
}

// Directly connected slots run before this returns and may call abort(). A caller with more to do
// saves m_epoch first and compares it afterwards.
void ApFtpClient::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(int(state));
}

void ApFtpClient::disposeControl(bool graceful)
{
    // Half a reply from this connection must not be joined to the first lines of the next.
    m_lineBuffer.clear();
    m_multiLineCode = 0;
    m_replyLines.clear();
    m_replyBytes = 0;
    QTcpSocket* s = m_control;
    if (!s)
        return;
    m_control = nullptr;
    // Must come before the socket is closed: closing emits disconnected(), which would otherwise
    // run onControlDisconnected() for a connection given up on purpose.
    s->disconnect(this);
    if (graceful && s->state() == QAbstractSocket::ConnectedState) {
        // Lets a last command (ABOR) reach the server before the socket closes.
        connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
        s->disconnectFromHost();
        // With nothing left to write the socket may be closed by now. A second deleteLater() does
        // no harm; the object is still deleted once.
        if (s->state() == QAbstractSocket::UnconnectedState)
            s->deleteLater();
    } else {
        s->abort();
        s->deleteLater();
    }
}

// abort() throws away what the socket still holds, so a caller that wants those bytes runs
// keepUnread() first.
void ApFtpClient::disposeData()
{
    QTcpSocket* s = m_data;
    if (!s)
        return;
    m_data = nullptr;
    s->disconnect(this);
    s->abort();
    s->deleteLater();
}

void ApFtpClient::onControlStateChanged(int socketState)
{
    switch (QAbstractSocket::SocketState(socketState)) {
    case QAbstractSocket::HostLookupState:
        setState(HostLookup);
        break;
    case QAbstractSocket::ConnectingState:
        setState(Connecting);
        break;
    case QAbstractSocket::ConnectedState:
        setState(Connected);
        break;
    // Closing and Unconnected are set by the code that ends the connection, which also has to
    // settle the running command.
    default:
        break;
    }
}

void ApFtpClient::onControlReadyRead()
{
    if (!m_control)
        return;
    // Bytes alone are no progress: a server that trickles its lines gets no more time than
    // one that sends nothing.
    m_lineBuffer += m_control->readAll();
    // Both marks are needed: abort() changes the epoch, while a reply to QUIT or an overlong reply
    // only takes m_control away.
    const quint64 epoch = m_epoch;
    QTcpSocket* const control = m_control;
    int start = 0;
    for (;;) {
        const int nl = m_lineBuffer.indexOf('\n', start);
        if (nl < 0)
            break;
        if (nl - start > MaxReplyLine) {
            dropControlAndFail(tr("The server's reply is too long"));
            return;
        }
        int end = nl;
        if (end > start && m_lineBuffer.at(end - 1) == '\r')
            --end;
        const QByteArray line = m_lineBuffer.mid(start, end - start);
        start = nl + 1;
        handleLine(line);
        // A handler may have aborted or dropped the connection (and its buffer).
        if (epoch != m_epoch || m_control != control)
            return;
    }
    // What remains is the start of a line. Of "220 Hi\r\n331" the first line is handled, and "331"
    // waits here for its end.
    m_lineBuffer.remove(0, start);
    // A line without an end would otherwise grow without bound.
    if (m_lineBuffer.size() > MaxReplyLine)
        dropControlAndFail(tr("The server's reply is too long"));
}

// Turns lines into whole replies. "211-Features", " SIZE" and "211 End" become code 211 with the
// text "Features\n SIZE\nEnd"; the lines between keep all their characters, even if they start
// with another code. m_multiLineCode is 0 outside such a reply.
void ApFtpClient::handleLine(const QByteArray& line)
{
    // UTF-8 where it is valid UTF-8, else Latin-1, as an HTTP status phrase is read.
    const QString text = ApHttpClient::textOfField(QString::fromLatin1(line));
    if (m_multiLineCode) {
        // A multi-line reply ends with a line that starts with its code and a space.
        const QString code = QString::number(m_multiLineCode);
        if (text.startsWith(code) && (text.size() == 3 || text.at(3) == QLatin1Char(' '))) {
            m_replyLines << text.mid(4);
            const int replyCode = m_multiLineCode;
            const QString detail = m_replyLines.join(QLatin1Char('\n'));
            m_multiLineCode = 0;
            m_replyLines.clear();
            handleReply(replyCode, detail);
        } else {
            m_replyLines << text;
            m_replyBytes += line.size();
            if (m_replyBytes > MaxReply)
                dropControlAndFail(tr("The server's reply is too long"));
        }
        return;
    }
    if (text.size() < 3 || !text.at(0).isDigit() || !text.at(1).isDigit() || !text.at(2).isDigit())
        return; // not a reply line; nothing to act on
    const int code = text.left(3).toInt();
    if (text.size() > 3 && text.at(3) == QLatin1Char('-')) {
        m_multiLineCode = code;
        m_replyLines = QStringList{text.mid(4)};
        m_replyBytes = line.size();
        return;
    }
    handleReply(code, text.mid(4));
}

void ApFtpClient::handleReply(int code, const QString& text)
{
    if (!m_running)
        return; // unsolicited (for example 421 before the server hangs up)
    const bool preliminary = code < 200;
    // A final reply is progress; a preliminary one ("120 Service ready in ...", "150") can
    // come again and again without any.
    if (!preliminary)
        touch();
    switch (m_step) {
    case StepGreeting:
        if (preliminary)
            return;
        if (code < 300)
            finishCommand();
        else
            failCommand(UnknownError, tr("Connecting to host failed:\n%1").arg(text));
        return;
    case StepUser:
    case StepPass:
        if (preliminary)
            return;
        // Only the first 331 asks for the password; another one after PASS is a failed login. A
        // success straight after USER logs in without any PASS.
        if (m_step == StepUser && code == 331) {
            m_step = StepPass;
            const Pending& cmd = m_pending.front();
            const bool anonymous = cmd.arg.isEmpty();
            const QString password = anonymous && cmd.arg2.isEmpty() ? QStringLiteral("anonymous@") : cmd.arg2;
            sendLine(password.isEmpty() ? QStringLiteral("PASS") : QStringLiteral("PASS ") + password);
            return;
        }
        if (code >= 200 && code < 300) {
            const quint64 epoch = m_epoch;
            setState(LoggedIn);
            if (epoch == m_epoch)
                finishCommand();
        } else {
            failCommand(UnknownError, tr("Login failed:\n%1").arg(text));
        }
        return;
    case StepRaw: {
        if (preliminary)
            return;
        // As with QFtp, any final reply completes a raw command; the caller judges the code.
        const quint64 epoch = m_epoch;
        emit rawCommandReply(code, text);
        if (epoch == m_epoch)
            finishCommand();
        return;
    }
    case StepEpsv:
        if (preliminary)
            return;
        if (code == 229) {
            const quint16 port = parseEpsvPort(text);
            if (port)
                connectData(port);
            else
                failCommand(UnknownError, tr("Downloading file failed:\n%1").arg(text));
        } else if (code >= 400) {
            // Tries PASV within the same Get, and lets later ones on this connection skip EPSV. A
            // 229 whose port cannot be read fails instead of falling back.
            m_epsvRefused = true;
            m_step = StepPasv;
            sendLine(QStringLiteral("PASV"));
        } else {
            failCommand(UnknownError, tr("Downloading file failed:\n%1").arg(text));
        }
        return;
    case StepPasv:
        if (preliminary)
            return;
        if (code == 227) {
            const quint16 port = parsePasvPort(text);
            if (port) {
                connectData(port);
                return;
            }
        }
        failCommand(UnknownError, tr("Downloading file failed:\n%1").arg(text));
        return;
    case StepRetr:
        if (preliminary)
            return;
        if (code < 300) {
            // This reply travels on the control connection and can overtake the last bytes of the
            // file, so it does not end the Get by itself.
            m_retrReplied = true;
            maybeFinishGet();
        } else {
            failCommand(UnknownError, tr("Downloading file failed:\n%1").arg(text));
        }
        return;
    // Any reply to QUIT, even an error, closes the connection and counts as success.
    case StepQuit: {
        const quint64 epoch = m_epoch;
        disposeControl(true);
        setState(Unconnected);
        if (epoch == m_epoch)
            finishCommand();
        return;
    }
    case StepDataConnect:
        // Nothing is expected while the data connection is being opened.
        if (code >= 400)
            failCommand(UnknownError, tr("Downloading file failed:\n%1").arg(text));
        return;
    case StepIdle:
        return;
    }
}

void ApFtpClient::onControlDisconnected()
{
    // A server may hang up on QUIT without answering, and that is a normal end. In any other step
    // a lost control connection fails the running command, even if its data has all arrived.
    const bool quitting = m_running && m_step == StepQuit;
    const quint64 epoch = m_epoch;
    disposeControl(false);
    setState(Unconnected);
    if (epoch != m_epoch)
        return;
    if (quitting)
        finishCommand();
    else if (m_running)
        failCommand(UnknownError, tr("Connection closed"));
}

void ApFtpClient::onControlError(int socketError)
{
    const auto e = QAbstractSocket::SocketError(socketError);
    if (e == QAbstractSocket::RemoteHostClosedError)
        return; // disconnected() follows
    // Read before disposeControl(), which clears m_control. That call also cuts the socket's
    // signals, so a disconnected() after the error does not report the failure twice.
    const QString reason = m_control ? m_control->errorString() : QString();
    const bool connecting = m_running && m_step == StepGreeting;
    const quint64 epoch = m_epoch;
    disposeControl(false);
    setState(Unconnected);
    if (epoch != m_epoch || !m_running)
        return;
    if (connecting) {
        const Error err = e == QAbstractSocket::HostNotFoundError ? HostNotFound
                          : e == QAbstractSocket::ConnectionRefusedError ? ConnectionRefused
                                                                         : UnknownError;
        failCommand(err, tr("Connecting to host failed:\n%1").arg(reason));
    } else {
        failCommand(UnknownError, reason);
    }
}

void ApFtpClient::connectData(quint16 port)
{
    disposeData();
    m_step = StepDataConnect;
    m_data = new QTcpSocket(this);
    // Without a limit each read would take the system's whole queue into fresh memory.
    m_data->setReadBufferSize(DataReadBufferSize);
    // RETR waits until the data connection stands. The front of the queue is still the running
    // Get, whose line holds the path's raw bytes.
    connect(m_data, &QAbstractSocket::connected, this, [this] {
        m_step = StepRetr;
        sendLine("RETR " + m_pending.front().line);
    });
    connect(m_data, &QIODevice::readyRead, this, &ApFtpClient::onDataReadyRead);
    connect(m_data, &QAbstractSocket::disconnected, this, &ApFtpClient::onDataDisconnected);
    connect(m_data, &QAbstractSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError e) { onDataError(int(e)); });
    // Never the address of a PASV reply: a server (or anyone who can alter its
    // replies) could otherwise point the data connection at any host.
    m_data->connectToHost(m_control->peerAddress(), port);
}

void ApFtpClient::onDataReadyRead()
{
    if (bytesAvailable() <= 0)
        return;
    touch();
    const quint64 epoch = m_epoch;
    emit readyRead();
    if (epoch != m_epoch)
        return;
    // The size is not asked for by get(), so the total is unknown (0), as QFtp reports it.
    emit dataTransferProgress(m_received, 0);
}

void ApFtpClient::keepUnread()
{
    if (!m_data || m_data->bytesAvailable() <= 0)
        return;
    // Drops what was already read, so the offset starts at 0 and the order is kept. With 100 bytes
    // held, 40 of them read, and 50 in the socket, 60 + 50 = 110 remain.
    if (m_heldPos > 0) {
        m_held.remove(0, m_heldPos);
        m_heldPos = 0;
    }
    m_held += m_data->readAll();
}

void ApFtpClient::onDataDisconnected()
{
    if (!m_data)
        return;
    const quint64 epoch = m_epoch;
    keepUnread();
    disposeData();
    // Set before the reader is told, though the Get ends only in maybeFinishGet() below. Bytes the
    // reader still leaves stay in m_held and can be read after commandFinished, until the next Get
    // or an abort().
    m_dataEnded = true;
    // No later read of the socket announces what a reader leaves now: it is announced again
    // for as long as the reader takes some of it.
    for (qint64 left = bytesAvailable(); left > 0;) {
        onDataReadyRead();
        if (epoch != m_epoch || m_data)
            return;
        const qint64 now = bytesAvailable();
        if (now >= left)
            break;
        left = now;
    }
    if (epoch != m_epoch || m_data)
        return;
    maybeFinishGet();
}

void ApFtpClient::onDataError(int socketError)
{
    if (QAbstractSocket::SocketError(socketError) == QAbstractSocket::RemoteHostClosedError)
        return; // the end of the data; disconnected() follows
    // Read first, since failCommand() disposes of the socket. What arrived before the error is
    // kept there for the reader.
    const QString reason = m_data ? m_data->errorString() : QString();
    failCommand(UnknownError, tr("Downloading file failed:\n%1").arg(reason));
}

// Called from both ends of a retrieval, which may come in either order; the later one finishes it.
// Ending on the reply alone could lose the tail of the file, and ending on the disconnect alone
// would take a transfer that broke off for a complete one.
void ApFtpClient::maybeFinishGet()
{
    if (m_running && m_step == StepRetr && m_retrReplied && m_dataEnded)
        finishCommand();
}
