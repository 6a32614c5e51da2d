#pragma once
#include <QString>

namespace ApUtilities {

// The local-socket name of one of our programs: "<programName>-" plus the first 16 hex digits
// of SHA-1("<executable path>:<numeric user id>"). Deriving it from the path and the user keeps
// two users of one installed program apart and never touches the executable's own path.
QString localServerName(const QString& programName);
// The same for another program's executable, for code that talks to that program.
QString localServerName(const QString& programName, const QString& executablePath);

} // namespace ApUtilities
