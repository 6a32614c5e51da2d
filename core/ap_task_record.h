#pragma once
// Task records in the settings store ("DownloadTasks/<task key>") and the files a task owns in
// the data folder. The new-task dialog and the engine driver create records through here, so
// both write exactly the keys the engine and the main window read.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

#include <functional>

// Issues task keys: whole seconds since 1970 as decimal text, strictly increasing in a run.
class ApTaskKeyIssuer
{
public:
    // Seconds since 1970-01-01 00:00 UTC.
    using Clock = std::function<qint64()>;

    // `dataFolder` is where the private torrent copies and resume files lie.
    explicit ApTaskKeyIssuer(const QString& dataFolder = QString());

    void setDataFolder(const QString& dataFolder) { m_dataFolder = dataFolder; }
    // An empty clock means the system clock.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // The clock's time, or the last key + 1 when the clock has not passed it. A number whose
    // record or task files already exist (left by an earlier run that ran ahead of the clock)
    // is skipped, so a new task never writes into an old one.
    QString issue();
    qint64 lastKeyTime() const { return m_lastKeyTime; }

    // The key as a local date and time, "yyyy-MM-dd_hh-mm-ss".
    static QString keyTimeText(const QString& key);

private:
    bool taken(qint64 number) const;

    QString m_dataFolder;
    Clock m_clock;
    qint64 m_lastKeyTime = 0;
};

namespace ApTaskRecord {

// One record as the ordered keys and values a creation path writes.
using Values = QList<QPair<QString, QVariant>>;

struct HttpFtpRecord
{
    QString url;          // credentials included when the user gave a login
    QString referer;
    QString savePathName; // native separators
    QString description;
    QStringList mirrorUrls;
};

// Set up on the torrent-file page by the user.
struct TorrentFileRecord
{
    qint64 size = 0;                 // bytes of the selected files
    QString torrentInput;            // the private copy
    QStringList ignoredFiles;        // decimal file indexes
    QStringList newSaveFileNames;    // "<index>:<name>"
    QString savePathName;
    QString torrentName;
    bool trackerLogin = false;
    QStringList trackerLoginDetails; // user name, password
};

// Set up without the dialog (a torrent just created, or one fetched for a web page).
struct SilentTorrentRecord
{
    qint64 size = 0;     // the torrent's total size
    bool seeding = false; // the data is complete: "CompletedSize" is the size
    QString torrentInput;
    QString savePathName;
    QString torrentName;
    int superSeeding = 0;
};

struct MagnetRecord
{
    QString torrentInput; // magnet link or bare info hash
    QString savePathName;
    QString torrentName;
};

// A stored record as every reader takes it: the one place that knows the keys' types and
// what a missing or unreadable value reads as. Text that is not a number reads as 0.
struct StoredTask
{
    // -1 when the record has no "TaskType": admission refuses it, the supervisor reads it as
    // a torrent file.
    int taskType = -1;
    int state = 0;
    qint64 size = 0;
    bool sizeStored = false; // a magnet's record without one counts as 1 byte in the engine
    qint64 completedSize = 0;
    QString savePathName;    // as stored; readers make the separators native
    QString creationTime;    // empty when missing
    bool creationTimeStored = false;
    // A completed task's elapsed seconds, or the time a torrent ran up to its pause, stop,
    // failure or the program's end; -1 when the record holds none (records older than the
    // figure, an HTTP/FTP task that has not completed, a torrent that never ran).
    qint64 timeElapsed = -1;
    // A failed task's reason and the path it names; empty for every other state, and in a
    // record older than them (the path also in one of a reason that names none).
    QString failureReason;
    QString failurePath;
    QString description;
    // HTTP and FTP.
    QString url;
    QString referer;
    QStringList mirrorUrls;
    QString urlHostIp;
    QString urlCountryCode; // two lower-case letters, once the host's country is known
    QString fileHash;       // the finished file's SHA-1 in hex
    // The file the task made (ApFileIdentity's text); empty when it has made none, and in a
    // record of an earlier version, which therefore owns no file at its save path.
    QString fileIdentity;
    // BitTorrent.
    QString torrentInput;
    QString torrentName;
    int superSeeding = 0;
    bool trackerLogin = false; // "TrackerLoginFlag" is 1
    QStringList trackerLoginDetails;
    QStringList ignoredFiles;
    QStringList newSaveFileNames;
    // The comment page has taken the user's comment: "CommentedFlag" is 1.
    bool commented = false;
};

// The figures the supervisor's statistics pass compares with a running task's own, read as
// readStoredTask reads them.
struct StoredFigures
{
    bool stateStored = false; // false for a record without "State": the pass leaves it alone
    int state = 0;
    qint64 size = 0;
    qint64 completedSize = 0;
};

// `taskGroup` stands in the task's group ("DownloadTasks/<key>").
StoredTask readStoredTask(const QSettings& taskGroup);
// Opens the store and reads "DownloadTasks/<key>".
StoredTask readStoredTask(const QString& key);
// Only the keys a task table row needs (type, state, sizes, save path, creation time, URL and
// the torrent's input and name), read as readStoredTask reads them: a pass over
// thousands of records looks up each of the others for nothing.
StoredTask readRowFields(const QSettings& taskGroup);
// The keys readRowFields leaves out, into `task`: the two together read what readStoredTask reads.
void readOtherFields(const QSettings& taskGroup, StoredTask& task);
// Only the record's type, as readStoredTask reads it: for passes over every record.
int storedTaskType(const QSettings& taskGroup);
StoredFigures readStoredFigures(const QSettings& taskGroup);

Values httpFtpValues(const HttpFtpRecord& record);
Values torrentFileValues(const TorrentFileRecord& record);
Values torrentFileValues(const SilentTorrentRecord& record);
Values magnetValues(const MagnetRecord& record);

// Writes the values in their order into "DownloadTasks/<key>", through one settings object.
void writeValues(const QString& key, const Values& values);

void writeHttpFtpRecord(const QString& key, const HttpFtpRecord& record);
void writeTorrentFileRecord(const QString& key, const TorrentFileRecord& record);
void writeTorrentFileRecord(const QString& key, const SilentTorrentRecord& record);
void writeMagnetRecord(const QString& key, const MagnetRecord& record);

// "<data folder>/downloads/<key>.vrlbt", absolute.
QString privateTorrentPath(const QString& dataFolder, const QString& key);
// The private copy's path with "r" appended.
QString resumeFilePath(const QString& dataFolder, const QString& key);
// Copies a torrent file to the task's private copy, creating the folder; an existing copy is
// left in place. True when the copy exists afterwards.
bool copyPrivateTorrent(const QString& sourcePath, const QString& dataFolder, const QString& key);
// Removes the record, then the private copy and the resume file when they exist.
void removeTaskRecord(const QString& dataFolder, const QString& key);

} // namespace ApTaskRecord
