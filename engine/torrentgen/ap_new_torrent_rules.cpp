/*
 * Turns the entries of a new torrent's form into the values to use: sizes in bytes, lists, a
 * tracker, a path and fallback texts. The functions keep no state and can be called in any order;
 * defaultTracker alone builds on another, drawing from defaultTrackers. Unusable input mostly
 * gives a default instead of an error, while parseDhtNode reports it through its result.
 */
#include "engine/torrentgen/ap_new_torrent_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace ApNewTorrentRules {

int autoPieceSize(qint64 sourceSize)
{
    // The limits are exclusive: a source of exactly 52,428,800 bytes (50 MiB) fails this test and
    // gets 65,536.
    if (sourceSize < Q_INT64_C(52428800))
        return 32768;
    if (sourceSize < Q_INT64_C(209715200))
        return 65536;
    if (sourceSize < Q_INT64_C(524288000))
        return 131072;
    if (sourceSize < Q_INT64_C(1073741824))
        return 262144;
    // From 1 GiB to below 2 GiB the table gives 4 MiB, larger than the next row's 1 MiB.
    // Kept as it stands: torrents made by earlier versions got the same piece length.
    if (sourceSize < Q_INT64_C(2147483648))
        return 4194304;
    if (sourceSize < Q_INT64_C(4294967296))
        return 1048576;
    return 4194304;
}

int pieceSizeFromText(const QString& text)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return 131072;
    bool ok = false;
    const int kib = words.first().toInt(&ok, 10);
    // The upper bound keeps the product at 2^30 or less, so it fits an int. "256 KB" splits into
    // "256" and "KB" and gives 262,144.
    if (!ok || kib <= 0 || kib > 1048576)
        return 131072;
    return kib * 1024;
}

qint64 pieceCount(qint64 sourceSize, int pieceSize)
{
    if (pieceSize <= 0 || sourceSize <= 0)
        return 0;
    // The remainder adds one piece for a short tail: 100,000 bytes in pieces of 32,768 are 3 whole
    // pieces and 1,696 bytes, so 4.
    return sourceSize / pieceSize + (sourceSize % pieceSize ? 1 : 0);
}

QStringList splitLines(const QString& text)
{
    QStringList result;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Trimming also removes the carriage return that CRLF text leaves at the end of a line.
    for (const QString& line : lines)
        result << line.trimmed();
    return result;
}

QStringList defaultTrackers()
{
    return {
        QStringLiteral("http://tracker.opentrackr.org/announce\n"),
        QStringLiteral("udp://tracker.opentrackr.org:80/announce\n"),
        QStringLiteral("http://tracker.openbittorrent.com/announce\n"),
        QStringLiteral("udp://tracker.openbittorrent.com:80/announce\n"),
        QStringLiteral("http://open.stealth.si/announce\n"),
        QStringLiteral("udp://open.stealth.si:80/announce\n"),
        QStringLiteral("http://tracker.torrent.eu.org/announce\n"),
        QStringLiteral("http://tracker.opentrackr.org/announce\n"),
    };
}

QString defaultTracker(const QTime& now)
{
    const QStringList list = defaultTrackers();
    // Seeded by the second of the day, so a second check within the same second agrees.
    QRandomGenerator generator(static_cast<quint32>(QTime(0, 0).secsTo(now)));
    // The modulo is unsigned, so the index stays within the list. The pick still carries its line
    // feed.
    return list.at(static_cast<int>(generator.generate() % static_cast<quint32>(list.size())));
}

QString effectivePublisher(const QString& typed, const QString& displayName)
{
    const QString publisher = typed.trimmed();
    return publisher.isEmpty() ? displayName : publisher;
}

QString effectivePublisherUrl(const QString& typed, const QString& serverBaseUrl)
{
    const QString url = typed.trimmed();
    if (url.isEmpty() || url.compare(QLatin1String("http://"), Qt::CaseInsensitive) == 0)
        return serverBaseUrl;
    return url;
}

QString effectiveComment(const QString& typed, const QString& serverBaseUrl)
{
    const QString comment = typed.trimmed();
    if (!comment.isEmpty())
        return comment;
    return QCoreApplication::translate("ApNewTaskDialog", "Created with Vorla. Visit %1 for more downloads.")
        .arg(serverBaseUrl);
}

QString proposedTorrentPath(const QString& sourcePath, bool isFolder)
{
    const QFileInfo info(sourcePath);
    if (!isFolder)
        return QDir::toNativeSeparators(info.absoluteFilePath() + QStringLiteral(".torrent"));
    // A trailing slash would leave fileName() empty. "/data/Music/" becomes "/data/Music" here,
    // which gives "/data/Music.torrent" beside the folder.
    QString folder = QDir::cleanPath(info.absoluteFilePath());
    const QFileInfo cleaned(folder);
    return QDir::toNativeSeparators(cleaned.absolutePath() + QLatin1Char('/') + cleaned.fileName()
                                    + QStringLiteral(".torrent"));
}

bool parseDhtNode(const QString& entry, QString* host, int* port)
{
    const QStringList parts = entry.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // On false neither host nor port has been written, so the caller keeps its old values.
    if (parts.size() < 2)
        return false;
    *host = parts.at(0);
    bool ok = false;
    // A second part that is not a number still yields true, with port 0: "node:abc" gives "node"
    // and 0.
    const int value = parts.at(1).toInt(&ok, 10);
    *port = ok ? value : 0;
    return true;
}

} // namespace ApNewTorrentRules
