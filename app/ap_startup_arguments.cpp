/*
 * Turns the command line into a request to load a link, to start hidden or neither, choosing by
 * argument count first and content second.
 */
#include "app/ap_startup_arguments.h"

#include <QFile>

bool hasStartupLinkPrefix(const QString& text)
{
    for (const char* prefix : {"http://", "https://", "ftp://", "magnet:"}) {
        if (text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

ApStartupArguments parseStartupArguments(const QStringList& arguments)
{
    ApStartupArguments result;
    // The count includes the program, so "/link-url" with nothing after it has size 2 and is tried
    // below as a file name.
    if (arguments.size() > 2) {
        if (arguments.at(1) == QLatin1String("/link-url")) {
            result.link = arguments.at(2);
            result.loadLink = true;
        }
    } else if (arguments.size() == 2) {
        const QString& argument = arguments.at(1);
        if (argument == QLatin1String("/bg")) {
            result.hiddenStart = true;
        } else if (hasStartupLinkPrefix(argument) || (!argument.isEmpty() && QFile::exists(argument))) {
            result.link = argument;
            result.loadLink = true;
        }
    }
    return result;
}
