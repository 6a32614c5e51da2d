// The command channel with a live server and a real QLocalSocket client on the derived name.
#include "plugins/common/ap_command_channel.h"
#include "support/testutil.h"

#include "core/ap_local_server_name.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

const QString kProgram = QStringLiteral("channeltest");
const QString kWord = QStringLiteral("geo-ip");

struct Recorder
{
    QStringList arguments;
    bool closeConnection = true;
    ApCommandChannel::Handler handler()
    {
        return [this](const QString& argument) {
            arguments << argument;
            return closeConnection;
        };
    }
};

// Sends one message and reports whether the channel closed the connection.
bool sendAndSeeClosed(const QString& serverName, const QByteArray& message, Recorder& recorder,
                      int expectedCalls, bool closeExpected = true)
{
    QLocalSocket client;
    client.connectToServer(serverName);
    if (!client.waitForConnected(VorlaTest::scaledMs(5000)))
        return false;
    client.write(message);
    client.flush();
    if (expectedCalls > 0)
        VorlaTest::waitUntil([&] { return recorder.arguments.size() >= expectedCalls; }, 5000);
    // A closed connection shows within the wait; an open one is still there after it.
    return VorlaTest::waitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; },
                                closeExpected ? 10000 : 1000);
}

} // namespace

class TestCommandChannel : public QObject
{
    Q_OBJECT
private slots:
    void messages_data();
    void messages();
    void keepsOpenWhenTheHandlerSays();
    void splitMessageIsLost();
    void leavesTheExecutableAlone();
    void secondInstanceRunsWithoutChannel();
    void listensAfterAKilledInstance();
};

void TestCommandChannel::messages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QStringList>("handled");
    QTest::addColumn<bool>("closed");
    QTest::newRow("plain") << QByteArray("{geo-ip=>[vrl]@192.0.2.7&no}")
                           << QStringList{QStringLiteral("192.0.2.7&no")} << true;
    QTest::newRow("argument with blanks, as sent")
        << QByteArray("{geo-ip=>[vrl]@  http://a/b  }") << QStringList{QStringLiteral("  http://a/b  ")} << true;
    QTest::newRow("doubled separator") << QByteArray("{geo-ip=>[vrl]@=>[vrl]@x&y}")
                                       << QStringList{QStringLiteral("x&y")} << true;
    QTest::newRow("further parts ignored") << QByteArray("junk{geo-ip=>[vrl]@a=>[vrl]@b}tail")
                                           << QStringList{QStringLiteral("a")} << true;
    QTest::newRow("two messages, first only")
        << QByteArray("{geo-ip=>[vrl]@one}{geo-ip=>[vrl]@two}") << QStringList{QStringLiteral("one")} << true;
    QTest::newRow("UTF-8 argument") << QByteArray("{geo-ip=>[vrl]@\xc3\x9c\x62\x65r}")
                                    << QStringList{QString::fromUtf8("Über")} << true;
    QTest::newRow("no separator") << QByteArray("{geo-ip}") << QStringList() << true;
    QTest::newRow("empty argument") << QByteArray("{geo-ip=>[vrl]@}") << QStringList() << true;
    QTest::newRow("capitals") << QByteArray("{GEO-IP=>[vrl]@x}") << QStringList() << true;
    QTest::newRow("no braces") << QByteArray("geo-ip=>[vrl]@x") << QStringList() << false;
    QTest::newRow("no closing brace") << QByteArray("{geo-ip=>[vrl]@x") << QStringList() << false;
    QTest::newRow("NUL before the brace") << QByteArray("\0{geo-ip=>[vrl]@x}", 18) << QStringList() << false;
}

void TestCommandChannel::messages()
{
    QFETCH(QByteArray, message);
    QFETCH(QStringList, handled);
    QFETCH(bool, closed);
    Recorder recorder;
    ApCommandChannel channel(kProgram, kWord, recorder.handler());
    QVERIFY(channel.isListening());
    QCOMPARE(sendAndSeeClosed(channel.serverName(), message, recorder, handled.size(), closed), closed);
    QCOMPARE(recorder.arguments, handled);
}

void TestCommandChannel::keepsOpenWhenTheHandlerSays()
{
    Recorder recorder;
    recorder.closeConnection = false;
    ApCommandChannel channel(kProgram, QStringLiteral("images-url"), recorder.handler());
    QLocalSocket client;
    client.connectToServer(channel.serverName());
    QVERIFY(client.waitForConnected(VorlaTest::scaledMs(5000)));
    client.write("{images-url=>[vrl]@ftp://x}");
    QVERIFY(VorlaTest::waitUntil([&] { return recorder.arguments.size() == 1; }, 5000));
    // The same connection still carries the next message.
    recorder.closeConnection = true;
    client.write("{images-url=>[vrl]@http://127.0.0.1/}");
    QVERIFY(VorlaTest::waitUntil([&] { return recorder.arguments.size() == 2; }, 5000));
    QCOMPARE(recorder.arguments.last(), QStringLiteral("http://127.0.0.1/"));
    QVERIFY(VorlaTest::waitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; }, 5000));
}

void TestCommandChannel::splitMessageIsLost()
{
    Recorder recorder;
    ApCommandChannel channel(kProgram, kWord, recorder.handler());
    QLocalSocket client;
    client.connectToServer(channel.serverName());
    QVERIFY(client.waitForConnected(VorlaTest::scaledMs(5000)));
    client.write("{geo-ip=>[vrl]@192.0");
    client.flush();
    QTest::qWait(200);
    client.write(".2.7}");
    client.flush();
    QTest::qWait(200);
    QVERIFY(recorder.arguments.isEmpty());
    QCOMPARE(client.state(), QLocalSocket::ConnectedState);
}

void TestCommandChannel::leavesTheExecutableAlone()
{
    const QString exe = QCoreApplication::applicationFilePath();
    const QFileInfo before(exe);
    Recorder recorder;
    {
        ApCommandChannel channel(kProgram, kWord, recorder.handler());
        QVERIFY(channel.isListening());
        // The socket lives in this user's own folder, under a name derived from the program.
        const QFileInfo socket(channel.serverName());
        QVERIFY(socket.fileName().startsWith(kProgram + QLatin1Char('-')));
        QCOMPARE(socket.absolutePath(), QFileInfo(ApUtilities::localSocketFolder()).absoluteFilePath());
        QVERIFY(socket.absoluteFilePath() != QFileInfo(exe).absoluteFilePath());
    }
    const QFileInfo after(exe);
    QVERIFY(after.isFile());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.lastModified(), before.lastModified());
}

void TestCommandChannel::secondInstanceRunsWithoutChannel()
{
    Recorder first;
    Recorder second;
    ApCommandChannel one(kProgram, kWord, first.handler());
    QVERIFY(one.isListening());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Another instance")));
    ApCommandChannel two(kProgram, kWord, second.handler());
    QVERIFY(!two.isListening());
    QVERIFY(sendAndSeeClosed(one.serverName(), "{geo-ip=>[vrl]@still-first}", first, 1));
    QCOMPARE(first.arguments, QStringList{QStringLiteral("still-first")});
    QVERIFY(second.arguments.isEmpty());
}

void TestCommandChannel::listensAfterAKilledInstance()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORLA_CHANNEL_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted(VorlaTest::scaledMs(10000)));
    QVERIFY(VorlaTest::waitUntil([&] { return child.canReadLine(); }, 30000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("listening"));
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(VorlaTest::scaledMs(10000)));

    Recorder recorder;
    ApCommandChannel channel(kProgram, kWord, recorder.handler());
    QVERIFY(channel.isListening());
    QVERIFY(sendAndSeeClosed(channel.serverName(), "{geo-ip=>[vrl]@after-kill}", recorder, 1));
    QCOMPARE(recorder.arguments, QStringList{QStringLiteral("after-kill")});
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("VORLA_CHANNEL_CHILD")) {
        ApCommandChannel channel(kProgram, kWord, [](const QString&) { return true; });
        std::printf("%s\n", channel.isListening() ? "listening" : "not listening");
        std::fflush(stdout);
        return app.exec();
    }
    TestCommandChannel tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "test_command_channel.moc"
