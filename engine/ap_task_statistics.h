#pragma once
// The arithmetic and texts of the supervisor's statistics pass, kept free of threads and
// tasks so they can be checked one value at a time.
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <libtorrent/fwd.hpp>

namespace ApTaskStatistics {

// Length of one statistics period in seconds: the rate is the gain over this period.
constexpr qint64 PassSeconds = 3;

// A running task's figures are stored at most this often (ms) while its state stays: the store
// is one file, rewritten whole, so each write costs as much as all the records together.
constexpr qint64 StoreIntervalMs = 30000;
// Whether a pass stores a task's figures: at once when its state is not the stored one (or
// nothing is stored yet), else when the figure moved and the interval has passed since the
// last write.
bool storeDue(int state, int storedState, qint64 completed, qint64 storedCompleted, qint64 nowMs,
              qint64 storedAtMs);

// Bytes per second gained since the previous pass, truncated towards zero.
qint64 rateFromSamples(qint64 completed, qint64 previous);

// Percent done; 0 while the total is below 100 bytes (a size not yet known counts as 0).
qint64 progressPercent(qint64 completed, qint64 total);
// The same for an HTTP/FTP task, never shown below the percent reached before it was taken in.
qint64 httpFtpProgressPercent(qint64 completed, qint64 total, qint64 savedProgress);

// Seconds left at the given rate. False when nothing sensible can be said: no rate, or a
// total that is not known yet. A remainder below zero reads as 0, and the result is cut to
// what an unsigned 32-bit count holds.
bool timeLeftSeconds(qint64 total, qint64 completed, qint64 rate, quint32& seconds);
// Whole seconds from start to now; 0 for an unset start or a clock that went back.
quint32 elapsedSeconds(const QDateTime& start, const QDateTime& now);

// Table texts.
QString rateText(qint64 bytesPerSecond);
QString sizeText(qint64 bytes);
QString durationText(quint32 seconds);
QString sourcesText(int active, int total);
QString queuePositionText(int position);

// One task's line of the speed graph's tool tip; the file name is escaped, it comes from outside.
QString toolTipLine(const QString& iconFile, const QString& fileName, qint64 progress);
// The tool tip's header with the two summed rate texts.
QString toolTipHeader(const QString& downloadRateText, const QString& uploadRateText);
// The tool tip while no task is registered.
QString noRunningTaskText();

// The task state a torrent's state (libtorrent's torrent_status::state_t, as int) stands for.
int taskStateForTorrentState(int torrentState);
// Whether the session's queue holds the torrent back: it is paused but left to the session to
// start (a torrent the user paused or stopped is taken out of the session's hands).
bool queuedBySession(const lt::torrent_status& status);

} // namespace ApTaskStatistics
