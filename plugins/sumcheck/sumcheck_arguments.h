#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace ApSumcheckArguments {

// The path the window starts with, from the arguments after the program's own name:
// "/file" and a path (whether or not it exists), or one path of an existing file.
// Null when the arguments give none.
QString initialPath(const QStringList& arguments);
// The same on the arguments' bytes as argv holds them: a file name that is not valid text in
// the system's encoding still names its file.
QByteArray initialNativePath(const QList<QByteArray>& arguments);

} // namespace ApSumcheckArguments
