#include "core/ap_settings.h"

#include "core/ap_private_file.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace {
// Sets the mode only when it differs: a change of mode writes the file's metadata even when
// the mode stays the same, and the store is opened every few seconds.
void ensureMode(const QByteArray& path, mode_t mode)
{
    struct stat info {};
    if (::stat(path.constData(), &info) == 0 && (info.st_mode & 07777) == mode)
        return;
    ::chmod(path.constData(), mode);
}
} // namespace

ApSettings::ApSettings(Access access)
    : QSettings(QStringLiteral("Vorla"), QStringLiteral("vorla"))
    , m_access(access)
{
    if (m_access == Access::ReadOnly)
        return;
    const QString file = fileName();
    // Create the file ourselves so it never exists with wider permissions.
    if (!QFileInfo::exists(file))
        ApUtilities::createOwnerOnlyFile(file);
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
    ensureMode(QFile::encodeName(QFileInfo(file).absolutePath()), 0700);
    ensureMode(QFile::encodeName(file), 0600);
}
