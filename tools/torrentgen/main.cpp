// vorla-torrentgen: builds one torrent with the program's own generator, without windows.
#include "torrentgen_options.h"

#include "core/ap_vorla_docs.h"
#include "core/ap_wchar_lib.h"
#include "engine/torrentgen/ap_generate_torrent_thread.h"
#include "engine/torrentgen/ap_new_torrent_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <libtorrent/bdecode.hpp>
#include <libtorrent/hasher.hpp>

#include <cstdio>
#include <exception>

namespace {

void printError(const QString& text)
{
    std::fprintf(stderr, "vorla-torrentgen: %s\n", text.toLocal8Bit().constData());
}

struct WrittenTorrent
{
    QString error;
    QString infoHash; // lower-case hexadecimal
    int pieces = 0;
};

// What the written file holds, read back from its bytes: the v1 info hash is the SHA-1 of the
// info section as written. Cheaper than the library's full view, which lists every file again.
WrittenTorrent readBack(const QString& path)
{
    WrittenTorrent written;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        written.error = file.errorString();
        return written;
    }
    const QByteArray data = file.readAll();
    lt::error_code ec;
    const lt::bdecode_node root = lt::bdecode(lt::span<const char>(data.constData(), data.size()), ec);
    const lt::bdecode_node info = !ec && root.type() == lt::bdecode_node::dict_t ? root.dict_find_dict("info")
                                                                                 : lt::bdecode_node();
    if (ec || info.type() != lt::bdecode_node::dict_t) {
        written.error = ec ? QString::fromStdString(ec.message())
                           : QCoreApplication::translate("vorla-torrentgen", "no info dictionary");
        return written;
    }
    const lt::sha1_hash hash = lt::hasher(info.data_section()).final();
    written.infoHash = QString::fromLatin1(QByteArray(hash.data(), int(hash.size())).toHex());
    written.pieces = int(info.dict_find_string_value("pieces").size() / hash.size());
    return written;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    TorrentGenOptions options;
    QString error;
    if (!parseTorrentGenOptions(app.arguments().mid(1), options, error)) {
        printError(error);
        std::fputs(torrentGenUsage().toLocal8Bit().constData(), stderr);
        return 2;
    }
    if (options.help) {
        std::fputs(torrentGenUsage().toLocal8Bit().constData(), stdout);
        return 0;
    }

    ApUtilities::VorlaDocs::ApInitDoc doc;
    ApUtilities::VorlaDocs::loadInitDoc(doc);

    const QFileInfo source(options.source);
    if (!source.exists()) {
        printError(QCoreApplication::translate("vorla-torrentgen", "%1 does not exist").arg(options.source));
        return 1;
    }

    QElapsedTimer clock;
    clock.start();

    // The same values the creation page passes on, "Auto" included.
    ApGlobals::Vrl::NewTorrentParams params;
    params.creator = doc.displayName + QLatin1Char('/') + doc.versionText;
    params.sourcePathName = QDir::toNativeSeparators(source.absoluteFilePath());
    if (options.pieceSize > 0) {
        params.pieceSize = options.pieceSize;
    } else {
        qint64 size = 0;
        try {
            size = source.isDir() ? static_cast<qint64>(ap_wchar_lib::dir_size(source.absoluteFilePath().toStdString()))
                                  : source.size();
        } catch (const std::exception& e) {
            printError(QString::fromLocal8Bit(e.what()));
            return 1;
        }
        params.pieceSize = ApNewTorrentRules::autoPieceSize(size);
    }
    params.torrentPathName = QDir::toNativeSeparators(QFileInfo(options.torrent).absoluteFilePath());
    params.trackers = options.trackers;
    params.publisher = ApNewTorrentRules::effectivePublisher(options.publisher, doc.displayName);
    params.publisherUrl = ApNewTorrentRules::effectivePublisherUrl(options.publisherUrl, doc.serverBaseUrl);
    params.comment = ApNewTorrentRules::effectiveComment(options.comment, doc.serverBaseUrl);
    params.dhtNodes = options.nodes;
    params.webSeeds = options.webSeeds;
    params.privateFlag = options.privateFlag;

    ApGenerateTorrentThread thread;
    thread.setParams(&params);
    QObject::connect(&thread, &ApGenerateTorrentThread::generatingThreadDone, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    thread.start();
    app.exec();
    thread.wait();

    const QString failure = thread.errorMessage();
    if (!failure.isEmpty()) {
        printError(failure);
        return 1;
    }
    const WrittenTorrent written = readBack(params.torrentPathName);
    if (!written.error.isEmpty()) {
        printError(QCoreApplication::translate("vorla-torrentgen", "Failed to read %1 back: %2")
                       .arg(params.torrentPathName, written.error));
        return 1;
    }
    std::printf("result: seconds=%.3f pieces=%d info_hash=%s\n", clock.nsecsElapsed() / 1e9, written.pieces,
                written.infoHash.toLatin1().constData());
    return 0;
}
