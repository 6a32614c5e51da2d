#pragma once
// Files that hold passwords (the settings store, the video options, the search history's
// store) are created readable by their owner only, so they never exist with wider permissions.
#include <QString>

namespace ApUtilities {

// Makes the file's folder and creates the file with mode 0600 when it does not exist; an
// existing file keeps its content and mode. False when the file cannot be opened or created.
bool createOwnerOnlyFile(const QString& fileName);
// Sets an existing file's mode to 0600.
void restrictToOwner(const QString& fileName);

// Sets an existing folder's mode to 0700, so that only its owner can list or enter it.
void restrictFolderToOwner(const QString& folder);
// Makes the folder (and its parents) when it does not exist and sets its mode to 0700. False
// when it cannot be made.
bool makeOwnerOnlyFolder(const QString& folder);

} // namespace ApUtilities
