#pragma once
// Starting an outside program (a plug-in, the media player, the virus scanner, the companion):
// a program path and its argument list, never a shell line.
#include <QString>
#include <QStringList>

namespace ApUtilities {

// Starts `program` with `arguments` in `workingDirectory`, detached: in a session of its own,
// never waited for. Only a path that names an existing executable file is started; any other is
// said once per path in the log. The new process is spawned, not forked: a fork would copy the
// page tables of this large process and make every page it writes afterwards fault again. False
// when nothing was started; `pid` receives the new process's id.
bool startProgram(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                  qint64* pid = nullptr);

} // namespace ApUtilities
