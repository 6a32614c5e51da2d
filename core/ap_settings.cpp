/*
 * Opens the program's settings store and, when it may write, narrows the file's permissions on
 * opening and again after its last write.
 */
#include "core/ap_settings.h"

#include "core/ap_private_file.h"

#include <QFileInfo>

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
    // Written out here because the base destructor runs later and could otherwise write the file
    // after its permissions were set.
    sync();
    protectStoreFile(fileName());
}

void ApSettings::protectStoreFile(const QString& file)
{
    ApUtilities::restrictFolderToOwner(QFileInfo(file).absolutePath());
    ApUtilities::restrictToOwner(file);
}
