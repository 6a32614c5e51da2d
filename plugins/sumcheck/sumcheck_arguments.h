#pragma once
#include <QString>
#include <QStringList>

namespace ApSumcheckArguments {

// The path the window starts with, from the arguments after the program's own name:
// "/file" and a path (whether or not it exists), or one path of an existing file.
// Null when the arguments give none.
QString initialPath(const QStringList& arguments);

} // namespace ApSumcheckArguments
