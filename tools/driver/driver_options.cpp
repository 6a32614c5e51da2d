/*
 * Turns the command line into a filled DriverOptions, or into one error sentence for the user. A
 * single pass over the arguments stores the option values and collects the plain arguments,
 * checking each value's form as it goes. Only after that pass is the mode chosen and are the plain
 * arguments given their meaning, so options and paths may come in any order. Two small helpers
 * check numbers and host:port pairs, and the URL scheme test serves both mirrors and the main URL.
 * On failure the options may be partly filled and should not be used.
 */
#include "driver_options.h"

#include <QHostAddress>

#include <cmath>

namespace {

// Accepts a whole decimal number from low to high, both included. On failure `out` keeps its
// earlier value, so a default already stored there survives. Text that is empty, has trailing
// letters or overflows an int makes toInt clear `ok`.
bool parseInt(const QString& text, int low, int high, int& out)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return false;
    out = value;
    return true;
}

// "HOST:PORT" with a numeric IPv4 address, "[IPv6]" or "localhost".
bool parseHostPort(const QString& text, QString& host, quint16& port, bool allowPortZero)
{
    // The last colon is the separator because an IPv6 address has colons of its own: "[::1]:6881"
    // splits into "[::1]" and "6881". A missing colon (-1) and an empty host (0) are both refused
    // by the next test.
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    host = text.left(colon);
    int value = 0;
    // Port 0 makes sense only for listening, where it lets the system pick a free port; a peer
    // must have a real one.
    if (!parseInt(text.mid(colon + 1), allowPortZero ? 0 : 1, 65535, value))
        return false;
    port = quint16(value);
    // QHostAddress parses numeric addresses only and looks up no names, so the one permitted name
    // is replaced before the check.
    if (host == QLatin1String("localhost"))
        host = QStringLiteral("127.0.0.1");
    QString bare = host;
    if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']')))
        bare = bare.mid(1, bare.size() - 2);
    else if (bare.contains(QLatin1Char(':')))
        return false; // an IPv6 address needs its brackets before the port
    QHostAddress address;
    if (!address.setAddress(bare))
        return false;
    // The host is handed back without brackets, "::1" for "[::1]"; a caller that builds a
    // host:port string again has to put them back.
    host = bare;
    return true;
}

} // namespace

bool hasTransferScheme(const QString& url)
{
    const QString head = url.left(8).toLower();
    return head.startsWith(QLatin1String("http://")) || head.startsWith(QLatin1String("https://"))
           || head.startsWith(QLatin1String("ftp://"));
}

// Keep this text in step with parseDriverOptions: the option names and limits such as 1 to 30
// connections are written out here and again in the checks and error messages there.
QString driverUsage()
{
    return QStringLiteral(
        "Usage:\n"
        "  vorla-driver [options] URL SAVE_PATH\n"
        "  vorla-driver [options] --torrent FILE SAVE_DIR\n"
        "  vorla-driver [options] --magnet LINK_OR_INFO_HASH SAVE_DIR\n"
        "\n"
        "Runs one download in the engine without the window and reports how it went.\n"
        "\n"
        "HTTP, HTTPS and FTP:\n"
        "  --mirror URL          a further source of the same file (repeatable)\n"
        "  --referer URL         Referer sent with the requests\n"
        "  --connections N       connections of the task in total, 1 to 30 (default 5)\n"
        "  --retries N           automatic restarts of a failed task\n"
        "  --ca-file FILE        trust the certificate authorities in FILE (PEM) as well\n"
        "BitTorrent:\n"
        "  --torrent FILE        download the torrent described by FILE into SAVE_DIR\n"
        "  --magnet LINK|HASH    download from a magnet link or a bare info hash\n"
        "  --peer HOST:PORT      connect the torrent to this peer (repeatable)\n"
        "  --seed                keep seeding after the download until interrupted\n"
        "  --listen HOST:PORT    listen address of the session (default 127.0.0.1:0)\n"
        "  --network-services    allow UPnP, NAT-PMP, local discovery and DHT (default off)\n"
        "Common:\n"
        "  --config-dir DIR      home of the settings and data (default: a temporary folder)\n"
        "  --timeout S           give up after S seconds\n"
        "  -h, --help            show this text\n"
        "\n"
        "On stdout: \"queued: <epoch seconds>\" when the task is handed to the engine, for a\n"
        "torrent \"listening: HOST:PORT\" (its session's address), and at the end\n"
        "\"result: state=<completed|failed|timeout|interrupted> bytes=<n> seconds_to_file=<t1>\n"
        "seconds_to_task=<t2> seconds_to_queue=<t0>\" (seconds from the program's start; t0: until\n"
        "the task was handed to the engine); a failed HTTP/FTP task adds reason=\"<why>\".\n"
        "A progress line per second goes to stderr.\n"
        "Exit status: 0 completed, 1 failed, 2 bad arguments or task refused, 3 timeout,\n"
        "130 interrupted.\n");
}

// Returns true when `o` can be used and false with `error` set. Scalar options given twice keep
// the last value, while --mirror and --peer add to their lists.
bool parseDriverOptions(const QStringList& args, DriverOptions& o, QString& error)
{
    QStringList positional;
    // These two only remember that an option tied to one kind of download was seen. The clash is
    // judged after the loop, since --mirror may come before the --torrent that rules it out.
    bool httpOnlyGiven = false;
    bool btOnlyGiven = false;
    bool optionsEnded = false;

    for (int i = 0; i < args.size(); ++i) {
        QString arg = args.at(i);
        // A lone "-" counts as a plain argument, and after "--" everything does, which allows a
        // save path that begins with a dash.
        if (optionsEnded || !arg.startsWith(QLatin1String("-")) || arg == QLatin1String("-")) {
            positional.append(arg);
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        QString inlineValue;
        bool hasInline = false;
        const int eq = arg.indexOf(QLatin1Char('='));
        if (arg.startsWith(QLatin1String("--")) && eq > 0) {
            inlineValue = arg.mid(eq + 1);
            arg = arg.left(eq);
            hasInline = true;
        }
        // Gets the option's value from the "=" part or else from the next argument. In the second
        // case it advances the loop's own `i`, so the value is not read again as an argument. The
        // next argument is taken as it is, even if it starts with a dash.
        auto value = [&](QString& out) -> bool {
            if (hasInline) {
                out = inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                error = QStringLiteral("option %1 needs a value").arg(arg);
                return false;
            }
            out = args.at(++i);
            return true;
        };
        // For options without a value: "--seed=no" is refused rather than silently read as --seed.
        auto flag = [&]() -> bool {
            if (hasInline) {
                error = QStringLiteral("option %1 takes no value").arg(arg);
                return false;
            }
            return true;
        };

        QString v;
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            if (!flag())
                return false;
            // Parsing goes on after a help request, so a bad option elsewhere on the line still
            // gives an error.
            o.help = true;
        } else if (arg == QLatin1String("--mirror")) {
            if (!value(v))
                return false;
            if (!hasTransferScheme(v)) {
                error = QStringLiteral("--mirror needs an http://, https:// or ftp:// URL");
                return false;
            }
            o.mirrors.append(v);
            httpOnlyGiven = true;
        } else if (arg == QLatin1String("--referer")) {
            if (!value(o.referer))
                return false;
            httpOnlyGiven = true;
        } else if (arg == QLatin1String("--connections")) {
            if (!value(v))
                return false;
            if (!parseInt(v, 1, 30, o.connections)) {
                error = QStringLiteral("--connections needs a number from 1 to 30");
                return false;
            }
            httpOnlyGiven = true;
        } else if (arg == QLatin1String("--ca-file")) {
            if (!value(o.caFile))
                return false;
            httpOnlyGiven = true;
        } else if (arg == QLatin1String("--retries")) {
            if (!value(v))
                return false;
            if (!parseInt(v, 0, 1000000, o.retries)) {
                error = QStringLiteral("--retries needs a number of 0 or more");
                return false;
            }
            httpOnlyGiven = true;
        } else if (arg == QLatin1String("--torrent")) {
            if (!value(o.torrentFile))
                return false;
            // An empty value has to be refused here, because after the loop a non-empty
            // torrentFile or magnet is what selects the BitTorrent modes.
            if (o.torrentFile.isEmpty()) {
                error = QStringLiteral("--torrent needs a file");
                return false;
            }
        } else if (arg == QLatin1String("--magnet")) {
            if (!value(o.magnet))
                return false;
            if (o.magnet.isEmpty()) {
                error = QStringLiteral("--magnet needs a link or an info hash");
                return false;
            }
        } else if (arg == QLatin1String("--peer")) {
            if (!value(v))
                return false;
            QString host;
            quint16 port = 0;
            if (!parseHostPort(v, host, port, false)) {
                error = QStringLiteral("--peer needs an IP address and a port, like 127.0.0.1:6881");
                return false;
            }
            o.peers.append({host, port});
            btOnlyGiven = true;
        } else if (arg == QLatin1String("--seed")) {
            if (!flag())
                return false;
            o.seed = true;
            btOnlyGiven = true;
        } else if (arg == QLatin1String("--config-dir")) {
            if (!value(o.configDir))
                return false;
            if (o.configDir.isEmpty()) {
                error = QStringLiteral("--config-dir needs a folder");
                return false;
            }
        } else if (arg == QLatin1String("--listen")) {
            if (!value(v))
                return false;
            QString host;
            quint16 port = 0;
            if (!parseHostPort(v, host, port, true)) {
                error = QStringLiteral("--listen needs an IP address and a port, like 127.0.0.1:0");
                return false;
            }
            o.listen = (host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host)
                       + QLatin1Char(':') + QString::number(port);
        } else if (arg == QLatin1String("--network-services")) {
            if (!flag())
                return false;
            o.networkServices = true;
        } else if (arg == QLatin1String("--timeout")) {
            if (!value(v))
                return false;
            bool ok = false;
            o.timeoutSeconds = v.toDouble(&ok);
            if (!ok || !std::isfinite(o.timeoutSeconds) || o.timeoutSeconds <= 0 || o.timeoutSeconds > 1e7) {
                error = QStringLiteral("--timeout needs a number of seconds above 0");
                return false;
            }
        } else {
            error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        }
    }

    // Help needs no URL or path, so it returns before the mode and the plain arguments are
    // checked.
    if (o.help)
        return true;

    if (!o.torrentFile.isEmpty() && !o.magnet.isEmpty()) {
        error = QStringLiteral("--torrent and --magnet cannot be used together");
        return false;
    }
    if (!o.torrentFile.isEmpty() || !o.magnet.isEmpty()) {
        o.mode = o.torrentFile.isEmpty() ? DriverOptions::Magnet : DriverOptions::TorrentFile;
        if (httpOnlyGiven) {
            error = QStringLiteral("--mirror, --referer, --connections, --retries and --ca-file are for HTTP and FTP only");
            return false;
        }
        // The torrent file or magnet link was already taken as its option's value, so the folder
        // is the only plain argument left.
        if (positional.size() != 1) {
            error = QStringLiteral("a BitTorrent download needs exactly one SAVE_DIR");
            return false;
        }
        o.savePath = positional.at(0);
    } else {
        o.mode = DriverOptions::HttpFtp;
        if (btOnlyGiven) {
            error = QStringLiteral("--peer and --seed are for BitTorrent only");
            return false;
        }
        if (positional.size() != 2) {
            error = QStringLiteral("an HTTP or FTP download needs URL and SAVE_PATH");
            return false;
        }
        o.url = positional.at(0);
        o.savePath = positional.at(1);
        if (!hasTransferScheme(o.url) && o.url.size() > 7) {
            error = QStringLiteral("URL must begin with http://, https:// or ftp://");
            return false;
        }
    }
    // Catches a path given as an empty argument, which the counts above accept, in all three
    // modes.
    if (o.savePath.isEmpty()) {
        error = QStringLiteral("the save path is empty");
        return false;
    }
    return true;
}
