// Writes COUNT saved tasks into the settings store of the current HOME / XDG_CONFIG_HOME, as the
// new-task dialog writes them: RUNNING HTTP downloads of URL, then completed tasks, half HTTP,
// half torrent-file tasks with their private torrent copies.
//   vorla-bench-task-records COUNT RUNNING URL FOLDER
#include "core/ap_task_record.h"
#include "core/ap_vorla_docs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTextStream>

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/file_storage.hpp>

#include <vector>

namespace {

// A one-file torrent of `size` bytes of zeros named `name`, written to `path`.
bool writeTorrent(const QString& folder, const QString& name, const QString& path)
{
    const QString data = folder + QLatin1Char('/') + name;
    QFile file(data);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray(16384, '\0'));
    file.close();
    lt::file_storage fs;
    fs.add_file(name.toStdString(), 16384);
    lt::create_torrent torrent(fs, 16384, lt::create_torrent::v1_only);
    lt::set_piece_hashes(torrent, folder.toStdString());
    std::vector<char> bytes;
    lt::bencode(std::back_inserter(bytes), torrent.generate());
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 5) {
        err << "usage: vorla-bench-task-records COUNT RUNNING URL FOLDER\n";
        return 2;
    }
    const int count = args.at(1).toInt();
    const int running = args.at(2).toInt();
    const QString url = args.at(3);
    const QString folder = QDir(args.at(4)).absolutePath();
    QDir().mkpath(folder);

    ApUtilities::VorlaDocs::ApInitDoc doc;
    ApUtilities::VorlaDocs::loadInitDoc(doc);
    QDir().mkpath(doc.dataFolder + QStringLiteral("/downloads"));
    const QString torrentFile = folder + QStringLiteral("/bench.torrent");
    if (!writeTorrent(folder, QStringLiteral("benchdata"), torrentFile)) {
        err << "cannot write the torrent\n";
        return 1;
    }
    QFile torrent(torrentFile);
    torrent.open(QIODevice::ReadOnly);
    const QByteArray torrentBytes = torrent.readAll();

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
        } else if ((i - running) % 2 == 0) {
            settings.setValue(QStringLiteral("TaskType"), 3);
            settings.setValue(QStringLiteral("URL"), url + QStringLiteral("?done=") + key);
            settings.setValue(QStringLiteral("SavePathName"), folder + QStringLiteral("/done-") + key);
            settings.setValue(QStringLiteral("State"), 6);
            settings.setValue(QStringLiteral("Size"), 16384);
            settings.setValue(QStringLiteral("CompletedSize"), 16384);
        } else {
            const QString copy = ApTaskRecord::privateTorrentPath(doc.dataFolder, key);
            QFile out(copy);
            if (!out.open(QIODevice::WriteOnly) || out.write(torrentBytes) != torrentBytes.size()) {
                err << "cannot write " << copy << "\n";
                return 1;
            }
            settings.setValue(QStringLiteral("TaskType"), 0);
            settings.setValue(QStringLiteral("TorrentInput"), copy);
            settings.setValue(QStringLiteral("TorrentName"), QStringLiteral("benchdata"));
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
