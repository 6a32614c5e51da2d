// The end of an HTTP or FTP task's file: it counts as complete only when the file the task made
// holds exactly the task's size, whether it stands at the save path or beside a file of the
// user's; any other file stays as it is.
#include "support/vorla_test.h"

#include "engine/ap_globals.h"
#include "engine/ap_task_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ApGlobals::Vrl;

namespace {
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestTaskFile : public QObject
{
    Q_OBJECT

private slots:
    void completesOnlyAtItsSize_data()
    {
        QTest::addColumn<qint64>("written"); // bytes in the task's file at its end
        QTest::addColumn<bool>("besideUsersFile"); // the user's file stood at the save path
        QTest::addColumn<bool>("completes");
        QTest::newRow("its size") << qint64(1000) << false << true;
        QTest::newRow("one byte short") << qint64(999) << false << false;
        QTest::newRow("grew one byte past it") << qint64(1001) << false << false;
        QTest::newRow("grew far past it") << qint64(5000) << false << false;
        QTest::newRow("its size, beside the user's file") << qint64(1000) << true << true;
        QTest::newRow("grew past it, beside the user's file") << qint64(1001) << true << false;
    }
    void completesOnlyAtItsSize()
    {
        QFETCH(qint64, written);
        QFETCH(bool, besideUsersFile);
        QFETCH(bool, completes);
        const qint64 size = 1000;
        QTemporaryDir dir;
        DownloadTask task;
        task.taskKey = QStringLiteral("1700000042");
        task.savePath = QDir::toNativeSeparators(dir.filePath(QStringLiteral("f.bin")));
        const QByteArray users("the user's own file");
        if (besideUsersFile) {
            QFile file(task.savePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(users), qint64(users.size()));
        }
        ApTaskFile::chooseForRun(task);
        const QString work = ApTaskFile::workPath(task);
        QCOMPARE(work != task.savePath, besideUsersFile);
        {
            QFile file;
            ApFailure reason;
            QVERIFY2(ApTaskFile::openWork(task, file, &reason), qPrintable(reason));
            QCOMPARE(file.write(QByteArray(int(written), 'd')), written);
        }

        ApFailure reason;
        QCOMPARE(ApTaskFile::finish(task, size, &reason), completes);
        if (completes) {
            QCOMPARE(readFile(task.savePath), QByteArray(int(size), 'd'));
            QVERIFY(!QFile::exists(work) || work == task.savePath);
            QVERIFY(task.ownFile.snapshot().standsAt(task.savePath));
            return;
        }
        QVERIFY2(reason.contains(task.savePath), qPrintable(reason));
        // Nothing moves and nothing is the task's any more: no later step removes the file.
        QCOMPARE(readFile(work), QByteArray(int(written), 'd'));
        if (besideUsersFile)
            QCOMPARE(readFile(task.savePath), users);
        QVERIFY(!task.ownFile.snapshot().isValid());
    }
};

VORLA_TEST_MAIN(TestTaskFile)
#include "test_task_file.moc"
