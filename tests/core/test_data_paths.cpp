// Where tasks' data meet: two data paths meet when they are one path or one lies inside the
// other, by whole components; a path is where it really leads, its nearest existing folder
// resolved through links and the rest appended; and a set of held paths answers which holder
// a path meets, as a walk over every held path would.
#include "core/ap_data_paths.h"
#include "support/vorla_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TestDataPaths : public QObject
{
    Q_OBJECT

    // A folder tree with links, under a real (resolved) root:
    //   save/            dir/   file   sub/
    //   save/lnk      -> save         (a link to the folder it lies in)
    //   save/dirlink  -> save/dir
    //   save/filelink -> save/file
    //   save/away     -> ../other     (a folder beside save)
    //   save/broken   -> save/gone    (leads nowhere)
    QTemporaryDir m_dir;
    QString m_root;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_root = QDir(m_dir.path()).canonicalPath();
        QDir root(m_root);
        QVERIFY(root.mkpath("save/dir") && root.mkpath("save/sub") && root.mkpath("other"));
        QFile file(m_root + "/save/file");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QFile::link(m_root + "/save", m_root + "/save/lnk"));
        QVERIFY(QFile::link(m_root + "/save/dir", m_root + "/save/dirlink"));
        QVERIFY(QFile::link(m_root + "/save/file", m_root + "/save/filelink"));
        QVERIFY(QFile::link("../other", m_root + "/save/away"));
        QVERIFY(QFile::link(m_root + "/save/gone", m_root + "/save/broken"));
    }

    void overlap_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("meet");
        QTest::newRow("the same file") << "/s/a.bin" << "/s/a.bin" << true;
        QTest::newRow("a file inside a torrent's folder") << "/s/Foo/a.bin" << "/s/Foo" << true;
        QTest::newRow("a torrent's folder around a file") << "/s/Foo" << "/s/Foo/a.bin" << true;
        QTest::newRow("deep inside") << "/s/Foo" << "/s/Foo/x/y/z.bin" << true;
        QTest::newRow("a longer name beside it") << "/a/b" << "/a/bc" << false;
        QTest::newRow("a shorter name beside it") << "/a/bc" << "/a/b" << false;
        QTest::newRow("a name with a suffix") << "/s/a.bin" << "/s/a.bin.part" << false;
        QTest::newRow("a name sorting between") << "/a/b" << "/a/b!" << false;
        QTest::newRow("two files of one folder") << "/s/a.bin" << "/s/b.bin" << false;
        QTest::newRow("other letter case") << "/s/Foo" << "/s/foo/a.bin" << false;
        QTest::newRow("the root holds all") << "/" << "/s/a" << true;
        QTest::newRow("nothing") << "" << "/s/a" << false;
    }

    void overlap()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, meet);
        QCOMPARE(ApDataPaths::overlap(a, b), meet);
        QCOMPARE(ApDataPaths::overlap(b, a), meet);
    }

    void realLocation_data()
    {
        QTest::addColumn<QString>("path");     // below the root
        QTest::addColumn<QString>("location"); // below the root
        QTest::newRow("a new file") << "save/x.bin" << "save/x.bin";
        QTest::newRow("through a link to its own folder") << "save/lnk/x.bin" << "save/x.bin";
        QTest::newRow("through the link twice") << "save/lnk/lnk/dir" << "save/dir";
        QTest::newRow("a link to a folder is that folder") << "save/dirlink" << "save/dir";
        QTest::newRow("missing folders after a link") << "save/dirlink/new/deeper.bin" << "save/dir/new/deeper.bin";
        QTest::newRow("a link out of the folder") << "save/away/x.bin" << "other/x.bin";
        QTest::newRow("a file's own name stays") << "save/filelink" << "save/filelink";
        QTest::newRow("a link leading nowhere stays") << "save/broken" << "save/broken";
        QTest::newRow("below a file") << "save/file/x.bin" << "save/file/x.bin";
        QTest::newRow("another spelling") << "save//sub/./../lnk/sub/" << "save/sub";
        QTest::newRow("backslashes are names") << "save/lnk/a\\b" << "save/a\\b";
    }

    void realLocation()
    {
        QFETCH(QString, path);
        QFETCH(QString, location);
        const QString expected = m_root + QLatin1Char('/') + location;
        QCOMPARE(ApDataPaths::realLocation(m_root + QLatin1Char('/') + path), expected);
        // A pass that resolves many paths gives the same, its folders taken from what it met.
        ApDataPaths::Resolver pass;
        QCOMPARE(pass.realLocation(m_root + "/save/lnk/sub/warm-up"), m_root + "/save/sub/warm-up");
        QCOMPARE(pass.realLocation(m_root + QLatin1Char('/') + path), expected);
        QCOMPARE(pass.realLocation(m_root + QLatin1Char('/') + path), expected);
    }

    void relativePathsCountFromTheCurrentFolder()
    {
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_root + "/save/lnk"));
        const QString location = ApDataPaths::realLocation("dirlink/x.bin");
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(location, m_root + "/save/dir/x.bin");
    }

    // Held paths, each "holder=location", and a path asked for: the holder found (empty for
    // none) is one whose location meets it, as a walk over all of them finds.
    void heldPaths_data()
    {
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("except");
        QTest::addColumn<QString>("found");
        const QStringList held{"t1=/s/Foo", "t2=/s/a.bin", "t3=/s/Foo bar/x", "t4=/s/Fo", "t5=/s/deep/er/file"};
        QTest::newRow("the same path") << held << "/s/a.bin" << "" << "t2";
        QTest::newRow("inside a held folder") << held << "/s/Foo/a.bin" << "" << "t1";
        QTest::newRow("around held paths") << held << "/s/deep" << "" << "t5";
        QTest::newRow("names sharing a start") << held << "/s/Foo b" << "" << "";
        QTest::newRow("a name between held ones") << held << "/s/Foo!" << "" << "";
        QTest::newRow("a held name's prefix") << held << "/s/F" << "" << "";
        QTest::newRow("its own holder left out") << held << "/s/Foo/a.bin" << "t1" << "";
        QTest::newRow("the folder of them all") << QStringList{"t1=/s/a"} << "/s" << "" << "t1";
        QTest::newRow("the root") << QStringList{"t1=/s/a"} << "/" << "" << "t1";
        QTest::newRow("nothing held") << QStringList() << "/s/a" << "" << "";
        QTest::newRow("one place, two holders")
            << QStringList{"t1=/s/a", "t2=/s/a"} << "/s/a/b" << "t1" << "t2";
        QTest::newRow("a holder moved") << QStringList{"t1=/s/a", "t1=/s/b"} << "/s/a" << "" << "";
    }

    void heldPaths()
    {
        QFETCH(QStringList, held);
        QFETCH(QString, asked);
        QFETCH(QString, except);
        QFETCH(QString, found);
        ApHeldPaths paths;
        QHash<QString, QString> locations;
        for (const QString& entry : held) {
            const QString holder = entry.section(QLatin1Char('='), 0, 0);
            paths.insert(holder, entry.section(QLatin1Char('='), 1));
            locations.insert(holder, entry.section(QLatin1Char('='), 1));
        }
        const QString* answer = paths.find(asked, except);
        QCOMPARE(answer ? *answer : QString(), found);
        bool walked = false;
        for (auto it = locations.constBegin(); it != locations.constEnd(); ++it)
            walked = walked || (it.key() != except && ApDataPaths::overlap(asked, it.value()));
        QCOMPARE(answer != nullptr, walked);

        // Once each holder lets go, nothing is held.
        for (const QString& holder : locations.keys())
            paths.remove(holder);
        QVERIFY(!paths.find(asked));
    }
};

QTEST_GUILESS_MAIN(TestDataPaths)
#include "test_data_paths.moc"
