// Writes COUNT paused torrent-file records into the settings store of the current HOME /
// XDG_CONFIG_HOME, each with a one-piece torrent of its own (so no two share an info hash)
// whose data nobody has.
//   vorla-bench-paused-torrents COUNT FOLDER
#include "bench/common/bench_torrent_records.h"
#include "core/ap_task_record.h"
#include "core/ap_vorla_docs.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: vorla-bench-paused-torrents COUNT FOLDER\n";
        return 2;
    }
    const int count = args.at(1).toInt();
    const QString folder = QDir(args.at(2)).absolutePath();
    QDir().mkpath(folder);

    ApUtilities::VorlaDocs::ApInitDoc doc;
    ApUtilities::VorlaDocs::loadInitDoc(doc);
    QDir().mkpath(doc.dataFolder + QStringLiteral("/downloads"));

    // One store object: a record written through its own object would rewrite the file each time.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vorla"), QStringLiteral("vorla"));
    const qint64 firstKey = 1700000000;
    for (int i = 0; i < count; ++i) {
        const QString key = QString::number(firstKey + i);
        const QString name = QStringLiteral("idle-%1.bin").arg(i);
        const QByteArray bytes =
            BenchTorrentRecords::oneFileTorrent(name, lt::sha1_hash("0123456789abcdefghij"));
        const QString copy = ApTaskRecord::privateTorrentPath(doc.dataFolder, key);
        if (!BenchTorrentRecords::writeFile(copy, bytes)) {
            err << "cannot write " << copy << "\n";
            return 1;
        }
        settings.beginGroup(QStringLiteral("DownloadTasks/") + key);
        settings.setValue(QStringLiteral("CreationTime"), QStringLiteral("Mon Jan 1 00:00:00 2024"));
        settings.setValue(QStringLiteral("TaskType"), 0);
        settings.setValue(QStringLiteral("TorrentInput"), copy);
        settings.setValue(QStringLiteral("TorrentName"), name);
        settings.setValue(QStringLiteral("SavePathName"), folder + QLatin1Char('/') + name);
        settings.setValue(QStringLiteral("State"), 3);
        settings.setValue(QStringLiteral("Size"), 16384);
        settings.setValue(QStringLiteral("CompletedSize"), 0);
        settings.endGroup();
    }
    settings.sync();
    return settings.status() == QSettings::NoError ? 0 : 1;
}
