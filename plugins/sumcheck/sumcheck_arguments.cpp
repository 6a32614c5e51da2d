#include "plugins/sumcheck/sumcheck_arguments.h"

#include <QFileInfo>

namespace ApSumcheckArguments {

QString initialPath(const QStringList& arguments)
{
    if (arguments.size() >= 2)
        return arguments.at(0) == QLatin1String("/file") ? arguments.at(1) : QString();
    if (arguments.size() == 1 && QFileInfo::exists(arguments.at(0)))
        return arguments.at(0);
    return QString();
}

} // namespace ApSumcheckArguments
