// Outside programs: only an existing executable is started, with its arguments as given (no
// shell), in its working folder and a session of its own, and collected when it ends; any other
// path starts nothing and is logged once.
#include "support/vorla_test.h"

#include "core/ap_program_start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Filled by keepMessage while it is installed. Each test clears it first, so a count covers that
// test's own calls.
QStringList logged;

// A message handler is a plain function pointer and can carry no state, which is why the list it
// appends to sits at namespace level.
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logged << message;
}

// Counts messages, not occurrences: a message that names the path twice adds 1. An empty path is
// contained in every string, so a caller has to treat that case separately.
int messagesNaming(const QString& path)
{
    int count = 0;
    for (const QString& message : qAsConst(logged))
        count += message.contains(path) ? 1 : 0;
    return count;
}

// The shell line is put in front of the body here. The file is closed before it is made executable
// and used, because Linux refuses to execute a file that is still open for writing. The
// permissions are set outright, so rewriting a script also resets its mode.
bool writeScript(const QString& path, const QByteArray& body, bool executable)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body) < 0)
        return false;
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    return file.setPermissions(permissions);
}

// Empty parts are dropped, so the final newline adds no entry. An empty argument would vanish too,
// and later lines would move up by one.
QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The state letter of a process ('Z' for an unreaped one); 0 once it is gone.
char processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The program name stands in parentheses and may itself contain one, so the last is searched
    // for: in "12 (a) b) S 1" the letter two places after it is S.
    const int close = text.lastIndexOf(')');
    return close >= 0 && close + 2 < text.size() ? text.at(close + 2) : 0;
}

} // namespace

// The folder is a member because the data function builds paths in it that the test function fills
// later; it lasts as long as the test object.
class TestProgramStart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void missingProgramsStartNothingAndAreLoggedOnce_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("marker");
        const QString marker = m_dir.filePath(QStringLiteral("ran"));
        QTest::newRow("no file") << m_dir.filePath(QStringLiteral("companion")) << marker;
        QTest::newRow("a folder") << m_dir.path() << marker;
        QTest::newRow("not executable") << m_dir.filePath(QStringLiteral("plain")) << marker;
        // An executable of this name does exist in the current folder when the row runs, so the
        // refusal comes from the path being relative, not from a missing file.
        QTest::newRow("relative path") << QStringLiteral("runnable") << marker;
        QTest::newRow("empty") << QString() << marker;
    }

    void missingProgramsStartNothingAndAreLoggedOnce()
    {
        QFETCH(QString, program);
        QFETCH(QString, marker);
        // Scripts that would leave the marker if anything ran them.
        const QByteArray body = "touch '" + QFile::encodeName(marker) + "'\n";
        QVERIFY(writeScript(m_dir.filePath(QStringLiteral("plain")), body, false));
        QVERIFY(writeScript(m_dir.filePath(QStringLiteral("runnable")), body, true));
        QVERIFY(QDir::setCurrent(m_dir.path()));

        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        // A value no process can have: if it is still -1 afterwards, neither call stored an id.
        qint64 pid = -1;
        const bool first = ApUtilities::startProgram(program, {QStringLiteral("/file-sha1")}, m_dir.path(), &pid);
        // Same path, different argument: the single message expected below shows that logging goes
        // by the program and not by the whole call.
        const bool second = ApUtilities::startProgram(program, {QStringLiteral("/host-ip")}, m_dir.path(), &pid);
        // The old handler is put back before any check, since a failing check returns at once and
        // would leave keepMessage installed.
        qInstallMessageHandler(previous);

        QVERIFY(!first);
        QVERIFY(!second);
        QCOMPARE(pid, qint64(-1));
        QCOMPARE(logged.size(), 1);
        QVERIFY2(program.isEmpty() || messagesNaming(program) == 1, qPrintable(logged.join('\n')));
        QVERIFY(!QFile::exists(marker));
    }

    void existingProgramStartsWithItsArguments()
    {
        const QString log = m_dir.filePath(QStringLiteral("calls.log"));
        const QString program = m_dir.filePath(QStringLiteral("companion-stand-in"));
        // One line per argument, then the working folder and whether it leads its own session.
        QVERIFY(writeScript(program,
                            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + QFile::encodeName(log)
                                + ".part'\npwd >> '" + QFile::encodeName(log)
                                + ".part'\n[ \"$(awk '{print $6}' /proc/$$/stat)\" = \"$$\" ] && echo leader >> '"
                                + QFile::encodeName(log) + ".part'\nmv '" + QFile::encodeName(log) + ".part' '"
                                + QFile::encodeName(log) + "'\n",
                            true));
        QTemporaryDir work;
        // Each of these would change if a shell read it: quotes would go, $HOME would expand, and
        // the semicolon would start a second command that creates x in the working folder.
        const QStringList arguments{QStringLiteral("/file-sha1"), QStringLiteral("/a path/with 'quotes' and $HOME"),
                                    QStringLiteral("1700000001; touch x"), QStringLiteral("ünïcode")};

        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        qint64 pid = -1;
        const bool started = ApUtilities::startProgram(program, arguments, work.path(), &pid);
        qInstallMessageHandler(previous);
        QVERIFY(started);
        QVERIFY(pid > 0);
        QVERIFY2(logged.isEmpty(), qPrintable(logged.join('\n')));

        // The script writes to a .part file and renames it at the end, so once the log exists it
        // is complete.
        QTRY_VERIFY(QFile::exists(log));
        const QStringList lines = linesOf(log);
        // With four arguments, entries 0 to 3 are the arguments, entry 4 is the folder and entry 5
        // the word "leader", written only if the session id equals the script's own process id.
        QCOMPARE(lines.mid(0, arguments.size()), arguments);
        QCOMPARE(QFileInfo(lines.value(arguments.size())).canonicalFilePath(), QFileInfo(work.path()).canonicalFilePath());
        QCOMPARE(lines.value(arguments.size() + 1), QStringLiteral("leader"));
        QVERIFY(!QFile::exists(work.filePath(QStringLiteral("x"))));
        // Nothing is left of it once it has ended: no zombie waits for this process.
        QTRY_COMPARE(processState(pid), char(0));
    }
};

VORLA_TEST_MAIN(TestProgramStart)
#include "test_program_start.moc"
