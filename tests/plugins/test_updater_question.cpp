// The update checker's question, in-process: the checker's classes with a real message box,
// the vendor stand-in on 127.0.0.1, and the shared word created as the main program creates it.
#include "core/ap_settings.h"
#include "plugins/updater/ap_plugin_updater.h"
#include "plugins/updater/ap_updater_notify.h"
#include "plugins/updater/updater_main_window.h"
#include "vendor_server.h"
#include "support/testutil.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSharedMemory>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Takes the browser's place: once registered as a URL handler, it receives each address that would
// have been opened and keeps them in order. QDesktopServices finds the slot by the name "open", so
// that name, its single QUrl argument and Q_OBJECT have to stay.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// Copies the word out under the segment's lock, so a write made under the same lock is never seen
// half done. The memory has to be attached already, since constData() gives null otherwise.
qint32 readWord(QSharedMemory& memory)
{
    qint32 value = 0;
    memory.lock();
    std::memcpy(&value, memory.constData(), sizeof value);
    memory.unlock();
    return value;
}

// The box is created inside the checker, so the test has no pointer to it and searches the
// top-level widgets instead. A box that exists but is hidden does not count; null means that no
// question is on screen yet.
ApInfoDialog* visibleBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<ApInfoDialog*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

class TestUpdaterQuestion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void sameVersionAsksNothing();
    void questionInTheChosenLanguage_data();
    void questionInTheChosenLanguage();

private:
    // Runs one check against a stand-in that publishes `published`, with running version
    // 135; `answer` clicks "ok", "cancel" or "close" in the box when it appears. Returns the
    // word's value.
    qint32 runCheck(int published, const QString& answer);

    // A member rather than a local of runCheck(), because answers() still asks it for its base URL
    // after the check. The next run replaces it.
    std::unique_ptr<VendorServer::Server> m_server;
    QString m_boxText;
    // The OK caption first, then the Cancel caption, the same order as the expected lists in the
    // language rows.
    QStringList m_buttonTexts;
    bool m_cancelShown = false;
    bool m_asked = false;
};

void TestUpdaterQuestion::initTestCase()
{
}

qint32 TestUpdaterQuestion::runCheck(int published, const QString& answer)
{
    VendorServer::Options options;
    options.updateVersion = published;
    m_server = std::make_unique<VendorServer::Server>(options);
    if (!m_server->start())
        qFatal("the vendor stand-in does not start");
    // Set before the window exists, so the whole check sees the address of this run's server.
    qputenv("VORLA_SERVER_URL", m_server->baseUrl().toUtf8());
    m_boxText.clear();
    m_cancelShown = false;
    m_asked = false;
    // create() fails when a segment with this key already exists. The local object detaches on
    // return, which lets the next run create the word afresh.
    QSharedMemory word(ApUpdaterNotify::memoryKey(QCoreApplication::applicationDirPath()));
    if (!word.create(sizeof(qint32)))
        qFatal("cannot create the shared word: %s", qPrintable(word.errorString()));
    // The word must hold UpdaterPending before the check starts: the wait at the end takes any
    // other value for the checker's answer.
    const qint32 pending = UpdaterPending;
    word.lock();
    std::memcpy(word.data(), &pending, sizeof pending);
    word.unlock();

    // The box runs its own loop inside the check: answer it from a timer in that loop.
    QTimer answerer;
    answerer.setInterval(20);
    // Every 20 ms this looks for the box and returns at once while there is none, so a check that
    // asks nothing leaves m_asked false.
    connect(&answerer, &QTimer::timeout, this, [&] {
        ApInfoDialog* box = visibleBox();
        if (!box)
            return;
        // Stopped before the click, so that a box still visible at the next tick is not answered
        // twice.
        answerer.stop();
        m_asked = true;
        if (auto* text = box->findChild<QPlainTextEdit*>())
            m_boxText = text->toPlainText();
        // Visibility and captions are read before the click, because a button inside a closed
        // dialog no longer counts as visible.
        m_cancelShown = box->cancel_pushButton->isVisible();
        m_buttonTexts = QStringList{box->ok_pushButton->text(), box->cancel_pushButton->text()};
        if (answer == QLatin1String("ok"))
            QTest::mouseClick(box->ok_pushButton, Qt::LeftButton);
        else if (answer == QLatin1String("cancel"))
            QTest::mouseClick(box->cancel_pushButton, Qt::LeftButton);
        else
            QTest::mouseClick(box->close_label, Qt::LeftButton);
    });
    answerer.start();

    MainWindow window;
    window.hide();
    window.startUpdate(QStringLiteral("Vorla"), m_server->url(QStringLiteral("/vrl/z_vrl_z/vorla/update/mac/update.vrlxml")), 135);
    // If the word never changes, the value returned is still UpdaterPending and the caller's
    // comparison with the expected answer fails.
    VorlaTest::waitUntil([&] { return readWord(word) != UpdaterPending; }, 30000);
    return readWord(word);
}

// Closing the box counts as declining, exactly like Cancel; OK alone leads to the product page.
void TestUpdaterQuestion::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("word");
    QTest::addColumn<bool>("pageOpened");
    QTest::newRow("OK") << QStringLiteral("ok") << int(UpdaterUpdateAccepted) << true;
    QTest::newRow("Cancel") << QStringLiteral("cancel") << int(UpdaterUpdateDeclined) << false;
    QTest::newRow("close mark") << QStringLiteral("close") << int(UpdaterUpdateDeclined) << false;
}

void TestUpdaterQuestion::answers()
{
    QFETCH(QString, answer);
    QFETCH(int, word);
    QFETCH(bool, pageOpened);
    UrlCatcher catcher;
    // Both schemes are caught, so a page opened under either one lands in the list and not in a
    // browser.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    // Version 136 is published against the running 135, so the checker has something to offer.
    const qint32 got = runCheck(136, answer);
    // The handlers go before the first check: a failing QVERIFY or QCOMPARE returns from the
    // function, and the handlers would then point to a destroyed catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QVERIFY(m_asked);
    QCOMPARE(m_boxText, QStringLiteral("An update package is available to download, do you want to continue?"));
    QVERIFY(m_cancelShown);
    QCOMPARE(got, qint32(word));
    // Comparing the whole list also proves that the page was opened once and nothing else was.
    if (pageOpened)
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(m_server->baseUrl() + QStringLiteral("/products/vorla.html"))});
    else
        QVERIFY(catcher.urls.isEmpty());
}

// With 135 published and 135 running there is nothing newer, so the word goes straight to
// UpdaterNoUpdate. The "ok" is used only if a box appears, and m_asked would then reveal it.
void TestUpdaterQuestion::sameVersionAsksNothing()
{
    QCOMPARE(runCheck(135, QStringLiteral("ok")), qint32(UpdaterNoUpdate));
    QVERIFY(!m_asked);
}

void TestUpdaterQuestion::questionInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("german") << QStringLiteral("german")
                            << QStringLiteral("Ein Update-Paket steht zum Herunterladen bereit. Möchten Sie fortfahren?")
                            << QStringList{QStringLiteral("OK"), QStringLiteral("Abbrechen")};
    QTest::newRow("korean") << QStringLiteral("korean")
                            << QStringLiteral("다운로드할 수 있는 업데이트 패키지가 있습니다. 계속하시겠습니까?")
                            << QStringList{QStringLiteral("확인"), QStringLiteral("취소")};
}

// The checker follows the main program's language, the message box's buttons included.
void TestUpdaterQuestion::questionInTheChosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, question);
    QFETCH(QStringList, buttons);
    // The language is stored before the check builds its window and removed before the first
    // comparison, so a failing row cannot pass its language on to later tests.
    ApSettings().setValue(QStringLiteral("Language"), language);
    const qint32 got = runCheck(136, QStringLiteral("cancel"));
    ApSettings().remove(QStringLiteral("Language"));
    QCOMPARE(got, qint32(UpdaterUpdateDeclined));
    QCOMPARE(m_boxText, question);
    QCOMPARE(m_buttonTexts, buttons);
}

int main(int argc, char** argv)
{
    // Qt does not register resources from a static library by itself, so they are initialised by
    // name before any widget needs them.
    Q_INIT_RESOURCE(ZiVevizez);
    QApplication app(argc, argv);
    TestUpdaterQuestion tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "test_updater_question.moc"
