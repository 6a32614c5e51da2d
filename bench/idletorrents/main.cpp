// Writes COUNT paused torrent-file records into the settings store of the current HOME /
// XDG_CONFIG_HOME, each with a one-piece torrent of its own (so no two share an info hash)
// whose data nobody has.
//   vorla-bench-paused-torrents COUNT FOLDER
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

#include <iterator>
#include <vector>

namespace {

QByteArray torrentNamed(const QString& name)
{
    lt::file_storage fs;
    fs.add_file(name.toStdString(), 16384);
    lt::create_torrent torrent(fs, 16384, lt::create_torrent::v1_only);
    torrent.set_hash(lt::piece_index_t(0), lt::sha1_hash("0123456789abcdefghij"));
    std::vector<char> bytes;
    lt::bencode(std::back_inserter(bytes), torrent.generate());
    return QByteArray(bytes.data(), int(bytes.size()));
}

} // namespace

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
        const QByteArray bytes = torrentNamed(name);
        const QString copy = ApTaskRecord::privateTorrentPath(doc.dataFolder, key);
        QFile out(copy);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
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
