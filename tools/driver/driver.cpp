/*
 * Runs a single download task through the engine from the command line and reports how it went.
 * start sets up the engine, finds or writes the task's record, queues it with the supervisor
 * thread and starts the timers. From then on poll takes a snapshot, observe folds it into the
 * driver's figures, and finish is called once the outcome is known; a signal or the time limit
 * leads to finish as well. finish has the supervisor save the session and end, prints the result
 * line and ends the process. Signal handlers must be installed before start, which watches their
 * pipe.
 */
#include "driver.h"
#include "peer_redial.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_task_record.h"
#include "core/ap_utilities.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_bt.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"
#include "engine/net/ap_http_client.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QUrl>

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/address.hpp>
#include <libtorrent/hex.hpp>
#include <libtorrent/magnet_uri.hpp>
#include <libtorrent/pex_flags.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace ApGlobals::Vrl;
namespace TK = ApKeys::Task;

namespace {

// Read end first, write end second. It is global because a signal handler receives no object
// pointer through which it could reach the driver.
int g_signalPipe[2] = {-1, -1};

// Only calls write, which POSIX allows in a signal handler; everything else waits until onSignal
// runs in the event loop. If the pipe is full the byte is lost without harm, as the bytes already
// in it will wake the reader.
void onPosixSignal(int)
{
    const char byte = 1;
    const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
    (void)written;
}

// Progress and errors go to stderr, which keeps stdout to the few lines a calling script wants to
// read.
void printErr(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void printOut(const QString& text)
{
    // Flushed at once: stdout is block-buffered when it leads into a pipe, and a script waiting
    // for the "queued" line would otherwise not see it in time.
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

QString sizeText(qint64 bytes)
{
    const char* units[] = {"B", "KiB", "MiB", "GiB", "TiB"};
    double value = double(bytes);
    int unit = 0;
    // Stops at the last unit, so larger values stay in TiB and the index stays inside the array.
    // 1536 becomes 1.5 KiB, while 1023 stays below the first step and is printed as whole bytes.
    while (value >= 1024.0 && unit < 4) {
        value /= 1024.0;
        ++unit;
    }
    return unit == 0 ? QStringLiteral("%1 B").arg(bytes)
                     : QStringLiteral("%1 %2").arg(value, 0, 'f', 1).arg(QLatin1String(units[unit]));
}

QString hexOf(const lt::sha1_hash& hash)
{
    return QString::fromStdString(lt::aux::to_hex(hash));
}

// The save path the task records use: absolute, with native separators.
QString nativeAbsolute(const QString& path)
{
    // prepareRecord compares save paths as plain strings, so the path must always be brought into
    // this one form. The file need not exist for that.
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

// Torrent files and magnet links count as one kind, so a run with a torrent file may take up a
// record that a magnet link left for the same path. A record without a type arrives here as -1.
bool sameKind(int storedType, DriverOptions::Mode mode)
{
    if (mode == DriverOptions::HttpFtp)
        return storedType == StoredHttpFtp;
    return storedType == StoredTorrentFile || storedType == StoredMagnet;
}

// Serves as a marker as well as a message: start compares the error with this text, so both must
// use the same constant.
const char* const kSamePathRefusal = "A task with the same path already exists. This task cannot be added.";
const char* const kBadUrlRefusal = "It is an incorrect URL. Please try another one.";

} // namespace

Driver::Driver(const DriverOptions& options, const QElapsedTimer& clock, const QString& tempConfigDir)
    : m_options(options), m_clock(clock), m_tempConfigDir(tempConfigDir)
{
    // True for torrent files and magnet links alike; from here on most choices depend only on this
    // flag.
    m_bt = options.mode != DriverOptions::HttpFtp;
}

// False when the pipe or one of the two handlers could not be set up.
bool Driver::installSignalHandlers()
{
    if (::pipe(g_signalPipe) != 0)
        return false;
    // Both ends are non-blocking: the handler must never hang on a full pipe, and the loop in
    // onSignal ends only because reading an empty pipe fails at once. Close-on-exec keeps the pipe
    // out of programs started from here.
    for (int fd : g_signalPipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    struct sigaction action = {};
    action.sa_handler = onPosixSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by a signal resume, so code that does not expect EINTR is not
    // disturbed.
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

double Driver::elapsedSeconds() const
{
    return double(m_clock.nsecsElapsed()) / 1e9;
}

// A negative time means the moment was never reached and prints as "-"; otherwise 1.23456 prints
// as 1.235.
QString Driver::timeText(double seconds) const
{
    return seconds < 0 ? QStringLiteral("-") : QString::number(seconds, 'f', 3);
}

void Driver::writeSettings()
{
    namespace G = ApKeys::Config::General;
    namespace N = ApKeys::Config::Network;
    ApSettings settings;
    settings.beginGroup(QLatin1String(G::Group));
    settings.setValue(QLatin1String(G::MaxSplitNumRadioGroup), 1);
    settings.setValue(QLatin1String(G::MaxSplitNum), m_options.connections);
    // A negative number leaves whatever retry setting is already stored.
    if (m_options.retries >= 0)
        settings.setValue(QLatin1String(G::FailureRetryTimes), m_options.retries);
    settings.endGroup();
    settings.beginGroup(QLatin1String(N::Group));
    const int services = m_options.networkServices ? 1 : 0;
    // One option switches all four services together, so none of them keeps an earlier value.
    for (const char* key : {N::UPnPFlag, N::NATPMPFlag, N::LSDFlag, N::DHTFlag})
        settings.setValue(QLatin1String(key), services);
    settings.endGroup();
}

QString Driver::newTaskKey()
{
    // The folder is handed over here and not in the constructor, because m_initDoc is filled only
    // when start runs.
    m_keyIssuer.setDataFolder(m_initDoc.dataFolder);
    return m_keyIssuer.issue();
}

// Finds or writes the task record. `created` tells whether the record is new.
bool Driver::prepareRecord(QString& key, bool& created, QString& error)
{
    created = false;
    QString name;          // BitTorrent: the content's name, one path component
    QString torrentInput;  // magnet link or info hash
    qint64 torrentSize = 0;
    std::shared_ptr<lt::torrent_info> info;

    if (m_options.mode == DriverOptions::TorrentFile) {
        lt::error_code ec;
        // The form with an error code reports a bad file through ec instead of throwing.
        info = std::make_shared<lt::torrent_info>(QFile::encodeName(m_options.torrentFile).toStdString(), ec);
        if (ec) {
            error = QStringLiteral("cannot read the torrent file: %1").arg(QString::fromStdString(ec.message()));
            return false;
        }
        // Kept for later: snapshot and connectPeers look the torrent up in the session by this
        // hash.
        m_infoHash = info->info_hashes().get_best();
        // The name the engine gives the data, so the save path names what is written.
        name = ApVrlBt::dataName(*info, {}, hexOf(m_infoHash));
        torrentSize = info->total_size();
    } else if (m_options.mode == DriverOptions::Magnet) {
        torrentInput = m_options.magnet.trimmed();
        const bool link = torrentInput.startsWith(QLatin1String("magnet:"), Qt::CaseInsensitive);
        // A bare info hash is wrapped into a magnet link, so both kinds of input go through the
        // same parser and the same checks.
        const std::string uri =
            link ? torrentInput.toStdString() : "magnet:?xt=urn:btih:" + torrentInput.toStdString();
        lt::error_code ec;
        const lt::add_torrent_params params = lt::parse_magnet_uri(uri, ec);
        // The v1 hash is required because it alone is stored below as the task's hash.
        if (ec || !params.info_hashes.has_v1()) {
            error = link ? QStringLiteral("the magnet link names no usable info hash")
                         : QStringLiteral("the info hash must have 40 hexadecimal or 32 base32 characters");
            return false;
        }
        m_infoHash = params.info_hashes.v1;
        name = ApUtilities::fileNameFromOutside(QString::fromStdString(params.name), hexOf(m_infoHash));
    }

    const QString saveDir = QFileInfo(m_options.savePath).absoluteFilePath();
    // For a torrent the given path is a folder and the content's name is appended: folder "data"
    // and name "film" give "data/film". For HTTP and FTP the path is the file itself, so an
    // existing folder is refused and only its parent is created.
    if (m_bt) {
        if (!QDir().mkpath(saveDir)) {
            error = QStringLiteral("cannot create the folder %1").arg(saveDir);
            return false;
        }
        m_savePath = nativeAbsolute(saveDir + QLatin1Char('/') + name);
    } else {
        const QFileInfo target(m_options.savePath);
        if (target.isDir()) {
            error = QStringLiteral("SAVE_PATH names a folder; give the file's path");
            return false;
        }
        if (!QDir().mkpath(target.absolutePath())) {
            error = QStringLiteral("cannot create the folder %1").arg(target.absolutePath());
            return false;
        }
        m_savePath = nativeAbsolute(m_options.savePath);
    }

    ApSettings settings;
    settings.beginGroup(QLatin1String(TK::Group));

    // A record for the same save path: reused when it is of the same kind, else refused.
    const QStringList groups = settings.childGroups();
    for (const QString& group : groups) {
        const QString stored = settings.value(group + QLatin1Char('/') + QLatin1String(TK::SavePathName)).toString();
        // Stored paths get native separators before the comparison, to match the form of
        // m_savePath. Records without a path are passed over.
        if (stored.isEmpty() || QDir::toNativeSeparators(stored) != m_savePath)
            continue;
        if (!sameKind(settings.value(group + QLatin1Char('/') + QLatin1String(TK::TaskType), -1).toInt(),
                      m_options.mode)) {
            error = QString::fromLatin1(kSamePathRefusal);
            key.clear();
            return false;
        }
        // created stays false from here, so a later refusal leaves this older record in place.
        key = group;
        // A paused or stopped record would be taken in without running.
        const QString stateKey = group + QLatin1Char('/') + QLatin1String(TK::State);
        const int state = settings.value(stateKey, 0).toInt();
        if (state == StatePaused || state == StateStopped)
            settings.setValue(stateKey, int(StateLoading));
        return true;
    }
    settings.endGroup();
    // Done with this settings object before the new record is written through others.
    settings.sync();

    key = newTaskKey();
    created = true;
    if (m_options.mode == DriverOptions::TorrentFile) {
        // The record will point at this private copy, so the task no longer depends on the file
        // the user named.
        if (!ApTaskRecord::copyPrivateTorrent(m_options.torrentFile, m_initDoc.dataFolder, key)) {
            error = QStringLiteral("cannot copy the torrent file to %1")
                        .arg(ApTaskRecord::privateTorrentPath(m_initDoc.dataFolder, key));
            // No record has been written yet, so start must not be told that there is one to
            // remove.
            created = false;
            return false;
        }
        ApTaskRecord::SilentTorrentRecord record;
        record.size = torrentSize;
        record.torrentInput = ApTaskRecord::privateTorrentPath(m_initDoc.dataFolder, key);
        record.savePathName = m_savePath;
        record.torrentName = name;
        ApTaskRecord::writeTorrentFileRecord(key, record);
    } else if (m_options.mode == DriverOptions::Magnet) {
        ApTaskRecord::MagnetRecord record;
        record.torrentInput = torrentInput;
        record.savePathName = m_savePath;
        record.torrentName = name;
        ApTaskRecord::writeMagnetRecord(key, record);
    } else {
        ApTaskRecord::HttpFtpRecord record;
        record.url = m_options.url;
        record.referer = m_options.referer;
        record.savePathName = m_savePath;
        record.mirrorUrls = m_options.mirrors;
        ApTaskRecord::writeHttpFtpRecord(key, record);
        // The host stands in for its address, so no companion program is started to look it up.
        ApSettings extra;
        extra.setValue(QLatin1String(TK::Group) + QLatin1Char('/') + key + QLatin1Char('/') + QLatin1String(TK::URLHostIP),
                       QUrl(m_options.url).host());
    }
    return true;
}

// Callers pass a key only for a record made in this run; for a reused one they pass an empty key.
// The return value is the exit code that start hands on.
int Driver::refuse(const QString& message, const QString& createdKey)
{
    ApTaskRecord::removeTaskRecord(m_initDoc.dataFolder, createdKey);
    printErr(QStringLiteral("vorla-driver: ") + message);
    return 2;
}

// Returns an exit code when the task cannot be started, or -1 when it is queued and the caller has
// to run the event loop. The order matters: settings before the engine, the record before the
// session, and the window's watch before the task is queued.
int Driver::start()
{
    if (!m_options.caFile.isEmpty()) {
        QFile authorities(m_options.caFile);
        if (!authorities.open(QIODevice::ReadOnly)) {
            printErr(QStringLiteral("vorla-driver: cannot read %1: %2").arg(m_options.caFile, authorities.errorString()));
            return 2;
        }
        ApHttpClient::addTrustedAuthorities(authorities.readAll());
    }
    // Fills in the data folder, which the key, the private torrent copy and the removal of a
    // record all rely on.
    ApUtilities::VorlaDocs::loadInitDoc(m_initDoc);
    QDir().mkpath(m_initDoc.dataFolder + QStringLiteral("/downloads"));
    writeSettings();

    m_manager = new ApVrlManager(nullptr, &m_initDoc, &m_window);
    m_manager->setListenAddress(m_options.listen);
    m_supervisor = new ApPolicingThread(nullptr);
    // The supervisor receives pointers into the manager, so the manager has to live as long as
    // that thread runs.
    m_supervisor->setParams(&m_manager->globalParams, &m_manager->taskRegistry, &m_window, m_manager);
    m_supervisor->stopUpdater();
    // The thread runs before the record exists, but learns of the task only through addOperation
    // further down.
    m_supervisor->start(QThread::InheritPriority);

    QString key;
    bool created = false;
    QString error;
    if (!prepareRecord(key, created, error)) {
        if (error == QLatin1String(kSamePathRefusal))
            return refuse(error, QString());
        return refuse(error, created ? key : QString());
    }
    // Empty for a reused record, so that no refusal below can delete a task from an earlier run.
    const QString createdKey = created ? key : QString();

    // What the main window checks before it takes a record in; the supervisor starts the task
    // from the record as read here.
    ApTaskRecord::StoredTask record;
    {
        ApSettings settings;
        settings.beginGroup(QLatin1String(TK::Group));
        settings.beginGroup(key);
        if (!m_bt && settings.value(QLatin1String(TK::URL)).toString().size() <= 7)
            return refuse(QString::fromLatin1(kBadUrlRefusal), createdKey);
        // A missing time and "-1" are treated alike. A reused record keeps the time it already
        // has.
        if (settings.value(QLatin1String(TK::CreationTime), QStringLiteral("-1")).toString() == QLatin1String("-1"))
            settings.setValue(QLatin1String(TK::CreationTime), QDateTime::currentDateTime().toString(Qt::TextDate));
        // Read after the creation time is set, so the copy handed to the supervisor includes it.
        record = ApTaskRecord::readStoredTask(settings);
    }

    // Only a torrent needs the BitTorrent session: building it would hold up an HTTP or FTP
    // task's first request, which needs no more than the engine's parameters.
    if (m_bt) {
        if (!m_manager->loadSession())
            return refuse(m_manager->lastError(), QString());
    } else {
        m_manager->setSessionParams();
    }

    m_taskKey = key;
    // Set before the task is queued, so nothing the engine reports about it comes too early to be
    // noticed.
    m_window.watchTask(m_savePath, m_manager);

    ApGlobals::Ui::ScheduledOperationSet add;
    add.operation = ApGlobals::Ui::AddTaskOperation;
    add.taskKey = key;
    add.record = record;
    m_supervisor->addOperation(add);
    // Also the starting point for the 15 seconds poll allows for the task to be taken in.
    m_queuedAt = elapsedSeconds();
    // Wall-clock moment of queueing, so a server's log can tell when the first request came.
    printOut(QStringLiteral("queued: %1").arg(QDateTime::currentMSecsSinceEpoch() / 1000.0, 0, 'f', 3));
    // The first progress line then measures its rate from the moment of queueing.
    m_lastProgressTime = m_queuedAt;

    // A signal that came during start has left its byte in the pipe, so the notifier reports it as
    // soon as the event loop runs.
    m_signalNotifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    connect(m_signalNotifier, &QSocketNotifier::activated, this, &Driver::onSignal);

    if (m_bt)
        reportListenAddress();

    connect(&m_pollTimer, &QTimer::timeout, this, &Driver::poll);
    m_pollTimer.start(50);
    connect(&m_progressTimer, &QTimer::timeout, this, &Driver::printProgress);
    m_progressTimer.start(1000);
    // Zero or a negative value means no time limit.
    if (m_options.timeoutSeconds > 0) {
        m_timeoutTimer.setSingleShot(true);
        connect(&m_timeoutTimer, &QTimer::timeout, this, &Driver::onTimeout);
        // The limit counts from the start of the clock, not from here: with a limit of 30 s and 2
        // s already gone, the timer gets 28000 ms.
        const double left = m_options.timeoutSeconds * 1000.0 - elapsedSeconds() * 1000.0;
        // The upper bound keeps the value within an int. A limit that has already passed gives 0,
        // so the timer fires as soon as the loop runs.
        m_timeoutTimer.start(int(qBound(0.0, left, 2.0e9)));
    }
    return -1;
}

// The listen socket opens asynchronously; its port is waited for once the task is on its way,
// so the wait holds up no first request.
void Driver::reportListenAddress()
{
    lt::session* session = m_manager->globalParams.session;
    int port = 0;
    // Waits at most 250 times 20 ms, five seconds, and blocks this thread meanwhile. Port 0 means
    // the socket is not open yet.
    for (int i = 0; i < 250 && port == 0; ++i) {
        port = session->listen_port();
        if (port == 0)
            QThread::msleep(20);
    }
    // Cuts at the last colon, the one before the port, so the colons of a bracketed IPv6 host stay
    // in.
    const QString listenHost = m_options.listen.left(m_options.listen.lastIndexOf(QLatin1Char(':')));
    if (port == 0)
        printErr(QStringLiteral("vorla-driver: the BitTorrent session is not listening on %1").arg(m_options.listen));
    // Printed in either case; port 0 tells a reader that the wait was in vain.
    printOut(QStringLiteral("listening: %1:%2").arg(listenHost).arg(port));
}

// The state comes from the engine's registry for every kind of task. The figures come from the
// task itself for HTTP and FTP, but from the libtorrent session for torrents. What cannot be read
// keeps the snapshot's defaults, which observe and poll take as unknown.
Driver::Snapshot Driver::snapshot()
{
    Snapshot s;
    // The record may be read only until the supervisor starts removing the task; the
    // supervisor always tells the window first, in the GUI thread, so this check holds.
    if (!m_window.taskLeaving()) {
        if (ApVrlDownloadTaskThread* thread = m_manager->taskRegistry.value(m_savePath)) {
            const DownloadTask& task = thread->task;
            s.state = task.state;
            if (!m_bt) {
                s.known = true;
                s.completed = task.completedSize;
                s.total = task.totalSize;
                s.connections = task.activeConnections;
            }
        }
    }
    if (m_bt && m_manager->globalParams.session) {
        try {
            const lt::torrent_handle handle = m_manager->globalParams.session->find_torrent(m_infoHash);
            if (handle.is_valid()) {
                // Empty flags ask libtorrent for none of the optional, costlier fields; the ones
                // read below are filled in regardless.
                const lt::torrent_status status = handle.status({});
                s.known = true;
                // The wanted figures leave out files that are not selected, so done and total can
                // meet even when part of the torrent is skipped.
                s.completed = status.total_wanted_done;
                s.total = status.total_wanted;
                s.connections = status.num_peers;
                s.torrentRunning = !(status.flags & lt::torrent_flags::paused);
            }
        } catch (const std::exception&) {
            // The torrent went away between the look-up and the status.
        }
    }
    return s;
}

// Merges a snapshot into the figures kept across polls. Unknown values leave the last ones
// standing, and the two times are set only once, so calling this again shortly before finish is
// harmless.
void Driver::observe(const Snapshot& s)
{
    const double now = elapsedSeconds();
    if (s.known) {
        m_bytes = s.completed;
        m_total = s.total;
        m_connections = s.connections;
        // An empty file never passes this test, as its total is 0; its time is set below together
        // with the task's.
        if (m_fileTime < 0 && s.total > 0 && s.completed == s.total)
            m_fileTime = now;
    }
    if (s.state >= 0) {
        m_seenRegistered = true;
        m_lastState = s.state;
    }
    // Seeding counts as completed too. The window's word is needed because a finished task may
    // leave the registry between two polls.
    if (m_taskTime < 0 && (m_window.completionSeen() || s.state == StateCompleted || s.state == StateSeeding)) {
        m_taskTime = now;
        // The engine completes a task only with all its bytes, and may take it out of the
        // registry before a poll has seen the last of them.
        if (m_total > 0 && m_bytes < m_total && s.state != StateSeeding)
            m_bytes = m_total;
        if (m_fileTime < 0)
            m_fileTime = now;
    }
}

// Completion is checked before failure, so a task that has once completed is never reported as
// failed here.
void Driver::poll()
{
    if (m_finishing)
        return;
    const Snapshot s = snapshot();
    observe(s);
    const double now = elapsedSeconds();

    if (m_taskTime >= 0) {
        // When seeding is asked for, a completed task runs on until a signal or the time limit;
        // both then report it as completed.
        if (!m_options.seed) {
            finish("completed", 0);
            return;
        }
    } else {
        if (m_window.finalFailureSeen()) {
            finish("failed", 1);
            return;
        }
        // Without the statistics pass's word: a failed state that no restart has changed
        // for longer than two passes, a task that left the registry, or one never taken in.
        if (s.state == StateFailed) {
            // Remembers when the failed state was first seen, so a restart within the allowed time
            // is not mistaken for the end. An HTTP task seen failing at 10.0 s is given up after
            // 18.0 s, and any other state in between starts the count afresh.
            if (m_failedStateSince < 0)
                m_failedStateSince = now;
            if (now - m_failedStateSince > (m_bt ? 1.0 : 8.0)) {
                finish("failed", 1);
                return;
            }
        } else if (!m_window.taskLeaving()) {
            // Not reset while the task is leaving, because its state is then no longer read and
            // says nothing about a restart.
            m_failedStateSince = -1;
        }
        // A negative state means "gone" only if the task had been registered before; until then it
        // may simply not have been taken in yet.
        const bool gone = m_window.taskLeaving() || (m_seenRegistered && s.state < 0);
        if (gone || (!m_seenRegistered && now - m_queuedAt > 15.0)) {
            // A completion may still be on its way through the hand-offs; give it a moment.
            QTimer::singleShot(500, this, [this] {
                // A signal or the time limit may have ended the run during the half second.
                if (m_finishing)
                    return;
                // Takes one more look, so that a completion reported in the meantime wins over the
                // failure.
                observe(snapshot());
                if (m_taskTime >= 0 && !m_options.seed)
                    finish("completed", 0);
                else if (m_taskTime < 0)
                    finish("failed", 1);
            });
            // Stops the polling, so the delayed verdict is scheduled only once.
            m_pollTimer.stop();
            return;
        }
    }

    if (m_bt && s.torrentRunning)
        connectPeers();
}

void Driver::connectPeers()
{
    if (m_options.peers.isEmpty())
        return;
    const double now = elapsedSeconds();
    // The timing rule lives in dialDue, which decides from the current time, the last dial and the
    // number of connections.
    if (!DriverPeers::dialDue(now, m_lastPeerConnect, m_connections))
        return;
    // Noted before the attempt, so a torrent that cannot be found also waits for its next turn
    // instead of being tried on every poll.
    m_lastPeerConnect = now;
    try {
        const lt::torrent_handle handle = m_manager->globalParams.session->find_torrent(m_infoHash);
        if (!handle.is_valid())
            return;
        for (const auto& peer : m_options.peers) {
            lt::error_code ec;
            // An address that cannot be parsed sets ec and is passed over; the other peers are
            // still dialled.
            const lt::address address = lt::make_address(peer.first.toStdString(), ec);
            // Without the uTP mark: libtorrent tries uTP first, and a dial that marks the peer
            // for uTP again after that attempt failed makes it try uTP once more, so a peer
            // that speaks only TCP would never be reached.
            if (!ec)
                handle.connect_peer(lt::tcp::endpoint(address, peer.second), {},
                                    lt::pex_encryption | lt::pex_holepunch);
        }
    } catch (const std::exception&) {
    }
}

void Driver::printProgress()
{
    if (m_finishing)
        return;
    const double now = elapsedSeconds();
    const double span = now - m_lastProgressTime;
    // Average since the previous line: 5242880 more bytes over 2 s print as 2.5 MiB/s. The guard
    // avoids a division by zero, and a negative rate, when the count has gone back, is shown as 0
    // below.
    const double rate = span > 0 ? double(m_bytes - m_lastProgressBytes) / span : 0.0;
    m_lastProgressBytes = m_bytes;
    m_lastProgressTime = now;

    const QString percent =
        m_total > 0 ? QString::number(100.0 * double(m_bytes) / double(m_total), 'f', 1) + QLatin1Char('%')
                    : QStringLiteral("-%");
    const QString total = m_total > 0 ? sizeText(m_total) : QStringLiteral("?");
    // Stays "-" while the total is unknown or nothing is arriving. With 500 of 1500 bytes done at
    // 250 bytes per second it becomes 4s.
    QString left = QStringLiteral("-");
    if (m_total > 0 && m_bytes >= m_total)
        left = QStringLiteral("0s");
    else if (m_total > 0 && rate > 0)
        left = QString::number(qint64(double(m_total - m_bytes) / rate)) + QLatin1Char('s');
    QString line = QStringLiteral("progress: %1 %2/%3 %4/s %5=%6 left=%7")
                       .arg(percent, sizeText(m_bytes), total, sizeText(qint64(rate > 0 ? rate : 0)),
                            m_bt ? QStringLiteral("peers") : QStringLiteral("connections"))
                       .arg(m_connections)
                       .arg(left);
    if (m_lastState == StateSeeding)
        line += QStringLiteral(" seeding");
    else if (m_lastState == StateFailed)
        line += QStringLiteral(" failed");
    printErr(line);
}

void Driver::onSignal()
{
    char buffer[16];
    // Empties the pipe, so several signals in quick succession are handled as one.
    while (::read(g_signalPipe[0], buffer, sizeof buffer) > 0) {
    }
    if (m_finishing)
        return;
    // Looks once more before deciding, since the task may have completed after the last poll; it
    // then counts as completed and not as interrupted. Otherwise the code is 130, the shell's
    // usual 128 plus 2 for SIGINT, used here for SIGTERM as well.
    observe(snapshot());
    if (m_taskTime >= 0)
        finish("completed", 0);
    else
        finish("interrupted", 130);
}

void Driver::onTimeout()
{
    if (m_finishing)
        return;
    observe(snapshot());
    if (m_taskTime >= 0)
        finish("completed", 0);
    else
        finish("timeout", 3);
}

// Entered once and does not return to its caller: endProgram ends the process. The wait for the
// supervisor runs an event loop of its own, so timers and signals are still delivered meanwhile.
void Driver::finish(const char* state, int code)
{
    if (m_finishing)
        return;
    // Set before that inner loop, as a pending delayed verdict or a signal arriving during it must
    // find the run already finishing.
    m_finishing = true;
    m_pollTimer.stop();
    m_progressTimer.stop();
    m_timeoutTimer.stop();
    // A completed HTTP/FTP task may leave the registry before a poll has seen its figures:
    // the file itself holds the answer.
    if (!m_bt && code == 0) {
        // Without a regular file at the save path the last polled count stands.
        const QFileInfo file(m_savePath);
        if (file.isFile())
            m_bytes = file.size();
    }
    QString result = QStringLiteral("result: state=%1 bytes=%2 seconds_to_file=%3 seconds_to_task=%4 seconds_to_queue=%5")
                         .arg(QLatin1String(state))
                         .arg(m_bytes)
                         .arg(timeText(m_fileTime), timeText(m_taskTime), timeText(m_queuedAt));
    const QString reason = m_window.lastFailureReason();
    if (code != 0 && !reason.isEmpty()) {
        QString quoted = reason;
        // Backslashes are doubled first; in the other order the ones added before the quotes would
        // be doubled too. The text a"b\c becomes a\"b\\c.
        quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        result += QStringLiteral(" reason=\"%1\"").arg(quoted);
    }
    m_exitCode = code;

    // Save the session and let the supervisor end; its hand-offs need this thread's loop.
    ApGlobals::Ui::ScheduledOperationSet save;
    save.operation = ApGlobals::Ui::SaveSessionOperation;
    m_supervisor->addOperation(save);
    // A thread that has already ended sends no further finished signal, so there would be nothing
    // to wait for.
    if (!m_supervisor->isFinished()) {
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(m_supervisor, &QThread::finished, &loop, &QEventLoop::quit);
        // Covers the gap between the test above and the connection: if the thread ends just there,
        // its signal is missed, and this look every 50 ms ends the wait instead of the 20 s limit.
        QTimer check;
        connect(&check, &QTimer::timeout, &loop, [&] {
            if (m_supervisor->isFinished())
                loop.quit();
        });
        limit.start(20000);
        check.start(50);
        loop.exec();
        if (!m_supervisor->isFinished())
            printErr(QStringLiteral("vorla-driver: the engine did not end within 20 s"));
    }
    // The session ends before the process does, so that every write it has queued is done.
    if (m_supervisor->isFinished() && !m_manager->endSession(ApVrlManager::SessionEndLimitMs))
        printErr(QStringLiteral("vorla-driver: the BitTorrent session did not end within %1 s")
                     .arg(ApVrlManager::SessionEndLimitMs / 1000));

    // Printed last, when the waits for the supervisor and the session are over, so a script that
    // acts on this line does not run ahead of them.
    printOut(result);
    endProgram();
}

void Driver::endProgram()
{
    // Task threads may still run: the process ends here without tearing the engine down.
    if (!m_tempConfigDir.isEmpty())
        QDir(m_tempConfigDir).removeRecursively();
    // _exit neither flushes the C streams nor runs destructors, so both streams are flushed by
    // hand, just as the temporary settings folder had to be removed explicitly.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(m_exitCode);
}
