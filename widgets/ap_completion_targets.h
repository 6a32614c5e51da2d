#pragma once
#include <QString>

// Rules for what the completion pop-up opens; plain functions of their inputs.
namespace ApCompletionTargets {

// The text after the last dot of the file name, not of the whole path: "dl.v2/setup" has none.
QString fileExtension(const QString& path);

// True when `name` can stand as exactly one path component: not empty, not "." or "..",
// no separator and no control character.
bool isSinglePathComponent(const QString& name);

// Where a download that is no longer at its save path is looked for: the parent folder
// (the save path itself when that folder is gone) plus the task's content name. The name
// comes from outside, so anything that is not one component inside that folder gives the
// folder itself.
QString fallbackPath(const QString& savePath, const QString& contentName);

} // namespace ApCompletionTargets
