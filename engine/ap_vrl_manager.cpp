#include "engine/ap_vrl_manager.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "engine/ap_alert_hand_over.h"
#include "engine/ap_located_disk_io.h"
#include "engine/ap_main_window_services.h"
#include "engine/ap_session_settings.h"
#include "engine/ap_task_location.h"
#include "engine/ap_vrl_download_task_thread.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QNetworkProxy>
#include <QSettings>

#include <libtorrent/ip_filter.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/session_params.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <cstdio>
#include <exception>
#include <memory>

#include <unistd.h>

namespace K = ApKeys::Config;

ApVrlManager::ApVrlManager(QObject* parent, ApUtilities::VorlaDocs::ApInitDoc* initDocument,
                           ApMainWindowServices* mainWindowServices)
    : QObject(parent), diskLocations(std::make_shared<ApDiskLocations>()), initDoc(initDocument),
      mainWindow(mainWindowServices)
{
    if (initDoc)
        globalParams.userAgent = initDoc->displayName + QLatin1Char('/') + initDoc->versionText;
    globalParams.taskRegistry = &taskRegistry;
    m_taskJobs.setMaxThreadCount(TaskJobThreads);
}

ApVrlManager::~ApVrlManager()
{
    shutDown();
    // libtorrent runs the alert callback under its own lock, which clearing it (or deleting
    // the session) waits for; the sanitizer learns of that order here.
    ApGlobals::tsanAcquired(&globalParams);
}

bool ApVrlManager::stopTaskThreads(int limitMs)
{
    const QList<ApVrlDownloadTaskThread*> threads = taskRegistry.values();
    // All are told first, so they wind down side by side; a quit before the thread's event
    // loop has started makes that loop return at once, and queued jobs no longer start.
    for (ApVrlDownloadTaskThread* thread : threads) {
        thread->quit();
        thread->btJobs.close();
    }
    QDeadlineTimer deadline(limitMs);
    bool allEnded = true;
    for (ApVrlDownloadTaskThread* thread : threads) {
        if (!thread->wait(deadline) || !thread->btJobs.waitIdle(deadline)) {
            qWarning("Vorla: the task thread of %s did not end within %d s", qPrintable(thread->task.savePath),
                     limitMs / 1000);
            allEnded = false;
        } else {
            ApGlobals::tsanAcquired(thread);
        }
    }
    return allEnded;
}

void ApVrlManager::shutDown()
{
    if (!stopTaskThreads(TaskStopLimitMs)) {
        // Deleting what the thread still uses would crash or corrupt; the records are saved.
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(1);
    }
    // HTTP/FTP transfers went with their threads' ends; deleting a task removes its torrent,
    // so the tasks go before the session that their torrent handles point into.
    for (const QString& key : taskRegistry.keys())
        delete taskRegistry.take(key);
    unloadSession();
}

void ApVrlManager::setListenAddress(const QString& address)
{
    m_listenAddress.set(address);
}

QString ApVrlManager::listenAddress() const
{
    return m_listenAddress.snapshot();
}

QString ApVrlManager::lastError() const
{
    return m_lastError.snapshot();
}

bool ApVrlManager::loadSession()
{
    if (sessionLoaded)
        return true;

    try {
        // A torrent writes only where its task may, as the registry rules it: a link made while
        // it runs is seen before its first write.
        ApTaskRegistry* registry = &taskRegistry;
        diskLocations->setCheck([registry](const lt::sha1_hash& infoHash) {
            return ApTaskLocation::refusalOf(*registry, [&infoHash](const ApGlobals::Vrl::DownloadTask& task) {
                return task.type == ApGlobals::Vrl::BtEngine
                       && task.btHandle.snapshot().info_hashes().get_best() == infoHash;
            });
        });
        lt::session_params sessionParams(ApSessionSettings::constructionPack(globalParams.userAgent));
        sessionParams.disk_io_constructor = ApDiskLocations::diskIo(diskLocations);
        // A sanitizer build is told of the library's hand-over of each alert (ApAlertHandOver::pop).
        ApAlertHandOver::addTo(sessionParams);
        m_session = std::make_unique<lt::session>(std::move(sessionParams));
        lt::session* session = m_session.get();
        // The supervisor reads the watch whenever it sees a session: made once, before the
        // first session is published, and never replaced.
        if (!metadataSizeWatch)
            metadataSizeWatch = std::make_shared<ApMetadataSizeWatch>();
        metadataSizeWatch->handOver(*session);
        globalParams.session = session;
        // Called in libtorrent's thread when alerts arrive: only wakes the supervisor, which
        // takes them (a finished torrent then completes without waiting for a pass).
        ApGlobals::Vrl::GlobalParams* params = &globalParams;
        session->set_alert_notify([params] {
            params->btAlertsDue = true;
            params->supervisorWake.wake();
            ApGlobals::tsanReleasing(params);
        });
        setSessionParams();
    } catch (const std::exception& e) {
        globalParams.session = nullptr;
        m_session.reset();
        m_lastError.set(QString::fromLocal8Bit(e.what()));
        qWarning("BitTorrent session could not be created: %s", e.what());
        return false;
    }
    m_lastError.set(QString());
    sessionLoaded = true;
    applyRememberedBandwidthLimit();
    return true;
}

void ApVrlManager::unloadSession()
{
    endSession(SessionEndLimitMs);
}

bool ApVrlManager::endSession(int limitMs)
{
    const QDeadlineTimer deadline(limitMs);
    if (m_session) {
        // No job of a task may still be inside the session as it goes.
        const QList<ApVrlDownloadTaskThread*> threads = taskRegistry.values();
        for (ApVrlDownloadTaskThread* thread : threads)
            thread->btJobs.close();
        for (ApVrlDownloadTaskThread* thread : threads) {
            if (!thread->btJobs.waitIdle(deadline)) {
                qWarning("Vorla: a job of %s did not end; the BitTorrent session is left running",
                         qPrintable(thread->task.savePath));
                return false;
            }
        }
    }
    std::unique_ptr<lt::session> session = std::move(m_session);
    sessionLoaded = false;
    globalParams.session = nullptr;
    if (!session)
        return true;
    // Its alerts must no longer reach this parameter block, nor its disk work the registry.
    session->set_alert_notify({});
    diskLocations->setCheck({});
    try {
        session->pause();
    } catch (const std::exception& e) {
        qWarning("Pausing the BitTorrent session failed: %s", e.what());
    }
    // The session ends in its own threads, the disk's queued writes included; the proxy's end
    // waits for them. It is awaited here for a bounded time, in a thread of its own, so that a
    // disk that does not answer holds up the program's end no longer than that.
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> endedFuture = ended->get_future();
    // Only the proxy's destructor waits for the session's thread (an assignment would drop it
    // unjoined): it is destroyed whole, in that thread.
    auto proxy = std::make_unique<lt::session_proxy>(session->abort());
    session.reset();
    std::thread([proxy = std::move(proxy), ended]() mutable {
        proxy.reset();
        ended->set_value();
    }).detach();
    if (endedFuture.wait_for(std::chrono::milliseconds(deadline.remainingTime())) != std::future_status::ready) {
        qWarning("Vorla: the BitTorrent session did not end within %d s", limitMs / 1000);
        return false;
    }
    // No write can follow now: the data still listed goes.
    torrentDataRemovals.releaseAll();
    return true;
}

void ApVrlManager::setSessionParams()
{
    ApSettings settings;
    settings.beginGroup(QLatin1String(K::Group));

    globalParams.previewChunk = 1258291;
    globalParams.splitThreshold = 2097152;
    globalParams.sliceCount = 200;
    globalParams.speedToolTip.set(QStringLiteral("Vorla"));
    applyGeneralSettings(settings);

    setBtBasics(settings);
    setProxies(settings);
    setSecurity(settings);
    settings.endGroup();
}

void ApVrlManager::applyGeneralSettings(QSettings& settings)
{
    const ApSessionSettings::GeneralParams general = ApSessionSettings::readGeneralParams(settings);
    globalParams.extraConnections = general.extraConnections;
    globalParams.retryLimit = general.retryLimit;
}

void ApVrlManager::setBtBasics(QSettings& settings)
{
    const ApSessionSettings::BtBasics basics = ApSessionSettings::readBtBasics(settings);
    globalParams.shareRatio = basics.shareRatio;
    if (globalParams.session)
        globalParams.session->apply_settings(
            ApSessionSettings::btBasicsPack(basics, globalParams.userAgent, listenAddress()));
}

void ApVrlManager::reapplyNetworkLimits(QSettings& settings)
{
    const ApSessionSettings::BtBasics basics = ApSessionSettings::readBtBasics(settings);
    globalParams.shareRatio = basics.shareRatio;
    if (globalParams.session)
        globalParams.session->apply_settings(ApSessionSettings::networkLimitsPack(basics, listenAddress()));
}

ApGlobals::Vrl::ProxySettings ApVrlManager::pagesProxy(QSettings& settings)
{
    ApGlobals::Vrl::ProxySettings search = ApSessionSettings::readProxy(settings, K::Proxy::Search);
    if (search.type != 0 && search.type != 2)
        search.type = 1;
    return search;
}

ApGlobals::Vrl::ProxySettings ApVrlManager::transfersProxy()
{
    ApSettings settings;
    settings.beginGroup(QLatin1String(K::Group));
    return ApSessionSettings::readProxy(settings, K::Proxy::HTTPFTP);
}

void ApVrlManager::setProxies(QSettings& settings)
{
    using ApGlobals::Vrl::ProxySettings;

    const ProxySettings search = pagesProxy(settings);
    if (search.type != 0 && mainWindow) {
        const QNetworkProxy proxy(search.type == 2 ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy,
                                  search.host, static_cast<quint16>(search.port), search.user, search.password);
        mainWindow->setSearchProxy(proxy);
    }

    const ProxySettings transfers = ApSessionSettings::readProxy(settings, K::Proxy::HTTPFTP);
    globalParams.proxy.with([&transfers](ProxySettings& p) {
        p.type = transfers.type;
        if (transfers.type != 0) {
            p.host = transfers.host;
            p.port = transfers.port;
            p.user = transfers.user;
            p.password = transfers.password;
        }
    });

    const ProxySettings peers = ApSessionSettings::readProxy(settings, K::Proxy::P2P);
    if (peers.type != 0 && globalParams.session)
        globalParams.session->apply_settings(ApSessionSettings::p2pProxyPack(peers));
}

void ApVrlManager::setSecurity(QSettings& settings)
{
    settings.beginGroup(QString::fromLatin1(K::Security::Group).section(QLatin1Char('/'), 1));

    const bool encrypt = settings.contains(QLatin1String(K::Security::EncryptDataStreamFlag))
                         && settings.value(QLatin1String(K::Security::EncryptDataStreamFlag)).toInt() == 1;
    if (encrypt && globalParams.session)
        globalParams.session->apply_settings(ApSessionSettings::encryptionPack());
    if (mainWindow)
        mainWindow->setEncryptionIndicator(encrypt, encrypt ? tr("Stream Encryption Mode") : QString());

    const bool ban = settings.contains(QLatin1String(K::Security::BanIPRangeFlag))
                     && settings.value(QLatin1String(K::Security::BanIPRangeFlag)).toInt() == 1
                     && settings.contains(QLatin1String(K::Security::BannedIPRanges));
    const QStringList ranges =
        ban ? settings.value(QLatin1String(K::Security::BannedIPRanges)).toStringList() : QStringList();
    // Always a fresh filter: it also lifts blocks added earlier for single peers.
    const lt::ip_filter filter = ApSessionSettings::bannedRangesFilter(ranges);
    bool blocking = false;
    const auto exported = filter.export_filter();
    for (const lt::ip_range<lt::address_v4>& range : std::get<0>(exported))
        blocking = blocking || (range.flags & lt::ip_filter::blocked);
    globalParams.ipFilterActive = blocking && globalParams.session;
    if (globalParams.session)
        globalParams.session->set_ip_filter(filter);

    settings.endGroup();
}

void ApVrlManager::setBandwidthLimit(int bytesPerSecond)
{
    // Under the lock that loadSession's own application takes, so a mode chosen while the
    // session is being created is applied by one side or the other.
    ApGlobals::ApMutexLocker lock(&m_bandwidthMutex);
    m_bandwidthLimit = bytesPerSecond < 0 ? -1 : bytesPerSecond;
    if (!sessionLoaded || !globalParams.session)
        return;
    lt::settings_pack pack;
    pack.set_int(lt::settings_pack::download_rate_limit, bytesPerSecond < 0 ? 0 : bytesPerSecond);
    globalParams.session->apply_settings(std::move(pack));
}

int ApVrlManager::bandwidthLimit() const
{
    ApGlobals::ApMutexLocker lock(&m_bandwidthMutex);
    return m_bandwidthLimit;
}

void ApVrlManager::applyRememberedBandwidthLimit()
{
    ApGlobals::ApMutexLocker lock(&m_bandwidthMutex);
    // No mode (Auto) leaves the configured limit in force.
    if (m_bandwidthLimit < 0 || !globalParams.session)
        return;
    lt::settings_pack pack;
    pack.set_int(lt::settings_pack::download_rate_limit, m_bandwidthLimit);
    globalParams.session->apply_settings(std::move(pack));
}

bool ApVrlManager::containsMetadataReadyTorrentHandle(const lt::torrent_handle& handle)
{
    ApGlobals::ApMutexLocker lock(&metadataMutex);
    const auto& list = globalParams.metadataReadyHandles;
    return std::find(list.begin(), list.end(), handle) != list.end();
}

void ApVrlManager::appendMetadataReadyTorrentHandle(const lt::torrent_handle& handle)
{
    {
        ApGlobals::ApMutexLocker lock(&metadataMutex);
        globalParams.metadataReadyHandles.push_back(handle);
    }
    // A task still adding its torrent has published no handle yet; its start job looks at the
    // list when it is done.
    const QList<ApVrlDownloadTaskThread*> threads = taskRegistry.values();
    for (ApVrlDownloadTaskThread* thread : threads) {
        if (thread->task.type == ApGlobals::Vrl::BtEngine && thread->task.btHandle.snapshot() == handle)
            thread->postBtMetadata();
    }
}

void ApVrlManager::removeMetadataReadyTorrentHandle(const lt::torrent_handle& handle)
{
    ApGlobals::ApMutexLocker lock(&metadataMutex);
    auto& list = globalParams.metadataReadyHandles;
    const auto it = std::find(list.begin(), list.end(), handle);
    if (it != list.end())
        list.erase(it);
}

bool ApVrlManager::takeDataPath(const QString& path, ApVrlDownloadTaskThread* thread, QString* holder)
{
    return taskRegistry.claim(path, QDir::toNativeSeparators(thread->task.savePath), thread, thread->task.taskKey,
                              holder);
}

bool ApVrlManager::checkIpRange(const QString& first, const QString& last)
{
    return ApSessionSettings::checkIpRange(first, last);
}

void ApVrlManager::prioritizePreviewFileHeaderPieces(const lt::torrent_handle& handle, int firstPiece, int count)
{
    if (count <= 0 || !handle.is_valid())
        return;
    try {
        const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
        if (!info)
            return;
        const int pieces = info->num_pieces();
        for (int index = firstPiece; index < firstPiece + count && index < pieces; ++index) {
            if (index >= 0)
                handle.piece_priority(lt::piece_index_t(index), lt::top_priority);
        }
    } catch (const std::exception& e) {
        // The torrent went away meanwhile; the preview simply gets no head start.
        qWarning("Could not raise preview pieces: %s", e.what());
    }
}

void ApVrlManager::requestGeoLocation()
{
    if (geoLocationLoaded || geoLocationWanted.exchange(true))
        return;
    globalParams.supervisorWake.wake();
}

void ApVrlManager::loadGeoLocation()
{
    if (geoLocationLoaded)
        return;
    const QString folder = initDoc ? initDoc->applicationFolder : QString();
    geoLocation.loadDb(QDir(folder).absoluteFilePath(QStringLiteral("ldb.vrlc")));
    geoLocationLoaded = true;
}
