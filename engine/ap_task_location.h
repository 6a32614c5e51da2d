#pragma once
// A task's save path is resolved once, as the task is registered; a symbolic link made after
// that can lead it into another task's data. So the task checks it again, by the registry's
// rule, where it starts and where it opens its file.
#include "engine/ap_globals.h"

#include <QString>

#include <functional>

class ApTaskRegistry;

namespace ApTaskLocation {

// Empty when the task may write where its paths lead now, which the registry then holds as
// the task's; otherwise the reason it is refused, naming the other task's path.
ApFailure refusal(ApGlobals::Vrl::DownloadTask& task);

// The same for the registered task that `picks` (called under the registry's lock); empty when
// it picks none. For a thread that holds no task of its own.
ApFailure refusalOf(ApTaskRegistry& registry, const std::function<bool(const ApGlobals::Vrl::DownloadTask&)>& picks);

} // namespace ApTaskLocation
