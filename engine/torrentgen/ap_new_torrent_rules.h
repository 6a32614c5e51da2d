#pragma once
// The rules of the torrent creation page as plain functions: piece sizes, piece counts,
// the default trackers and the values "Generate" passes on.
#include <QString>
#include <QStringList>
#include <QTime>

namespace ApNewTorrentRules {

// Piece length for "Auto", by the size of the whole source in bytes.
int autoPieceSize(qint64 sourceSize);
// A fixed choice such as "256 KB": its first word times 1024. A text that does not start
// with a number gives 131,072, so a piece count can always be computed.
int pieceSizeFromText(const QString& text);
// Whole pieces needed for the size; 0 for an empty source.
qint64 pieceCount(qint64 sourceSize, int pieceSize);

// One entry per line, blanks around each line removed, empty lines dropped.
QStringList splitLines(const QString& text);

// The eight proposals, each an announce URL followed by a line feed.
QStringList defaultTrackers();
// The proposal for a time of day: the same second gives the same pick.
QString defaultTracker(const QTime& now);

QString effectivePublisher(const QString& typed, const QString& displayName);
QString effectivePublisherUrl(const QString& typed, const QString& serverBaseUrl);
QString effectiveComment(const QString& typed, const QString& serverBaseUrl);

// Where the torrent file of a source is proposed: beside the file or folder.
QString proposedTorrentPath(const QString& sourcePath, bool isFolder);

// A node "host:port[:...]"; false for an entry with fewer than two parts.
bool parseDhtNode(const QString& entry, QString* host, int* port);

} // namespace ApNewTorrentRules
