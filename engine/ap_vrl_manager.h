#pragma once
// Front object of the download engine: owns the one BitTorrent session, the engine-wide
// parameter block, the task registry, the geo-IP table and the metadata-ready list.
#include "core/ap_vorla_docs.h"
#include "engine/ap_geo_location.h"
#include "engine/ap_globals.h"
#include "engine/ap_metadata_size_watch.h"
#include "engine/ap_guarded.h"
#include "engine/ap_task_registry.h"
#include "engine/ap_torrent_data.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <libtorrent/fwd.hpp>

#include <memory>

class QSettings;
class ApMainWindowServices;
class ApDiskLocations;

class ApVrlManager : public QObject
{
    Q_OBJECT

public:
    ApVrlManager(QObject* parent, ApUtilities::VorlaDocs::ApInitDoc* initDoc, ApMainWindowServices* mainWindow);
    // Ends the engine in the order of shutDown(). The supervisor, which walks the registry,
    // must have ended before.
    ~ApVrlManager() override;

    // Tells every task thread to stop, waits for them (at most TaskStopLimitMs in all), then
    // deletes them and the session. A thread that does not end in time is stuck in a blocking
    // call and would run on against freed objects: the process then ends at once with
    // _exit(1), so whoever calls this saves what must be kept before. Idempotent.
    void shutDown();
    static constexpr int TaskStopLimitMs = 20000;

    // Tells every registered task thread to stop and waits for them, in all at most limitMs.
    // True when none is left running.
    bool stopTaskThreads(int limitMs);

    // Where the session listens, as libtorrent's "address:port" text (for example
    // "127.0.0.1:0"); empty, the default, means every interface on the configured ports.
    // Takes effect when the session is loaded.
    void setListenAddress(const QString& address);
    QString listenAddress() const;

    // Creates the session once and applies the configuration. True when the session
    // exists afterwards; on failure nothing is kept and lastError() tells why.
    bool loadSession();
    // endSession(SessionEndLimitMs).
    void unloadSession();
    // Ends the session so that its disk work is done: the tasks' jobs are closed and waited for
    // (none may be inside the session as it goes), the session is paused and shut down, and its
    // end is awaited for at most limitMs. True when it ended in time; otherwise it goes on
    // ending in a thread of its own, for a process that ends anyway.
    bool endSession(int limitMs);
    static constexpr int SessionEndLimitMs = 20000;
    QString lastError() const;

    void setSessionParams();
    void setBtBasics(QSettings& settings);
    // The three proxies of the configuration: the built-in pages', the HTTP/FTP transfers'
    // and, once the session exists, the session's. Without a session the window calls it at
    // its start and after its configuration; creating the session calls it again.
    void setProxies(QSettings& settings);
    // The built-in pages' proxy as the configuration sets it ("Search"), as the pages' own
    // network access takes it: any type but none and HTTP is SOCKS 5. Also for the fetch of
    // the pages' bundle, which starts before the session.
    static ApGlobals::Vrl::ProxySettings pagesProxy(QSettings& settings);
    // The HTTP/FTP transfers' proxy as the configuration holds it now ("HTTPFTP"). The
    // windows' own requests for transfers (the new-task dialog's probe, a torrent file fetched
    // by its URL) read it at each request, so that it holds from the program's first request
    // on and a change saved in the configuration from the next one, session or not.
    static ApGlobals::Vrl::ProxySettings transfersProxy();
    void setSecurity(QSettings& settings);

    // For the main window after its configuration dialog: the "General" values, and the
    // "Network" values it re-applies (share ratio, connections, rates, listen ports).
    void applyGeneralSettings(QSettings& settings);
    void reapplyNetworkLimits(QSettings& settings);

    // Creates, registers and (when start is set) starts the thread of a task taken in.
    // False, with nothing registered, when another task holds its save path (see
    // ApTaskRegistry::insertNew), whose path `holder` then names.
    bool createDownloadTask(ApGlobals::Vrl::DownloadTask& task, bool start, QString* holder = nullptr);

    // Session download limit in bytes per second, -1 for none. Remembered: a session
    // created later starts with it, after the configured limits.
    void setBandwidthLimit(int bytesPerSecond);
    int bandwidthLimit() const;

    // The few threads that run the jobs of tasks without a thread of their own.
    QThreadPool* taskJobPool() { return &m_taskJobs; }
    static constexpr int TaskJobThreads = 4;

    bool containsMetadataReadyTorrentHandle(const lt::torrent_handle& handle);
    // Lists the handle as ready and posts the metadata job of the task holding it. Call it
    // from the thread that deletes tasks (the supervisor).
    void appendMetadataReadyTorrentHandle(const lt::torrent_handle& handle);
    void removeMetadataReadyTorrentHandle(const lt::torrent_handle& handle);

    // Takes `path` as the data path of thread's task, once a magnet's metadata has named it
    // (see ApTaskRegistry::claim). False when another task holds it, whose path `holder` names.
    bool takeDataPath(const QString& path, ApVrlDownloadTaskThread* thread, QString* holder);

    // The metadata sizes peers announce (see ApMetadataSizeWatch), while the session exists.
    std::shared_ptr<ApMetadataSizeWatch> metadataSizeWatch;
    // Where torrents may write, checked by the session's disk layer (see ApDiskLocations);
    // the supervisor takes its refusals.
    const std::shared_ptr<ApDiskLocations> diskLocations;

    bool checkIpRange(const QString& first, const QString& last);
    // Gives the top priority to count pieces from firstPiece on, stopping at the last
    // piece. A handle that is invalid or has no metadata yet is left alone.
    void prioritizePreviewFileHeaderPieces(const lt::torrent_handle& handle, int firstPiece, int count);

    void loadGeoLocation();
    // The geo table is read only once a page that shows locations asks for it: the supervisor
    // loads it at its next turn. Callable from any thread.
    void requestGeoLocation();

    ApGlobals::Vrl::GlobalParams globalParams;
    ApGlobals::ApAtomic<bool> geoLocationLoaded{false};
    ApGlobals::ApAtomic<bool> geoLocationWanted{false};
    ApGeoLocation geoLocation;
    ApGlobals::ApAtomic<bool> sessionLoaded{false};
    ApTaskRegistry taskRegistry;
    QMutex metadataMutex; // guards globalParams.metadataReadyHandles
    ApGlobals::ApAtomic<bool> metadataPending{false};
    // Files of torrents removed with their data, deleted once the session has let go of them.
    ApTorrentData::PendingRemovals torrentDataRemovals;
    ApUtilities::VorlaDocs::ApInitDoc* initDoc = nullptr;
    ApMainWindowServices* mainWindow = nullptr;

private:
    void applyRememberedBandwidthLimit();

    mutable QMutex m_bandwidthMutex; // the remembered limit and its application
    int m_bandwidthLimit = -1;
    ApGlobals::ApGuarded<QString> m_listenAddress;
    ApGlobals::ApGuarded<QString> m_lastError;
    QThreadPool m_taskJobs;
    // The one session; globalParams.session points at it while it exists.
    std::unique_ptr<lt::session> m_session;
};
