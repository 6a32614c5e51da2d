#pragma once
// Tests that start a helper program put this stand-in first on PATH, so nothing the program
// opens ever reaches a real browser. It records each call's arguments in "opened" beside it.
#include <QDir>
#include <QFile>
#include <QString>

namespace PluginTest {

inline bool installXdgOpenStandIn(const QString& folder)
{
    QDir().mkpath(folder);
    QFile script(folder + QStringLiteral("/xdg-open"));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$(dirname \"$0\")/opened\"\nexit 0\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", (folder + QStringLiteral(":") + qEnvironmentVariable("PATH")).toLocal8Bit());
    return true;
}

} // namespace PluginTest
