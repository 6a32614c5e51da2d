#include "core/ap_settings.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ApSettings::ApSettings(Access access)
    : QSettings(QStringLiteral("Vorla"), QStringLiteral("vorla"))
    , m_access(access)
{
    if (m_access == Access::ReadOnly)
        return;
    const QString file = fileName();
    const QString folder = QFileInfo(file).absolutePath();
    QDir().mkpath(folder);
    // Create the file ourselves so it never exists with wider permissions.
    const QByteArray native = QFile::encodeName(file);
    int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    protectStoreFile(file);
}

ApSettings::~ApSettings()
{
    if (m_access == Access::ReadOnly)
        return;
    sync();
    protectStoreFile(fileName());
}

void ApSettings::protectStoreFile(const QString& file)
{
    const QByteArray native = QFile::encodeName(file);
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    ::chmod(folder.constData(), 0700);
    ::chmod(native.constData(), 0600);
}
