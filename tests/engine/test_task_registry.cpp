// The task registry's copies for the supervisor's passes: a walker's copy is built again after
// every change of the registry, and only then. And the paths tasks hold: a task's save path,
// and the data path it claims once its metadata names it, until the task leaves (or, when it
// leaves completed, until it is deleted); a path meets a held one when it is the same, lies
// inside it or holds it, also through another spelling or a symbolic link, also one made
// after the task was registered, once the task checks its paths again.
#include "engine/ap_task_registry.h"
#include "support/vorla_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

ApVrlDownloadTaskThread* fakeThread(quintptr n)
{
    // Never dereferenced: the registry only keeps the pointers.
    return reinterpret_cast<ApVrlDownloadTaskThread*>(n * 16);
}

} // namespace

class TestTaskRegistry : public QObject
{
    Q_OBJECT

    // Runs steps "op arguments = answer" on the registry, every path below root; threads are
    // named by number, task n's key is "key<n>". A refusal's answer may name the path held.
    static void runSteps(ApTaskRegistry& registry, const QStringList& steps, const QString& root)
    {
        for (const QString& step : steps) {
            const QStringList sides = step.split(QStringLiteral(" = "));
            const QStringList words = sides.at(0).split(QLatin1Char(' '));
            const QString& op = words.at(0);
            const auto path = [&](int i) { return root + words.at(i); };
            bool answer = false;
            QString holder;
            if (op == QLatin1String("claim"))
                answer = registry.claim(path(1), path(2), fakeThread(words.at(3).toUInt()),
                                        QStringLiteral("key") + words.at(3), &holder);
            else if (op == QLatin1String("holds"))
                answer = registry.holds(path(1));
            else if (op == QLatin1String("meets"))
                answer = registry.hold(path(1)) == ApTaskRegistry::Hold::Overlap;
            else if (op == QLatin1String("insertNew"))
                answer = registry.insertNew(path(1), fakeThread(words.at(2).toUInt()), &holder);
            else if (op == QLatin1String("recheck"))
                answer = registry.recheck(path(1), fakeThread(words.at(2).toUInt()),
                                          QStringLiteral("key") + words.at(2), &holder);
            else if (op == QLatin1String("take"))
                QVERIFY(registry.take(path(1)));
            else if (op == QLatin1String("takeCompleted"))
                QVERIFY(registry.take(path(1), ApTaskRegistry::Leaving::Completed));
            else if (op == QLatin1String("release"))
                registry.releaseClaims(path(1));
            else if (op == QLatin1String("link"))
                QVERIFY(QFile::link(path(2), path(1)));
            else
                QFAIL(qPrintable(step));
            if (sides.size() < 2)
                continue;
            const QStringList expected = sides.at(1).split(QLatin1Char(' '));
            QVERIFY2(answer == (expected.at(0) == QLatin1String("yes")), qPrintable(step));
            if (expected.size() > 1)
                QCOMPARE(holder, root + expected.at(1));
        }
    }

private slots:
    void aWalkersCopyFollowsEveryChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("nothing") << "none" << false << QStringList{"/a", "/b"};
        QTest::newRow("a new task") << "insert /c" << true << QStringList{"/a", "/b", "/c"};
        QTest::newRow("a task replaced") << "insert /a" << true << QStringList{"/a", "/b"};
        QTest::newRow("a task added once") << "insertNew /c" << true << QStringList{"/a", "/b", "/c"};
        QTest::newRow("a second add refused") << "insertNew /a" << false << QStringList{"/a", "/b"};
        QTest::newRow("a task taken") << "take /b" << true << QStringList{"/a"};
    }

    void aWalkersCopyFollowsEveryChange()
    {
        QFETCH(QString, change);
        QFETCH(bool, copied);
        QFETCH(QStringList, paths);

        ApTaskRegistry registry;
        registry.insert(QStringLiteral("/a"), fakeThread(1));
        registry.insert(QStringLiteral("/b"), fakeThread(2));
        ApTaskRegistry::Map copy;
        quint64 generation = 0;
        registry.refreshSnapshot(copy, generation);
        QCOMPARE(copy, registry.snapshot());

        // A mark in the walker's copy stays unless the copy is built again.
        copy.insert(QStringLiteral("/mark"), nullptr);
        const QStringList words = change.split(QLatin1Char(' '));
        if (words.at(0) == QLatin1String("insert"))
            registry.insert(words.at(1), fakeThread(3));
        else if (words.at(0) == QLatin1String("insertNew"))
            registry.insertNew(words.at(1), fakeThread(4));
        else if (words.at(0) == QLatin1String("take"))
            registry.take(words.at(1));
        registry.refreshSnapshot(copy, generation);

        QCOMPARE(!copy.contains(QStringLiteral("/mark")), copied);
        copy.remove(QStringLiteral("/mark"));
        QStringList keys = copy.keys();
        keys.sort();
        QCOMPARE(keys, paths);
        QCOMPARE(copy, registry.snapshot());
        if (change == QLatin1String("insert /a"))
            QCOMPARE(copy.value(QStringLiteral("/a")), fakeThread(3));
    }

    // Steps on a registry holding task 1 under /d/link-name and task 2 under /d/other; each
    // "op arguments = answer" (see runSteps).
    void pathsATaskHolds_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("save paths only") << QStringList{"holds /d/link-name = yes", "meets /d/link-name = no",
                                                        "holds /d/real = no",
                                                        "insertNew /d/other 3 = no", "insertNew /d/real 3 = yes"};
        QTest::newRow("a claimed data path, in any spelling")
            << QStringList{"claim /d/real /d/link-name 1 = yes", "holds /d/real = yes", "holds /d//real/ = yes",
                           "meets /d/real = yes", "meets /d/link-name = no",
                           "insertNew /d/real 3 = no /d/real", "insertNew /d/real/ 3 = no /d/real"};
        QTest::newRow("inside a task's data or around it")
            << QStringList{"meets /d/other/a.bin = yes", "meets /d = yes", "meets /d/link-name/x/y = yes",
                           "insertNew /d/other/a.bin 3 = no /d/other", "insertNew /d/link-name/x 3 = no /d/link-name",
                           "insertNew /d 3 = no", "meets /d/othe = no", "meets /d/other2 = no",
                           "meets /d/other.part = no", "insertNew /d/others 3 = yes"};
        QTest::newRow("inside a claimed data path or around it")
            << QStringList{"claim /d/real /d/link-name 1 = yes", "meets /d/real/x.bin = yes",
                           "insertNew /d/real/x.bin 3 = no /d/real", "holds /d/rea = no", "holds /d/real2 = no"};
        QTest::newRow("a claim inside or around another task's data")
            << QStringList{"claim /d/other/x.bin /d/link-name 1 = no", "insertNew /e/f/g 3 = yes",
                           "claim /e/f /d/link-name 1 = no", "claim /e/fg /d/link-name 1 = yes"};
        QTest::newRow("claimed once") << QStringList{"claim /d/real /d/link-name 1 = yes",
                                                     "claim /d/real /d/other 2 = no /d/real",
                                                     "claim /d/real /d/link-name 1 = yes"};
        QTest::newRow("another task's save path") << QStringList{"claim /d/other/ /d/link-name 1 = no /d/other",
                                                                 "claim /d/link-name /d/link-name 1 = yes"};
        QTest::newRow("only by the task registered so")
            << QStringList{"claim /d/real /d/link-name 2 = no", "claim /d/real /d/gone 1 = no", "holds /d/real = no"};
        QTest::newRow("lapses when its task leaves")
            << QStringList{"claim /d/real /d/link-name 1 = yes", "release /d/link-name", "holds /d/real = yes",
                           "take /d/link-name", "holds /d/real = no", "meets /d/real = no",
                           "holds /d/link-name = no",
                           "insertNew /d/real 3 = yes"};
        QTest::newRow("kept when its task leaves completed, until deleted")
            << QStringList{"claim /d/real /d/link-name 1 = yes", "takeCompleted /d/link-name",
                           "holds /d/real = yes", "insertNew /d/real 3 = no", "release /d/other",
                           "holds /d/real = yes", "release /d/link-name", "holds /d/real = no",
                           "insertNew /d/real 3 = yes"};
        QTest::newRow("a later task of the completed one's save path leaves its claim")
            << QStringList{"claim /d/real /d/link-name 1 = yes", "takeCompleted /d/link-name",
                           "insertNew /d/link-name 3 = yes", "claim /d/real /d/link-name 3 = no",
                           "take /d/link-name", "holds /d/real = yes"};
        QTest::newRow("a later task of the same save path, once the first has left")
            << QStringList{"claim /d/real /d/link-name 1 = yes", "take /d/link-name",
                           "insertNew /d/link-name 3 = yes", "claim /d/real /d/link-name 3 = yes"};
        QTest::newRow("other tasks leaving") << QStringList{"claim /d/real /d/link-name 1 = yes", "take /d/other",
                                                            "holds /d/real = yes"};
    }

    void pathsATaskHolds()
    {
        QFETCH(QStringList, steps);
        ApTaskRegistry registry;
        registry.insert(QStringLiteral("/d/link-name"), fakeThread(1));
        registry.insert(QStringLiteral("/d/other"), fakeThread(2));
        runSteps(registry, steps, QString());
    }

    // A task registered while a folder on its path was not there yet; then a link takes that
    // folder's name. Task 1 holds the folder Foo, task 2 the file L/a.bin, task 3 M/a.bin and
    // task 4 (a magnet, registered under "shown") the data N/Data it claimed. Checked again, a
    // task that now leads into another's data is refused, naming that data's path, and holds
    // what it held; one that leads elsewhere holds where it leads from now on.
    void pathsCheckedAgainAfterALinkIsMade_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("nothing changed") << QStringList{"recheck L/a.bin 2 = yes", "recheck Foo 1 = yes",
                                                        "insertNew Other/a.bin 5 = yes"};
        QTest::newRow("into another task's folder")
            << QStringList{"link L Foo", "recheck L/a.bin 2 = no Foo", "recheck L/a.bin 2 = no Foo",
                           "recheck Foo 1 = yes", "meets Foo/b.bin = yes"};
        QTest::newRow("elsewhere: held where it leads")
            << QStringList{"link L Other", "recheck L/a.bin 2 = yes", "insertNew Other/a.bin 5 = no L/a.bin",
                           "meets Other/b.bin = no", "recheck L/a.bin 2 = yes"};
        QTest::newRow("two tasks through links to one place: the first checked holds it")
            << QStringList{"link L Other", "link M Other", "recheck M/a.bin 3 = yes", "recheck L/a.bin 2 = no M/a.bin"};
        QTest::newRow("a claimed data path into another task's folder")
            << QStringList{"link N Foo", "recheck shown 4 = no Foo", "recheck Foo 1 = yes"};
        QTest::newRow("a claimed data path elsewhere")
            << QStringList{"link N Other", "recheck shown 4 = yes", "insertNew Other/Data 5 = no N/Data",
                           "meets Other/Data/x.bin = yes"};
        QTest::newRow("a task no longer registered so") << QStringList{"link L Foo", "recheck L/a.bin 5 = yes"};
    }

    void pathsCheckedAgainAfterALinkIsMade()
    {
        QFETCH(QStringList, steps);
        QTemporaryDir dir;
        const QString root = QDir(dir.path()).canonicalPath() + QLatin1Char('/');
        QVERIFY(QDir().mkpath(root + "Foo"));
        QVERIFY(QDir().mkpath(root + "Other"));
        ApTaskRegistry registry;
        QVERIFY(registry.insertNew(root + "Foo", fakeThread(1)));
        QVERIFY(registry.insertNew(root + "L/a.bin", fakeThread(2)));
        QVERIFY(registry.insertNew(root + "M/a.bin", fakeThread(3)));
        QVERIFY(registry.insertNew(root + "shown", fakeThread(4)));
        QVERIFY(registry.claim(root + "N/Data", root + "shown", fakeThread(4), "key4"));
        runSteps(registry, steps, root);
    }

    // One folder reached as save/ and as save/lnk/ (a link to it): a task of either spelling
    // holds the other's, and a torrent's folder that is a link holds what lies where it leads.
    void pathsMeetThroughLinks()
    {
        QTemporaryDir dir;
        const QString save = QDir(dir.path()).canonicalPath() + QStringLiteral("/save");
        QVERIFY(QDir().mkpath(save + "/Real folder"));
        QVERIFY(QFile::link(save, save + "/lnk"));
        QVERIFY(QFile::link(save + "/Real folder", save + "/Folder link"));

        ApTaskRegistry registry;
        QVERIFY(registry.insertNew(save + "/x.bin", fakeThread(1)));
        QVERIFY(!registry.insertNew(save + "/lnk/x.bin", fakeThread(2)));
        QCOMPARE(registry.hold(save + "/lnk/x.bin"), ApTaskRegistry::Hold::Overlap);
        QCOMPARE(registry.hold(save + "/x.bin"), ApTaskRegistry::Hold::SavePath);
        QVERIFY(registry.insertNew(save + "/lnk/y.bin", fakeThread(3)));
        QCOMPARE(registry.hold(save + "/y.bin"), ApTaskRegistry::Hold::Overlap);

        QVERIFY(registry.insertNew(save + "/Folder link", fakeThread(4)));
        QCOMPARE(registry.hold(save + "/lnk/Real folder/a.bin"), ApTaskRegistry::Hold::Overlap);
        QVERIFY(registry.take(save + "/Folder link"));
        QCOMPARE(registry.hold(save + "/lnk/Real folder/a.bin"), ApTaskRegistry::Hold::None);

        // A magnet's data, named by its metadata, through the link.
        QVERIFY(registry.insertNew(save + "/link name", fakeThread(5)));
        QVERIFY(registry.claim(save + "/lnk/Held.bin", save + "/link name", fakeThread(5), "key5"));
        QVERIFY(!registry.insertNew(save + "/Held.bin", fakeThread(6)));
        QVERIFY(!registry.claim(save + "/Held.bin", save + "/lnk/y.bin", fakeThread(3), "key3"));
    }
};

QTEST_GUILESS_MAIN(TestTaskRegistry)
#include "test_task_registry.moc"
