#pragma once
// Where a task's data lies, and whether two tasks' data meet. A task's data path is its file,
// or the folder a torrent of several files makes for them; the folder tasks are saved into is
// no task's. Two data paths meet when they are the same path or one lies inside the other,
// compared component by component ("/a/bc" is not inside "/a/b"), and by where they really
// lead: a symbolic link on the way counts as the folder it points to, so that "save/lnk/x"
// with "save/lnk" a link to "save" is "save/x".
#include <QHash>
#include <QMap>
#include <QString>

namespace ApDataPaths {

// Whether a and b, clean absolute paths with "/" separators (as realLocation gives them),
// meet: the same path, or one inside the other.
bool overlap(const QString& a, const QString& b);

// The real location of `path`, clean, absolute and "/" separated: its nearest existing folder
// with every symbolic link resolved, then the rest of the path as written (a file's own name
// is not resolved). A relative path counts from the current folder. Touches the disk: a few
// look-ups, never a walk of a folder's contents.
QString realLocation(const QString& path);

// realLocation for many paths in a row (a pass over the saved tasks): each folder on the way
// is resolved once. The answers are as old as the object.
class Resolver
{
public:
    enum class Kind { Unknown, Folder, NotAFolder };
    // `kind` says what the caller already knows of `path` itself (links followed), sparing
    // that look-up.
    QString realLocation(const QString& path, Kind kind = Kind::Unknown);

private:
    QString resolve(const QString& clean, Kind kind);
    QString folder(const QString& clean);
    QHash<QString, QString> m_folders;
};

// In a map keyed by real locations, the first entry whose location meets `location` and which
// `counts` takes; end() when there is none. Looks up the location and each folder it lies in,
// and the run of keys inside it, never the whole map.
template <typename Map, typename Pred>
typename Map::const_iterator findOverlap(const Map& held, const QString& location, Pred counts)
{
    QString up = location;
    for (;;) {
        for (auto it = held.constFind(up); it != held.constEnd() && it.key() == up; ++it) {
            if (counts(it.value()))
                return it;
        }
        const int slash = up.lastIndexOf(QLatin1Char('/'));
        if (slash < 0 || up == QLatin1String("/"))
            break;
        up = slash == 0 ? QStringLiteral("/") : up.left(slash);
    }
    // The keys inside it sort together, from the location with its separator on.
    const QString inside = location.endsWith(QLatin1Char('/')) ? location : location + QLatin1Char('/');
    for (auto it = held.lowerBound(inside); it != held.constEnd() && overlap(location, it.key()); ++it) {
        if (counts(it.value()))
            return it;
    }
    return held.constEnd();
}

} // namespace ApDataPaths

// The data paths of a set of holders (tasks by save path, rows), each at its real location,
// for asking which holder's data a path meets.
class ApHeldPaths
{
public:
    // Holds `location` for `holder`, in place of what it held before.
    void insert(const QString& holder, const QString& location);
    void remove(const QString& holder);
    // A holder other than `except` whose location meets `location` (see ApDataPaths::overlap);
    // null when there is none.
    const QString* find(const QString& location, const QString& except = QString()) const;

private:
    QMultiMap<QString, QString> m_holders; // by location
    // The holders held elsewhere than at their own path (a task's save path through a link, in
    // another spelling): most are not, and need no entry.
    QHash<QString, QString> m_elsewhere;
};
