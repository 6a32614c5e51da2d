// The runner's limits where the interpreter cannot help: memory taken inside slow built-ins,
// output that floods, a script too large to take, a script read and an answer parsed off the
// window's thread, and a runner that does not keep to the protocol. Each run goes through the
// program's side of the runner. (How late the window's timers come with a large script or a
// large answer is measured in bench/.)
#include "support/vorla_test.h"

#include "script_test_support.h"
#include "support/test_time_factor.h"
#include "scripting/script_run_guard.h"
#include "scripting/script_runner_client.h"
#include "scripting/script_runner_protocol.h"
#include "scripting/script_runner_reader.h"
#include "scripting/video_information_plugin.h"

#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryFile>
#include <QTimer>

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sends this process's standard error to a file while it lives, as when a user keeps a log.
class StandardErrorToFile
{
public:
    explicit StandardErrorToFile(int fd)
        : saved(::dup(2))
    {
        std::fflush(stderr);
        ::dup2(fd, 2);
    }
    ~StandardErrorToFile()
    {
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
    }
    StandardErrorToFile(const StandardErrorToFile&) = delete;
    StandardErrorToFile& operator=(const StandardErrorToFile&) = delete;

private:
    int saved;
};

// Restores an environment variable when it goes.
class EnvironmentValue
{
public:
    EnvironmentValue(const char* name, const QByteArray& value)
        : name(name)
        , had(qEnvironmentVariableIsSet(name))
        , old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentValue()
    {
        if (had)
            qputenv(name, old);
        else
            qunsetenv(name);
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* name;
    bool had;
    QByteArray old;
};

// The threads on which this process parsed the runner's messages.
namespace ParseThreads {

std::mutex mutex;
std::vector<std::thread::id> seen;

void note()
{
    std::lock_guard<std::mutex> lock(mutex);
    seen.push_back(std::this_thread::get_id());
}

// Watches the parses while it lives.
class Watch
{
public:
    Watch()
    {
        seen.clear();
        ScriptRunnerProtocol::setParseObserver(note);
    }
    ~Watch() { ScriptRunnerProtocol::setParseObserver(nullptr); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
};

} // namespace ParseThreads

// Holds the reader's thread at one parse of a call, as a crowded core holds a long parse: until
// the runner process has ended (a fake runner writes its process id to a file first), and then
// well past that end.
namespace ReaderHold {

std::atomic<int> parsesBefore{-1}; // parses to let through before the one held; -1: none held
QString idFile;                    // set while nothing is held
std::atomic<bool> heldPastTheEnd{false};

bool processEnded(const QByteArray& id)
{
    QFile stat("/proc/" + id.trimmed() + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

void hold()
{
    if (parsesBefore.fetch_sub(1) != 0)
        return;
    QDeadlineTimer patience(VorlaTest::scaledMs(30000));
    for (;;) {
        QFile file(idFile);
        const QByteArray id = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (!id.trimmed().isEmpty() && processEnded(id)) {
            heldPastTheEnd = true;
            break;
        }
        if (patience.hasExpired())
            return;
        QThread::msleep(5);
    }
    // The parse outlasts the runner by far more than the runner's end could excuse.
    QThread::msleep(quint64(VorlaTest::scaledMs(4 * ScriptRunnerReader::silenceAfterEndMs)));
}

// Holds the parse after `before` others, while it lives.
class Hold
{
public:
    Hold(const QString& file, int before)
    {
        idFile = file;
        heldPastTheEnd = false;
        parsesBefore = before;
        ScriptRunnerProtocol::setParseObserver(hold);
    }
    ~Hold()
    {
        ScriptRunnerProtocol::setParseObserver(nullptr);
        parsesBefore = -1;
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

} // namespace ReaderHold

} // namespace

class TestRunnerLimits : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // A script of that many bytes, most of them a comment of bytes that a text format would
    // have to escape or widen (a quote, a backslash, a Latin-1 letter).
    QString scriptOf(int bytes, const QByteArray& name)
    {
        QByteArray text = registration() + "function getVideoInformation(u) { return { URL: 'big' }; }\n//";
        const QByteArray filler = "\"\\\xe9";
        while (text.size() + filler.size() <= bytes)
            text += filler;
        return writeScript(dir, name, text);
    }

private slots:
    void init()
    {
        ScriptRunGuard::setTimeLimit(1000);
        ScriptRunGuard::setSilenceLimit(1000);
        ScriptRunGuard::setTotalLimit(2000);
        ScriptRunGuard::setMemoryLimit(256LL * 1024 * 1024);
    }
    void cleanupTestCase() { ScriptRunGuard::resetLimits(); }

    // The guard inside the runner never gets to look while the script sits in slow built-ins:
    // the address space ends the run at the limit, with the memory message. (First here: the
    // peak of the largest child so far is the peak of this one.)
    void memoryLimitHoldsThroughSlowBuiltIns()
    {
        const qint64 limit = 64LL * 1024 * 1024;
        ScriptRunGuard::setTimeLimit(600000);
        ScriptRunGuard::setTotalLimit(600000);
        ScriptRunGuard::setMemoryLimit(limit);
        const QString path = writeScript(dir, "slow.js", registration() +
                                                             "function getVideoInformation(u) { var keep = [];"
                                                             " for (;;) keep.push(new Array(1 << 20).join('m')); }\n");
        VideoInformationPlugin plugin(nullptr, path);
        QVERIFY(plugin.isLoaded());
        WarningCatcher warnings;
        QCOMPARE(plugin.getVideoInformation("u").URL, QString());
        QCOMPARE(WarningCatcher::pluginErrors(), QStringList{"Plugin error :  \"slow.js: memory limit of 64 MiB exceeded\""});
        QCOMPARE(plugin.lastFailure().kind, ScriptFailure::memoryLimit);
        rusage children{};
        QCOMPARE(getrusage(RUSAGE_CHILDREN, &children), 0);
        QVERIFY2(qint64(children.ru_maxrss) * 1024 <= limit + 64LL * 1024 * 1024,
                 qPrintable(QString("the runner's peak: %1 MiB").arg(children.ru_maxrss / 1024)));
    }

    // A script's print() goes to the runner's own pipe, never to the program's standard error,
    // whose size limit it would otherwise break for every later run.
    void printFloodStaysOffTheProgramsStandardError()
    {
        QTemporaryFile log;
        QVERIFY(log.open());
        const QString flood = writeScript(dir, "flood.js", registration() +
                                                               "function getVideoInformation(u) {"
                                                               " var s = new Array(1 << 20).join('p');"
                                                               " for (;;) print(s); }\n");
        const QString printer = writeScript(dir, "printer.js", registration() +
                                                                   "function getVideoInformation(u) { print('hello');"
                                                                   " return { URL: 'printed' }; }\n");
        {
            StandardErrorToFile redirect(log.handle());
            WarningCatcher warnings;
            VideoInformationPlugin flooding(nullptr, flood);
            QCOMPARE(flooding.getVideoInformation("u").URL, QString());
            QCOMPARE(WarningCatcher::pluginErrors(), QStringList{"Plugin error :  \"flood.js: time limit of 1 s exceeded\""});
            // What the runner wrote last comes with the failure, and no more than that.
            const QStringList messages = WarningCatcher::messages();
            QVERIFY(!messages.isEmpty());
            QVERIFY2(messages.last().startsWith("flood.js: the script runner wrote:\nppp"), qPrintable(messages.last().left(80)));
            QVERIFY(messages.last().toLocal8Bit().size() < 64 * 1024);
            QVERIFY2(QFileInfo(log.fileName()).size() < 64 * 1024, qPrintable(QString::number(QFileInfo(log.fileName()).size())));

            VideoInformationPlugin printing(nullptr, printer);
            QCOMPARE(printing.getVideoInformation("u").URL, QString("printed"));
        }
        QVERIFY(QFileInfo(log.fileName()).size() < 64 * 1024);
    }

    // A script over the size cap is refused by its size, before its text is read; one just
    // under the cap goes to the runner whole.
    void largeScripts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("loaded");
        const int cap = 8 * 1024 * 1024;
        QTest::newRow("file over the cap") << scriptOf(64 * 1024 * 1024, "huge.js") << false;
        QTest::newRow("compressed resource over the cap") << ":/big/huge.js" << false;
        QTest::newRow("file just under the cap") << scriptOf(cap - 4096, "large.js") << true;
    }
    void largeScripts()
    {
        QFETCH(QString, path);
        QFETCH(bool, loaded);
        if (path.startsWith(':') && !QFile::exists(path)) {
            // A bundle-like resource tree: the resource compiler packs the script to a few KiB.
            QVERIFY(QFile::copy(dir.filePath("huge.js"), dir.filePath("packed.js")));
            writeScript(dir, "big.qrc", "<RCC><qresource prefix=\"/big\"><file alias=\"huge.js\">packed.js</file>"
                                        "</qresource></RCC>");
            QProcess rcc;
            rcc.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/rcc",
                      {"-binary", dir.filePath("big.qrc"), "-o", dir.filePath("big.rcc")});
            QVERIFY(rcc.waitForFinished(VorlaTest::scaledMs(120000)));
            QCOMPARE(rcc.exitCode(), 0);
            QVERIFY(QFileInfo(dir.filePath("big.rcc")).size() < 1024 * 1024);
            QVERIFY(QResource::registerResource(dir.filePath("big.rcc")));
        }
        ScriptRunGuard::setTimeLimit(60000);
        ScriptRunGuard::setTotalLimit(120000);
        WarningCatcher warnings;
        VideoInformationPlugin plugin(nullptr, path);
        const VideoDefinition result = plugin.getVideoInformation("u");
        const ScriptFailure why = plugin.lastFailure();
        QCOMPARE(plugin.isLoaded(), loaded);
        if (loaded) {
            QCOMPARE(result.URL, QString("big"));
            QCOMPARE(WarningCatcher::pluginErrors(), QStringList());
        } else {
            QCOMPARE(why.kind, ScriptFailure::tooLarge);
            QCOMPARE(WarningCatcher::pluginErrors(),
                     QStringList{"Plugin error :  \"huge.js: refused, the script is larger than 8 MiB\""});
        }
    }

    // The script's text is read in a thread of its own: the calling thread, the window's,
    // keeps handling its events while the file gives nothing yet (a pipe the test feeds only
    // once the caller's timer has ticked meanwhile), and the script then runs as read.
    void scriptIsReadOffTheCallingThread()
    {
        const QString pipe = dir.filePath("piped.js");
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        const QByteArray text = registration() + "function getVideoInformation(u) { return { URL: 'piped' }; }\n";
        std::atomic<bool> opened{false};
        std::atomic<bool> tickedWhileEmpty{false};
        std::atomic<bool> sending{false};
        bool written = false;
        std::thread writer([&] {
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY); // until the reader opens it
            opened = true;
            // A reader on the calling thread holds it: no tick comes, and the text goes in
            // after the patience of a waiting test, so that the test fails instead of hanging.
            QDeadlineTimer patience(VorlaTest::scaledMs(30000));
            while (!tickedWhileEmpty && !patience.hasExpired())
                QThread::msleep(5);
            sending = true;
            if (fd >= 0) {
                written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
                ::close(fd);
            }
        });
        QTimer tick;
        tick.setInterval(10);
        connect(&tick, &QTimer::timeout, [&] {
            if (opened && !sending)
                tickedWhileEmpty = true;
        });
        tick.start();
        VideoInformationPlugin plugin(nullptr, pipe);
        tick.stop();
        writer.join();
        QVERIFY(written);
        QVERIFY(tickedWhileEmpty);
        QVERIFY(plugin.isLoaded());
        QCOMPARE(plugin.getVideoInformation("u").URL, QString("piped"));
    }

    // The runner's answer is read, copied and parsed in a thread of the call's own: no message
    // of the load or the run is parsed on the calling thread, the window's, which gets the
    // parsed values whole (a title of a few megabytes, of ASCII and of accented letters).
    void answerIsParsedOffTheCallingThread_data()
    {
        QTest::addColumn<QByteArray>("letters");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ASCII title") << QByteArray("abcdefgh") << QStringLiteral("abcdefgh");
        QTest::newRow("accented title") << QByteArray("\xe9t\xe9 ") << QStringLiteral("\u00e9t\u00e9 ");
    }
    void answerIsParsedOffTheCallingThread()
    {
        QFETCH(QByteArray, letters);
        QFETCH(QString, expected);
        const int chars = 3 * 1024 * 1024;
        const QString path = writeScript(dir, "answer.js", registration() +
                                                               "function getVideoInformation(u) { var t = '" + letters
                                                               + "'; while (t.length < " + QByteArray::number(chars)
                                                               + ") t += t; return { URL: 'answered', title: 'x' + t"
                                                                 ".substring(0, " + QByteArray::number(chars - 2)
                                                               + ") + 'y' }; }\n");
        ScriptRunGuard::setTimeLimit(60000);
        ScriptRunGuard::setTotalLimit(120000);
        VideoDefinition result;
        bool loaded = false;
        {
            const ParseThreads::Watch watch;
            VideoInformationPlugin plugin(nullptr, path);
            loaded = plugin.isLoaded();
            result = plugin.getVideoInformation("u");
        }
        QVERIFY(loaded);
        QCOMPARE(result.URL, QString("answered"));
        QCOMPARE(result.title.size(), chars);
        QVERIFY(result.title.startsWith('x' + expected));
        QVERIFY(result.title.endsWith('y'));
        // Each call's "started" and "done" at least.
        QVERIFY2(ParseThreads::seen.size() >= 4, qPrintable(QString::number(ParseThreads::seen.size())));
        for (const std::thread::id& thread : ParseThreads::seen)
            QVERIFY(thread != std::this_thread::get_id());
    }

    // A runner that ends right after it has written: what it wrote before its end counts, and
    // an output that a process of its own keeps open does not hold the call past its end.
    void runnerEndingRightAfterItsLastWords_data()
    {
        QTest::addColumn<QByteArray>("runner");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("reason");
        const QByteArray started = "printf '\\000\\000\\000\\020{\"op\":\"started\"}'; ";
        const QByteArray done = "{\"op\":\"done\",\"loaded\":true,\"version\":\"1.0\",\"minVersion\":\"1.0.1\","
                                "\"ID\":\"vid\",\"caption\":\"Vid\"}";
        QTest::newRow("answers and ends")
            << started + "printf '\\000\\000\\000\\" + QByteArray::number(done.size(), 8) + done + "'; exit 0"
            << true << QString();
        QTest::newRow("ends without an answer, its output kept open")
            << "sleep 30 </dev/null 2>/dev/null & " + started + "exit 7" << false
            << "the script runner ended without an answer (exit status 7)";
    }
    void runnerEndingRightAfterItsLastWords()
    {
        QFETCH(QByteArray, runner);
        QFETCH(bool, loaded);
        QFETCH(QString, reason);
        const QString fake = writeScript(dir, "ending-runner", "#!/bin/sh\n" + runner + "\n");
        QVERIFY(QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString path = writeScript(dir, "vid.js", registration());
        EnvironmentValue runnerProgram("VORLA_SCRIPTRUN", fake.toUtf8());
        WarningCatcher warnings;
        QElapsedTimer clock;
        clock.start();
        const VideoInformationPlugin plugin(nullptr, path);
        QCOMPARE(plugin.isLoaded(), loaded);
        QCOMPARE(WarningCatcher::pluginErrors(),
                 reason.isEmpty() ? QStringList() : QStringList{"Plugin error :  \"vid.js: " + reason + "\""});
        // Soon after the runner's end, well before the sleeping process lets go of the output.
        QVERIFY2(clock.elapsed() <= endsSoonWithin(ScriptRunnerReader::silenceAfterEndMs),
                 qPrintable(QString::number(clock.elapsed())));
    }

    // Everything the runner wrote before it ended is handed on, however long after its end the
    // reader parses it (here held until well past the end, as a crowded core holds a parse of
    // megabytes): its answer, also while a process of its own keeps its output open, and a long
    // error before the answer, which ends the run as the script's error. Of that error the
    // program shows and writes only the start.
    void wholeOutputCountsAfterTheRunnersEnd_data()
    {
        QTest::addColumn<QByteArray>("keepOpen");
        QTest::addColumn<QByteArray>("frames");
        QTest::addColumn<int>("titleSize");
        QTest::addColumn<int>("why");
        using ScriptRunnerProtocol::frame;
        const QByteArray started = frame({{"op", "started"}});
        const QString big(3 * 1024 * 1024, QLatin1Char('a'));
        const QByteArray answer = frame({{"op", "done"}, {"URL", "answered"}, {"title", big}});
        const QByteArray keepOpen = "sleep 30 </dev/null 2>/dev/null &";
        QTest::newRow("answer, then the end") << QByteArray() << started + frame({{"op", "done"}, {"URL", "answered"}, {"title", "t"}})
                                             << 1 << int(ScriptFailure::none);
        QTest::newRow("answer of 3 MiB, then the end") << QByteArray() << started + answer << big.size()
                                                       << int(ScriptFailure::none);
        QTest::newRow("answer of 3 MiB, the output kept open") << keepOpen << started + answer << big.size()
                                                               << int(ScriptFailure::none);
        const QString error = QStringLiteral("Not found: ") + big;
        QTest::newRow("error of 3 MiB before the answer")
            << QByteArray()
            << started + frame({{"op", "warn"}, {"text", "vid.js: " + error}, {"kind", "error"}, {"detail", error}})
                   + frame({{"op", "done"}, {"URL", ""}})
            << 0 << int(ScriptFailure::scriptError);
    }
    void wholeOutputCountsAfterTheRunnersEnd()
    {
        QFETCH(QByteArray, keepOpen);
        QFETCH(QByteArray, frames);
        QFETCH(int, titleSize);
        QFETCH(int, why);
        QTemporaryDir runs;
        QVERIFY(runs.isValid());
        using ScriptRunnerProtocol::frame;
        writeScript(runs, "load.frames",
                    frame({{"op", "started"}}) + frame({{"op", "done"}, {"loaded", true}, {"version", "1.0"},
                                                        {"minVersion", "1.0.1"}, {"ID", "vid"}, {"caption", "Vid"}}));
        writeScript(runs, "run.frames", frames);
        const QByteArray at = QFile::encodeName(runs.path());
        // The first call loads, the next one runs; each writes its answer and ends at once.
        const QString fake = writeScript(runs, "writes-and-ends",
                                         "#!/bin/sh\necho $$ > '" + at + "/id'\n" + keepOpen + "\nif [ -e '" + at
                                             + "/loaded' ]; then cat '" + at + "/run.frames'; else : > '" + at
                                             + "/loaded'; cat '" + at + "/load.frames'; fi\nexit 0\n");
        QVERIFY(QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString path = writeScript(dir, "vid.js", registration());
        EnvironmentValue runnerProgram("VORLA_SCRIPTRUN", fake.toUtf8());
        ScriptRunGuard::setTimeLimit(60000);
        ScriptRunGuard::setTotalLimit(120000);
        WarningCatcher warnings;
        VideoInformationPlugin plugin(nullptr, path);
        QVERIFY(plugin.isLoaded());
        QVERIFY(QFile::remove(runs.filePath("id")));
        VideoDefinition result;
        {
            // The run's last message is the one held: the runner has written it whole.
            const ReaderHold::Hold hold(runs.filePath("id"), frames.count("\"op\"") - 1);
            result = plugin.getVideoInformation("u");
        }
        QVERIFY(ReaderHold::heldPastTheEnd);
        const ScriptFailure failure = plugin.lastFailure();
        QCOMPARE(int(failure.kind), why);
        QCOMPARE(result.title.size(), titleSize);
        if (why == ScriptFailure::none) {
            QCOMPARE(result.URL, QString("answered"));
            QCOMPARE(WarningCatcher::pluginErrors(), QStringList());
            return;
        }
        QCOMPARE(result.URL, QString());
        QCOMPARE(failure.userText(), QString("The site script stopped with an error."));
        const QChar ellipsis(0x2026);
        QCOMPARE(failure.scriptWords(), ("Not found: " + QString(188, 'a')) + ellipsis);
        QCOMPARE(WarningCatcher::pluginErrors(),
                 QStringList{"Plugin error :  \"vid.js: Not found: " + QString(255 - 19, 'a') + ellipsis + "\""});
    }

    // A script's error of megabytes, larger than a message may hold, is still its error: the
    // user reads its start.
    void errorOfMegabytesIsTheScriptsError()
    {
        const QString path = writeScript(dir, "thrower.js", registration() +
                                                                "function getVideoInformation(u) { var t = 'Not found: ';"
                                                                " while (t.length < 8 * 1024 * 1024) t += t;"
                                                                " throw t.substring(0, 8 * 1024 * 1024); }\n");
        ScriptRunGuard::setTimeLimit(60000);
        ScriptRunGuard::setTotalLimit(120000);
        WarningCatcher warnings;
        VideoInformationPlugin plugin(nullptr, path);
        QVERIFY(plugin.isLoaded());
        QCOMPARE(plugin.getVideoInformation("u").URL, QString());
        const ScriptFailure failure = plugin.lastFailure();
        QCOMPARE(failure.kind, ScriptFailure::scriptError);
        const QChar ellipsis(0x2026);
        const QString said = QStringLiteral("Not found: ").repeated(30);
        QCOMPARE(failure.scriptWords(), said.left(199) + ellipsis);
        QCOMPARE(WarningCatcher::pluginErrors(),
                 QStringList{"Plugin error :  \"" + ("thrower.js: " + said).left(255) + ellipsis + "\""});
    }

    // A runner that does not keep to the protocol is ended within the run's limits.
    void runnerOffTheProtocolIsEnded_data()
    {
        QTest::addColumn<QByteArray>("runner");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("why");
        const QByteArray started = "printf '\\000\\000\\000\\020{\"op\":\"started\"}'; ";
        QTest::newRow("says it started again and again")
            << "while :; do " + started + "sleep 0.1; done"
            << "the script runner broke the protocol (it started twice)" << int(ScriptFailure::runnerFailed);
        QTest::newRow("waits for a page for ever")
            << started + "printf '\\000\\000\\000\\027{\"op\":\"wait\",\"on\":true}'; exec sleep 600"
            << "run time limit of 2 s exceeded" << int(ScriptFailure::runTimeLimit);
        QTest::newRow("unreadable") << started + "printf '\\000\\000\\000\\004nope'; exec sleep 600"
                                    << "the script runner sent an unreadable answer" << int(ScriptFailure::runnerFailed);
        // Known from its length alone, before the rest has come.
        QTest::newRow("longer than a message may be") << started + "printf '\\177\\377\\377\\377'; exec sleep 600"
                                                      << "the script runner's answer is larger than 8 MiB"
                                                      << int(ScriptFailure::answerTooLarge);
    }
    void runnerOffTheProtocolIsEnded()
    {
        QFETCH(QByteArray, runner);
        QFETCH(QString, reason);
        QFETCH(int, why);
        const QString fake = writeScript(dir, "fake-runner", "#!/bin/sh\n" + runner + "\n");
        QVERIFY(QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString path = writeScript(dir, "vid.js", registration());
        EnvironmentValue runnerProgram("VORLA_SCRIPTRUN", fake.toUtf8());
        WarningCatcher warnings;
        QElapsedTimer clock;
        clock.start();
        // Past the limits and their grace, the test gives up rather than wait for ever.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, [] { ScriptRunnerClient::abortAll(); });
        giveUp.start(int(endsSoonWithin(2000)));
        const VideoInformationPlugin plugin(nullptr, path);
        QVERIFY(!plugin.isLoaded());
        QCOMPARE(WarningCatcher::pluginErrors(), QStringList{"Plugin error :  \"vid.js: " + reason + "\""});
        QCOMPARE(int(plugin.lastFailure().kind), why);
        QVERIFY(clock.elapsed() <= endsSoonWithin(2000));
    }
};

VORLA_TEST_MAIN(TestRunnerLimits)
#include "test_runner_limits.moc"
