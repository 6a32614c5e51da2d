#pragma once
// Runs tests/support/ftp_server.py (pyftpdlib) on 127.0.0.1 at a free port for
// the lifetime of the object, and reads back the commands it received.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class FtpTestServer
{
public:
    enum Variant {
        Normal,
        RefuseSize,    // "SIZE" answered with 550
        SizeZero,      // "SIZE" answered with "213 0"
        NoEpsv,        // "EPSV" refused, PASV replies name 127.0.0.2
        MultiLineEpsv, // "EPSV" answered with a multi-line 229 whose first line has other parentheses
        Slow,          // downloads sent at 32 KiB per second
        SizeShort,     // "SIZE" answers 1000 bytes less than the file holds
        SizeShortPaused, // as SizeShort, and the bytes past that size come after a pause
        SizeLong,      // "SIZE" answers 1000 bytes more than the file holds
        DropControl,   // after half of a file the control connection closes and the data one stays silent
        DataNeverOpens, // the data connection is taken and never served, nor its command answered
        CutWith426,     // half of a file, the data connection closed, then "426"
        CutWith426NoSize, // the same after "SIZE" answered "213 0"
        CutWith451,     // half of a file, the data connection closed, then "451"
        TrickleGreeting, // in place of the greeting, "120" lines a byte at a time, for ever
        TrickleReply,   // after the whole file, lines of a "226" reply a byte at a time, for ever
        HostileReply,   // "SIZE" answered by a 60 KB "550" holding control and bidirectional characters
        HostileGreeting, // the same as a "421" in place of the greeting
        HostileLogin,   // the same as a "530" to the password
        HostileRetr     // the same as a "550" to "RETR"
    };

    // Serves rootDir anonymously and to user/password.
    explicit FtpTestServer(const QString& rootDir, Variant variant = Normal,
                           const QString& user = QStringLiteral("vorla"),
                           const QString& password = QStringLiteral("open sesame"));
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    // Before start(): every command but those a client needs to fetch a file (USER, PASS, TYPE,
    // SIZE, REST, EPSV, PASV, RETR, ABOR, QUIT) is answered "502 Command not implemented.".
    void setStrict(bool strict) { m_strict = strict; }
    // Before start(): further options of tests/support/ftp_server.py, for any variant (a rate,
    // a transfer cut after some bytes or at an offset and the reply after it, RETR refused
    // after a delay, the final reply held until a file exists).
    void setOptions(const QStringList& options) { m_options = options; }

    // Starts the server and waits for its port; false (see errorString) on failure.
    bool start(int timeoutMs = 15000);
    quint16 port() const { return m_port; }
    QString user() const { return m_user; }
    QString password() const { return m_password; }
    QString errorString() const { return m_error; }

    // Every complete line the server logged so far: each received command line
    // as sent, and "#connect" for each accepted control connection.
    QStringList logLines() const;
    // logLines() without the "#connect" lines.
    QStringList commands() const;

private:
    QString m_root;
    Variant m_variant;
    QString m_user;
    QString m_password;
    QTemporaryDir m_dir;
    QProcess m_process;
    bool m_strict = false;
    QStringList m_options;
    quint16 m_port = 0;
    QString m_error;
};
