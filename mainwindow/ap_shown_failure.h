#pragma once
// A failure reason as the window shows it: in the task table's tool tip and on the detail
// panes' status lines.
#include "engine/net/ap_failure.h"

#include <QString>

namespace ApShownFailure {

// The reason's words with the path they name laid out left to right in a right-to-left
// layout, where the path's leading "/" would otherwise stand at its far end. Only what is
// shown changes: the reason that the task's record keeps and the logs write has no marks.
QString reason(const ApFailure& reason);

} // namespace ApShownFailure
