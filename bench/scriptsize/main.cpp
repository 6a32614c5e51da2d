// How late a timer of the calling thread (the window's, on the program's road) comes while a
// site script is loaded and run through the program's side of the runner: a small script, one
// just under the 8 MiB cap as a file and as a compressed resource, as the search-view bundle
// holds its scripts, small scripts whose answer is just under the 8 MiB a message may hold (a
// title of ASCII letters, and one of accented letters, which JSON carries as two bytes and the
// parser widens), and small scripts that say a lot where the user reads it: an error text of
// 8 MiB and of 3.9 MiB (the most one message held when a warning carried it whole, twice), and an
// address of 7 MiB, which the page's bridge refuses and shows as the script's words. After each
// run the calling thread makes what the bridge's message box would show. Prints one table on
// stdout: per script, the median and the largest lateness over the runs, the median wall time
// of a load and a run, in milliseconds, and how the run ended (the failure's token, "-" for none).
#include "scripting/script_failure.h"
#include "scripting/script_runner_protocol.h"
#include "scripting/video_information_plugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QResource>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int tickMs = 20;

QByteArray script(int bytes)
{
    QByteArray text = "function RegistVideoService() { version = '1.0'; minVersion = '1.0.1'; ID = 'big';"
                      " caption = 'Big'; }\n"
                      "function getVideoInformation(u) { return { URL: 'http://127.0.0.1/v.flv' }; }\n";
    // Lines of site-script-like text that the resource compiler packs as it would a real one.
    QRandomGenerator random(7);
    static const char* const words[] = {"var", "page", "=", "http.downloadWebpage(u);", "if", "(", ")",
                                        "return", "copyBetween(page,", "'\"url\":\"',", "'\"');", "{", "}",
                                        "strReplace(", "\\\\/", "'/');", "\xe9t\xe9", "//"};
    QByteArray line;
    while (text.size() < bytes - 200) {
        line = "// ";
        for (int i = 0; i < 12; ++i)
            line += QByteArray(words[random.bounded(int(sizeof words / sizeof *words))]) + ' ';
        text += line + '\n';
    }
    return text;
}

// A small script whose answer holds a title of `bytes` bytes of JSON: `letter` repeated (an
// accented one takes two bytes).
QByteArray answerScript(int bytes, char letter)
{
    const int chars = (letter & 0x80) ? bytes / 2 : bytes;
    return "function RegistVideoService() { version = '1.0'; minVersion = '1.0.1'; ID = 'answer';"
           " caption = 'Answer'; }\n"
           "function getVideoInformation(u) { var t = '"
           + QByteArray(16, letter) + "'; while (t.length < " + QByteArray::number(chars)
           + ") t += t; return { URL: 'http://127.0.0.1/v.flv', title: t.substring(0, " + QByteArray::number(chars)
           + ") }; }\n";
}

// A small script whose run throws a text of `chars` letters.
QByteArray errorScript(int chars)
{
    return "function RegistVideoService() { version = '1.0'; minVersion = '1.0.1'; ID = 'error';"
           " caption = 'Error'; }\n"
           "function getVideoInformation(u) { var t = 'Not found: '; while (t.length < "
           + QByteArray::number(chars) + ") t += t; throw t.substring(0, " + QByteArray::number(chars) + "); }\n";
}

// A small script whose run gives an address of `chars` characters.
QByteArray addressScript(int chars)
{
    return "function RegistVideoService() { version = '1.0'; minVersion = '1.0.1'; ID = 'address';"
           " caption = 'Address'; }\n"
           "function getVideoInformation(u) { var t = 'http://127.0.0.1/v/'; while (t.length < "
           + QByteArray::number(chars) + ") t += t; return { URL: t.substring(0, " + QByteArray::number(chars)
           + ") }; }\n";
}

// What the page's bridge makes of a run on the calling thread: an address longer than a link may
// be (32767 characters) is refused and becomes the script's words; the message box's lines.
ScriptFailure bridgeOutcome(const VideoInformationPlugin& plugin, const QString& url, QString* box)
{
    ScriptFailure why = plugin.lastFailure();
    if (url.size() > 32767)
        why = {ScriptFailure::badAddress, url};
    if (why.failed())
        *box = why.userText() + QLatin1Char('\n') + why.scriptWordsLabel(plugin.getScriptFile(true))
               + QLatin1Char('\n') + why.scriptWords();
    return why;
}

struct Figures
{
    double medianLateMs;
    double worstLateMs;
    double medianCallMs;
    QString ending;
};

// wantsUrl: a row whose runs must give an address; the others must fail.
Figures measure(const QString& path, int runs, bool wantsUrl)
{
    std::vector<double> late;
    std::vector<double> calls;
    QString ending;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer sinceTick;
        qint64 longest = 0;
        QTimer timer;
        timer.setInterval(tickMs);
        QObject::connect(&timer, &QTimer::timeout, [&] { longest = qMax(longest, sinceTick.restart()); });
        QElapsedTimer call;
        sinceTick.start();
        timer.start();
        call.start();
        QString box;
        ScriptFailure why;
        QString url;
        {
            VideoInformationPlugin plugin(nullptr, path);
            url = plugin.getVideoInformation(QStringLiteral("http://127.0.0.1/watch")).URL;
            why = bridgeOutcome(plugin, url, &box);
            url.clear();
        }
        calls.push_back(call.nsecsElapsed() / 1e6);
        longest = qMax(longest, sinceTick.elapsed());
        timer.stop();
        if (wantsUrl == why.failed()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), wantsUrl ? "no answer" : "no failure");
            return {-1, -1, -1, QString()};
        }
        ending = why.failed() ? ScriptFailure::token(why.kind) : QStringLiteral("-");
        late.push_back(double(qMax<qint64>(0, longest - tickMs)));
    }
    std::sort(late.begin(), late.end());
    std::sort(calls.begin(), calls.end());
    return {late[late.size() / 2], late.back(), calls[calls.size() / 2], ending};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const int large = ScriptRunnerProtocol::maxScriptBytes - 4096;
    // What the answer's other fields and its framing take stays well inside the rest.
    const int answer = ScriptRunnerProtocol::maxMessageBytes - 1024;
    const auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    if (!write(QStringLiteral("small.js"), script(4096)) || !write(QStringLiteral("large.js"), script(large))
        || !write(QStringLiteral("answer.js"), answerScript(answer, 'a'))
        || !write(QStringLiteral("accented.js"), answerScript(answer, '\xe9'))
        || !write(QStringLiteral("error.js"), errorScript(8 * 1024 * 1024))
        || !write(QStringLiteral("error4.js"), errorScript(3900 * 1024))
        || !write(QStringLiteral("address.js"), addressScript(7 * 1024 * 1024))
        || !write(QStringLiteral("bundle.qrc"),
                  "<RCC><qresource prefix=\"/bench\"><file>large.js</file></qresource></RCC>"))
        return 1;
    QProcess rcc;
    rcc.setWorkingDirectory(dir.path());
    rcc.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc"),
              {QStringLiteral("--binary"), QStringLiteral("-o"), dir.filePath(QStringLiteral("bundle.rcc")),
               QStringLiteral("bundle.qrc")});
    if (!rcc.waitForFinished(120000) || rcc.exitCode() != 0
        || !QResource::registerResource(dir.filePath(QStringLiteral("bundle.rcc"))))
        return 1;

    std::printf("%-32s %10s %10s %10s  %s\n", "script", "late_ms", "worst_ms", "call_ms", "ending");
    const struct
    {
        const char* name;
        QString path;
        bool wantsUrl;
    } rows[] = {{"4 KiB file", dir.filePath(QStringLiteral("small.js")), true},
                {"8 MiB file", dir.filePath(QStringLiteral("large.js")), true},
                {"8 MiB compressed resource", QStringLiteral(":/bench/large.js"), true},
                {"8 MiB answer, ASCII title", dir.filePath(QStringLiteral("answer.js")), true},
                {"8 MiB answer, accented title", dir.filePath(QStringLiteral("accented.js")), true},
                {"8 MiB error text", dir.filePath(QStringLiteral("error.js")), false},
                {"3.9 MiB error text", dir.filePath(QStringLiteral("error4.js")), false},
                {"7 MiB address", dir.filePath(QStringLiteral("address.js")), false}};
    for (const auto& row : rows) {
        const Figures f = measure(row.path, runs, row.wantsUrl);
        std::printf("%-32s %10.1f %10.1f %10.1f  %s\n", row.name, f.medianLateMs, f.worstLateMs, f.medianCallMs,
                    qPrintable(f.ending));
        std::fflush(stdout);
    }
    return 0;
}
