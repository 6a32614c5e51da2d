/*
 * Runs a Python HTTPS server as a child process and hands it files through a temporary folder.
 * start() lays out that folder, launches the script and learns the port from the first line of its
 * output; url() builds on that port, and addFile() writes into the folder start() made, so start()
 * comes first. The script's log file is the source for handshakes().
 */
#include "https_file_server.h"

#include "support/testutil.h"

#include <QDir>
#include <QFile>

namespace VorlaTest {

HttpsFileServer::~HttpsFileServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        // Its standard input closing ends it; a kill in case it does not.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(scaledMs(5000)))
            m_process.kill();
        m_process.waitForFinished(scaledMs(5000));
    }
}

bool HttpsFileServer::start()
{
    // mkdir fails on a folder that already exists, so a second start() on the same object returns
    // false here.
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkdir(QStringLiteral("files")) || !m_tls.generate(m_dir.path(), &m_error))
        return false;
    // Only standard error is passed through; standard output stays readable here, since the port
    // arrives on it.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(VORLA_TEST_SUPPORT_DIR "/https_file_server.py"), QStringLiteral("--root"),
                     m_dir.filePath(QStringLiteral("files")), QStringLiteral("--log"),
                     m_dir.filePath(QStringLiteral("handshakes.log")), QStringLiteral("--cert"), m_tls.certFile,
                     QStringLiteral("--key"), m_tls.keyFile});
    // Starting Python takes long on a loaded machine.
    waitUntil([this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; },
              atLeastUsualWait(15000));
    m_port = m_process.canReadLine() ? m_process.readLine().trimmed().toUShort() : 0;
    if (m_port == 0)
        m_error = QStringLiteral("the HTTPS server script reported no port: ") + m_process.errorString();
    return m_port != 0;
}

bool HttpsFileServer::addFile(const QString& name, const QByteArray& content)
{
    QFile file(m_dir.filePath(QStringLiteral("files/") + name));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QString HttpsFileServer::url(const QString& name) const
{
    return QStringLiteral("https://127.0.0.1:%1/%2").arg(m_port).arg(name);
}

QStringList HttpsFileServer::handshakes() const
{
    QFile f(m_dir.filePath(QStringLiteral("handshakes.log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Complete lines only: the server may be writing one.
    const QByteArray text = f.readAll();
    // "full\nresumed\nfu" is cut after its last line feed, at 13 characters, and splits into
    // "full", "resumed" and an empty tail, which removeLast() drops. With no line feed, only that
    // empty entry exists.
    QStringList lines = QString::fromLatin1(text.left(text.lastIndexOf('\n') + 1)).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

} // namespace VorlaTest
