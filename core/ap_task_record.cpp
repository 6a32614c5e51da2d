/*
 * Gives out task keys and turns task records into store entries and back. A new task's key comes
 * from issue, which passes over numbers whose record or files exist; a write function then turns
 * the record struct into an ordered list of keys and values, and writeValues puts that under the
 * task's group. The readers expect a settings object already standing in that group, except the
 * one given a key, which opens the store itself. Issuing, copying and removing share the same two
 * path functions, so they agree on a task's files.
 */
#include "core/ap_task_record.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TK = ApKeys::Task;

ApTaskKeyIssuer::ApTaskKeyIssuer(const QString& dataFolder) : m_dataFolder(dataFolder) {}

QString ApTaskKeyIssuer::issue()
{
    const qint64 now = m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
    // With a last key of 1000 and the clock at 1000 or earlier, the search starts at 1001; if 1001
    // is taken, 1002 is issued. With the clock at 1005 it starts at 1005.
    qint64 number = m_lastKeyTime < now ? now : m_lastKeyTime + 1;
    while (taken(number))
        ++number;
    // Nothing is reserved in the store, so until the caller writes a record this member alone
    // keeps the next call from giving the same key.
    m_lastKeyTime = number;
    return QString::number(number);
}

bool ApTaskKeyIssuer::taken(qint64 number) const
{
    const QString key = QString::number(number);
    // An empty data folder skips the file check, and then only the store's records can rule a
    // number out.
    if (!m_dataFolder.isEmpty()
        && (QFileInfo::exists(ApTaskRecord::privateTorrentPath(m_dataFolder, key))
            || QFileInfo::exists(ApTaskRecord::resumeFilePath(m_dataFolder, key))))
        return true;
    ApSettings settings;
    settings.beginGroup(QLatin1String(TK::Group));
    return settings.childGroups().contains(key);
}

QString ApTaskKeyIssuer::keyTimeText(const QString& key)
{
    // A key that is not a number converts to 0 and so shows the start of 1970 in local time.
    return QDateTime::fromSecsSinceEpoch(key.toLongLong()).toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

namespace ApTaskRecord {

namespace {
// The stored states whose record holds an elapsed time or a reason (the engine's
// StateCompleted and StateFailed), and the stored types of torrents (torrent file, magnet),
// whose record keeps the time they ran in any state.
constexpr int CompletedState = 6;
constexpr int FailedState = 9;
constexpr int TorrentFileType = 0;
constexpr int MagnetType = 2;

QPair<QString, QVariant> value(const char* key, const QVariant& v)
{
    return qMakePair(QString::fromLatin1(key), v);
}
} // namespace

StoredTask readRowFields(const QSettings& g)
{
    const auto text = [&g](const char* key) { return g.value(QLatin1String(key)).toString(); };
    const auto number = [&g](const char* key) { return g.value(QLatin1String(key), 0).toLongLong(); };
    StoredTask t;
    t.taskType = storedTaskType(g);
    t.state = g.value(QLatin1String(TK::State), 0).toInt();
    t.size = number(TK::Size);
    t.completedSize = number(TK::CompletedSize);
    t.savePathName = text(TK::SavePathName);
    const QVariant creationTime = g.value(QLatin1String(TK::CreationTime));
    t.creationTime = creationTime.toString();
    // A key may be present with an invalid value, so contains is asked before the time counts as
    // missing.
    t.creationTimeStored = creationTime.isValid() || g.contains(QLatin1String(TK::CreationTime));
    t.url = text(TK::URL);
    t.torrentInput = text(TK::TorrentInput);
    t.torrentName = text(TK::TorrentName);
    // Looked up only for the states and types they belong to.
    if (t.state == CompletedState || t.taskType == TorrentFileType || t.taskType == MagnetType) {
        const QVariant elapsed = g.value(QLatin1String(TK::TimeElapsed));
        bool read = false;
        const qint64 seconds = elapsed.toLongLong(&read);
        // A missing or non-numeric value leaves read false, and a negative one fails the range
        // test; in each case timeElapsed keeps its -1. A stored 0 is a real figure and is kept.
        if (read && seconds >= 0)
            t.timeElapsed = seconds;
    }
    if (t.state == FailedState) {
        t.failureReason = text(TK::FailureReason);
        t.failurePath = text(TK::FailurePath);
    }
    return t;
}

StoredTask readStoredTask(const QSettings& g)
{
    StoredTask t = readRowFields(g);
    // Fills only fields that readRowFields leaves alone, so nothing read above is overwritten.
    readOtherFields(g, t);
    return t;
}

void readOtherFields(const QSettings& g, StoredTask& t)
{
    const auto text = [&g](const char* key) { return g.value(QLatin1String(key)).toString(); };
    const auto list = [&g](const char* key) { return g.value(QLatin1String(key)).toStringList(); };
    t.sizeStored = g.contains(QLatin1String(TK::Size));
    t.description = text(TK::Description);
    t.referer = text(TK::Referer);
    t.mirrorUrls = list(TK::MirrorURLs);
    t.urlHostIp = text(TK::URLHostIP);
    t.urlCountryCode = text(TK::URLCountryCode);
    t.fileHash = text(TK::FileHash);
    t.fileIdentity = text(TK::FileIdentity);
    t.superSeeding = g.value(QLatin1String(TK::SuperSeedingFlag), 0).toInt();
    t.trackerLogin = g.value(QLatin1String(TK::TrackerLoginFlag), 0).toInt() == 1;
    t.trackerLoginDetails = list(TK::TrackerLoginDetails);
    t.ignoredFiles = list(TK::IgnoredFiles);
    t.newSaveFileNames = list(TK::NewSaveFileNames);
    t.commented = g.value(QLatin1String(TK::CommentedFlag), 0).toInt() == 1;
}

StoredFigures readStoredFigures(const QSettings& g)
{
    StoredFigures f;
    const QVariant state = g.value(QLatin1String(TK::State));
    // A missing state also converts to 0, so state alone cannot tell a record without one from a
    // stored 0.
    f.stateStored = state.isValid();
    f.state = state.toInt();
    f.size = g.value(QLatin1String(TK::Size), 0).toLongLong();
    f.completedSize = g.value(QLatin1String(TK::CompletedSize), 0).toLongLong();
    return f;
}

int storedTaskType(const QSettings& g)
{
    // The -1 stands only for a missing key: stored text that is not a number converts to 0, the
    // torrent file type.
    return g.value(QLatin1String(TK::TaskType), -1).toInt();
}

StoredTask readStoredTask(const QString& key)
{
    ApSettings settings;
    settings.beginGroup(QLatin1String(TK::Group));
    settings.beginGroup(key);
    return readStoredTask(settings);
}

// Like the other value lists here, this one holds neither State nor CreationTime, so a caller has
// to store those itself. It has no Size either, and until one is written the record reads as size
// 0 with sizeStored false.
Values httpFtpValues(const HttpFtpRecord& r)
{
    return {value(TK::TaskType, 3),
            value(TK::URL, r.url),
            value(TK::Referer, r.referer),
            value(TK::SavePathName, r.savePathName),
            value(TK::Description, r.description),
            value(TK::MirrorURLs, r.mirrorUrls)};
}

Values torrentFileValues(const TorrentFileRecord& r)
{
    Values v{value(TK::TaskType, 0),
             value(TK::Size, r.size),
             value(TK::TorrentInput, r.torrentInput),
             value(TK::IgnoredFiles, r.ignoredFiles),
             value(TK::NewSaveFileNames, r.newSaveFileNames),
             value(TK::SavePathName, r.savePathName),
             value(TK::TorrentName, r.torrentName),
             value(TK::TrackerLoginFlag, r.trackerLogin ? 1 : 0)};
    // Without a login the key is left out, not cleared: details already stored under the same task
    // key would stay.
    if (r.trackerLogin)
        v.append(value(TK::TrackerLoginDetails, r.trackerLoginDetails));
    return v;
}

Values torrentFileValues(const SilentTorrentRecord& r)
{
    Values v{value(TK::TaskType, 0), value(TK::Size, r.size)};
    // For a complete torrent of 700 bytes both Size and CompletedSize become 700; otherwise the
    // missing CompletedSize reads as 0.
    if (r.seeding)
        v.append(value(TK::CompletedSize, r.size));
    // No tracker login flag is written, and readOtherFields takes its absence as no login.
    v.append({value(TK::TorrentInput, r.torrentInput),
              value(TK::IgnoredFiles, QStringList()),
              value(TK::NewSaveFileNames, QStringList()),
              value(TK::SavePathName, r.savePathName),
              value(TK::TorrentName, r.torrentName),
              value(TK::SuperSeedingFlag, r.superSeeding)});
    return v;
}

// The record struct carries no size, so a fixed 1 is stored, and sizeStored reads true for a
// record made here.
Values magnetValues(const MagnetRecord& r)
{
    return {value(TK::TaskType, 2),
            value(TK::Size, 1),
            value(TK::TorrentInput, r.torrentInput),
            value(TK::IgnoredFiles, QStringList()),
            value(TK::NewSaveFileNames, QStringList()),
            value(TK::SavePathName, r.savePathName),
            value(TK::TorrentName, r.torrentName)};
}

// Merges into whatever the group holds: listed keys are replaced and the rest stay. The settings
// object lives only for this call, and its destructor syncs the store.
void writeValues(const QString& key, const Values& values)
{
    ApSettings settings;
    settings.beginGroup(QLatin1String(TK::Group));
    settings.beginGroup(key);
    for (const auto& entry : values)
        settings.setValue(entry.first, entry.second);
    settings.endGroup();
    settings.endGroup();
}

void writeHttpFtpRecord(const QString& key, const HttpFtpRecord& record)
{
    writeValues(key, httpFtpValues(record));
}

void writeTorrentFileRecord(const QString& key, const TorrentFileRecord& record)
{
    writeValues(key, torrentFileValues(record));
}

void writeTorrentFileRecord(const QString& key, const SilentTorrentRecord& record)
{
    writeValues(key, torrentFileValues(record));
}

void writeMagnetRecord(const QString& key, const MagnetRecord& record)
{
    writeValues(key, magnetValues(record));
}

QString privateTorrentPath(const QString& dataFolder, const QString& key)
{
    return QDir(dataFolder + QStringLiteral("/downloads")).absoluteFilePath(key + QStringLiteral(".vrlbt"));
}

QString resumeFilePath(const QString& dataFolder, const QString& key)
{
    // For key 1000 the private copy is "1000.vrlbt" and the resume file "1000.vrlbtr", side by
    // side in the same folder.
    return privateTorrentPath(dataFolder, key) + QLatin1Char('r');
}

bool copyPrivateTorrent(const QString& sourcePath, const QString& dataFolder, const QString& key)
{
    const QString target = privateTorrentPath(dataFolder, key);
    // QFile::copy does not create missing folders, so the first torrent's copy would fail without
    // this.
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!QFileInfo::exists(target))
        QFile::copy(sourcePath, target);
    // Tests the target itself and not the copy's result, since no copy is made when the file is
    // already there.
    return QFileInfo::exists(target);
}

void removeTaskRecord(const QString& dataFolder, const QString& key)
{
    // QSettings::remove with an empty key removes everything in the current group, which here
    // would be the records of all tasks.
    if (key.isEmpty())
        return;
    {
        // The inner block ends the settings object, and so syncs the removal, before the task's
        // files are deleted.
        ApSettings settings;
        settings.beginGroup(QLatin1String(TK::Group));
        settings.remove(key);
        settings.endGroup();
    }
    const QString copy = privateTorrentPath(dataFolder, key);
    if (QFileInfo::exists(copy))
        QFile::remove(copy);
    const QString resume = resumeFilePath(dataFolder, key);
    if (QFileInfo::exists(resume))
        QFile::remove(resume);
}

} // namespace ApTaskRecord
