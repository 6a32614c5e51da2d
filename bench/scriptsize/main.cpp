// How late a timer of the calling thread (the window's, on the program's road) comes while a
// site script is loaded and run through the program's side of the runner: a small script, one
// just under the 8 MiB cap as a file and as a compressed resource, as the search-view bundle
// holds its scripts, and small scripts whose answer is just under the 8 MiB a message may hold
// (a title of ASCII letters, and one of accented letters, which JSON carries as two bytes and
// the parser widens). Prints one table on stdout: per script, the median and the largest
// lateness over the runs and the median wall time of a load and a run, in milliseconds.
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

struct Figures
{
    double medianLateMs;
    double worstLateMs;
    double medianCallMs;
};

Figures measure(const QString& path, int runs)
{
    std::vector<double> late;
    std::vector<double> calls;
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
        VideoInformationPlugin plugin(nullptr, path);
        const QString url = plugin.getVideoInformation(QStringLiteral("http://127.0.0.1/watch")).URL;
        calls.push_back(call.nsecsElapsed() / 1e6);
        longest = qMax(longest, sinceTick.elapsed());
        timer.stop();
        if (url.isEmpty()) {
            std::fprintf(stderr, "%s: no answer\n", qPrintable(path));
            return {-1, -1, -1};
        }
        late.push_back(double(qMax<qint64>(0, longest - tickMs)));
    }
    std::sort(late.begin(), late.end());
    std::sort(calls.begin(), calls.end());
    return {late[late.size() / 2], late.back(), calls[calls.size() / 2]};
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

    std::printf("%-32s %10s %10s %10s\n", "script", "late_ms", "worst_ms", "call_ms");
    const struct
    {
        const char* name;
        QString path;
    } rows[] = {{"4 KiB file", dir.filePath(QStringLiteral("small.js"))},
                {"8 MiB file", dir.filePath(QStringLiteral("large.js"))},
                {"8 MiB compressed resource", QStringLiteral(":/bench/large.js")},
                {"8 MiB answer, ASCII title", dir.filePath(QStringLiteral("answer.js"))},
                {"8 MiB answer, accented title", dir.filePath(QStringLiteral("accented.js"))}};
    for (const auto& row : rows) {
        const Figures f = measure(row.path, runs);
        std::printf("%-32s %10.1f %10.1f %10.1f\n", row.name, f.medianLateMs, f.worstLateMs, f.medianCallMs);
        std::fflush(stdout);
    }
    return 0;
}
