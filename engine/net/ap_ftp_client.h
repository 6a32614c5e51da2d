#pragma once
// FTP client with the command-queue model of Qt 4's QFtp, over QTcpSocket.
//
// Commands are queued and run one after the other from the event loop; each
// call returns the command's id. A failing command ends the queue: the rest is
// dropped and done(true) follows. Transfers are always passive (EPSV, falling
// back to PASV) and the data connection always goes to the control
// connection's peer, whatever address a PASV reply names. get() has no output
// device: data is read with readPiece() (or bytesAvailable()/read()/readAll()) after
// readyRead(). A reader takes what readyRead() announces: what it leaves holds the transfer
// while the data connection is open; once it has closed, what is left is announced again.
// A command's final reply must come within the inactivity limit of its sending; neither a
// preliminary reply, nor a line of a reply still under way, nor part of a line moves that
// limit on, only a final reply or the file's bytes do.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;
class QUrl;

class ApFtpClient : public QObject
{
    Q_OBJECT
public:
    // Same numbers as QFtp::State.
    enum State { Unconnected = 0, HostLookup = 1, Connecting = 2, Connected = 3, LoggedIn = 4, Closing = 5 };
    Q_ENUM(State)
    enum Error { NoError, UnknownError, HostNotFound, ConnectionRefused, NotConnected };
    Q_ENUM(Error)
    enum Command { None, ConnectToHost, Login, Close, Get, RawCommand };
    Q_ENUM(Command)

    // Longest reply line and longest multi-line reply taken from a server; a longer one fails
    // the running command and closes the control connection.
    static constexpr int MaxReplyLine = 8 * 1024;
    static constexpr int MaxReply = 64 * 1024;
    // The data connection holds at most this much unread: the rest waits in the system, and a
    // read takes a piece of at most ReadPieceSize into memory the client keeps.
    static constexpr qint64 DataReadBufferSize = 256 * 1024;
    static constexpr int ReadPieceSize = 128 * 1024;

    explicit ApFtpClient(QObject* parent = nullptr);
    ~ApFtpClient() override;

    int connectToHost(const QString& host, quint16 port = 21);
    // Anonymous login when user is empty.
    int login(const QString& user = QString(), const QString& password = QString());
    int rawCommand(const QString& command);
    // Sends RETR only; the transfer type is whatever the session last set.
    int get(const QString& file);
    int close();

    // Queues the fetch of a URL's file: connect to its host (port 21 unless it names one), log
    // in with its login (anonymously without one), binary type, "SIZE" of its path, "REST" at
    // restAt when that is not negative, the retrieval, and the close. Returns the retrieval's
    // id; the size arrives as the raw reply 213 (see announcedSize).
    int queueRetrieval(const QUrl& url, qint64 restAt = -1);
    // The size a 213 reply to "SIZE" tells; 0 when it is not a number.
    static qint64 announcedSize(const QString& detail);

    qint64 bytesAvailable() const;
    qint64 read(char* data, qint64 maxlen);
    QByteArray readAll();
    // The next piece of the received data (empty when none is left), in a buffer of the
    // client's own that the next call fills again: keep no copy of it past that call.
    QByteArray readPiece();

    State state() const { return m_state; }
    // The running retrieval's data connection has closed: what is available now is all that
    // is left of the file.
    bool dataEnded() const { return m_dataEnded; }
    // Nothing runs, waits, or is being aborted, and the control connection is closed.
    bool isIdle() const
    {
        return !m_running && m_pending.isEmpty() && !m_aborting && !m_startScheduled && m_state == Unconnected;
    }
    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    // Why the last run failed, in the words of the program's failure reasons.
    QString failureReason() const;
    Command currentCommand() const;
    int currentId() const;

public slots:
    // Drops the queue, closes the data connection, sends ABOR and closes the
    // control connection. done(true) and stateChanged(0) follow from the event
    // loop, never inside this call.
    void abort();

signals:
    void stateChanged(int state);
    void readyRead();
    void dataTransferProgress(qint64 done, qint64 total);
    void rawCommandReply(int replyCode, const QString& detail);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void done(bool error);

private:
    enum Step { StepIdle, StepGreeting, StepUser, StepPass, StepRaw, StepEpsv, StepPasv, StepDataConnect, StepRetr, StepQuit };

    struct Pending
    {
        int id = 0;
        Command command = None;
        QString arg;       // host or user
        QString arg2;      // password
        QByteArray line;   // the raw command, or the file, as sent
        quint16 port = 0;
        bool badArgument = false;
    };

    int enqueue(Pending cmd);
    int enqueueLine(Command command, const QByteArray& line);
    void scheduleStart();
    void startNextCommand();
    void runCommand(const Pending& cmd);
    void finishCommand();
    void failCommand(Error error, const QString& text);
    void finishAbort(int runningId, bool owesDone);

    bool sendLine(const QByteArray& line);
    bool sendLine(const QString& line) { return sendLine(line.toUtf8()); }
    void setState(State state);
    void disposeControl(bool graceful);
    void disposeData();

    void onControlStateChanged(int socketState);
    void onControlReadyRead();
    void onControlDisconnected();
    void onControlError(int socketError);
    void handleLine(const QByteArray& line);
    void handleReply(int code, const QString& text);

    void connectData(quint16 port);
    void onDataReadyRead();
    void onDataDisconnected();
    void onDataError(int socketError);
    // Keeps what the data connection still holds unread, for a reader after its end.
    void keepUnread();
    void maybeFinishGet();
    // Restarts the inactivity timeout while a command runs (a command sent, a final reply, the
    // file's bytes); on expiry the command fails.
    void touch();
    void onIdleTimeout();
    void dropControlAndFail(const QString& text);

    QTcpSocket* m_control = nullptr;
    QTcpSocket* m_data = nullptr;
    QList<Pending> m_pending;   // front is the running command while m_running
    bool m_running = false;
    bool m_doneOwed = false;   // a queue run is under way and has not emitted done()
    bool m_startScheduled = false;
    bool m_aborting = false;
    quint64 m_epoch = 0;       // bumped by abort(); emitters stop when it changes
    int m_nextId = 1;
    Step m_step = StepIdle;
    State m_state = Unconnected;
    Error m_error = NoError;
    QString m_errorString;

    QByteArray m_lineBuffer;   // control-connection bytes not yet split into lines
    int m_multiLineCode = 0;   // code of the multi-line reply being read, 0 when none
    QStringList m_replyLines;
    int m_replyBytes = 0;      // size of m_replyLines
    QTimer* m_idleTimer = nullptr;

    bool m_epsvRefused = false;
    bool m_retrReplied = false;
    bool m_dataEnded = false;
    qint64 m_received = 0;     // data bytes read by the reader
    QByteArray m_held;         // data the closed data connection held unread
    int m_heldPos = 0;
    QByteArray m_piece;        // readPiece()'s buffer
};
