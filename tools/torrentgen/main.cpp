// vorla-torrentgen: builds one torrent with the program's own generator, without windows.
#include "torrentgen_options.h"

#include "core/ap_utf8_names.h"
#include "core/ap_vorla_docs.h"
#include "core/ap_wchar_lib.h"
#include "engine/torrentgen/ap_generate_torrent_thread.h"
#include "engine/torrentgen/ap_new_torrent_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <exception>

namespace {

void printError(const QString& text)
{
    std::fprintf(stderr, "vorla-torrentgen: %s\n", text.toLocal8Bit().constData());
}

} // namespace

// Returns 2 for a bad command line, with the usage on standard error, and 1 when the source, the
// generation or the reading back fails. Only a torrent that could be read back gives the result
// line and 0.
int main(int argc, char* argv[])
{
    ApUtf8Names::take();
    QCoreApplication app(argc, argv);
    TorrentGenOptions options;
    QString error;
    // The parser expects the arguments without the program name, hence mid(1).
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

    // Started before the source is measured, so the printed seconds cover the folder scan for the
    // automatic piece size, the generation and the reading back.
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
        // A folder's size comes from a call that may throw; uncaught, the exception would end the
        // program without the error message and exit status 1.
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

    // params is passed by address and must stay in place while the thread works; the wait() below
    // ends before main leaves its scope.
    ApGenerateTorrentThread thread;
    thread.setParams(&params);
    // Connected before start() so that a quick finish is not missed. The queued call waits in the
    // application's event queue: if the thread is done before exec() runs, the loop still gets the
    // quit, whereas a direct quit() at that point would have no effect.
    QObject::connect(&thread, &ApGenerateTorrentThread::generatingThreadDone, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    thread.start();
    app.exec();
    // The signal may arrive while the thread is still winding down. Waiting makes sure that it has
    // ended before its error message is read and the object is destroyed.
    thread.wait();

    const QString failure = thread.errorMessage();
    if (!failure.isEmpty()) {
        printError(failure);
        return 1;
    }
    // Piece count and info hash are taken from the file just written, so a torrent that cannot be
    // read back counts as a failure.
    const ApTorrentFileIdentity identity = apReadTorrentFileIdentity(params.torrentPathName);
    if (!identity.ok) {
        printError(QCoreApplication::translate("vorla-torrentgen", "Failed to read %1 back: %2")
                       .arg(params.torrentPathName, identity.error));
        return 1;
    }
    std::printf("result: seconds=%.3f pieces=%d info_hash=%s\n", clock.nsecsElapsed() / 1e9, identity.pieces,
                identity.infoHashHex.toLower().toLatin1().constData());
    return 0;
}
