#include "mainwindow/ap_shown_failure.h"

#include "core/gui/ap_left_to_right.h"
#include "engine/net/ap_failure_reason.h"

namespace ApShownFailure {

QString reason(const QString& reason)
{
    const ApFailureReason::PathSpan path = ApFailureReason::pathIn(reason);
    if (path.length == 0)
        return reason;
    return reason.left(path.start) + ApLeftToRight::run(reason.mid(path.start, path.length))
           + reason.mid(path.start + path.length);
}

} // namespace ApShownFailure
