/*
 * Parses the torrent builder's arguments into TorrentGenOptions and holds its usage text. One pass
 * sorts the arguments into flags, options with a value and positional ones, of which exactly two
 * must remain at the end. Repeated trackers, web seeds and nodes add up, while for the other value
 * options the last one wins. Only the piece size is checked here. After a failure the options may
 * be partly filled.
 */
#include "torrentgen_options.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("TorrentGenOptions", text);
}

} // namespace

QString torrentGenUsage()
{
    return QStringLiteral(
        "usage: vorla-torrentgen [--piece-size BYTES] [--private] [--tracker URL]... [--web-seed URL]...\n"
        "                        [--node HOST:PORT]... [--comment TEXT] [--publisher TEXT]\n"
        "                        [--publisher-url URL] SOURCE TORRENT\n"
        "Builds a torrent of the file or folder SOURCE and writes it to TORRENT.\n"
        "Prints: result: seconds=<t> pieces=<n> info_hash=<hex>\n"
        "Exit status: 0 done, 1 failed, 2 bad arguments.\n");
}

bool parseTorrentGenOptions(const QStringList& args, TorrentGenOptions& options, QString& error)
{
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // Help ends the parsing with success, leaving later arguments unchecked and source and
        // torrent unset; the caller must test help first.
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            options.help = true;
            return true;
        }
        if (arg == QLatin1String("--private")) {
            options.privateFlag = true;
            continue;
        }
        // Everything after "--" is positional, so "-- --private out.torrent" can name a source
        // called "--private".
        if (arg == QLatin1String("--")) {
            positional << args.mid(i + 1);
            break;
        }
        // Only two dashes mark an option here: apart from -h, an argument such as "-x" is
        // positional.
        if (!arg.startsWith(QLatin1String("--"))) {
            positional << arg;
            continue;
        }
        // Checked before the value is fetched, so an unknown last argument is reported as unknown.
        // A new option needs both an entry here and a branch below, or its value would end up in
        // publisherUrl.
        static const QStringList withValue = {
            QStringLiteral("--piece-size"), QStringLiteral("--tracker"), QStringLiteral("--web-seed"),
            QStringLiteral("--node"), QStringLiteral("--comment"), QStringLiteral("--publisher"),
            QStringLiteral("--publisher-url")};
        if (!withValue.contains(arg)) {
            error = tr("unknown option %1").arg(arg);
            return false;
        }
        if (i + 1 >= args.size()) {
            error = tr("%1 needs a value").arg(arg);
            return false;
        }
        // The next argument is taken as it is, even with leading dashes: "--comment --private"
        // sets the comment to "--private".
        const QString value = args.at(++i);
        if (arg == QLatin1String("--piece-size")) {
            bool ok = false;
            // A power of two shares no bit with the number below it: 16384 & 16383 is 0, but 24576
            // & 24575 is 16384, so 24576 is refused.
            const int size = value.toInt(&ok, 10);
            // The library needs a power of two of at least one 16 KiB block.
            if (!ok || size < 16384 || (size & (size - 1)) != 0) {
                error = tr("--piece-size must be a power of two of at least 16384, not %1").arg(value);
                return false;
            }
            options.pieceSize = size;
        } else if (arg == QLatin1String("--tracker")) {
            options.trackers << value;
        } else if (arg == QLatin1String("--web-seed")) {
            options.webSeeds << value;
        } else if (arg == QLatin1String("--node")) {
            options.nodes << value;
        } else if (arg == QLatin1String("--comment")) {
            options.comment = value;
        } else if (arg == QLatin1String("--publisher")) {
            options.publisher = value;
        } else {
            options.publisherUrl = value;
        }
    }
    if (positional.size() != 2) {
        error = tr("expected SOURCE and TORRENT");
        return false;
    }
    options.source = positional.at(0);
    options.torrent = positional.at(1);
    return true;
}
