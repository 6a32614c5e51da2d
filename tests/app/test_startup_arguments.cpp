// Command-line rules of the main program, as one table of argument lists.
#include "support/vorla_test.h"

#include "app/ap_startup_arguments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Each row that parse_data() adds is one full argument list with the three results expected from
// it, and parse() runs once per row. Some rows depend on files that exist, so initTestCase() first
// builds a small folder and makes it the current one.
class TestStartupArguments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Rows such as "x.torrent" and "folder" are relative names, so they exist for the parser
        // only while this is the current directory.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        for (const QString& name : {QStringLiteral("x.torrent"), QStringLiteral("/link-url"),
                                    QStringLiteral("Größe ünd 日本.torrent")}) {
            // QDir::filePath() returns an absolute name unchanged, so "/link-url" would be created
            // in the file system's root and break the row that expects it to be missing.
            if (name.startsWith(QLatin1Char('/')))
                continue;
            QFile file(m_dir.filePath(name));
            // Opening for writing is enough to create the empty file; the QFile destructor closes
            // it.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("loadLink");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("link");

        // The first entry is the program's own name, as in QCoreApplication::arguments(), so
        // switches and links start at index 1.
        const QString p = QStringLiteral("vorla");
        QTest::newRow("nothing") << QStringList{p} << false << false << QString();
        QTest::newRow("bg") << QStringList{p, "/bg"} << false << true << QString();
        // Switches are matched by exact case, while the scheme rows further down accept capitals.
        QTest::newRow("BG in capitals is no switch") << QStringList{p, "/BG"} << false << false << QString();
        // After the switch the next entry is the link just as given, with no check of scheme or
        // file, and a fourth entry changes nothing.
        QTest::newRow("link-url with two more") << QStringList{p, "/link-url", "anything at all", "ignored"} << true
                                                << false << QStringLiteral("anything at all");
        QTest::newRow("link-url with one more") << QStringList{p, "/link-url", "http://127.0.0.1:9/a.zip"} << true
                                                << false << QStringLiteral("http://127.0.0.1:9/a.zip");
        QTest::newRow("LINK-URL is no switch") << QStringList{p, "/LINK-URL", "http://a/b"} << false << false << QString();
        QTest::newRow("link-url alone is a missing file") << QStringList{p, "/link-url"} << false << false << QString();
        // Either URL would load if it stood alone; two arguments count only when the first is the
        // link switch.
        QTest::newRow("two arguments, first a URL") << QStringList{p, "http://a/b", "http://c/d"} << false << false
                                                    << QString();
        QTest::newRow("bg with another argument") << QStringList{p, "/bg", "http://a/b"} << false << false << QString();
        QTest::newRow("HTTP in capitals") << QStringList{p, "HTTP://127.0.0.1:9/a.zip"} << true << false
                                          << QStringLiteral("HTTP://127.0.0.1:9/a.zip");
        QTest::newRow("https") << QStringList{p, "https://a/b"} << true << false << QStringLiteral("https://a/b");
        QTest::newRow("ftp") << QStringList{p, "Ftp://a/b"} << true << false << QStringLiteral("Ftp://a/b");
        QTest::newRow("magnet mixed case") << QStringList{p, "MaGnEt:?xt=urn:btih:abc"} << true << false
                                           << QStringLiteral("MaGnEt:?xt=urn:btih:abc");
        QTest::newRow("other scheme") << QStringList{p, "gopher://a/b"} << false << false << QString();
        QTest::newRow("prefix only partly") << QStringList{p, "http:/a"} << false << false << QString();
        // The link stays as typed; the parser does not make it absolute.
        QTest::newRow("relative existing file") << QStringList{p, "x.torrent"} << true << false
                                                << QStringLiteral("x.torrent");
        QTest::newRow("existing folder") << QStringList{p, "folder"} << true << false << QStringLiteral("folder");
        QTest::newRow("missing file") << QStringList{p, "y.torrent"} << false << false << QString();
        QTest::newRow("empty argument") << QStringList{p, ""} << false << false << QString();
        QTest::newRow("non-ASCII existing file") << QStringList{p, QStringLiteral("Größe ünd 日本.torrent")} << true
                                                 << false << QStringLiteral("Größe ünd 日本.torrent");
    }

    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, loadLink);
        QFETCH(bool, hidden);
        QFETCH(QString, link);
        const ApStartupArguments parsed = parseStartupArguments(args);
        QCOMPARE(parsed.loadLink, loadLink);
        QCOMPARE(parsed.hiddenStart, hidden);
        QCOMPARE(parsed.link, link);
    }

private:
    // Lives as long as the test object, so the files stay in place for all rows and are removed at
    // the end.
    QTemporaryDir m_dir;
};

VORLA_TEST_MAIN(TestStartupArguments)
#include "test_startup_arguments.moc"
