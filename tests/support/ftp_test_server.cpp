/*
 * Runs the Python FTP server as a child process and talks to it through three channels:
 * command-line arguments going in, one line of standard output bringing back the port, and a log
 * file holding the commands received. The variant, strict mode and extra options travel as
 * arguments, so they must be set before start(). The log is read afresh on each call, so tests can
 * look at it while the server is still running.
 */
#include "ftp_test_server.h"
#include "support/testutil.h"

#include <QElapsedTimer>
#include <QFile>

namespace {
const char* variantFlag(FtpTestServer::Variant v)
{
    switch (v) {
    case FtpTestServer::RefuseSize:
        return "refuse-size";
    case FtpTestServer::SizeZero:
        return "size-zero";
    case FtpTestServer::NoEpsv:
        return "no-epsv";
    case FtpTestServer::MultiLineEpsv:
        return "multiline-epsv";
    case FtpTestServer::Slow:
        return "slow";
    case FtpTestServer::SizeShort:
        return "size-short";
    case FtpTestServer::SizeShortPaused:
        return "size-short-paused";
    case FtpTestServer::SizeLong:
        return "size-long";
    case FtpTestServer::DropControl:
        return "drop-control";
    case FtpTestServer::DataNeverOpens:
        return "data-never-opens";
    case FtpTestServer::CutWith426:
        return "cut-426";
    case FtpTestServer::CutWith426NoSize:
        return "cut-426-no-size";
    case FtpTestServer::CutWith451:
        return "cut-451";
    case FtpTestServer::TrickleGreeting:
        return "trickle-greeting";
    case FtpTestServer::TrickleReply:
        return "trickle-reply";
    case FtpTestServer::HostileReply:
        return "hostile-reply";
    case FtpTestServer::HostileGreeting:
        return "hostile-greeting";
    case FtpTestServer::HostileLogin:
        return "hostile-login";
    case FtpTestServer::HostileRetr:
        return "hostile-retr";
    case FtpTestServer::Normal:
        break;
    }
    return "normal";
}
}

FtpTestServer::FtpTestServer(const QString& rootDir, Variant variant, const QString& user,
                             const QString& password)
    : m_root(rootDir), m_variant(variant), m_user(user), m_password(password)
{
}

FtpTestServer::~FtpTestServer()
{
    // The process is ended and waited for here, before the members go and m_dir removes the folder
    // its log is in.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(VorlaTest::scaledMs(5000));
    }
}

bool FtpTestServer::start(int timeoutMs)
{
    // Starting Python takes long on a loaded machine.
    timeoutMs = VorlaTest::atLeastUsualWait(timeoutMs);
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the log");
        return false;
    }
    // Errors of the script appear in the test's own error output, while standard output stays
    // piped for the port line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral(VORLA_TEST_SUPPORT_DIR "/ftp_server.py"),
                          QStringLiteral("--root"), m_root,
                          QStringLiteral("--log"), m_dir.filePath(QStringLiteral("commands.log")),
                          QStringLiteral("--user"), m_user,
                          QStringLiteral("--password"), m_password,
                          QStringLiteral("--variant"), QString::fromLatin1(variantFlag(m_variant))};
    if (m_strict)
        arguments << QStringLiteral("--strict");
    arguments << m_options;
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = m_process.errorString();
        return false;
    }
    // The clock starts only once the process runs, so start() can take up to twice timeoutMs: once
    // for the launch, once for the port.
    QElapsedTimer timer;
    timer.start();
    // Waiting for a whole line keeps a port number that has arrived in part from being parsed.
    while (!m_process.canReadLine()) {
        const int left = timeoutMs - int(timer.elapsed());
        if (left <= 0 || m_process.state() == QProcess::NotRunning) {
            m_error = QStringLiteral("the FTP server script did not report its port");
            return false;
        }
        // Waits of at most 200 ms let the loop recheck the process state and the time left.
        m_process.waitForReadyRead(qMin(left, 200));
    }
    bool ok = false;
    const uint port = QString::fromLatin1(m_process.readLine()).trimmed().toUInt(&ok);
    // The range is checked before the cast to 16 bits, which would turn 70000 into 4464.
    if (!ok || port == 0 || port > 65535) {
        m_error = QStringLiteral("the FTP server script reported no valid port");
        return false;
    }
    m_port = quint16(port);
    return true;
}

QStringList FtpTestServer::logLines() const
{
    QFile f(m_dir.filePath(QStringLiteral("commands.log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    // The server may be writing: keep complete lines only.
    const int lastNewline = text.lastIndexOf(QLatin1Char('\n'));
    // Without any newline lastIndexOf gives -1, and the text is cut to nothing.
    text.truncate(lastNewline + 1);
    QStringList lines = text.split(QLatin1Char('\n'));
    // The text is now empty or ends in a newline, so split leaves an empty last entry: "USER
    // a\nPAS" was cut to "USER a\n", which gives "USER a" and "", and only "USER a" is kept.
    lines.removeLast();
    return lines;
}

QStringList FtpTestServer::commands() const
{
    QStringList out;
    for (const QString& line : logLines()) {
        if (line != QLatin1String("#connect"))
            out << line;
    }
    return out;
}
