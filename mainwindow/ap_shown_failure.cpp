/*
 * Finds the path inside a failure reason and puts only that stretch through ApLeftToRight::run,
 * leaving the words around it as they are.
 */
#include "mainwindow/ap_shown_failure.h"

#include "core/gui/ap_left_to_right.h"
#include "engine/net/ap_failure_reason.h"

namespace ApShownFailure {

QString reason(const ApFailure& reason)
{
    const QString& text = reason;
    ApFailureReason::PathSpan path;
    // An empty path would match at 0, so it counts as not found.
    const int start = reason.path.isEmpty() ? -1 : text.indexOf(reason.path);
    if (start >= 0)
        path = {start, int(reason.path.size())};
    else
        path = ApFailureReason::pathIn(text); // kept without its path, by an earlier version
    if (path.length == 0)
        return text;
    return text.left(path.start) + ApLeftToRight::run(text.mid(path.start, path.length))
           + text.mid(path.start + path.length);
}

} // namespace ApShownFailure
