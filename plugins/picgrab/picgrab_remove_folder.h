#pragma once
#include <QString>

namespace ApPicgrabFiles {

// Removes the files below a harvest folder that are not hidden, then the folder when it is
// empty. Symbolic links are removed as links and never followed.
void removeHarvestFolder(const QString& folder);

// Whether `path` names an entry directly inside `folder` (both resolved, the entry itself
// not resolved, so a link inside counts as inside).
bool isDirectlyInside(const QString& path, const QString& folder);

} // namespace ApPicgrabFiles
