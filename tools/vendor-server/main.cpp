// vorla-vendor-server: the stand-in for the vendor's web server, on 127.0.0.1 only.
// Prints its URL as the first line of standard output and runs until SIGTERM or SIGINT.
#include "vendor_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Global because a signal handler receives nothing but the signal number. The handler writes to
// element 1 and the event loop watches element 0.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // Nothing else is safe inside a signal handler; the event loop reads the byte.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// The socket pair is made first, so the handler cannot run with descriptors that are still -1.
bool installSignalHandlers()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Lets system calls that can be restarted carry on after the signal instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

} // namespace

// Checks the arguments, then sets up the signals, then listens, and only then announces the URL.
// Bad arguments give exit status 2, a failed setup gives 1, and otherwise the result is that of
// the event loop.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorla-vendor-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for the vendor web server (127.0.0.1 only)."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on; 0 picks a free one."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption logOption(QStringLiteral("log"), QStringLiteral("Append one line per request to FILE."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption rootOption(QStringLiteral("root"),
                                        QStringLiteral("Serve the fixed pages from DIR instead of the built-in ones."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption bundleOption(QStringLiteral("bundle"), QStringLiteral("Search-view bundle to serve."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption selfIpOption(QStringLiteral("self-ip"),
                                          QStringLiteral("Address the self-IP script reports (default: the caller's)."),
                                          QStringLiteral("ADDR"));
    const QCommandLineOption updateOption(QStringLiteral("update-version"),
                                          QStringLiteral("Version number in the update document."), QStringLiteral("N"),
                                          QStringLiteral("135"));
    parser.addOptions({portOption, logOption, rootOption, bundleOption, selfIpOption, updateOption});
    // Handles --help and unknown options by ending the process itself, so the code below sees only
    // a command line that parsed.
    parser.process(app);

    VendorServer::Options options;
    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    // The range is tested before the value is narrowed to 16 bits: 65536 would turn into 0, which
    // asks for a free port.
    if (!ok || port > 65535) {
        std::fprintf(stderr, "vorla-vendor-server: --port needs a number from 0 to 65535\n");
        return 2;
    }
    options.port = quint16(port);
    // toInt sets ok afresh, so the result of the port check does not carry over.
    options.updateVersion = parser.value(updateOption).toInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "vorla-vendor-server: --update-version needs a number\n");
        return 2;
    }
    options.logFile = parser.value(logOption);
    options.root = parser.value(rootOption);
    options.bundleFile = parser.value(bundleOption);
    options.selfIp = parser.value(selfIpOption);
    // An empty root means that the option was not given and the built-in pages are served.
    if (!options.root.isEmpty() && !QFileInfo(options.root).isDir()) {
        std::fprintf(stderr, "vorla-vendor-server: --root is not a folder: %s\n", qPrintable(options.root));
        return 2;
    }

    if (!installSignalHandlers()) {
        std::fprintf(stderr, "vorla-vendor-server: cannot install the signal handlers\n");
        return 1;
    }
    // Needs the socket pair from installSignalHandlers(). A signal that comes before exec() is not
    // lost: its byte stays in the socket until the loop runs.
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [] {
        // The byte has to be read, or the descriptor would stay readable and the notifier would
        // fire again. Quitting happens here, in normal code, not in the handler.
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
        QCoreApplication::quit();
    });

    VendorServer::Server server(options);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "vorla-vendor-server: cannot listen on 127.0.0.1:%u: %s\n", port, qPrintable(error));
        return 1;
    }
    // Printed only once the server listens, so whoever reads the line can connect at once. The
    // address comes from the server because with port 0 the requested number says nothing about
    // the real one.
    std::printf("%s\n", qPrintable(server.baseUrl()));
    // Standard output is usually fully buffered on a pipe; without the flush the line could stay
    // in the buffer for as long as the server runs.
    std::fflush(stdout);

    const int result = app.exec();
    // Reached after a signal has ended the loop; the server is stopped while the application
    // object still exists.
    server.stop();
    return result;
}
