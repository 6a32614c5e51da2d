// Writes COUNT saved tasks into the settings store of the current HOME / XDG_CONFIG_HOME, as the
// new-task dialog writes them: RUNNING HTTP downloads of URL, then completed tasks, half HTTP,
// half torrent-file tasks with their private torrent copies, each torrent with its own info hash.
// With SIZE the running downloads' records hold that size, as a start that reached their server
// leaves them.
//   vorla-bench-task-records COUNT RUNNING URL FOLDER [SIZE]
#include "bench/common/bench_torrent_records.h"
#include "core/ap_task_record.h"
#include "core/ap_vorla_docs.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTextStream>

#include <libtorrent/hasher.hpp>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 5 && args.size() != 6) {
        err << "usage: vorla-bench-task-records COUNT RUNNING URL FOLDER [SIZE]\n";
        return 2;
    }
    const int count = args.at(1).toInt();
    const int running = args.at(2).toInt();
    const QString url = args.at(3);
    const QString folder = QDir(args.at(4)).absolutePath();
    const qint64 runningSize = args.value(5).toLongLong();
    QDir().mkpath(folder);

    ApUtilities::VorlaDocs::ApInitDoc doc;
    ApUtilities::VorlaDocs::loadInitDoc(doc);
    QDir().mkpath(doc.dataFolder + QStringLiteral("/downloads"));
    const QByteArray zeros(16384, '\0');
    const lt::sha1_hash pieceHash = lt::hasher(zeros.constData(), zeros.size()).final();

    // One store object: a record written through its own object would rewrite the file each time.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vorla"), QStringLiteral("vorla"));
    const qint64 firstKey = 1700000000;
    for (int i = 0; i < count; ++i) {
        const QString key = QString::number(firstKey + i);
        settings.beginGroup(QStringLiteral("DownloadTasks/") + key);
        settings.setValue(QStringLiteral("CreationTime"), QStringLiteral("Mon Jan 1 00:00:00 2024"));
        if (i < running) {
            settings.setValue(QStringLiteral("TaskType"), 3);
            settings.setValue(QStringLiteral("URL"), url + QStringLiteral("?task=") + key);
            settings.setValue(QStringLiteral("SavePathName"), folder + QStringLiteral("/running-") + key);
            settings.setValue(QStringLiteral("State"), 1);
            if (runningSize > 0) {
                settings.setValue(QStringLiteral("Size"), runningSize);
                settings.setValue(QStringLiteral("CompletedSize"), 0);
            }
        } else if ((i - running) % 2 == 0) {
            settings.setValue(QStringLiteral("TaskType"), 3);
            settings.setValue(QStringLiteral("URL"), url + QStringLiteral("?done=") + key);
            settings.setValue(QStringLiteral("SavePathName"), folder + QStringLiteral("/done-") + key);
            settings.setValue(QStringLiteral("State"), 6);
            settings.setValue(QStringLiteral("Size"), 16384);
            settings.setValue(QStringLiteral("CompletedSize"), 16384);
        } else {
            const QString copy = ApTaskRecord::privateTorrentPath(doc.dataFolder, key);
            const QString name = QStringLiteral("benchdata-") + key;
            // Each task's own name gives it its own info hash, so the window's duplicate check
            // lets every saved task in: the run then measures the table, not a message box.
            const QByteArray bytes = BenchTorrentRecords::oneFileTorrent(name, pieceHash);
            if (!BenchTorrentRecords::writeFile(copy, bytes)) {
                err << "cannot write " << copy << "\n";
                return 1;
            }
            settings.setValue(QStringLiteral("TaskType"), 0);
            settings.setValue(QStringLiteral("TorrentInput"), copy);
            settings.setValue(QStringLiteral("TorrentName"), name);
            settings.setValue(QStringLiteral("SavePathName"), folder + QStringLiteral("/bt-") + key);
            settings.setValue(QStringLiteral("State"), 6);
            settings.setValue(QStringLiteral("Size"), 16384);
            settings.setValue(QStringLiteral("CompletedSize"), 16384);
        }
        settings.endGroup();
    }
    settings.sync();
    return settings.status() == QSettings::NoError ? 0 : 1;
}
