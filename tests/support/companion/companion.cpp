// Stand-in for the outside companion program, for the window's tests. "/host-ip HOST KEY"
// stores HOST's first IPv4 address as "URLHostIP"; "/file-sha1 PATH KEY" stores the SHA-1 of
// PATH as 40 lower-case hex digits as "FileHash". Both write into the task's group only when
// KEY is decimal and the group already holds a "TaskType"; anything else writes nothing.
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {

bool isDecimal(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString firstIpv4(const QString& host)
{
    const QHostInfo info = QHostInfo::fromName(host);
    for (const QHostAddress& address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return QString();
}

QString fileSha1(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(1 << 20);
        if (chunk.isEmpty() && file.error() != QFile::NoError)
            return QString();
        hash.addData(chunk);
    }
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3 || !isDecimal(args.at(2)))
        return 0;
    const bool hostIp = args.at(0) == QLatin1String("/host-ip");
    const bool sha1 = args.at(0) == QLatin1String("/file-sha1");
    if (!hostIp && !sha1)
        return 0;
    const QString value = hostIp ? firstIpv4(args.at(1)) : fileSha1(args.at(1));
    if (value.isEmpty())
        return 0;
    // The store is read under its lock file, the one QSettings holds while it replaces the file.
    // Qt 5 reads without it and takes the file's size and time, by which its write later tells
    // whether the file changed meanwhile, after the read: a read that overlaps the program's
    // rewrite pairs the older contents with the newer file's figures, and the write would put
    // the older contents back, erasing what the program had just written (a new task's record).
    const QString storeFile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                              + QStringLiteral("/Vorla/vorla.conf");
    QLockFile storeLock(storeFile + QStringLiteral(".lock"));
    if (!storeLock.lock())
        return 0;
    ApSettings settings;
    storeLock.unlock();
    settings.beginGroup(QLatin1String(ApKeys::Task::Group));
    settings.beginGroup(args.at(2));
    if (!settings.contains(QLatin1String(ApKeys::Task::TaskType)))
        return 0;
    settings.setValue(QLatin1String(hostIp ? ApKeys::Task::URLHostIP : ApKeys::Task::FileHash), value);
    return 0;
}
