// The rules of link intake and admission as tables: routing of every entry's text, magnet
// links and info hashes, URL types, row progress and row states.
#include "support/vorla_test.h"

#include "mainwindow/intake/ap_intake_rules.h"

#include <QUrl>

using namespace ApIntakeRules;
// Checks the intake rules as plain functions, text or numbers in and a route, check result or
// state out, without a window or a running program. A function ending in _data fills a table, and
// QtTest runs its namesake once per row. The remaining functions hold their cases inline. The two
// enums are declared as metatypes so that they can be table columns and be fetched again.
Q_DECLARE_METATYPE(ApIntakeRules::Route)
Q_DECLARE_METATYPE(ApIntakeRules::HashCheck)

namespace {
// 40 hex digits, which is 20 bytes. The mixed case shows that both cases are accepted.
const QString Hex40 = QStringLiteral("0123456789abcdefABCDEF0123456789abcdef01");
// The clipboard rule looks for a link's ending inside this string, case included, as the rows for
// .ZIP and .z show.
const QString FileTypes = QStringLiteral(".exe;.bin;.zip;.flv;.swf;.torrent;.wav;.jar");
} // namespace

class TestIntakeRules : public QObject
{
    Q_OBJECT

private slots:
    void startupAndSocketLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<Route>("route");
        QTest::newRow("web file") << "http://h/a.zip" << false << Route::HttpFtpDialog;
        QTest::newRow("capital torrent URL") << "HTTPS://H/A.TORRENT" << false << Route::TorrentUrlDialog;
        // The text no longer ends in .torrent once a query follows, so it goes the way of an
        // ordinary file.
        QTest::newRow("torrent with query") << "http://h/a.torrent?x=1" << false << Route::HttpFtpDialog;
        QTest::newRow("ftp") << "ftp://h/a" << false << Route::HttpFtpDialog;
        QTest::newRow("magnet any case") << "MAGNET:?xt=urn:btih:" + Hex40 << false << Route::MagnetSilent;
        // The only row that gets a route because the path exists; the next-but-one row is a path
        // that does not.
        QTest::newRow("existing file") << "/tmp/some.iso" << true << Route::TorrentFileDialog;
        QTest::newRow("bare info hash") << Hex40 << false << Route::Ignore;
        QTest::newRow("nothing there") << "/tmp/none" << false << Route::Ignore;
        QTest::newRow("line feed") << "http://h/a.zip\nx" << false << Route::Ignore;
        // DEL is a control character although its code lies above the printable ASCII range.
        QTest::newRow("DEL") << QString("http://h/a") + QChar(0x7f) + ".zip" << false << Route::Ignore;
        // The prefix has 9 characters, so this link is 32767 long and is kept, while the next one
        // with 32768 is ignored.
        QTest::newRow("longest kept") << "http://h/" + QString(32767 - 9, 'a') << false << Route::HttpFtpDialog;
        QTest::newRow("too long") << "http://h/" + QString(32768 - 9, 'a') << false << Route::Ignore;
        // Ignored even though the file check would say yes.
        QTest::newRow("empty") << "" << true << Route::Ignore;
    }

    void startupAndSocketLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, exists);
        QFETCH(Route, route);
        // The lambda answers for the file system with the row's own value, so no result depends on
        // what is on the disk.
        QCOMPARE(classifyLink(link, [exists](const QString&) { return exists; }), route);
    }

    void clipboard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Route>("route");
        QTest::newRow("zip") << "http://h/f.zip" << Route::HttpFtpDialog;
        // Case counts here, unlike for .torrent in the link rules.
        QTest::newRow("ZIP in capitals") << "http://h/f.ZIP" << Route::Ignore;
        // Accepted because .z is found at the start of .zip in the list: endings are not compared
        // as whole entries.
        QTest::newRow("dot z inside .zip") << "http://h/f.z" << Route::HttpFtpDialog;
        QTest::newRow("torrent") << "https://h/f.torrent" << Route::TorrentUrlDialog;
        QTest::newRow("html") << "http://h/index.html" << Route::Ignore;
        QTest::newRow("magnet") << "magnet:?xt=urn:btih:" + Hex40 << Route::MagnetDialog;
        QTest::newRow("short magnet") << "Magnet:x" << Route::MagnetDialog;
        QTest::newRow("local path") << "/tmp/f.zip" << Route::Ignore;
        QTest::newRow("control character") << "http://h/f\t.zip" << Route::Ignore;
    }

    void clipboard()
    {
        QFETCH(QString, text);
        QFETCH(Route, route);
        QCOMPARE(classifyClipboard(text, FileTypes), route);
    }

    void webPagesAndActions()
    {
        QCOMPARE(classifyWebTorrent("http://h/a.torrent"), Route::TorrentUrlSilent);
        QCOMPARE(classifyWebTorrent("HTTP://h/a.torrent"), Route::TorrentUrlSilent);
        // Only http, in either case, gives TorrentUrlSilent. https and ftp addresses take the
        // MagnetSilent route instead.
        QCOMPARE(classifyWebTorrent("https://h/a.torrent"), Route::MagnetSilent);
        QCOMPARE(classifyWebTorrent("ftp://h/a.torrent"), Route::MagnetSilent);
        QCOMPARE(classifyWebTorrent("http://h/a\n.torrent"), Route::Ignore);

        // White space is trimmed before the check, so a line feed at the end does no harm, while
        // one inside the text gives an empty result.
        QCOMPARE(httpFtpActionText("  http://h/a.zip \n"), QStringLiteral("http://h/a.zip"));
        QCOMPARE(httpFtpActionText("magnet:?x"), QString());
        QCOMPARE(httpFtpActionText("http://h/a\nb"), QString());
        QCOMPARE(torrentUrlActionText(" http://h/a.torrent "), QStringLiteral("http://h/a.torrent"));
        QCOMPARE(torrentUrlActionText("http://h/a.zip"), QString());
        QCOMPARE(magnetActionText(" MAGNET:?xt=1 "), QStringLiteral("MAGNET:?xt=1"));
        QCOMPARE(magnetActionText("http://h/a"), QString());

        // What the silent HTTP/FTP hand-off takes from a page (or a site script) as a URL.
        QVERIFY(takesSilentHttpFtp(" https://h/v.flv "));
        QVERIFY(takesSilentHttpFtp("FTP://h/v.flv"));
        // A scheme with nothing after it is not enough.
        QVERIFY(!takesSilentHttpFtp("http://"));
        QVERIFY(!takesSilentHttpFtp("javascript:alert(1)"));
        QVERIFY(!takesSilentHttpFtp("file:///etc/passwd"));
        QVERIFY(!takesSilentHttpFtp("http://h/v\n.flv"));
        // The 9 characters of the prefix take this one over MaxLinkLength.
        QVERIFY(!takesSilentHttpFtp("http://h/" + QString(MaxLinkLength, QLatin1Char('v'))));
    }

    void droppedUrls()
    {
        // A local file hands over its decoded path, so it reaches the file rule; other URLs go
        // whole, as encoded on the wire, to the link rules.
        QCOMPARE(droppedUrlText(QUrl("file:///tmp/a%20b.torrent")), QStringLiteral("/tmp/a b.torrent"));
        QCOMPARE(droppedUrlText(QUrl("http://h/a%20b.torrent?x=1")), QStringLiteral("http://h/a%20b.torrent?x=1"));
        const QString magnet = "magnet:?xt=urn:btih:" + Hex40 + "&dn=a%20b";
        QCOMPARE(droppedUrlText(QUrl(magnet)), magnet);
        // No file check is passed: a web link gets its route without one being called.
        QCOMPARE(classifyLink(droppedUrlText(QUrl("https://h/a.TORRENT")), nullptr), Route::TorrentUrlDialog);
    }

    void magnetsAndInfoHashes_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<HashCheck>("check");
        QTest::addColumn<QByteArray>("hash");
        const QByteArray hexHash = QByteArray::fromHex(Hex40.toLatin1());
        // 20 bytes are 160 bits, hence the 32 base32 characters of 5 bits each below.
        const QByteArray b32Hash = QByteArray::fromHex("6fee9d1a2bf1a9a0b7d2fd6b0f5a9b3b1d1d2f58");
        // base32 of the bytes above
        const QString b32 = QStringLiteral("N7XJ2GRL6GU2BN6S7VVQ6WU3HMOR2L2Y");
        QTest::newRow("hex") << "magnet:?xt=urn:btih:" + Hex40 << HashCheck::Ok << hexHash;
        // xt may stand anywhere among the parameters.
        QTest::newRow("dn first") << "magnet:?dn=name&xt=urn:btih:" + Hex40 << HashCheck::Ok << hexHash;
        QTest::newRow("percent-encoded colon") << "magnet:?xt=urn%3Abtih%3A" + Hex40 << HashCheck::Ok << hexHash;
        QTest::newRow("base32") << "magnet:?xt=urn:btih:" + b32 << HashCheck::Ok << b32Hash;
        QTest::newRow("base32 lower case") << "magnet:?xt=urn:btih:" + b32.toLower() << HashCheck::Ok << b32Hash;
        QTest::newRow("XT in capitals") << "magnet:?XT=urn:btih:" + Hex40 << HashCheck::InvalidMagnet << QByteArray();
        QTest::newRow("URN in capitals") << "magnet:?xt=URN:BTIH:" + Hex40 << HashCheck::InvalidMagnet << QByteArray();
        QTest::newRow("no xt") << "magnet:?dn=something-long" << HashCheck::InvalidMagnet << QByteArray();
        // The text xt= does occur here, but within the value of dn. It counts only as the name of
        // a parameter.
        QTest::newRow("xt inside another value") << "magnet:?dn=axt=urn:btih:" + Hex40 << HashCheck::InvalidMagnet
                                                 << QByteArray();
        QTest::newRow("31 base32") << "magnet:?xt=urn:btih:" + b32.left(31) << HashCheck::InvalidMagnet
                                   << QByteArray();
        // The hash part does have 40 characters, but g is not a hex digit.
        QTest::newRow("49 with g") << "magnet:?xt=urn:btih:" + Hex40.left(39) + "g" << HashCheck::InvalidMagnet
                                   << QByteArray();
        // At 19 characters this ends before the colon that precedes a hash and is reported as too
        // short. The row without xt has 25 characters and gets as far as InvalidMagnet.
        QTest::newRow("19 characters") << "magnet:?xt=urn:btih" << HashCheck::ShortLink << QByteArray();
        QTest::newRow("bare mixed case") << Hex40 << HashCheck::Ok << hexHash;
        QTest::newRow("bare 39") << Hex40.left(39) << HashCheck::InvalidInfoHash << QByteArray();
        QTest::newRow("bare 41") << Hex40 + "0" << HashCheck::InvalidInfoHash << QByteArray();
        // Still 40 characters long, so the length alone does not reject it.
        QTest::newRow("bare non-Latin-1") << Hex40.left(39) + QChar(0x4e2d) << HashCheck::InvalidInfoHash
                                          << QByteArray();
    }

    void magnetsAndInfoHashes()
    {
        QFETCH(QString, link);
        QFETCH(HashCheck, check);
        QFETCH(QByteArray, hash);
        QByteArray result;
        QCOMPARE(magnetOrInfoHash(link, result), check);
        // Rows that fail expect empty bytes, so a rejected link must not leave part of a hash in
        // the result.
        QCOMPARE(result, hash);
    }

    void urlTypes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("type");
        // Seven characters are one too few: the next row has one more and gets its type.
        QTest::newRow("ftp of 7") << "ftp://a" << QString();
        QTest::newRow("ftp of 8") << "ftp://ab" << "FTP";
        QTest::newRow("HTTPS capitals") << "HTTPS://host/x" << "HTTPS";
        // Only the leading letters decide: httpx is not a known scheme but still counts as HTTP.
        QTest::newRow("http prefix only") << "httpx://host/x" << "HTTP";
        QTest::newRow("gopher") << "gopher://host/x" << QString();
    }

    void urlTypes()
    {
        QFETCH(QString, url);
        QFETCH(QString, type);
        QCOMPARE(urlTypeText(url), type);
    }

    void progressAndStates()
    {
        // A total below 100, negative ones included, gives 0 and is never divided into. From 100
        // on the result is the percentage.
        QCOMPARE(rowProgress(50, 99), 0);
        QCOMPARE(rowProgress(50, -5), 0);
        QCOMPARE(rowProgress(50, 100), 50);
        // Both numbers are beyond 32 bits, so the calculation has to be done in 64.
        QCOMPARE(rowProgress(5000000000LL, 10000000000LL), 50);

        // The four arrays are read by the same index, and the loop bound of 8 is their length. For
        // example, at index 5 a stored 7 stays 7 for HTTP, becomes 0 for BT with false and 3 for
        // BT with true.
        const int stored[] = {0, 1, 3, 4, 6, 7, 8, 9};
        const int http[] = {0, 0, 0, 4, 6, 7, 8, 9};
        const int btNew[] = {0, 0, 3, 4, 6, 0, 0, 9};
        const int btStart[] = {0, 3, 3, 4, 6, 3, 3, 9};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(httpFtpRowState(stored[i]), http[i]);
            QCOMPARE(btRowState(stored[i], false), btNew[i]);
            QCOMPARE(btRowState(stored[i], true), btStart[i]);
        }

        QByteArray bytes;
        // Seven characters carry 35 bits: four whole bytes, with 3 bits left over that are
        // dropped. The = sign is padding and adds nothing.
        QVERIFY(decodeBase32(QStringLiteral("MZXW6YQ="), bytes));
        QCOMPARE(bytes, QByteArray("foob"));
        // The digit 1 is not in the base32 alphabet, which has only A to Z and 2 to 7.
        QVERIFY(!decodeBase32(QStringLiteral("MZ1W"), bytes));
    }
};

VORLA_TEST_MAIN(TestIntakeRules)
#include "test_intake_rules.moc"
