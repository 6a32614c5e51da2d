#pragma once
// A task's save path is resolved once, as the task is registered; a symbolic link made after
// that can lead it into another task's data. So the task checks it again, by the registry's
// rule, where it starts and where it opens its file.
#include "engine/ap_globals.h"

#include <QString>

namespace ApTaskLocation {

// Empty when the task may write where its paths lead now, which the registry then holds as
// the task's; otherwise the reason it is refused, naming the other task's path.
ApFailure refusal(ApGlobals::Vrl::DownloadTask& task);

} // namespace ApTaskLocation
