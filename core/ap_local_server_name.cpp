#include "core/ap_local_server_name.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <unistd.h>

namespace ApUtilities {

QString localServerName(const QString& programName)
{
    return localServerName(programName, QCoreApplication::applicationFilePath());
}

QString localServerName(const QString& programName, const QString& executablePath)
{
    const QString key = executablePath + QLatin1Char(':') + QString::number(static_cast<qulonglong>(::getuid()));
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return programName + QLatin1Char('-') + QString::fromLatin1(digest.left(16));
}

} // namespace ApUtilities
