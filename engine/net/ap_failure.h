#pragma once
// Why a transfer or a task failed, in the program's words, with the path those words name.
// The path goes beside the words, in memory and in the task's record: a window lays it out as
// a path (left to right in a right-to-left language) without reading it out of a sentence,
// whatever language the sentence was worded in and whatever the path holds. It is its words,
// so that whatever takes a reason as text (a log line, a message) takes it as it did.
#include <QString>

struct ApFailure : QString
{
    ApFailure() = default;
    // A reason that names no path.
    ApFailure(const QString& text) : QString(text) {}
    ApFailure(const QString& text, const QString& path) : QString(text), path(path) {}

    // As it stands in the words; empty when they name none.
    QString path;
};
