/*
 * Picks the path the window starts with, by the same rules on decoded text and on raw bytes.
 */
#include "plugins/sumcheck/sumcheck_arguments.h"

#include <QFileInfo>

#include <unistd.h>

namespace ApSumcheckArguments {

QString initialPath(const QStringList& arguments)
{
    // Arguments after the second are ignored; a first one other than "/file" gives no path.
    if (arguments.size() >= 2)
        return arguments.at(0) == QLatin1String("/file") ? arguments.at(1) : QString();
    if (arguments.size() == 1 && QFileInfo::exists(arguments.at(0)))
        return arguments.at(0);
    return QString();
}

QByteArray initialNativePath(const QList<QByteArray>& arguments)
{
    if (arguments.size() >= 2)
        return arguments.at(0) == "/file" ? arguments.at(1) : QByteArray();
    if (arguments.size() == 1 && !arguments.at(0).isEmpty() && ::access(arguments.at(0).constData(), F_OK) == 0)
        return arguments.at(0);
    return QByteArray();
}

} // namespace ApSumcheckArguments
