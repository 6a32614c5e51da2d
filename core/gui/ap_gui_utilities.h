#pragma once
// The helpers of ApUtilities that need Qt's GUI side (pixmaps, the desktop's opener). They
// live in vorla_gui_base, so the engine links none of it.
#include <QPixmap>
#include <QString>

namespace ApUtilities {

QPixmap retrieveFileExtensionIcon(const QString& extension, int kind);
// Opens a file or folder with its default application; a file that would be executed
// (see wouldExecute) is shown as its folder instead.
void openFileOrFolderByDefault(const QString& path);

} // namespace ApUtilities
