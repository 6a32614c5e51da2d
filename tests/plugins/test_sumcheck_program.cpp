// The real sumcheck program on a virtual X display: started as the main program starts it,
// with "/file" and a path holding non-ASCII letters and a blank.
#include "xdg_open_stand_in.h"
#include "support/testutil.h"
#include "support/vorla_test.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

class TestSumcheckProgram : public QObject
{
    Q_OBJECT
private slots:
    void showsItsWindow();
};

void TestSumcheckProgram::showsItsWindow()
{
    QVERIFY(PluginTest::installXdgOpenStandIn(QDir::tempPath() + QStringLiteral("/xdg-stand-in")));
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromUtf8("Überblick 1.iso"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("data");
    }
    const QString bin = QStringLiteral(VORLA_BIN_DIR);
    qint64 pid = 0;
    QVERIFY(QProcess::startDetached(bin + QStringLiteral("/sumcheck"), {QStringLiteral("/file"), file}, bin, &pid));
    QVERIFY(pid > 0);
    auto windowListed = [] {
        QProcess info;
        info.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
        info.waitForFinished(VorlaTest::scaledMs(10000));
        return info.readAllStandardOutput().contains("\"File Integrity Verifier - Vorla\"");
    };
    const bool shown = VorlaTest::waitUntil(windowListed, 30000);
    ::kill(pid_t(pid), SIGTERM);
    QVERIFY2(shown, "no window \"File Integrity Verifier - Vorla\" appeared");
    // The profile is empty: the program read the main program's store without creating it.
    QVERIFY(!QFileInfo::exists(QFile::decodeName(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Vorla/vorla.conf")));
}

VORLA_TEST_MAIN(TestSumcheckProgram)
#include "test_sumcheck_program.moc"
