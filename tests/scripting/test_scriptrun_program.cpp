// vorla-scriptrun by hand: one script against one URL, the answer on standard output, the
// reason for a failure on standard error.
#include "support/vorla_test.h"

#include "script_test_support.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

// Starts the built vorla-scriptrun as a child process and checks what a caller sees of it: exit
// status, standard output and standard error. The tests expect status 0 for an answer, 1 when the
// script or its run fails and 2 for a command line that makes no sense. Most go through run(),
// which collects the three into a Result; the test of the outer time limit handles its own process
// because it needs a much shorter wait.
class TestScriptrunProgram : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    struct Result
    {
        // Stays -1 when the program did not start, did not end in time or crashed. No test expects
        // that value, so each of these cases fails the status check.
        int status = -1;
        QByteArray out;
        QByteArray err;
    };

    // Blocks until the program ends. The program can be replaced so that a test may start it
    // through a shell. VORLA_PROGRAM_DIR has to be a string literal, as it is joined to the file
    // name at compile time.
    Result run(const QStringList& arguments, const QString& program = QStringLiteral(VORLA_PROGRAM_DIR "/vorla-scriptrun"))
    {
        QProcess process;
        process.start(program, arguments);
        Result result;
        // After a time-out the early return destroys the QProcess, which kills a child that is
        // still running.
        if (!process.waitForFinished(VorlaTest::scaledMs(120000)) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.status = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

private slots:
    void help()
    {
        const Result result = run({"--help"});
        QCOMPARE(result.status, 0);
        QVERIFY(result.out.contains("vorla-scriptrun [options] SCRIPT URL"));
        QVERIFY(result.out.contains("--time-limit"));
        // An unknown option and a missing URL are both mistakes in the command line and share
        // status 2, apart from the 1 of a failed script.
        QCOMPARE(run({"--frobnicate"}).status, 2);
        QCOMPARE(run({"only-a-script.js"}).status, 2);
    }

    void answerOnStandardOutput()
    {
        const QString path = writeScript(dir, "good.js", registration() +
                                         "function getVideoInformation(u) { return { URL: 'media ' + getToken(u, '/', 2),"
                                         " title: 'T' }; }\n");
        const Result result = run({path, "http://host/page"});
        QCOMPARE(result.status, 0);
        const QJsonObject answer = QJsonDocument::fromJson(result.out).object();
        QCOMPARE(answer.value("URL").toString(), QString("media host"));
        QCOMPARE(answer.value("title").toString(), QString("T"));
        // The script sets no extension. toString() gives an empty string for an absent key as well
        // as for an empty value.
        QCOMPARE(answer.value("extension").toString(), QString(""));
    }

    void failuresOnStandardError_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("reason");
        // Has a getVideoInformation() but no registration code, so the script is turned down
        // before that function could run.
        QTest::newRow("not accepted") << QByteArray("function getVideoInformation(u) { return { URL: 'x' }; }")
                                      << "was not accepted";
        QTest::newRow("throws") << registration() + "function getVideoInformation(u) { throw new Error('boom'); }"
                                << "Error: boom";
        QTest::newRow("endless loop") << registration() + "function getVideoInformation(u) { while (true) {} }"
                                      << "time limit of 1 s exceeded";
    }
    void failuresOnStandardError()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, reason);
        const QString path = writeScript(dir, "bad.js", script);
        // The option counts in seconds: 1 here appears as "1 s" in the expected reason. The two
        // rows that fail for other reasons get the same limit.
        const Result result = run({"--time-limit", "1", path, "http://host/page"});
        QCOMPARE(result.status, 1);
        // A failed run must print nothing here, so that a caller reading standard output cannot
        // take an error text for an answer.
        QVERIFY(result.out.isEmpty());
        QVERIFY2(QString::fromUtf8(result.err).contains(reason), result.err.constData());
    }

    // By hand the time limit holds from outside the interpreter too: a loop of slow built-ins
    // gives the guard inside no chance to look for minutes.
    void timeLimitHoldsThroughSlowBuiltIns()
    {
        // 1 << 22 is 4194304, so each turn of the loop spends its time inside one long join() and
        // hardly any in script code.
        const QString path = writeScript(dir, "slow.js", registration() +
                                                             "function getVideoInformation(u) {"
                                                             " for (;;) new Array(1 << 22).join('m'); }\n");
        QProcess process;
        process.start(QStringLiteral(VORLA_PROGRAM_DIR "/vorla-scriptrun"), {"--time-limit", "5", path, "http://host/"});
        // Two seconds more than the limit of 5 s, before scaling. The wait in run() is far too
        // long to show that the limit was kept.
        const bool ended = process.waitForFinished(VorlaTest::scaledMs(7000));
        // The child is killed before the check, because a failed QVERIFY leaves the test at once.
        if (!ended)
            process.kill();
        QVERIFY(ended);
        // The program has to end by itself with status 1 and a reason, not be ended by a signal.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardOutput().isEmpty());
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(err.contains("slow.js: time limit of 5 s exceeded"), err.constData());
    }

    // A runner out of file descriptors says so, whether it is started with few of them or
    // uses them up: a page request is refused before the network layer would crash for want
    // of one.
    void tooManyOpenRequests()
    {
        const QString path = writeScript(dir, "pages.js", registration() +
                                                              "function getVideoInformation(u) { for (var i = 0; i < 200; ++i)"
                                                              " new Http().downloadWebpage('http://127.0.0.1:1/'); }\n");
        // With sh -c, the first argument after the command becomes $0, here the program, and the
        // rest become $@, the script and the URL. The limit of 12 descriptors set in the shell
        // carries over through exec, and as exec replaces the shell, the status is the program's
        // own.
        const Result result = run({"-c", "ulimit -n 12; exec \"$0\" \"$@\"", QStringLiteral(VORLA_PROGRAM_DIR "/vorla-scriptrun"),
                                   path, "http://host/"},
                                  QStringLiteral("/bin/sh"));
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.contains("pages.js: too many open requests"), result.err.constData());
    }

    void missingScript()
    {
        const Result result = run({dir.path() + "/none.js", "http://host/"});
        // The command line is well formed, so an unreadable script counts as a failed run with
        // status 1, not as wrong usage with 2.
        QCOMPARE(result.status, 1);
        QVERIFY(result.err.contains("cannot read"));
    }
};

VORLA_TEST_MAIN(TestScriptrunProgram)
#include "test_scriptrun_program.moc"
