// The settings-to-session rules, checked on the computed values and packs alone:
// no session is started here.
#include "support/vorla_test.h"

#include "core/ap_settings_keys.h"
#include "engine/ap_session_settings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <libtorrent/address.hpp>
#include <libtorrent/alert.hpp>

namespace S = ApSessionSettings;
using Pack = lt::settings_pack;

namespace {
// What the listen setting must be when no usable port range is stored: the same port on all IPv4
// and all IPv6 interfaces.
const std::string kDefaultListen = "0.0.0.0:6881,[::]:6881";

// Uses the overload without an error code, which throws on malformed text, so it is meant for
// literals known to be valid. bannedRangeRule() parses its rows with an error code instead,
// because some of them are malformed on purpose.
lt::address v4(const char* text)
{
    return lt::make_address_v4(text);
}
} // namespace

// Each test writes a small INI file, lets the reader functions turn it into plain values, and
// where a pack is built from them looks at the settings it holds. The readers take a QSettings
// already inside "Config" and must leave it there, since callers go on reading relative keys from
// the same object.
class TestSessionSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_file = 0;

    // A fresh configuration holding `values` (keys relative to "Config"), positioned in "Config".
    std::unique_ptr<QSettings> config(const QVariantMap& values)
    {
        // Every call gets a new file name. QSettings objects open on the same file share their
        // contents within a process, so a reused name could let keys from one row show up in the
        // next.
        auto s = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("c%1.ini").arg(++m_file)),
                                             QSettings::IniFormat);
        // The group is left open on purpose: the readers look up keys such as "Network/ShareRatio"
        // relative to it.
        s->beginGroup(QStringLiteral("Config"));
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            s->setValue(it.key(), it.value());
        return s;
    }

private slots:
    // If the directory could not be created, a failure here makes Qt Test skip the remaining tests
    // instead of failing each one on a missing file.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void btBasics_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<double>("shareRatio");
        QTest::addColumn<int>("connections");
        QTest::addColumn<int>("download");
        QTest::addColumn<int>("upload");
        QTest::addColumn<QString>("listen");
        QTest::addColumn<int>("portRetries");
        QTest::addColumn<QString>("services"); // those switched on, in the order upnp natpmp lsd dht

        // The names must keep the order in which btBasics() collects them, because the two lists
        // are compared as one string.
        const QString all = QStringLiteral("upnp natpmp lsd dht");
        const QString listen = QString::fromStdString(kDefaultListen);
        auto net = [](std::initializer_list<std::pair<const char*, QVariant>> kv) {
            QVariantMap m;
            for (const auto& p : kv)
                m.insert(QStringLiteral("Network/") + QLatin1String(p.first), p.second);
            return m;
        };

        // The port span is stored as a first port and a number of retries: 6881 with 118 retries
        // reaches 6999. In these rows -1 connections and a rate of 0 both mean no limit.
        QTest::newRow("empty group: defaults, services on")
            << QVariantMap() << 0.0 << -1 << 0 << 0 << listen << 118 << all;
        // A range needs its end above its start. When it has not, both ports are replaced, not
        // just the wrong one.
        QTest::newRow("equal ports fall back to 6881-6999")
            << net({{"PortRangeFrom", 7000}, {"PortRangeTo", 7000}}) << 0.0 << -1 << 0 << 0 << listen << 118 << all;
        QTest::newRow("reversed ports fall back to 6881-6999")
            << net({{"PortRangeFrom", 7010}, {"PortRangeTo", 7000}}) << 0.0 << -1 << 0 << 0 << listen << 118 << all;
        QTest::newRow("port range 7000-7010")
            << net({{"PortRangeFrom", 7000}, {"PortRangeTo", 7010}}) << 0.0 << -1 << 0 << 0
            << QStringLiteral("0.0.0.0:7000,[::]:7000") << 10 << all;
        // The missing end takes its own default of 6999, so starting at 6000 leaves 999 retries.
        QTest::newRow("only the first port given")
            << net({{"PortRangeFrom", 6000}}) << 0.0 << -1 << 0 << 0 << QStringLiteral("0.0.0.0:6000,[::]:6000")
            << 999 << all;
        // 10 is the lowest number the setting allows and stands for no limit, while 20 in the next
        // row is passed on unchanged.
        QTest::newRow("10 connections means unlimited")
            << net({{"MaxConNumForAll", 10}}) << 0.0 << -1 << 0 << 0 << listen << 118 << all;
        QTest::newRow("20 connections") << net({{"MaxConNumForAll", 20}}) << 0.0 << 20 << 0 << 0 << listen << 118 << all;
        // Rates are stored in units of 1024 bytes and handed over in bytes per second: 800 * 1024
        // = 819200. The download column comes before the upload column, so the 0 here is the
        // download without a limit.
        QTest::newRow("custom bandwidth, upload only")
            << net({{"BandwidthLimitRadioGroup", 1}, {"BandwidthLimitUpload", 800}}) << 0.0 << -1 << 0 << 819200
            << listen << 118 << all;
        QTest::newRow("custom bandwidth, both")
            << net({{"BandwidthLimitRadioGroup", 1}, {"BandwidthLimitUpload", 10}, {"BandwidthLimitDownload", 100}})
            << 0.0 << -1 << 102400 << 10240 << listen << 118 << all;
        // The stored numbers count only while the radio group is exactly 1, so switching back to
        // the default leaves them in the file without effect.
        QTest::newRow("default bandwidth ignores the values")
            << net({{"BandwidthLimitRadioGroup", 0}, {"BandwidthLimitUpload", 10}, {"BandwidthLimitDownload", 100}})
            << 0.0 << -1 << 0 << 0 << listen << 118 << all;
        QTest::newRow("radio group 2 is not custom")
            << net({{"BandwidthLimitRadioGroup", 2}, {"BandwidthLimitDownload", 100}}) << 0.0 << -1 << 0 << 0
            << listen << 118 << all;
        // Stored as a percentage: 150 becomes a ratio of 1.5.
        QTest::newRow("share ratio 150") << net({{"ShareRatio", 150}}) << 1.5 << -1 << 0 << 0 << listen << 118 << all;
        QTest::newRow("share ratio 0") << net({{"ShareRatio", 0}}) << 0.0 << -1 << 0 << 0 << listen << 118 << all;
        // Out of the page's ranges: each number is taken at the nearest end of its range.
        QTest::newRow("share ratio -50 is 0")
            << net({{"ShareRatio", -50}}) << 0.0 << -1 << 0 << 0 << listen << 118 << all;
        QTest::newRow("100000 connections are 9999")
            << net({{"MaxConNumForAll", 100000}}) << 0.0 << 9999 << 0 << 0 << listen << 118 << all;
        // The order of the steps matters: 3 is first raised to 10, and 10 is then read as
        // unlimited. Testing for 10 before raising the number would give a limit of 10.
        QTest::newRow("3 connections are 10, unlimited")
            << net({{"MaxConNumForAll", 3}}) << 0.0 << -1 << 0 << 0 << listen << 118 << all;
        // -5 becomes 0, which is no limit. 2000000000 * 1024 does not fit in an int, so the result
        // has to stop at 2147483647 and must not wrap round to a negative rate.
        QTest::newRow("negative bandwidth is no limit, huge is the page's highest")
            << net({{"BandwidthLimitRadioGroup", 1}, {"BandwidthLimitUpload", -5}, {"BandwidthLimitDownload", 2000000000}})
            << 0.0 << -1 << 2147483647 << 0 << listen << 118 << all;
        // The end is lowered to 65535 before the span is taken: 65535 - 65000 = 535 retries.
        QTest::newRow("ports past 65535")
            << net({{"PortRangeFrom", 65000}, {"PortRangeTo", 99999}}) << 0.0 << -1 << 0 << 0
            << QStringLiteral("0.0.0.0:65000,[::]:65000") << 535 << all;
        QTest::newRow("all services off")
            << net({{"UPnPFlag", 0}, {"NATPMPFlag", 0}, {"LSDFlag", 0}, {"DHTFlag", 0}}) << 0.0 << -1 << 0 << 0
            << listen << 118 << QString();
        // An explicit 1 gives the same result as a missing key, so a service is off only when its
        // flag says so.
        QTest::newRow("only DHT off, others explicit on")
            << net({{"UPnPFlag", 1}, {"NATPMPFlag", 1}, {"LSDFlag", 1}, {"DHTFlag", 0}}) << 0.0 << -1 << 0 << 0
            << listen << 118 << QStringLiteral("upnp natpmp lsd");
        QTest::newRow("only UPnP and LSD off")
            << net({{"UPnPFlag", 0}, {"LSDFlag", 0}}) << 0.0 << -1 << 0 << 0 << listen << 118
            << QStringLiteral("natpmp dht");
    }

    void btBasics()
    {
        QFETCH(QVariantMap, values);
        QFETCH(double, shareRatio);
        QFETCH(int, connections);
        QFETCH(int, download);
        QFETCH(int, upload);
        QFETCH(QString, listen);
        QFETCH(int, portRetries);
        QFETCH(QString, services);

        auto s = config(values);
        const S::BtBasics basics = S::readBtBasics(*s);
        // The reader may enter groups of its own but has to close them. One left open would shift
        // each later relative key.
        QCOMPARE(s->group(), QStringLiteral("Config"));
        // QCOMPARE needs both sides to have the same type, and the column holds a double. The
        // ratio is checked here because it is no part of the pack checks below.
        QCOMPARE(basics.shareRatio, float(shareRatio));

        const Pack pack = S::btBasicsPack(basics, QStringLiteral("Vorla/1.3.5"), QString());
        QCOMPARE(pack.get_int(Pack::connections_limit), connections);
        QCOMPARE(pack.get_int(Pack::download_rate_limit), download);
        QCOMPARE(pack.get_int(Pack::upload_rate_limit), upload);
        QCOMPARE(QString::fromStdString(pack.get_str(Pack::listen_interfaces)), listen);
        QCOMPARE(pack.get_int(Pack::max_retry_port_bind), portRetries);

        QStringList on;
        if (pack.get_bool(Pack::enable_upnp))
            on << QStringLiteral("upnp");
        if (pack.get_bool(Pack::enable_natpmp))
            on << QStringLiteral("natpmp");
        if (pack.get_bool(Pack::enable_lsd))
            on << QStringLiteral("lsd");
        if (pack.get_bool(Pack::enable_dht))
            on << QStringLiteral("dht");
        QCOMPARE(on.join(QLatin1Char(' ')), services);

        // Routers only with the DHT; otherwise the pack leaves the node list alone.
        const bool dht = services.contains(QLatin1String("dht"));
        // Needs has_val(), since get_str() on a setting the pack does not hold gives an empty
        // string and no error.
        QCOMPARE(pack.has_val(Pack::dht_bootstrap_nodes), dht);
        if (dht) {
            QCOMPARE(pack.get_str(Pack::dht_bootstrap_nodes), std::string(S::kDhtRouters));
            // The routers are a single comma-separated string, the form libtorrent expects, so a
            // lost comma would merge two entries and change this count.
            QCOMPARE(QString::fromLatin1(S::kDhtRouters).split(QLatin1Char(',')).size(), 3);
            // With fallback on, libtorrent would use the DHT for a torrent only when its trackers
            // fail.
            QCOMPARE(pack.get_bool(Pack::use_dht_as_fallback), false);
        }
    }

    void fixedSessionValues()
    {
        // With no stored keys, what is checked here cannot come from the user's settings.
        auto s = config({});
        const Pack pack = S::btBasicsPack(S::readBtBasics(*s), QStringLiteral("Vorla/1.3.5"), QString());
        QCOMPARE(pack.get_str(Pack::user_agent), std::string("Vorla/1.3.5"));
        QCOMPARE(pack.get_int(Pack::urlseed_wait_retry), 5);
        // -1 lifts libtorrent's own limit on active downloads, and the same value on the next line
        // does so for unchoke slots.
        QCOMPARE(pack.get_int(Pack::active_downloads), -1);
        QCOMPARE(pack.get_int(Pack::unchoke_slots_limit), -1);
        // 0 for both the port and the count leaves the choice of outgoing ports to the system.
        QCOMPARE(pack.get_int(Pack::outgoing_port), 0);
        QCOMPARE(pack.get_int(Pack::num_outgoing_ports), 0);
        const int mask = static_cast<int>(lt::alert_category::error | lt::alert_category::storage
                                          | lt::alert_category::status);
        QCOMPARE(pack.get_int(Pack::alert_mask), mask);
        // Error is 0x01, storage 0x08 and status 0x40, together 0x49. The literal pins the bits
        // themselves, so an edit to the expression above cannot go unnoticed.
        QCOMPARE(mask, 0x49);
    }

    void listenAddressOverride()
    {
        auto s = config({{QStringLiteral("Network/PortRangeFrom"), 7000}, {QStringLiteral("Network/PortRangeTo"), 7010}});
        const S::BtBasics basics = S::readBtBasics(*s);
        const Pack pack = S::networkLimitsPack(basics, QStringLiteral("127.0.0.1:0"));
        QCOMPARE(pack.get_str(Pack::listen_interfaces), std::string("127.0.0.1:0"));
        // The override replaces the interfaces alone. The retries still come from the stored
        // range, 7010 - 7000 = 10, even though port 0 lets the system pick a port.
        QCOMPARE(pack.get_int(Pack::max_retry_port_bind), 10);
        // Without an override the interfaces are built from the first port of the stored range.
        QCOMPARE(S::listenInterfaces(basics, QString()), std::string("0.0.0.0:7000,[::]:7000"));
    }

    void constructionPack()
    {
        const Pack pack = S::constructionPack(QStringLiteral("Vorla/1.3.5"));
        // The fingerprint takes its digits from the version in the agent string: 1.3.5 gives 1, 3,
        // 5 and a closing 0. A BitTorrent peer id starts with these eight characters, so their
        // number must not change.
        QCOMPARE(pack.get_str(Pack::peer_fingerprint), std::string("-VL1350-"));
        QCOMPARE(pack.get_str(Pack::user_agent), std::string("Vorla/1.3.5"));
        // The value must be present in the pack and not merely read as empty: a setting that is
        // left out keeps libtorrent's default, which is to listen.
        QVERIFY(pack.has_val(Pack::listen_interfaces));
        QCOMPARE(pack.get_str(Pack::listen_interfaces), std::string());
        // get_bool() gives false for a missing setting too, so this shows that the DHT is switched
        // off explicitly. libtorrent turns it on by default.
        QVERIFY(pack.has_val(Pack::enable_dht));
        QCOMPARE(pack.get_bool(Pack::enable_upnp), false);
        QCOMPARE(pack.get_bool(Pack::enable_natpmp), false);
        QCOMPARE(pack.get_bool(Pack::enable_lsd), false);
        QCOMPARE(pack.get_bool(Pack::enable_dht), false);
        // At this stage errors alone are reported; the wider mask checked in fixedSessionValues()
        // belongs to btBasicsPack().
        QCOMPARE(pack.get_int(Pack::alert_mask), static_cast<int>(lt::alert_category::error));
    }

    // Disk cache and half-open limits are still worked out, though the session no longer takes them.
    void computedOnlyValues_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<int>("cacheSize");
        QTest::addColumn<int>("cacheExpiry");
        QTest::addColumn<int>("halfOpen");

        // -1 marks a value that was not set by hand, for all three.
        QTest::newRow("defaults") << QVariantMap() << -1 << -1 << -1;
        // The size is multiplied by 64, so 20 becomes 1280, while the timeout is taken as it
        // stands.
        QTest::newRow("custom cache")
            << QVariantMap{{QStringLiteral("DiskCache/DiskCacheRadioGroup"), 1},
                           {QStringLiteral("DiskCache/CacheSize"), 20},
                           {QStringLiteral("DiskCache/CacheTimeout"), 80}}
            << 1280 << 80 << -1;
        QTest::newRow("automatic cache ignores the values")
            << QVariantMap{{QStringLiteral("DiskCache/DiskCacheRadioGroup"), 0},
                           {QStringLiteral("DiskCache/CacheSize"), 20},
                           {QStringLiteral("DiskCache/CacheTimeout"), 80}}
            << -1 << -1 << -1;
        QTest::newRow("custom half-open")
            << QVariantMap{{QStringLiteral("Network/TCPHalfOpenLimitRadioGroup"), 1},
                           {QStringLiteral("Network/TCPHalfOpenLimit"), 30}}
            << -1 << -1 << 30;
        // Each number is moved to the nearest end of its range before use: the size to 9999999,
        // the timeout up to 0 and the half-open limit up to 1. 9999999 * 64 = 639999936 still fits
        // in an int, which the unclipped size would not.
        QTest::newRow("values past the pages' highest")
            << QVariantMap{{QStringLiteral("DiskCache/DiskCacheRadioGroup"), 1},
                           {QStringLiteral("DiskCache/CacheSize"), 2000000000},
                           {QStringLiteral("DiskCache/CacheTimeout"), -3},
                           {QStringLiteral("Network/TCPHalfOpenLimitRadioGroup"), 1},
                           {QStringLiteral("Network/TCPHalfOpenLimit"), 0}}
            << 9999999 * 64 << 0 << 1;
        // Choosing custom without storing a number counts as not set. It must not be read as 0,
        // which would then be raised to a limit of 1.
        QTest::newRow("custom half-open without a value")
            << QVariantMap{{QStringLiteral("Network/TCPHalfOpenLimitRadioGroup"), 1}} << -1 << -1 << -1;
    }

    void computedOnlyValues()
    {
        QFETCH(QVariantMap, values);
        auto s = config(values);
        const S::BtBasics b = S::readBtBasics(*s);
        // QTEST fetches the expected value by column name, so the string has to match the name
        // given to addColumn().
        QTEST(b.cacheSize, "cacheSize");
        QTEST(b.cacheExpiry, "cacheExpiry");
        QTEST(b.halfOpenLimit, "halfOpen");
    }

    void generalParams_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<int>("extraConnections");
        QTest::addColumn<int>("retryLimit");

        auto gen = [](std::initializer_list<std::pair<const char*, QVariant>> kv) {
            QVariantMap m;
            for (const auto& p : kv)
                m.insert(QStringLiteral("General/") + QLatin1String(p.first), p.second);
            return m;
        };
        // A stored split number counts all connections of a download, the first included, while
        // extraConnections counts those beyond it. A custom 8 therefore gives 7 and a custom 1
        // gives none. Without a usable custom number the result is 4 extras.
        QTest::newRow("defaults") << QVariantMap() << 4 << 3;
        QTest::newRow("custom split 1 gives no extra connection")
            << gen({{"MaxSplitNumRadioGroup", 1}, {"MaxSplitNum", 1}}) << 0 << 3;
        QTest::newRow("custom split 8") << gen({{"MaxSplitNumRadioGroup", 1}, {"MaxSplitNum", 8}}) << 7 << 3;
        QTest::newRow("custom split without a number") << gen({{"MaxSplitNumRadioGroup", 1}}) << 4 << 3;
        QTest::newRow("default split ignores the number")
            << gen({{"MaxSplitNumRadioGroup", 0}, {"MaxSplitNum", 8}}) << 4 << 3;
        // A missing radio group counts as the default choice, so the number alone changes nothing.
        QTest::newRow("number without the radio group") << gen({{"MaxSplitNum", 8}}) << 4 << 3;
        QTest::newRow("no retries") << gen({{"FailureRetryTimes", 0}}) << 4 << 0;
        QTest::newRow("five retries") << gen({{"FailureRetryTimes", 5}}) << 4 << 5;
        // Stored numbers outside the page's ranges (1-30 connections, 0-999 retries) are
        // taken at the nearest end: an edited file cannot open thousands of connections.
        QTest::newRow("split 2000 is 30")
            << gen({{"MaxSplitNumRadioGroup", 1}, {"MaxSplitNum", 2000}}) << 29 << 3;
        // The number is raised to 1 before the first connection is subtracted. In the other order,
        // 0 would give -1 extra connections.
        QTest::newRow("split 0 is 1") << gen({{"MaxSplitNumRadioGroup", 1}, {"MaxSplitNum", 0}}) << 0 << 3;
        QTest::newRow("split -7 is 1") << gen({{"MaxSplitNumRadioGroup", 1}, {"MaxSplitNum", -7}}) << 0 << 3;
        // 0 is a valid choice meaning no retries, so a negative number ends up there and not at
        // the default of 3.
        QTest::newRow("retries -1 are 0") << gen({{"FailureRetryTimes", -1}}) << 4 << 0;
        QTest::newRow("retries 5000 are 999") << gen({{"FailureRetryTimes", 5000}}) << 4 << 999;
    }

    void generalParams()
    {
        QFETCH(QVariantMap, values);
        auto s = config(values);
        const S::GeneralParams p = S::readGeneralParams(*s);
        QCOMPARE(s->group(), QStringLiteral("Config"));
        QTEST(p.extraConnections, "extraConnections");
        QTEST(p.retryLimit, "retryLimit");
    }

    void encryptionValues()
    {
        const Pack pack = S::encryptionPack();
        // pe_enabled accepts encrypted and plain connections alike, in both directions, so peers
        // without encryption are still reachable. pe_both likewise leaves the choice between a
        // plain and an RC4 stream open, and RC4 is not preferred.
        QCOMPARE(pack.get_int(Pack::out_enc_policy), int(Pack::pe_enabled));
        QCOMPARE(pack.get_int(Pack::in_enc_policy), int(Pack::pe_enabled));
        QCOMPARE(pack.get_int(Pack::allowed_enc_level), int(Pack::pe_both));
        QCOMPARE(pack.get_bool(Pack::prefer_rc4), false);
    }

    void bannedRanges()
    {
        // An entry is split at "&", empty parts are dropped and the first two that remain are the
        // ends of the range. An entry that cannot be used is passed over without affecting the
        // others, which is why good and bad ones are mixed in one list.
        const lt::ip_filter f = S::bannedRangesFilter({
            QStringLiteral("203.0.113.10&203.0.113.20"), // blocked, both ends
            QStringLiteral("198.51.100.9&198.51.100.1"), // reversed: skipped
            QStringLiteral("192.0.2.5"),                  // no "&": skipped
            QStringLiteral("&192.0.2.6&"),                // one part left: skipped
            QStringLiteral("::1&::2"),                    // IPv6: skipped
            QStringLiteral("garbage&192.0.2.9"),          // not an address: skipped
            QStringLiteral("&&10.1.1.1&&10.1.1.2&10.1.1.9"), // empty parts dropped, third ignored
        });
        // access() returns a set of flags, so the blocked bit is masked out before the test.
        const auto blocked = [&f](const char* a) { return (f.access(v4(a)) & lt::ip_filter::blocked) != 0; };
        QVERIFY(blocked("203.0.113.10"));
        QVERIFY(blocked("203.0.113.15"));
        QVERIFY(blocked("203.0.113.20"));
        // The addresses just outside the range show that both ends are included and nothing more.
        QVERIFY(!blocked("203.0.113.9"));
        QVERIFY(!blocked("203.0.113.21"));
        QVERIFY(!blocked("198.51.100.5"));
        QVERIFY(!blocked("192.0.2.5"));
        QVERIFY(!blocked("192.0.2.6"));
        QVERIFY(!blocked("192.0.2.9"));
        QVERIFY(blocked("10.1.1.1"));
        QVERIFY(blocked("10.1.1.2"));
        QVERIFY(!blocked("10.1.1.3"));
        QCOMPARE(f.access(lt::make_address("::1")) & lt::ip_filter::blocked, 0u);

        const lt::ip_filter empty = S::bannedRangesFilter({});
        QCOMPARE(empty.access(v4("203.0.113.10")) & lt::ip_filter::blocked, 0u);
    }

    void bannedRangeRule_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("usable");
        QTest::newRow("ascending") << "10.0.0.1" << "10.0.0.9" << true;
        // Equal ends are a valid range of one address, so the check has to be "not above" and not
        // "below".
        QTest::newRow("one address") << "10.0.0.5" << "10.0.0.5" << true;
        QTest::newRow("the page's default") << "255.255.255.255" << "255.255.255.255" << true;
        QTest::newRow("descending") << "10.0.0.9" << "10.0.0.1" << false;
        QTest::newRow("empty part") << "10..0.1" << "10.0.0.2" << false;
        QTest::newRow("short form") << "10.1" << "10.0.0.2" << false;
        QTest::newRow("trailing dot") << "10.0.0.1" << "10.0.0." << false;
        QTest::newRow("IPv6") << "::1" << "::2" << false;
        QTest::newRow("empty") << "" << "10.0.0.2" << false;
    }

    // The rule the Security page refuses ranges by is the filter's own: what it accepts is
    // blocked, what it refuses the filter skips.
    void bannedRangeRule()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, usable);
        QCOMPARE(S::usableBannedRange(first, last), usable);
        const lt::ip_filter filter = S::bannedRangesFilter({first + QLatin1Char('&') + last});
        lt::error_code ec;
        const lt::address_v4 start = lt::make_address_v4(first.toStdString(), ec);
        // When the first address does not parse there is nothing to look up. The scan of the
        // exported filter below covers those rows.
        if (!ec)
            QCOMPARE((filter.access(start) & lt::ip_filter::blocked) != 0, usable);
        const auto exported = filter.export_filter();
        bool blocksAny = false;
        // An exported filter lists the whole address space, blocked or not, so the flags have to
        // be examined and not the number of ranges. The first element of the tuple holds the IPv4
        // part, and one blocked range there is enough.
        for (const auto& range : std::get<0>(exported))
            blocksAny = blocksAny || (range.flags & lt::ip_filter::blocked);
        QCOMPARE(blocksAny, usable);
    }

    void proxyDefaults()
    {
        // Only the type is stored, so every other field has to come from its default.
        auto s = config({{QStringLiteral("Proxy/HTTPFTP/Type"), 2}});
        const auto p = S::readProxy(*s, ApKeys::Config::Proxy::HTTPFTP);
        QCOMPARE(s->group(), QStringLiteral("Config"));
        QCOMPARE(p.type, 2);
        QCOMPARE(p.host, QString());
        QCOMPARE(p.port, 3128);
        QCOMPARE(p.user, QString());
        QCOMPARE(p.password, QString());
        // The two proxies are read from separate groups: the type stored for HTTPFTP must not
        // carry over to P2P, which stays at 0.
        QCOMPARE(S::readProxy(*s, ApKeys::Config::Proxy::P2P).type, 0);
    }

    void p2pProxyType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("libraryType");
        QTest::newRow("socks5") << 1 << int(Pack::socks5_pw);
        QTest::newRow("http") << 2 << int(Pack::http_pw);
        // An unknown type falls back to SOCKS5 and is not dropped, so a proxy that was asked for
        // is still used.
        QTest::newRow("unknown non-zero") << 7 << int(Pack::socks5_pw);
    }

    void p2pProxyType()
    {
        QFETCH(int, type);
        ApGlobals::Vrl::ProxySettings proxy;
        proxy.type = type;
        proxy.host = QStringLiteral("127.0.0.1");
        proxy.port = 1080;
        proxy.user = QStringLiteral("me");
        proxy.password = QStringLiteral("pw");
        const Pack pack = S::p2pProxyPack(proxy);
        // Both library types are the variants that log in with a name and password, which is why
        // the user and password set above must reach the pack as well.
        QTEST(pack.get_int(Pack::proxy_type), "libraryType");
        QCOMPARE(pack.get_str(Pack::proxy_hostname), std::string("127.0.0.1"));
        QCOMPARE(pack.get_int(Pack::proxy_port), 1080);
        QCOMPARE(pack.get_str(Pack::proxy_username), std::string("me"));
        QCOMPARE(pack.get_str(Pack::proxy_password), std::string("pw"));
    }
};

VORLA_TEST_MAIN(TestSessionSettings)
#include "test_session_settings.moc"
