/*
 * Turns paths into real locations by climbing from a path to the root and rebuilding it on the way
 * back, with linked folders replaced by their targets. Resolver::resolve and Resolver::folder call
 * each other for this, and folder keeps each answer for later paths. ApHeldPaths files holders
 * under such locations and finds one whose location meets a given path.
 */
#include "core/ap_data_paths.h"

#include <QDir>
#include <QFileInfo>

namespace ApDataPaths {

bool overlap(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    // A path inside another is longer than it, so paths of equal length meet only when identical.
    if (a.size() == b.size())
        return a == b;
    const QString& outer = a.size() < b.size() ? a : b;
    const QString& inner = a.size() < b.size() ? b : a;
    if (!inner.startsWith(outer))
        return false;
    // Inside only where a component ends: "/a/b" holds "/a/b/c", not "/a/bc".
    return outer.endsWith(QLatin1Char('/')) || inner.at(outer.size()) == QLatin1Char('/');
}

namespace {

QString cleanAbsolute(const QString& path)
{
    // Dots are removed by text before any link is looked at: "/a/lnk/../x" becomes "/a/x" wherever
    // lnk leads.
    return QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(QDir::fromNativeSeparators(path)));
}

QString parentOf(const QString& clean)
{
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    // The parent of "/a" is "/", not an empty string, so the climb ends at the root test in
    // resolve.
    return slash <= 0 ? QStringLiteral("/") : clean.left(slash);
}

QString joined(const QString& folder, const QString& clean)
{
    const QString name = clean.mid(clean.lastIndexOf(QLatin1Char('/')) + 1);
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

QString realLocation(const QString& path)
{
    Resolver once;
    return once.realLocation(path);
}

QString Resolver::realLocation(const QString& path, Kind kind)
{
    return resolve(cleanAbsolute(path), kind);
}

QString Resolver::resolve(const QString& clean, Kind kind)
{
    if (clean == QLatin1String("/"))
        return clean;
    const QFileInfo info(clean);
    const bool isFolder = kind == Kind::Unknown ? info.isDir() : kind == Kind::Folder;
    // A folder that is a link is where it leads; any other folder, file or missing entry is its
    // name in the real location of the folder it lies in.
    if (isFolder && info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        // A link that leads nowhere has no canonical path; it then keeps its own name under its
        // parent's real location.
        if (!target.isEmpty())
            return target;
    }
    return joined(folder(parentOf(clean)), clean);
}

QString Resolver::folder(const QString& clean)
{
    const auto known = m_folders.constFind(clean);
    if (known != m_folders.constEnd())
        return *known;
    const QString location = resolve(clean, Kind::Unknown);
    m_folders.insert(clean, location);
    return location;
}

} // namespace ApDataPaths

void ApHeldPaths::insert(const QString& holder, const QString& location)
{
    // Without this a holder inserted twice would stay filed under its old location too.
    remove(holder);
    m_holders.insert(location, holder);
    if (location != holder)
        m_elsewhere.insert(holder, location);
}

void ApHeldPaths::remove(const QString& holder)
{
    // A null result means the holder was filed under its own path, since insert records only
    // locations that differ.
    const QString location = m_elsewhere.take(holder);
    m_holders.remove(location.isNull() ? holder : location, holder);
}

const QString* ApHeldPaths::find(const QString& location, const QString& except) const
{
    const auto it = ApDataPaths::findOverlap(m_holders, location,
                                             [&except](const QString& holder) { return holder != except; });
    // The pointer leads into the map, so it must not be kept past the next insert or remove.
    return it == m_holders.constEnd() ? nullptr : &it.value();
}
