// New tasks reach the supervisor as the window admitted them: a burst of tasks of every kind,
// given to the window one after another while the supervisor takes in the earlier ones and
// the companion program rewrites the store beside them, each starts as its own kind at its
// own save path, and nothing else starts.
#include "support/app/vorla_app_fixture.h"

#include "core/ap_task_record.h"
#include "engine/ap_task_registry.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"
#include "support/find_child.h"
#include "support/http_test_server.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <iterator>
#include <vector>

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/file_storage.hpp>
#include <libtorrent/session.hpp>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

// Accepts connections on 127.0.0.1 and never says a word, in a thread of its own: an FTP
// task waits there for the greeting, so it stays registered while the test looks.
class SilentServer : public QThread
{
public:
    ~SilentServer() override
    {
        quit();
        wait();
    }
    bool listening() const { return m_listening.load(); }
    quint16 port() const { return m_port.load(); }
    int accepted() const { return m_accepted.load(); }

protected:
    void run() override
    {
        QTcpServer server;
        // The connections stay open as the server's children until the thread ends.
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            while (server.nextPendingConnection())
                ++m_accepted;
        });
        if (server.listen(QHostAddress::LocalHost))
            m_port = server.serverPort();
        m_listening = true;
        exec();
    }

private:
    std::atomic<bool> m_listening{false};
    std::atomic<quint16> m_port{0};
    std::atomic<int> m_accepted{0};
};

// A torrent of one small file of its own in `folder`; its path, or empty on failure.
QString makeTorrent(const QString& folder, int index)
{
    const QString name = QStringLiteral("seed-%1.bin").arg(index);
    QFile data(folder + QLatin1Char('/') + name);
    if (!data.open(QIODevice::WriteOnly) || data.write(QByteArray(1000 + index, char('a' + index % 26))) < 0)
        return QString();
    data.close();
    try {
        lt::file_storage storage;
        storage.add_file(name.toStdString(), data.size());
        lt::create_torrent creator(storage, 16384, lt::create_torrent::v1_only);
        lt::error_code ec;
        lt::set_piece_hashes(creator, folder.toStdString(), ec);
        if (ec)
            return QString();
        std::vector<char> bytes;
        lt::bencode(std::back_inserter(bytes), creator.generate());
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".torrent");
        QFile torrent(path);
        if (!torrent.open(QIODevice::WriteOnly) || torrent.write(bytes.data(), qint64(bytes.size())) < 0)
            return QString();
        return path;
    } catch (const std::exception&) {
        return QString();
    }
}

QString magnetLink(int index)
{
    const QByteArray hash = QByteArray::number(index).rightJustified(40, '0');
    return QStringLiteral("magnet:?xt=urn:btih:%1&dn=magnet-%2").arg(QString::fromLatin1(hash)).arg(index);
}

enum Kind { Http, Ftp, Magnet, TorrentFile, Kinds };

} // namespace

class TestTaskHandOver : public QObject
{
    Q_OBJECT

    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;

    MainWindow& window() { return m_fixture.window(); }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("downloads"))));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("torrents"))));
        VorlaAppFixture::storeQuietWindowSettings(m_dir.filePath(QStringLiteral("downloads")));
    }

    void cleanupTestCase() { m_fixture.stop(); }

    void burstOfEveryKindStartsEachAsItsOwnKind()
    {
        const int tasks = 200;
        VorlaTest::HttpTestServer http;
        QVERIFY(http.start());
        SilentServer ftp;
        ftp.start();
        QVERIFY(VorlaTest::waitUntil([&] { return ftp.listening(); }, 10000));
        QVERIFY(ftp.port() != 0);
        QStringList torrents;
        for (int i = 0; i < tasks / Kinds; ++i) {
            torrents << makeTorrent(m_dir.filePath(QStringLiteral("torrents")), i);
            QVERIFY(!torrents.last().isEmpty());
        }

        m_fixture.start();
        for (int i = 0; i < tasks; ++i) {
            switch (Kind(i % Kinds)) {
            case Http: {
                const QString path = QStringLiteral("/held-%1.bin").arg(i);
                http.addHang(path);
                window().downloadHttpFtpTaskSilent(http.url(path), QString(), ConvertNone);
                break;
            }
            case Ftp:
                window().downloadHttpFtpTaskSilent(QStringLiteral("ftp://127.0.0.1:%1/held-%2.bin").arg(ftp.port()).arg(i),
                                                   QString(), ConvertNone);
                break;
            case Magnet:
                window().downloadBtTaskSilent(magnetLink(i));
                break;
            case TorrentFile:
                // As the torrent generator's window hands over a torrent it made, to seed.
                QVERIFY(QMetaObject::invokeMethod(&window(), "finishGeneratingTorrentCallback", Qt::DirectConnection,
                                                  Q_ARG(bool, true), Q_ARG(QString, torrents.at(i / Kinds)),
                                                  Q_ARG(int, 0)));
                break;
            case Kinds:
                break;
            }
        }
        QVERIFY2(m_fixture.messages().isEmpty(), qPrintable(m_fixture.messages().join(QLatin1Char('\n'))));
        auto* table = VorlaTest::child<QTableWidget>(window(), "maindownloads_tableWidget");
        QCOMPARE(table->rowCount(), tasks);

        // What each record the window wrote asks for: the engine and the save path.
        struct Expected
        {
            QString key;
            int engine;
            int inputKind;
            QString savePath;
        };
        QList<Expected> expected;
        for (int row = 0; row < tasks; ++row) {
            const QString key = table->item(row, TypeColumn)->data(Qt::UserRole).toString();
            const ApTaskRecord::StoredTask record = ApTaskRecord::readStoredTask(key);
            QVERIFY2(!record.savePathName.isEmpty(), qPrintable(key));
            int engine = BtEngine;
            int inputKind = -1;
            if (record.taskType == HttpFtpTask)
                engine = record.url.startsWith(QLatin1String("ftp://")) ? FtpEngine : HttpEngine;
            else if (record.taskType == MagnetTask)
                inputKind = BtMagnetLink;
            else if (record.taskType == TorrentFileTask)
                inputKind = BtTorrentFile;
            else
                QFAIL(qPrintable(QStringLiteral("task %1 has the type %2").arg(key).arg(record.taskType)));
            expected.append({key, engine, inputKind, QDir::toNativeSeparators(record.savePathName)});
        }
        int perKind[Kinds + 1] = {};
        for (const Expected& e : qAsConst(expected))
            ++perKind[e.engine == HttpEngine ? Http : e.engine == FtpEngine ? Ftp
                      : e.inputKind == BtMagnetLink                      ? Magnet
                                                                         : TorrentFile];
        for (int kind = 0; kind < Kinds; ++kind)
            QCOMPARE(perKind[kind], tasks / Kinds);

        ApTaskRegistry& registry = window().manager->taskRegistry;
        QVERIFY(VorlaTest::waitUntil([&] { return registry.size() >= tasks; }, 120000));
        QCOMPARE(registry.size(), tasks);
        for (const Expected& e : qAsConst(expected)) {
            ApVrlDownloadTaskThread* thread = registry.value(e.savePath);
            QVERIFY2(thread, qPrintable(QStringLiteral("task %1 is not registered at %2").arg(e.key, e.savePath)));
            const DownloadTask& task = thread->task;
            QCOMPARE(task.taskKey, e.key);
            QCOMPARE(task.type, e.engine);
            if (e.engine == BtEngine)
                QCOMPARE(task.btInputKind, e.inputKind);
        }
        // Started, each by its own road: every HTTP task asked for its file, every FTP task
        // connected, and the session holds the torrents and magnets and nothing else.
        QVERIFY(VorlaTest::waitUntil(
            [&] {
                for (int i = Http; i < tasks; i += Kinds) {
                    if (http.requestsFor(QStringLiteral("/held-%1.bin").arg(i)).isEmpty())
                        return false;
                }
                return ftp.accepted() >= tasks / Kinds;
            },
            60000));
        lt::session& session = *window().manager->globalParams.session;
        QVERIFY(VorlaTest::waitUntil([&] { return int(session.get_torrents().size()) >= 2 * tasks / Kinds; }, 60000));
        QCOMPARE(int(session.get_torrents().size()), 2 * tasks / Kinds);
        m_fixture.stop();
    }
};

VORLA_APP_TEST_MAIN(TestTaskHandOver)
#include "test_task_hand_over.moc"
