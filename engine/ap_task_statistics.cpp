/*
 * Turns raw byte counts, times and libtorrent states into the figures, texts and task states shown
 * for a task. The functions hold no state: whatever they compare with, such as the previous sample
 * or the last stored figures, is passed in by the caller. Unknown or senseless input gives 0 or
 * false instead of a division by zero or a wrapped number.
 */
#include "engine/ap_task_statistics.h"

#include "core/ap_utilities.h"
#include "engine/ap_globals.h"

#include <QCoreApplication>

#include <libtorrent/torrent_status.hpp>

#include <limits>

namespace ApTaskStatistics {

namespace {
// Ends inside the src attribute: whoever uses it must add the icon's file name, then close the
// quote, the tag and the div.
const char* const LineStart = "<div style=\"margin:10px 5px 10px 5px\"><img src=\":/icons/";
} // namespace

bool storeDue(int state, int storedState, qint64 completed, qint64 storedCompleted, qint64 nowMs,
              qint64 storedAtMs)
{
    if (state != storedState)
        return true;
    // With an unchanged state, a moved figure waits at 29,999 ms and is stored at 30,000.
    return completed != storedCompleted && nowMs - storedAtMs >= StoreIntervalMs;
}

qint64 rateFromSamples(qint64 completed, qint64 previous)
{
    return (completed - previous) / PassSeconds;
}

qint64 progressPercent(qint64 completed, qint64 total)
{
    // This also keeps a total of 0 or less away from the division in the return.
    if (total < 100)
        return 0;
    // Multiplying first keeps the percent in whole numbers: 50 of 200 gives 5000 / 200 = 25, where
    // 50 / 200 would already be 0.
    return completed * 100 / total;
}

qint64 httpFtpProgressPercent(qint64 completed, qint64 total, qint64 savedProgress)
{
    // Tested here again, or an unknown total would show the saved percent instead of 0.
    if (total < 100)
        return 0;
    return qMax(progressPercent(completed, total), savedProgress);
}

bool timeLeftSeconds(qint64 total, qint64 completed, qint64 rate, quint32& seconds)
{
    seconds = 0;
    if (rate <= 0 || total <= 0)
        return false;
    // With 1000 bytes in total, 400 done and a rate of 100 this gives 6; with 1200 done the
    // remainder is held at 0.
    const qint64 left = qMax<qint64>(0, total - completed) / rate;
    seconds = quint32(qMin<qint64>(left, std::numeric_limits<quint32>::max()));
    return true;
}

quint32 elapsedSeconds(const QDateTime& start, const QDateTime& now)
{
    if (!start.isValid())
        return 0;
    const qint64 seconds = start.secsTo(now);
    return quint32(qBound<qint64>(0, seconds, std::numeric_limits<quint32>::max()));
}

QString rateText(qint64 bytesPerSecond)
{
    return ApUtilities::parseDataRate(float(bytesPerSecond), 'f', 2);
}

QString sizeText(qint64 bytes)
{
    return ApUtilities::parseDataSize(float(bytes), 'f', 2);
}

QString durationText(quint32 seconds)
{
    return ApUtilities::parseTimeDuration(seconds);
}

QString sourcesText(int active, int total)
{
    return QString::number(active) + QLatin1Char('/') + QString::number(total);
}

QString queuePositionText(int position)
{
    return position == -1 ? QStringLiteral("-") : QString::number(position);
}

QString toolTipLine(const QString& iconFile, const QString& fileName, qint64 progress)
{
    return QLatin1String(LineStart) + iconFile + QLatin1String("\" /> [") + fileName.toHtmlEscaped()
           + QLatin1String("] - ") + QString::number(progress) + QLatin1String("%</div>");
}

QString toolTipHeader(const QString& downloadRateText, const QString& uploadRateText)
{
    // Translations are looked up by context and source text together, so changing either string
    // here loses the translated one.
    return QLatin1String(LineStart) + QLatin1String("download.png\" /> ")
           + QCoreApplication::translate("ApPolicingThread", "Download rate: ") + downloadRateText
           + QLatin1String("</div>") + QLatin1String(LineStart) + QLatin1String("upload.png\" /> ")
           + QCoreApplication::translate("ApPolicingThread", "Upload rate: ") + uploadRateText
           + QLatin1String("</div>");
}

QString noRunningTaskText()
{
    return QCoreApplication::translate("ApPolicingThread", "No running task");
}

int taskStateForTorrentState(int torrentState)
{
    switch (torrentState) {
    case lt::torrent_status::downloading: return ApGlobals::Vrl::StateDownloading;
    case lt::torrent_status::seeding: return ApGlobals::Vrl::StateSeeding;
    case lt::torrent_status::finished: return ApGlobals::Vrl::StateCompleted;
    case lt::torrent_status::checking_files: return ApGlobals::Vrl::StateChecking;
    // States without a case of their own, such as fetching metadata, count as downloading.
    default: return ApGlobals::Vrl::StateDownloading;
    }
}

bool queuedBySession(const lt::torrent_status& status)
{
    return (status.flags & lt::torrent_flags::auto_managed) && (status.flags & lt::torrent_flags::paused);
}

} // namespace ApTaskStatistics
