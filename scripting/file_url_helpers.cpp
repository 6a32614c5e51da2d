/*
 * Takes file paths apart and rebuilds them, finds unused names, opens files and folders through
 * the desktop and checks URL schemes. The path functions work on text by way of QFileInfo;
 * uniqueFileName, openFile and openDirectory also depend on what is on the disk. Results built
 * from absolutePath turn a relative input into an absolute one, based on the current directory.
 */
#include "scripting/file_url_helpers.h"

#include "core/ap_utilities.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QThread>

namespace {

bool somethingAt(const QString& path)
{
    // A dangling link counts as taken too: writing through it would create its target.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Without an application object there is no GUI thread to compare with, so the answer is false and
// the open functions refuse.
bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

QString extractFileName(QString path)
{
    return QFileInfo(path).fileName();
}

QString extractFilePath(QString path)
{
    return QFileInfo(path).absolutePath();
}

QString extractFileExt(QString path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
}

QString changeFileExt(QString path, QString newExtension)
{
    const QFileInfo info(path);
    // completeBaseName drops only the last suffix: "/x/a.tar.gz" with ".zip" gives "/x/a.tar.zip".
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + newExtension;
}

QString changeFileName(QString path, QString newName)
{
    const QFileInfo info(path);
    return info.absolutePath() + QLatin1Char('/') + newName + QLatin1Char('.') + info.completeSuffix();
}

QString cleanFileName(QString name, QString replacement)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|\n\a\f\r\t\v");
    QString result = name;
    // Walks the untouched input while result changes, so the iteration stays valid. The first hit
    // on a character already replaces all its occurrences.
    for (const QChar c : name) {
        if (forbidden.contains(c))
            result.replace(c, replacement, Qt::CaseSensitive);
    }
    return result;
}

QString uniqueFileName(QString path)
{
    if (!somethingAt(path))
        return path;
    const QFileInfo info(path);
    for (int n = 1;; ++n) {
        // baseName ends at the first dot, so a taken "/x/a.tar.gz" leads to "/x/a(1).tar.gz". All
        // parts go into a single arg call; chained calls would take a "%1" inside a folder name
        // for a placeholder.
        const QString candidate = QStringLiteral("%1/%2(%3).%4")
                                      .arg(info.absolutePath(), info.baseName(), QString::number(n),
                                           info.completeSuffix());
        if (!somethingAt(candidate))
            return candidate;
    }
}

QString validPath(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool openFile(QString path)
{
    if (!onGuiThread())
        return false;
    // fromLocalFile keeps "#", "?" and "%" in the name instead of reading them as URL syntax.
    QString target = validPath(path);
    if (ApUtilities::wouldExecute(target))
        target = QFileInfo(target).absolutePath();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

bool openDirectory(QString path)
{
    if (!onGuiThread())
        return false;
    QString target = validPath(path);
    const QFileInfo info(target);
    // A missing path is not a folder either, so its parent is opened.
    if (!info.isDir())
        target = info.absolutePath();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

bool isHttpURL(QString url)
{
    return url.startsWith(QLatin1String("http://"), Qt::CaseSensitive);
}

bool isRtmpURL(QString url)
{
    return url.startsWith(QLatin1String("rtmp://"), Qt::CaseSensitive)
           || url.startsWith(QLatin1String("rtmpe://"), Qt::CaseSensitive);
}

bool validURL(QString url, bool allowRtmp)
{
    if (isHttpURL(url))
        return QUrl(url).isValid();
    if (!allowRtmp || !isRtmpURL(url))
        return false;
    // Only the local copy gets the http scheme; the caller's URL stays as it was.
    if (url.startsWith(QLatin1String("rtmpe://")))
        url.replace(QLatin1String("rtmpe://"), QLatin1String("http://"));
    else
        url.replace(QLatin1String("rtmp://"), QLatin1String("http://"));
    return QUrl(url).isValid();
}

QString getPathAndQuery(QUrl url)
{
    const QString full = url.toString();
    const int question = full.indexOf(QLatin1Char('?'));
    const QString query = question < 0 ? QString() : full.mid(question);
    const QString path = QString::fromLatin1(QUrl(url.path()).toEncoded());
    return path + query;
}

bool isWindowsVista()
{
    return false;
}

bool isRunningOn64bits()
{
    return false;
}
