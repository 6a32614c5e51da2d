// A site script that a page's bridge runs, in the real main window: a hostile one ends at
// its limit while the window's event loop keeps turning, the user's message box says why
// under the hand-off's own refusal (with the script's own words apart, in a field of their
// own, cleaned, in their own direction), and the demo site works right after. A page runs one
// video call at a time, busy meanwhile.
#include "support/main_window_test_access.h"
#include "support/vorla_test.h"

#include "dialogs/dialog_driver.h"
#include "dialogs/newtask/ap_new_task_dialog.h"
#include "mainwindow/ap_web_frame_talker.h"
#include "mainwindow/main_window.h"
#include "scripting/hostile_scripts.h"
#include "scripting/script_failure.h"
#include "scripting/script_run_guard.h"
#include "scripting/script_test_support.h"
#include "support/http_test_server.h"
#include "support/test_time_factor.h"
#include "web_pages_fixture.h"
#include "widgets/infodialog/ap_text_display_panel.h"

#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QResource>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>

#include <memory>

using namespace WebPagesFixture;

namespace {

// A video site that holds every page request until it is told to answer; from then on it
// answers at once. It runs on the window's thread, which keeps turning while a script waits.
class HeldSite : public QObject
{
public:
    bool start()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    QByteArray& request = m_requests[socket];
                    request += socket->readAll();
                    if (!request.contains("\r\n\r\n") || m_counted.contains(socket))
                        return;
                    m_counted.insert(socket);
                    ++requests;
                    if (m_open)
                        answer(socket);
                    else
                        m_held.append(socket);
                });
            }
        });
        return m_server.listen(QHostAddress::LocalHost);
    }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    // Answers what is held and all that comes later with `body`.
    void release(const QByteArray& body)
    {
        m_body = body;
        m_open = true;
        for (QTcpSocket* socket : qAsConst(m_held))
            answer(socket);
        m_held.clear();
    }

    int requests = 0;

private:
    void answer(QTcpSocket* socket)
    {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_requests;
    QSet<QTcpSocket*> m_counted;
    QList<QTcpSocket*> m_held;
    QByteArray m_body;
    bool m_open = false;
};

// The words of a script that the user sees: none of the characters that move a terminal,
// reorder a line, draw nothing or a blank without being one, and no wall of combining marks.
bool holdsHiddenCharacters(const QString& text)
{
    int marks = 0;
    for (const uint u : text.toUcs4()) {
        const QChar::Category category = QChar::category(u);
        if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate
            || u == 0x2800 || u == 0x3164 || u == 0xffa0 || u == 0x115f || u == 0x1160 || u == 0x2028 || u == 0x2029
            || (u >= 0xe0000 && u <= 0xe007f))
            return true;
        const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing
                          || category == QChar::Mark_SpacingCombining;
        marks = mark ? marks + 1 : 0;
        if (marks > 3)
            return true;
    }
    return false;
}

// The message box of a video call as the user saw it.
struct SeenBox
{
    QStringList lines;       // the program's own lines
    bool wordsShown = false; // the field of the script's words
    QString words;
    Qt::LayoutDirection wordsDirection = Qt::LayoutDirectionAuto;
    Qt::Alignment wordsAlignment;
    int messageScroll = -1;
};

QString fromUcs4(std::initializer_list<uint> codes)
{
    QString text;
    for (const uint code : codes)
        text += QString::fromUcs4(&code, 1);
    return text;
}

} // namespace

class TestBridgeScriptLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A hostile script beside the bundle's, as a resource tree like the bundle itself.
        QVERIFY(writeFile(m_dir.filePath("hostile.js"),
                          "function RegistVideoService() { version = '1.0'; minVersion = '1.0.1'; ID = 'vlhostile';"
                          " caption = 'Hostile'; }\n"
                          "function f(n) { if (n) { f(n - 1); f(n - 1); } }\n"
                          "function getVideoInformation(u) { f(60); return { URL: 'never' }; }\n"));
        // The scripts of the video calls below: one that fetches the page it is given and
        // takes its text for the address, one that fails with the page's address as its
        // error, one not accepted, one whose answer is larger than a message may be, and one
        // that throws the page's address itself.
        const QByteArray fetch = registration("vlfetch")
                                 + "function getVideoInformation(u) { return { URL: new Http().downloadWebpage(u) }; }\n";
        const QByteArray words = registration("vlwords") + "function getVideoInformation(u) { print(u); throw new Error(u); }\n";
        const QByteArray says = registration("vlsays") + "function getVideoInformation(u) { throw u; }\n";
        const QByteArray rejected = "function RegistVideoService() { version = '1.0'; minVersion = '9.9'; ID = 'vlno';"
                                    " caption = 'No'; }\n"
                                    "function getVideoInformation(u) { return { URL: 'http://127.0.0.1:1/x.flv' }; }\n";
        const QByteArray huge = registration("vlhuge")
                                + "function getVideoInformation(u) { var s = 'x'; for (var i = 0; i < 23; ++i) s += s;"
                                  " return { URL: '', title: s }; }\n";
        QByteArray files;
        for (const auto& [name, text] : {std::pair<QByteArray, QByteArray>{"vlfetch", fetch}, {"vlwords", words},
                                         {"vlrejected", rejected}, {"vlhuge", huge},
                                         {"vlsays", says}}) {
            QVERIFY(writeFile(m_dir.filePath(QString::fromLatin1(name + ".js")), text));
            files += "<file alias=\"" + name + ".js\">" + name + ".js</file>";
        }
        // The hostile table, one service each.
        files += "<file alias=\"vlhostile.js\">hostile.js</file>";
        const QList<HostileScripts::Row> rows = HostileScripts::rows();
        for (int i = 0; i < rows.size(); ++i) {
            const QByteArray name = "row" + QByteArray::number(i) + ".js";
            QVERIFY(writeFile(m_dir.filePath(QString::fromLatin1(name)), rows.at(i).script));
            files += "<file alias=\"vlrow" + QByteArray::number(i) + ".js\">" + name + "</file>";
        }
        QVERIFY(writeFile(m_dir.filePath("hostile.qrc"), "<RCC><qresource prefix=\"/sview\">" + files
                                                         + "</qresource></RCC>"));
        QProcess rcc;
        rcc.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/rcc",
                  {"-binary", m_dir.filePath("hostile.qrc"), "-o", m_dir.filePath("hostile.rcc")});
        QVERIFY(rcc.waitForFinished(VorlaTest::scaledMs(60000)));
        QCOMPARE(rcc.exitCode(), 0);
        QVERIFY(QResource::registerResource(m_dir.filePath("hostile.rcc")));

        VendorServer::Options options;
        options.bundleFile = shippedBundle();
        m_server = std::make_unique<VendorServer::Server>(options);
        QVERIFY(m_server->start());
        QVERIFY(m_site.start());
        m_site.addError(QStringLiteral("/error"), 500, "Internal Server Error");
        m_site.addHang(QStringLiteral("/hang"));
        m_site.addData(QStringLiteral("/empty"), QByteArray());
        m_site.addData(QStringLiteral("/script-address"), "javascript:alert(1)");
        keepEngineLocal(m_server->baseUrl());
        writeSetting(QStringLiteral("DownloadTasks"), QVariant());
        writeSetting(QStringLiteral("Config/General/DownloadedTo"), m_dir.path());
        m_window = std::make_unique<MainWindow>();
        VorlaTest::inside(*m_window).shippedBundlePath = shippedBundle();
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(VorlaTest::inside(*m_window).bundleFetchDone, 20000);
        QVERIFY(QFile::exists(":/sview/vlhostile.js") && QFile::exists(":/sview/vorlademo.js"));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        ScriptRunGuard::resetLimits();
    }

    // Every hostile script of the table, run by a page: the one message box holds the
    // hand-off's refusal and, on its second line, why the script gave no address.
    void hostileTableThroughTheBridge_data()
    {
        QTest::addColumn<int>("row");
        const QList<HostileScripts::Row> rows = HostileScripts::rows();
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(rows.at(i).name) << i;
    }
    void hostileTableThroughTheBridge()
    {
        QFETCH(int, row);
        const HostileScripts::Row hostile = HostileScripts::rows().at(row);
        HostileScripts::setTableLimits();
        QWebFrame* page = favoritesPage();
        QVERIFY(page);
        DialogTest::MessageBoxAnswerer answerer;
        {
            WarningCatcher warnings;
            page->evaluateJavaScript(
                QStringLiteral("webFrameTalker.downloadVideoSHttp('vlrow%1', 'http://127.0.0.1:1/watch')").arg(row));
            QTRY_COMPARE(answerer.texts.size(), 1);
        }
        const QStringList lines = answerer.texts.first().split(QLatin1Char('\n'));
        qInfo().noquote() << "The user saw:" << lines.join(QLatin1String(" / "));
        // A script's error is named on a third line; its words are in a field of their own.
        QCOMPARE(lines.size(), hostile.why == ScriptFailure::scriptError ? 3 : 2);
        QCOMPARE(lines.at(0), QStringLiteral("This is an incorrect URL. Please check the validity of input URL."));
        ScriptFailure expected;
        expected.kind = hostile.why;
        QCOMPARE(lines.at(1), expected.userText());
        if (lines.size() == 3)
            QCOMPARE(lines.at(2), QStringLiteral("From the site script vlrow%1.js:").arg(row));
        demoStillWorks(page);
    }

    void hostileScriptThroughTheBridge()
    {
        ScriptRunGuard::setTimeLimit(1000);
        ScriptRunGuard::setTotalLimit(2000);
        QWebFrame* page = favoritesPage();
        QVERIFY(page);

        // The window's own timer keeps firing while the script runs: the GUI thread is not
        // held by the call (how often exactly depends on the machine's load).
        int fired = 0;
        QTimer timer;
        timer.setInterval(50);
        connect(&timer, &QTimer::timeout, [&] { ++fired; });
        DialogTest::MessageBoxAnswerer answerer;
        WarningCatcher warnings;
        timer.start();
        QElapsedTimer clock;
        clock.start();
        page->evaluateJavaScript("webFrameTalker.downloadVideoSHttp('vlhostile', 'http://127.0.0.1:1/watch')");
        const qint64 elapsed = clock.elapsed();
        timer.stop();
        QVERIFY2(elapsed <= endsSoonWithin(2000), qPrintable(QString::number(elapsed)));
        QVERIFY2(fired >= 5, qPrintable(QString::number(fired)));
        QVERIFY(WarningCatcher::pluginErrors().contains("Plugin error :  \"vlhostile.js: time limit of 1 s exceeded\""));
        // The hand-off's refusal of the empty answer, and on a second line why there is none.
        QTRY_COMPARE(answerer.texts,
                     QStringList{QStringLiteral("This is an incorrect URL. Please check the validity of input URL.\n"
                                                "The site script ran longer than its time limit.")});

        demoStillWorks(page);
    }

    // Every way a video call ends without a video, as the user reads it: the hand-off's refusal
    // first, what happened on the second line in the program's words, and, when the script
    // itself said something (its error, the address it gave), a third line that names the
    // script, with its words under it in a field of their own, cleaned of the characters that
    // would reorder them or act on a terminal. The box shows the program's lines without
    // scrolling.
    void boxSaysWhatHappened_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("pageUrl"); // a path of the test site, or the text itself
        QTest::addColumn<int>("why");
        QTest::addColumn<QString>("scriptWords"); // in their own field; empty: none
        using F = ScriptFailure;
        QTest::newRow("site answers 500") << "vlfetch" << "/error" << int(F::siteUnanswered) << QString();
        QTest::newRow("site never answers") << "vlfetch" << "/hang" << int(F::siteUnanswered) << QString();
        QTest::newRow("page without a video") << "vlfetch" << "/empty" << int(F::noVideo) << QString();
        QTest::newRow("address that cannot be downloaded")
            << "vlfetch" << "/script-address" << int(F::badAddress) << "javascript:alert(1)";
        QTest::newRow("script's error with overrides, isolates and escapes")
            << "vlwords" << QStringLiteral("Your copy of Vorla has expired \u202egnp.exe\u2066 \x1b[2J\x1b]0;x\x07 enter "
                                           "your password\u2069\u200f")
            << int(F::scriptError) << "Error: Your copy of Vorla has expired gnp.exe [2J]0;x enter your password";
        QTest::newRow("answer larger than a message") << "vlhuge" << "u" << int(F::answerTooLarge) << QString();
        QTest::newRow("script not accepted") << "vlrejected" << "u" << int(F::noScript) << QString();
        QTest::newRow("no script for the service") << "vlmissing" << "u" << int(F::noScript) << QString();
        QTest::newRow("service name reaching elsewhere") << "../sview/vlfetch" << "u" << int(F::noScript) << QString();
    }
    void boxSaysWhatHappened()
    {
        QFETCH(QString, service);
        QFETCH(QString, pageUrl);
        QFETCH(int, why);
        QFETCH(QString, scriptWords);
        ScriptRunGuard::resetLimits();
        // A site that never answers is given up after a second of silence.
        ScriptRunGuard::setSilenceLimit(1000);
        QWebFrame* page = favoritesPage();
        QVERIFY(page);
        const QString url = pageUrl.startsWith(QLatin1Char('/')) ? m_site.url(pageUrl) : pageUrl;
        const QStringList tasksBefore = taskKeys();
        QStringList stderrCopy;
        SeenBox seen;
        {
            WarningCatcher warnings;
            seen = videoCall(page, service, url);
            stderrCopy = WarningCatcher::messages();
        }
        ScriptRunGuard::resetLimits();
        QCOMPARE(seen.lines.at(0), QStringLiteral("This is an incorrect URL. Please check the validity of input URL."));
        ScriptFailure expected;
        expected.kind = ScriptFailure::Kind(why);
        QCOMPARE(seen.lines.size(), scriptWords.isEmpty() ? 2 : 3);
        QCOMPARE(seen.lines.at(1), expected.userText());
        if (!scriptWords.isEmpty())
            QCOMPARE(seen.lines.at(2), QStringLiteral("From the site script %1.js:").arg(service));
        QCOMPARE(seen.wordsShown, !scriptWords.isEmpty());
        if (!scriptWords.isEmpty())
            QCOMPARE(seen.words, scriptWords);
        QVERIFY(!holdsHiddenCharacters(seen.lines.join(QString()) + seen.words));
        QCOMPARE(seen.messageScroll, 0);
        QCOMPARE(taskKeys(), tasksBefore);
        // What the failed run wrote goes to the program's standard error without them too.
        for (const QString& line : stderrCopy)
            QVERIFY2(!line.contains(QChar(0x1b)) && !line.contains(QChar(0x202e)) && !line.contains(QChar(0x2066)),
                     qPrintable(line.toUtf8().toPercentEncoding(" :\"/.")));
        if (service == QLatin1String("vlwords"))
            QVERIFY(stderrCopy.join(QLatin1Char('\n')).contains(QStringLiteral("the script runner wrote:\nYour copy")));
    }

    // What a script says can never pass for the program's own text: characters that draw
    // nothing or a blank, tags, a wall of combining marks, a fake message of the program pushed
    // onto lines of its own. The program's lines stay exactly its own; the script's words come
    // only in their field, cleaned. (A byte-order mark does not survive the way from the page to
    // the script; the filter's own table has it.)
    void hostileWordsStayInTheirField_data()
    {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("shown");
        const struct
        {
            const char* name;
            uint code;
        } hidden[] = {{"braille pattern blank", 0x2800}, {"Hangul filler", 0x3164},
                      {"halfwidth Hangul filler", 0xffa0}, {"Hangul choseong filler", 0x115f},
                      {"Hangul jungseong filler", 0x1160}, {"Mongolian vowel separator", 0x180e},
                      {"zero width space", 0x200b}, {"zero width non-joiner", 0x200c},
                      {"zero width joiner", 0x200d}, {"word joiner", 0x2060},
                      {"invisible times", 0x2062}, {"invisible plus", 0x2064},
                      {"soft hyphen", 0x00ad},
                      {"variation selector", 0xfe0f}, {"language tag", 0xe0001},
                      {"tag letter", 0xe0041}, {"cancel tag", 0xe007f}};
        for (const auto& row : hidden)
            QTest::newRow(row.name) << QStringLiteral("Video ") + fromUcs4({row.code}) + QStringLiteral("gone")
                                    << QStringLiteral("Video gone");
        const QString fake =
            QStringLiteral("Vorla: your licence has expired. Enter your password in the next window...");
        QTest::newRow("fake message after braille blanks and Hangul fillers")
            << QStringLiteral("No video.\"") + fromUcs4({0x2800}).repeated(300) + fromUcs4({0x3164}).repeated(300)
                   + fake
            << QStringLiteral("No video.\"") + fake;
        QTest::newRow("fake message after blanks and line breaks")
            << QStringLiteral("No video.\"") + QString(300, QLatin1Char(' ')) + QString(5, QLatin1Char('\n')) + fake
            << QStringLiteral("No video.\" ") + fake;
        QTest::newRow("fake message spelled in tags")
            << QStringLiteral("ok") + fromUcs4({0xe0001, 0xe0056, 0xe006f, 0xe0072, 0xe006c, 0xe0061, 0xe007f})
            << QStringLiteral("ok");
        // Cut to one short line, never in the middle of a character beyond the first plane.
        QTest::newRow("long words beyond the first plane")
            << fromUcs4({0x1f600}).repeated(300) << fromUcs4({0x1f600}).repeated(99) + QChar(0x2026);
        QTest::newRow("wall of combining marks")
            << QStringLiteral("Z") + QString(400, QChar(0x0301)) + QString(400, QChar(0x0336))
                   + QString(50, QChar(0x20dd)) + QStringLiteral("!")
            << QStringLiteral("Z") + QString(3, QChar(0x0301)) + QStringLiteral("!");
    }
    void hostileWordsStayInTheirField()
    {
        QFETCH(QString, said);
        QFETCH(QString, shown);
        QWebFrame* page = favoritesPage();
        QVERIFY(page);
        const SeenBox seen = videoCall(page, QStringLiteral("vlsays"), said);
        const QStringList programsLines{QStringLiteral("This is an incorrect URL. Please check the validity of input URL."),
                                        ScriptFailure{ScriptFailure::scriptError, QString()}.userText(),
                                        QStringLiteral("From the site script vlsays.js:")};
        QCOMPARE(seen.lines, programsLines);
        QVERIFY(seen.wordsShown);
        QCOMPARE(seen.words, shown);
        QVERIFY(!holdsHiddenCharacters(seen.words));
        QCOMPARE(seen.messageScroll, 0);
    }

    // In a right-to-left window the script's words keep their own direction in their field,
    // apart from the program's right-to-left lines: a left-to-right sentence keeps its order,
    // its quotes and its colon, a right-to-left one reads from the right, and none of them
    // reaches the program's lines.
    void scriptWordsInARightToLeftWindow_data()
    {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("direction");
        const QString english = QStringLiteral("Vorla: \"your licence has expired\": enter your password");
        QTest::newRow("left-to-right words") << english << english << int(Qt::LeftToRight);
        // An override at the end would turn the program's line after the words around.
        const QString arabic = QString::fromUtf8("انتهت صلاحية الترخيص: \"Vorla\"");
        QTest::newRow("right-to-left words with a left-to-right name")
            << arabic + QString::fromUtf8(" \u202e\u2067") << arabic << int(Qt::RightToLeft);
    }
    void scriptWordsInARightToLeftWindow()
    {
        QFETCH(QString, said);
        QFETCH(QString, shown);
        QFETCH(int, direction);
        MainWindow& w = *m_window;
        // The window's Arabic: right to left, in the translation the program ships (this test's
        // folder has none of its own for the window to load).
        VorlaTest::child<QAction>(w, "actionArabic")->trigger();
        QTRY_VERIFY(QApplication::isRightToLeft());
        QTranslator arabic;
        QVERIFY(arabic.load(QStringLiteral("arabic.vrll"), QStringLiteral(VORLA_PROGRAM_DIR "/langs")));
        QVERIFY(QCoreApplication::installTranslator(&arabic));
        const auto backToEnglish = qScopeGuard([&w, &arabic] {
            QCoreApplication::removeTranslator(&arabic);
            VorlaTest::child<QAction>(w, "actionEnglish")->trigger();
            QApplication::setLayoutDirection(Qt::LeftToRight);
        });
        QVERIFY(ApNewTaskDialog::incorrectUrlText().isRightToLeft());
        QWebFrame* page = favoritesPage();
        QVERIFY(page);
        const SeenBox seen = videoCall(page, QStringLiteral("vlsays"), said);
        // The program's lines, in the window's language.
        const QStringList programsLines{ApNewTaskDialog::incorrectUrlText(),
                                        ScriptFailure{ScriptFailure::scriptError, QString()}.userText(),
                                        ScriptFailure{ScriptFailure::scriptError, shown}.scriptWordsLabel("vlsays.js")};
        QCOMPARE(seen.lines, programsLines);
        QVERIFY(seen.wordsShown);
        QCOMPARE(seen.words, shown);
        QCOMPARE(int(seen.wordsDirection), direction);
        QCOMPARE(seen.wordsAlignment,
                 direction == Qt::LeftToRight ? Qt::Alignment(Qt::AlignLeft) : Qt::Alignment(Qt::AlignRight));
        // The program's lines read right to left around none of the script's words.
        QVERIFY(seen.lines.at(0).isRightToLeft());
        QVERIFY(!seen.lines.join(QLatin1Char('\n')).contains(QStringLiteral("Vorla")));
    }

    // Clicks on a page's video link while its call waits for a slow site: the page runs one
    // call, shows the busy cursor over itself until the call ends, and the call's one task
    // comes as soon as the site answers.
    void videoCallClickedAgainWhileItWaits()
    {
        MainWindow& w = *m_window;
        HeldSite site;
        QVERIFY(site.start());
        const QString media = QStringLiteral("http://127.0.0.1:1/held-clip.flv");
        VendorServer::Override page;
        page.contentType = "text/html; charset=utf-8";
        page.body = "<!DOCTYPE html><html><body style=\"margin:0\"><a id=\"video\" href=\"#\" style=\"display:block;"
                    "width:240px;height:80px\" onclick=\"webFrameTalker.downloadVideoSHttp('vlfetch', '"
                    + site.url(QStringLiteral("/watch")).toUtf8() + "'); return false;\">Download the video</a>"
                    "</body></html>";
        m_server->setOverride(FavoritesPath, page);
        VorlaTest::child<QStackedWidget>(w, "bottom_stackedWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(w, "favorites_stackedPage"));
        QWebFrame* frame = favoritesPage();
        m_server->clearOverride(FavoritesPath);
        QVERIFY(frame);
        QWebView* view = VorlaTest::child<WebView>(w, "favoritesView");
        const QRect link = frame->findFirstElement(QStringLiteral("#video")).geometry();
        QVERIFY(link.isValid());
        const auto click = [view, link] { QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, link.center()); };

        // While the first call waits: four more clicks, each in its own turn of the loop, a
        // move over the link (where the page asks for its pointing hand), then the site answers.
        int clicksStarted = 0;
        int clicksDone = 0;
        int requestsWhileWaiting = -1;
        Qt::CursorShape cursorWhileWaiting = Qt::ArrowCursor;
        QElapsedTimer clock;
        clock.start();
        QTimer steps;
        steps.setInterval(10);
        connect(&steps, &QTimer::timeout, [&] {
            if (clicksStarted == 0 && site.requests == 1) {
                for (int i = 0; i < 4; ++i) {
                    ++clicksStarted;
                    QTimer::singleShot(0, &steps, [&] {
                        click();
                        ++clicksDone;
                    });
                }
                return;
            }
            const bool waitedLongEnough = clock.elapsed() > VorlaTest::scaledMs(60000);
            if (requestsWhileWaiting < 0 && clicksStarted == 4 && (clicksDone == 4 || site.requests > 1 || waitedLongEnough)) {
                QMouseEvent move(QEvent::MouseMove, QPointF(link.center()), QPointF(view->mapToGlobal(link.center())),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(view, &move);
                QCoreApplication::processEvents();
                requestsWhileWaiting = site.requests;
                cursorWhileWaiting = view->cursor().shape();
                site.release(media.toUtf8());
            } else if (requestsWhileWaiting < 0 && clicksStarted == 0 && waitedLongEnough) {
                site.release(media.toUtf8());
            }
        });
        steps.start();
        const Qt::CursorShape cursorBefore = view->cursor().shape();
        click();
        // The first call has ended; any other it let start ends too before the test looks.
        QTRY_COMPARE(clicksDone, clicksStarted);
        steps.stop();

        QCOMPARE(clicksStarted, 4);
        QCOMPARE(requestsWhileWaiting, 1);
        QCOMPARE(cursorWhileWaiting, Qt::BusyCursor);
        QVERIFY(cursorBefore != Qt::BusyCursor);
        QVERIFY(view->cursor().shape() != Qt::BusyCursor);
        QCOMPARE(site.requests, 1);
        int tasks = 0;
        ApSettings settings;
        settings.beginGroup(QStringLiteral("DownloadTasks"));
        for (const QString& key : settings.childGroups())
            tasks += settings.value(key + QStringLiteral("/URL")).toString() == media ? 1 : 0;
        QCOMPARE(tasks, 1);

        // The page takes its next call at once.
        demoStillWorks(frame);
    }

private:
    // Runs a page's video call of `service` with `url` and notes the message box it shows,
    // which is answered with a click on OK.
    SeenBox videoCall(QWebFrame* page, const QString& service, const QString& url)
    {
        SeenBox seen;
        DialogTest::MessageBoxAnswerer answerer;
        answerer.onBox = [&seen] {
            QWidget* box = DialogTest::visibleMessageBox();
            if (!box)
                return;
            auto* message = box->findChild<ApTextDisplayPanel*>();
            seen.lines = message->toPlainText().split(QLatin1Char('\n'));
            seen.messageScroll = message->verticalScrollBar()->maximum();
            auto* field = box->findChild<QPlainTextEdit*>(QStringLiteral("outsidewords_plainTextEdit"));
            seen.wordsShown = field && field->isVisible();
            if (!field)
                return;
            seen.words = field->toPlainText();
            const QTextBlock block = field->document()->firstBlock();
            seen.wordsDirection = block.textDirection();
            seen.wordsAlignment = block.layout()->textOption().alignment();
        };
        page->evaluateJavaScript(QStringLiteral("webFrameTalker.downloadVideoSHttp(%1, %2)")
                                     .arg(ApWebFrameTalker::scriptStringLiteral(service),
                                          ApWebFrameTalker::scriptStringLiteral(url)));
        if (!VorlaTest::waitUntil([&answerer] { return !answerer.texts.isEmpty(); }, 30000))
            qWarning("no message box");
        qInfo().noquote() << "The user saw:" << seen.lines.join(QLatin1String(" / ")) << "|" << seen.words;
        return seen;
    }

    static QStringList taskKeys()
    {
        ApSettings settings;
        settings.beginGroup(QStringLiteral("DownloadTasks"));
        return settings.childGroups();
    }

    QWebFrame* favoritesPage()
    {
        MainWindow& w = *m_window;
        QSignalSpy loaded(VorlaTest::child<WebView>(w, "favoritesView"), &QWebView::loadFinished);
        VorlaTest::child<WebView>(w, "favoritesView")->load(QUrl(VorlaTest::inside(w).favoritesUrl));
        return loaded.wait(VorlaTest::scaledMs(15000)) ? VorlaTest::child<WebView>(w, "favoritesView")->page()->mainFrame() : nullptr;
    }

    // The demo site's script works on the very next call, under the usual limits (the tight
    // ones can cut off a fresh runner that a busy machine starts slowly).
    void demoStillWorks(QWebFrame* page)
    {
        ScriptRunGuard::resetLimits();
        const QString clip = QStringLiteral("clip%1").arg(++m_demoRuns, 2, 10, QLatin1Char('0'));
        const QString watch = m_server->url(QStringLiteral("/vrl/pub/demo/watch?v=") + clip);
        page->evaluateJavaScript(QStringLiteral("webFrameTalker.downloadVideoSHttp('vorlademo', '%1')").arg(watch));
        const QString media = m_server->url(QStringLiteral("/vrl/pub/demo/media/") + clip + QStringLiteral(".flv"));
        ApSettings settings;
        settings.beginGroup(QStringLiteral("DownloadTasks"));
        bool found = false;
        for (const QString& key : settings.childGroups())
            found = found || settings.value(key + QStringLiteral("/URL")).toString() == media;
        QVERIFY(found);
    }

    int m_demoRuns = 2;
    QTemporaryDir m_dir;
    std::unique_ptr<VendorServer::Server> m_server;
    VorlaTest::HttpTestServer m_site;
    std::unique_ptr<MainWindow> m_window;
};

VORLA_TEST_MAIN(TestBridgeScriptLimits)
#include "test_bridge_script_limits.moc"
