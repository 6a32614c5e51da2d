// The task registry's copies for the supervisor's passes: a walker's copy is built again after
// every change of the registry, and only then.
#include "engine/ap_task_registry.h"
#include "support/vorla_test.h"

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
};

QTEST_GUILESS_MAIN(TestTaskRegistry)
#include "test_task_registry.moc"
