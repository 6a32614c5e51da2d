/*
 * Picks a path to open by plain string work, with one disk check for the parent folder, and joins
 * the content name on only after the component test accepts it.
 */
#include "widgets/ap_completion_targets.h"

#include <QDir>
#include <QFileInfo>

namespace ApCompletionTargets {

QString fileExtension(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // "a.tar.gz" gives "gz"; a name that ends in a dot gives an empty string, like one without a
    // dot.
    return dot < 0 ? QString() : name.mid(dot + 1);
}

bool isSinglePathComponent(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString fallbackPath(const QString& savePath, const QString& contentName)
{
    QString parent = QFileInfo(savePath).path();
    if (!QFileInfo(parent).isDir())
        parent = savePath;
    const QString folder = QDir(parent).absolutePath();
    if (!isSinglePathComponent(contentName))
        return folder;
    // The closing slash keeps "/dl" from matching "/dl2/x" below; the root "/" already has it.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const QString candidate = QDir::cleanPath(prefix + contentName);
    if (!candidate.startsWith(prefix) || candidate.size() == prefix.size())
        return folder;
    return candidate;
}

} // namespace ApCompletionTargets
