// The manager against a real BitTorrent session on 127.0.0.1 (port mapping, local
// discovery and DHT switched off in the settings), with a recording main window.
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_vorla_docs.h"
#include "engine/ap_vrl_manager.h"
#include "support/recording_main_window.h"
#include "support/testutil.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/address.hpp>
#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/hasher.hpp>
#include <libtorrent/ip_filter.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>

#include <memory>

using Pack = lt::settings_pack;

namespace {

// The key is relative to the Config group that init() wipes. A running session does not pick the
// value up by itself: tests write before loadedSession(), or follow the write with a call that
// applies it again.
void writeConfig(const QString& key, const QVariant& value)
{
    ApSettings s;
    s.setValue(QStringLiteral("Config/") + key, value);
}

// Gives each test a stable info hash from a readable label, with no torrent file needed. Different
// labels keep torrents in one session apart.
lt::sha1_hash hashOf(const char* text)
{
    return lt::hasher(text, int(qstrlen(text))).final();
}

// Sends a plain BitTorrent handshake for infoHash and returns the peer id of the answer;
// empty when the session closed the connection instead.
QByteArray handshakePeerId(quint16 port, const lt::sha1_hash& infoHash)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(VorlaTest::scaledMs(5000)))
        return QByteArray();
    // The message is 1 + 19 + 8 + 20 + 20 = 68 bytes: length byte, protocol name, reserved bytes,
    // info hash, peer id. The answer has the same layout, which is where the 68 and 48 below come
    // from.
    QByteArray hello;
    hello.append(char(19));
    hello.append("BitTorrent protocol");
    // All reserved bits are zero, so no protocol extension is announced. The sized QByteArray is
    // needed because appending a plain C string would stop at the first zero byte.
    hello.append(QByteArray(8, '\0'));
    // The explicit length matters: a binary hash may contain zero bytes.
    hello.append(infoHash.data(), 20);
    hello.append("-QT0001-abcdefghijkl");
    socket.write(hello);
    socket.waitForBytesWritten(VorlaTest::scaledMs(5000));

    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    // TCP may deliver the answer in pieces, so reading goes on until 68 bytes are there. Waiting
    // in slices of 500 ms lets the loop notice a closed connection early instead of using up the
    // whole time limit.
    while (answer.size() < 68 && timer.elapsed() < VorlaTest::scaledMs(10000)) {
        // Bytes that have already arrived are checked first, because waitForReadyRead() waits for
        // new data and would ignore what is already buffered.
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(500)) {
            if (socket.state() != QAbstractSocket::ConnectedState)
                break;
            continue;
        }
        answer += socket.readAll();
    }
    // The peer id starts after 1 + 19 + 8 + 20 = 48 bytes. A partial answer counts as none, so a
    // failed connect, an early close and a timeout all give the same empty result.
    return answer.size() < 68 ? QByteArray() : answer.mid(48, 20);
}

bool isBlocked(lt::session* session, const char* address)
{
    // access() returns a set of flags, so the blocked bit is masked out. make_address() throws on
    // malformed text, so callers pass well-formed literals.
    return (session->get_ip_filter().access(lt::make_address(address)) & lt::ip_filter::blocked) != 0;
}

quint16 unusedLocalPort()
{
    QTcpServer server;
    // Port 0 lets the system choose a free port. The server closes when the function returns,
    // which leaves a number on which nothing is listening.
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace

// Each test, and each data row, runs between init() and cleanup(): settings are wiped, the test
// writes its own, and manager() creates the object on first use. The document, window and
// temporary folder are shared by all tests, so only the window's record is cleared in between.
class TestVrlManager : public QObject
{
    Q_OBJECT

private:
    ApUtilities::VorlaDocs::ApInitDoc m_doc;
    RecordingMainWindow m_window;
    QTemporaryDir m_dir;
    // Declared after the document and window whose addresses it is given. Members are destroyed in
    // reverse order, so the manager goes before both.
    std::unique_ptr<ApVrlManager> m_manager;

    // Creation waits for the first call, so a test can write its configuration beforehand. After
    // that the same object is returned until cleanup() drops it.
    ApVrlManager& manager()
    {
        if (!m_manager) {
            m_manager = std::make_unique<ApVrlManager>(nullptr, &m_doc, &m_window);
            // Must come before loadSession(), so that the session listens on the loopback
            // interface only. Port 0 means the system picks the port; listenPort() finds out
            // which.
            m_manager->setListenAddress(QStringLiteral("127.0.0.1:0"));
        }
        return *m_manager;
    }

    lt::session* loadedSession()
    {
        // Returns null when loading fails, so callers verify the pointer before using it.
        // cleanup() expects the manager to have cleared its own pointer after unloading, so a test
        // must not keep this one.
        if (!manager().loadSession())
            return nullptr;
        return manager().globalParams.session;
    }

    // A torrent known by its info hash only: it takes incoming peers but has no metadata.
    lt::torrent_handle addBareTorrent(lt::session* session, const lt::sha1_hash& infoHash)
    {
        lt::add_torrent_params atp;
        atp.info_hashes.v1 = infoHash;
        atp.save_path = m_dir.filePath(QStringLiteral("bare")).toStdString();
        // Both flags are set by default in add_torrent_params. A paused torrent would not take the
        // handshake, and an auto-managed one could be paused or queued by the session itself.
        atp.flags &= ~(lt::torrent_flags::paused | lt::torrent_flags::auto_managed);
        return session->add_torrent(std::move(atp));
    }

    quint16 listenPort(lt::session* session)
    {
        // The listen socket opens on the session's own thread after start-up, so the port can read
        // 0 for a while.
        VorlaTest::waitUntil([session] { return session->listen_port() != 0; }, 10000);
        return session->listen_port();
    }

    void reapplySecurity()
    {
        ApSettings s;
        s.beginGroup(QStringLiteral("Config"));
        // setSecurity() is given settings already positioned inside the Config group, so the group
        // is opened here and closed again afterwards.
        manager().setSecurity(s);
        s.endGroup();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ApUtilities::VorlaDocs::loadInitDoc(m_doc);
        // Set after loadInitDoc(), so that loading cannot replace it. geoLocationWithoutFile()
        // depends on this folder.
        m_doc.applicationFolder = m_dir.filePath(QStringLiteral("app")); // holds no geo-IP file
    }

    void init()
    {
        ApSettings s;
        // Removal comes first, since it would also delete the network flags written below. Those
        // flags keep every session in these tests off the wider network.
        s.remove(QStringLiteral("Config"));
        s.beginGroup(QStringLiteral("Config/Network"));
        for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            s.setValue(QLatin1String(flag), 0);
        s.endGroup();
        // Tests count calls, as proxies() does, so calls left from an earlier test would spoil the
        // numbers.
        m_window.clear();
    }

    void cleanup()
    {
        // Runs after a failed test as well. A failing QVERIFY returns from the test at once, so
        // the session is unloaded here and not in the tests. Tests that never called manager()
        // have nothing to unload.
        if (m_manager) {
            m_manager->unloadSession();
            QVERIFY(!m_manager->sessionLoaded);
            QVERIFY(!m_manager->globalParams.session);
            m_manager.reset();
        }
    }

    void loadSessionIdentifiesAsVorla()
    {
        // This second manager gets no listen address and never loads a session, so it shows the
        // state right after construction.
        ApVrlManager plain(nullptr, &m_doc, &m_window);
        QVERIFY(plain.listenAddress().isEmpty());
        QVERIFY(!plain.sessionLoaded);
        QVERIFY(!plain.globalParams.session);
        QCOMPARE(plain.globalParams.userAgent, QStringLiteral("Vorla/1.3.5"));

        lt::session* session = loadedSession();
        QVERIFY2(session, qPrintable(manager().lastError()));
        QVERIFY(manager().sessionLoaded);
        QCOMPARE(session->get_settings().get_str(Pack::user_agent), std::string("Vorla/1.3.5"));
        QCOMPARE(session->get_settings().get_str(Pack::listen_interfaces), std::string("127.0.0.1:0"));
        for (int service : {Pack::enable_upnp, Pack::enable_natpmp, Pack::enable_lsd, Pack::enable_dht})
            QVERIFY(!session->get_settings().get_bool(service));

        // A second load must succeed and keep the same session; replacing it would leave the
        // pointer held here dangling.
        QVERIFY(manager().loadSession());
        QCOMPARE(manager().globalParams.session, session);

        const lt::sha1_hash infoHash = hashOf("peer id check");
        // A session answers a handshake only for an info hash it knows, so the torrent has to be
        // added first.
        addBareTorrent(session, infoHash);
        const QByteArray peerId = handshakePeerId(listenPort(session), infoHash);
        // Only the eight-character client prefix is compared, as the rest of a peer id differs
        // from session to session.
        QVERIFY2(peerId.startsWith("-VL1350-"), peerId.constData());
    }

    void sessionParamsFromSettings()
    {
        // With the radio group at 1 the configured number counts, and 1 gives 0 extra connections.
        // Further down the group goes back to 0, and the result is 4 although MaxSplitNum still
        // holds 1.
        writeConfig(QStringLiteral("General/MaxSplitNumRadioGroup"), 1);
        writeConfig(QStringLiteral("General/MaxSplitNum"), 1);
        writeConfig(QStringLiteral("General/FailureRetryTimes"), 0);
        // The ratio is stored in percent: 150 becomes 1.5.
        writeConfig(QStringLiteral("Network/ShareRatio"), 150);
        writeConfig(QStringLiteral("Network/BandwidthLimitRadioGroup"), 1);
        // Configured in units of 1024 bytes per second: 800 * 1024 = 819200. No download limit is
        // written, so that side stays at 0, which means unlimited.
        writeConfig(QStringLiteral("Network/BandwidthLimitUpload"), 800);

        lt::session* session = loadedSession();
        QVERIFY(session);
        // A reference, not a copy, so the same name shows the new values after the settings are
        // applied again below.
        const auto& p = manager().globalParams;
        QCOMPARE(int(p.extraConnections), 0);
        QCOMPARE(int(p.retryLimit), 0);
        QCOMPARE(float(p.shareRatio), 1.5f);
        QCOMPARE(int(p.previewChunk), 1258291);
        QCOMPARE(int(p.splitThreshold), 2097152);
        QCOMPARE(int(p.sliceCount), 200);
        QCOMPARE(p.speedToolTip.snapshot(), QStringLiteral("Vorla"));
        // get_settings() returns a copy. Later checks have to call it again to see changes.
        const Pack live = session->get_settings();
        QCOMPARE(live.get_int(Pack::upload_rate_limit), 819200);
        QCOMPARE(live.get_int(Pack::download_rate_limit), 0);
        QCOMPARE(live.get_int(Pack::alert_mask), 0x49);

        // What the main window re-applies after its configuration dialog.
        writeConfig(QStringLiteral("General/MaxSplitNumRadioGroup"), 0);
        writeConfig(QStringLiteral("General/FailureRetryTimes"), 6);
        writeConfig(QStringLiteral("Network/ShareRatio"), 0);
        writeConfig(QStringLiteral("Network/BandwidthLimitUpload"), 100);
        ApSettings s;
        s.beginGroup(QStringLiteral("Config"));
        manager().applyGeneralSettings(s);
        manager().reapplyNetworkLimits(s);
        // Both calls must leave the caller's settings object in the group in which they found it.
        QCOMPARE(s.group(), QStringLiteral("Config"));
        QCOMPARE(int(p.extraConnections), 4);
        QCOMPARE(int(p.retryLimit), 6);
        QCOMPARE(float(p.shareRatio), 0.0f);
        QCOMPARE(session->get_settings().get_int(Pack::upload_rate_limit), 102400);
        // Applying the limits again must not move the session to another address or port setting.
        QCOMPARE(session->get_settings().get_str(Pack::listen_interfaces), std::string("127.0.0.1:0"));
    }

    void bandwidthModes_data()
    {
        QTest::addColumn<int>("chosenBefore");
        QTest::addColumn<int>("atStart");
        // The configured limit is 800 * 1024 = 819200. A mode of 49152 chosen beforehand overrides
        // it at start, while -1 leaves it in force.
        QTest::newRow("Low before the session") << 49152 << 49152;
        QTest::newRow("Auto before the session") << -1 << 819200;
    }

    void bandwidthModes()
    {
        QFETCH(int, chosenBefore);
        QFETCH(int, atStart);
        writeConfig(QStringLiteral("Network/BandwidthLimitRadioGroup"), 1);
        writeConfig(QStringLiteral("Network/BandwidthLimitDownload"), 800);

        // No session yet: remembered, and applied after the configured limits.
        manager().setBandwidthLimit(chosenBefore);
        QCOMPARE(manager().bandwidthLimit(), chosenBefore);
        lt::session* session = loadedSession();
        QVERIFY(session);
        QCOMPARE(session->get_settings().get_int(Pack::download_rate_limit), atStart);

        // With a session running, each value reaches it at once, unconverted, in bytes per second.
        for (int limit : {1048576, 131072, 49152}) {
            manager().setBandwidthLimit(limit);
            QCOMPARE(session->get_settings().get_int(Pack::download_rate_limit), limit);
        }
        // On a running session -1 lifts the limit altogether; it does not bring back the
        // configured 819200. Before the session starts, the same value keeps the configured limit.
        manager().setBandwidthLimit(-1);
        QCOMPARE(session->get_settings().get_int(Pack::download_rate_limit), 0);
        QCOMPARE(session->get_settings().get_int(Pack::upload_rate_limit), 0);
    }

    void bannedRangesReachTheSession()
    {
        writeConfig(QStringLiteral("Security/BanIPRangeFlag"), 1);
        // Entries have the form first&last. Mixed in are a reversed range, an address without a
        // separator and an IPv6 pair. The last, valid entry shows that a bad one is skipped
        // without ending the list.
        writeConfig(QStringLiteral("Security/BannedIPRanges"),
                    QStringList{QStringLiteral("127.0.0.0&127.0.0.1"), QStringLiteral("203.0.113.20&203.0.113.10"),
                                QStringLiteral("203.0.113.50"), QStringLiteral("::1&::2"),
                                QStringLiteral("198.51.100.1&198.51.100.9")});
        lt::session* session = loadedSession();
        QVERIFY(session);
        // Both ends of a range belong to it, and the next address does not.
        QVERIFY(isBlocked(session, "127.0.0.0"));
        QVERIFY(isBlocked(session, "127.0.0.1"));
        QVERIFY(!isBlocked(session, "127.0.0.2"));
        QVERIFY(!isBlocked(session, "203.0.113.15"));
        QVERIFY(!isBlocked(session, "203.0.113.50"));
        QVERIFY(isBlocked(session, "198.51.100.1"));
        QVERIFY(isBlocked(session, "198.51.100.9"));
        QVERIFY(!isBlocked(session, "198.51.100.10"));

        // A real peer at the range's upper end is turned away.
        const lt::sha1_hash infoHash = hashOf("blocked peer check");
        addBareTorrent(session, infoHash);
        const quint16 port = listenPort(session);
        QCOMPARE(handshakePeerId(port, infoHash), QByteArray());

        // Switching the ban off installs an empty filter, and the same peer gets in.
        writeConfig(QStringLiteral("Security/BanIPRangeFlag"), 0);
        reapplySecurity();
        QVERIFY(!isBlocked(session, "127.0.0.1"));
        QVERIFY(!isBlocked(session, "198.51.100.1"));
        // Port, torrent and info hash are the same as before, so only the changed filter can
        // explain the answer.
        QVERIFY(handshakePeerId(port, infoHash).startsWith("-VL1350-"));
    }

    void encryptionIndicator()
    {
        writeConfig(QStringLiteral("Security/EncryptDataStreamFlag"), 1);
        lt::session* session = loadedSession();
        QVERIFY(session);
        RecordingMainWindow::Call call = m_window.lastCall(QStringLiteral("setEncryptionIndicator"));
        QCOMPARE(call.args, (QStringList{QStringLiteral("true"), QStringLiteral("Stream Encryption Mode")}));
        QCOMPARE(call.thread, QThread::currentThread());
        const Pack live = session->get_settings();
        // pe_enabled with pe_both accepts encrypted as well as plain connections, so peers without
        // encryption can still connect.
        QCOMPARE(live.get_int(Pack::out_enc_policy), int(Pack::pe_enabled));
        QCOMPARE(live.get_int(Pack::in_enc_policy), int(Pack::pe_enabled));
        QCOMPARE(live.get_int(Pack::allowed_enc_level), int(Pack::pe_both));
        QCOMPARE(live.get_bool(Pack::prefer_rc4), false);

        writeConfig(QStringLiteral("Security/EncryptDataStreamFlag"), 0);
        reapplySecurity();
        call = m_window.lastCall(QStringLiteral("setEncryptionIndicator"));
        QCOMPARE(call.args.value(0), QStringLiteral("false"));
        // Switching the flag off changes the indicator, but the outgoing policy stays pe_enabled.
        QCOMPARE(session->get_settings().get_int(Pack::out_enc_policy), int(Pack::pe_enabled));
    }

    void proxies()
    {
        // Nothing listens on this port, so the P2P settings can be checked without a real proxy
        // receiving traffic.
        const quint16 closedPort = unusedLocalPort();
        writeConfig(QStringLiteral("Proxy/Search/Type"), 2);
        writeConfig(QStringLiteral("Proxy/Search/Host"), QStringLiteral("127.0.0.1"));
        writeConfig(QStringLiteral("Proxy/Search/Port"), 8080);
        writeConfig(QStringLiteral("Proxy/Search/Username"), QStringLiteral("searcher"));
        writeConfig(QStringLiteral("Proxy/Search/Password"), QStringLiteral("s3cret-search"));
        // Only the type is written, so the checks below see the fallbacks: an empty host and port
        // 3128.
        writeConfig(QStringLiteral("Proxy/HTTPFTP/Type"), 2);
        writeConfig(QStringLiteral("Proxy/P2P/Type"), 1);
        writeConfig(QStringLiteral("Proxy/P2P/Host"), QStringLiteral("127.0.0.1"));
        writeConfig(QStringLiteral("Proxy/P2P/Port"), closedPort);

        lt::session* session = loadedSession();
        QVERIFY(session);

        // "Search": the built-in web views get an HTTP proxy; the log never holds the password.
        QCOMPARE(m_window.count(QStringLiteral("setSearchProxy")), 1);
        const QNetworkProxy web = m_window.lastSearchProxy();
        QCOMPARE(web.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(web.hostName(), QStringLiteral("127.0.0.1"));
        QCOMPARE(web.port(), quint16(8080));
        QCOMPARE(web.user(), QStringLiteral("searcher"));
        QCOMPARE(web.password(), QStringLiteral("s3cret-search"));
        for (const auto& call : m_window.calls())
            QVERIFY(!call.args.join(QLatin1Char(' ')).contains(QLatin1String("s3cret")));

        // "HTTPFTP": type 2 with host and port missing.
        ApGlobals::Vrl::ProxySettings transfers = manager().globalParams.proxy.snapshot();
        QCOMPARE(transfers.type, 2);
        QCOMPARE(transfers.host, QString());
        QCOMPARE(transfers.port, 3128);

        // "P2P": SOCKS 5 with authentication, even without user and password.
        const Pack live = session->get_settings();
        QCOMPARE(live.get_int(Pack::proxy_type), int(Pack::socks5_pw));
        QCOMPARE(live.get_str(Pack::proxy_hostname), std::string("127.0.0.1"));
        QCOMPARE(live.get_int(Pack::proxy_port), int(closedPort));

        // Type 0 everywhere: the transfer proxy is off but keeps its fields, nothing else changes.
        writeConfig(QStringLiteral("Proxy/HTTPFTP/Host"), QStringLiteral("127.0.0.1"));
        {
            ApSettings s;
            s.beginGroup(QStringLiteral("Config"));
            // This call runs while the types are still on, so the transfer proxy takes over the
            // new host. The next call turns it off, and the host must survive that.
            manager().setProxies(s);
            s.setValue(QStringLiteral("Proxy/Search/Type"), 0);
            s.setValue(QStringLiteral("Proxy/HTTPFTP/Type"), 0);
            s.setValue(QStringLiteral("Proxy/P2P/Type"), 0);
            manager().setProxies(s);
            QCOMPARE(s.group(), QStringLiteral("Config"));
        }
        transfers = manager().globalParams.proxy.snapshot();
        QCOMPARE(transfers.type, 0);
        QCOMPARE(transfers.host, QStringLiteral("127.0.0.1"));
        // One call came from loading the session and one from the first setProxies(). The second
        // setProxies(), with type 0, adds none.
        QCOMPARE(m_window.count(QStringLiteral("setSearchProxy")), 2);
        QCOMPARE(session->get_settings().get_int(Pack::proxy_type), int(Pack::socks5_pw));
    }

    void previewHeaderPieces()
    {
        lt::session* session = loadedSession();
        QVERIFY(session);

        // A five-piece torrent over a local file.
        const QString content = m_dir.filePath(QStringLiteral("src/movie.mkv"));
        QVERIFY(QDir().mkpath(QFileInfo(content).path()));
        QFile f(content);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 5 * 16384 bytes at a piece size of 16384 make exactly five pieces.
        f.write(QByteArray(5 * 16384, 'x'));
        // Closing flushes the data to disk; the hashing below reads the file by its path.
        f.close();
        lt::file_storage fs;
        lt::add_files(fs, content.toStdString());
        lt::create_torrent ct(fs, 16384, lt::create_torrent::v1_only);
        // The file storage holds names relative to the parent folder, so that folder is passed and
        // not the file itself.
        lt::set_piece_hashes(ct, QFileInfo(content).path().toStdString());
        const std::vector<char> buffer = ct.generate_buf();
        lt::add_torrent_params atp;
        atp.ti = std::make_shared<lt::torrent_info>(buffer, lt::from_span);
        QCOMPARE(atp.ti->num_pieces(), 5);
        atp.save_path = m_dir.filePath(QStringLiteral("preview")).toStdString();
        // Paused and not auto-managed, so the session does not start the torrent while its
        // priorities are being checked.
        atp.flags |= lt::torrent_flags::paused;
        atp.flags &= ~lt::torrent_flags::auto_managed;
        const lt::torrent_handle handle = session->add_torrent(std::move(atp));

        // The call with (0, 0) must leave piece 0 at its default. The one with (3, 5) reaches past
        // the end of the five pieces and must raise just pieces 3 and 4.
        manager().prioritizePreviewFileHeaderPieces(handle, 0, 0);
        manager().prioritizePreviewFileHeaderPieces(handle, 3, 5);
        const std::vector<lt::download_priority_t> priorities = handle.get_piece_priorities();
        QCOMPARE(int(priorities.size()), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(int(static_cast<std::uint8_t>(priorities[i])),
                     int(static_cast<std::uint8_t>(i >= 3 ? lt::top_priority : lt::default_priority)));

        // Without metadata, or with no torrent at all, nothing happens.
        const lt::torrent_handle bare = addBareTorrent(session, hashOf("no metadata"));
        manager().prioritizePreviewFileHeaderPieces(bare, 0, 5);
        QVERIFY(bare.get_piece_priorities().empty());
        manager().prioritizePreviewFileHeaderPieces(lt::torrent_handle(), 0, 5);
        // The handle outlives its torrent here. libtorrent handles can throw once their torrent is
        // gone, so the next call has to cope with that.
        session->remove_torrent(bare);
        manager().prioritizePreviewFileHeaderPieces(bare, 0, 5);
    }

    void metadataReadyList()
    {
        lt::session* session = loadedSession();
        QVERIFY(session);
        const lt::torrent_handle a = addBareTorrent(session, hashOf("a"));
        const lt::torrent_handle b = addBareTorrent(session, hashOf("b"));
        ApVrlManager& m = manager();
        QVERIFY(!m.containsMetadataReadyTorrentHandle(a));
        m.appendMetadataReadyTorrentHandle(a);
        m.appendMetadataReadyTorrentHandle(b);
        // The list keeps duplicates: it is now a, b, a. Removing a once leaves b, a, which is why
        // b is at the front; removing it again leaves b alone.
        m.appendMetadataReadyTorrentHandle(a);
        QVERIFY(m.containsMetadataReadyTorrentHandle(a));
        m.removeMetadataReadyTorrentHandle(a); // only the first of the two goes
        QVERIFY(m.containsMetadataReadyTorrentHandle(a));
        QCOMPARE(m.globalParams.metadataReadyHandles.front(), b);
        m.removeMetadataReadyTorrentHandle(a);
        QVERIFY(!m.containsMetadataReadyTorrentHandle(a));
        QVERIFY(m.containsMetadataReadyTorrentHandle(b));
    }

    void checkIpRange_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascending") << "10.0.0.1" << "10.0.0.9" << true;
        QTest::newRow("reversed") << "10.0.0.9" << "10.0.0.1" << false;
        QTest::newRow("equal") << "192.0.2.7" << "192.0.2.7" << true;
        // As a signed byte, 200 would be -56 and sort below 127, so a signed comparison would
        // wrongly reject this range.
        QTest::newRow("high octet compared unsigned") << "127.0.0.1" << "200.0.0.1" << true;
        QTest::newRow("garbage first") << "not an address" << "10.0.0.1" << false;
        QTest::newRow("garbage last") << "10.0.0.1" << "10.0.0" << false;
        QTest::newRow("empty") << "" << "" << false;
        // The order is reversed, yet the range is valid: for two IPv6 addresses the order is not
        // checked.
        QTest::newRow("two IPv6") << "::2" << "::1" << true;
    }

    void checkIpRange()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        // The check needs neither a session nor a listen address, so a local manager is enough and
        // cleanup() has nothing to do.
        ApVrlManager m(nullptr, &m_doc, &m_window);
        QTEST(m.checkIpRange(first, last), "valid");
    }

    void geoLocationWithoutFile()
    {
        ApVrlManager m(nullptr, &m_doc, &m_window);
        QVERIFY(!m.geoLocationLoaded);
        m.loadGeoLocation();
        // The flag records that loading was attempted, not that data was found: with no file it is
        // set while the list stays empty, and a lookup gives -1.
        QVERIFY(m.geoLocationLoaded);
        QVERIFY(m.geoLocation.locations().isEmpty());
        QCOMPARE(m.geoLocation.findLocation(0x08080808u), -1);
    }
};

VORLA_TEST_MAIN(TestVrlManager)
#include "test_vrl_manager.moc"
