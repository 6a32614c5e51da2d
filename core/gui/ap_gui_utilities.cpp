/*
 * Picks an icon from built-in resources and passes local paths to the desktop's opener, after
 * checking whether opening would run the file.
 */
#include "core/gui/ap_gui_utilities.h"

#include "core/ap_utilities.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace ApUtilities {

QPixmap retrieveFileExtensionIcon(const QString& extension, int kind)
{
    if (kind == 1)
        return QPixmap(QStringLiteral(":/icons/folder_files.png"));
    // The match is case-sensitive and expects no leading dot: "BIN" gets the plain file icon.
    if (extension == QLatin1String("app") || extension == QLatin1String("bin"))
        return QPixmap(QStringLiteral(":/icons/mime_exe.png"));
    return QPixmap(QStringLiteral(":/icons/mime_file.png"));
}

void openFileOrFolderByDefault(const QString& path)
{
    QString target = path;
    if (wouldExecute(path))
        target = QFileInfo(path).absolutePath();
    // fromLocalFile() keeps characters such as "#" in the path instead of reading them as URL
    // syntax.
    QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

} // namespace ApUtilities
