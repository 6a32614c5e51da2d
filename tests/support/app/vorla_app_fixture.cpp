#include "vorla_app_fixture.h"

#include "core/ap_settings.h"
#include "support/main_window_test_access.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>

VorlaAppFixture::VorlaAppFixture()
{
    // Polling keeps working while a dialog's exec() blocks the test function, because the dialog's
    // own event loop still fires the timer.
    m_modalWatch.setInterval(20);
    connect(&m_modalWatch, &QTimer::timeout, this, &VorlaAppFixture::answerModals);
    m_modalWatch.start();
    // Qt calls the handler by its name, so catchOpenedUrl must stay a slot and this string must
    // change with it.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "catchOpenedUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "catchOpenedUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "catchOpenedUrl");
}

VorlaAppFixture::~VorlaAppFixture()
{
    stop();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// On failure the environment and settings are left untouched. vendorServer() dereferences
// m_server, so it may be called only after this.
bool VorlaAppFixture::prepare(QString* error)
{
    m_server = std::make_unique<VendorServer::Server>();
    if (!m_server->start(error))
        return false;
    qputenv("VORLA_SERVER_URL", m_server->baseUrl().toUtf8());
    // Port 0 lets the system pick a free port, so test programs running at once do not collide.
    qputenv("VORLA_LISTEN_ADDRESS", "127.0.0.1:0");
    // The stand-ins note their starts in this test program's own folder.
    QDir().mkpath(standInCallsFolder());
    qputenv("VORLA_STAND_IN_CALLS_DIR", QFile::encodeName(standInCallsFolder()));
    storeValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
    for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
        storeValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
    return true;
}

void VorlaAppFixture::start(const QStringList& arguments)
{
    // Without this, the new windows would be built while the old ones still exist, as the
    // assignment below destroys those last.
    stop();
    auto* app = qobject_cast<ApVrlApplication*>(QCoreApplication::instance());
    if (!app)
        qFatal("VorlaAppFixture needs the program's application object (VORLA_APP_TEST_MAIN)");
    const ApStartupArguments parsed =
        parseStartupArguments(QStringList{QCoreApplication::applicationFilePath()} + arguments);
    m_windows = std::make_unique<ApProgramWindows>(*app, parsed);
}

bool VorlaAppFixture::awaitStartupPages()
{
    // False means the time ran out. The windows must already be built, or window() aborts the test
    // program.
    return QTest::qWaitFor([this] { return VorlaTest::inside(window()).bundleFetchDone; }, VorlaTest::scaledMs(60000));
}

void VorlaAppFixture::stop()
{
    // Does nothing when no windows exist, so start(), endRound() and the destructor can call it
    // freely.
    m_windows.reset();
}

void VorlaAppFixture::endRound()
{
    // Dropped first, as the handler may refer to locals of a test function that has ended.
    // onMessage, answersMessageBoxes and the noted URLs carry over.
    onModal = nullptr;
    stop();
    clearMessages();
    ApSettings settings;
    settings.remove(QStringLiteral("DownloadTasks"));
}

MainWindow& VorlaAppFixture::window()
{
    if (!m_windows)
        qFatal("VorlaAppFixture: the windows are not built");
    return m_windows->mainWindow;
}

ApSpeedGuiFloating& VorlaAppFixture::floatingWindow()
{
    if (!m_windows)
        qFatal("VorlaAppFixture: the windows are not built");
    return m_windows->floatingWindow;
}

void VorlaAppFixture::answerModals()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        if (widget->inherits("ApInfoDialog")) {
            // A box left to the test does not reach onModal either.
            if (!answersMessageBoxes)
                continue;
            const QPlainTextEdit* text = widget->findChild<QPlainTextEdit*>();
            const QString shown = text ? text->toPlainText() : QString();
            // A box is noted once: it may take a moment to go after its OK.
            if (widget->property("vorlaFixtureSeen").toBool())
                continue;
            // The mark sits on the widget: a box that takes 50 ms to close meets further ticks but
            // is noted once, while a new box with the same text is noted again.
            widget->setProperty("vorlaFixtureSeen", true);
            m_messages.append(shown);
            if (onMessage)
                onMessage(shown);
            // Clicked as a button, not through the pointer: a box not yet exposed would let
            // a pointer click land on the window below it (and clear a table's selection).
            if (auto* ok = widget->findChild<QPushButton*>(QStringLiteral("ok_pushButton")))
                ok->click();
            continue;
        }
        // No mark is kept here, so the handler must bear being called repeatedly for one window.
        if (onModal && (widget->isModal() || widget->windowModality() != Qt::NonModal))
            onModal(widget);
    }
}

void VorlaAppFixture::catchOpenedUrl(const QUrl& url)
{
    m_openedUrls.append(url);
}

QString VorlaAppFixture::applicationFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString VorlaAppFixture::standInCallsFolder()
{
    // The temporary folder is the test program's own (tests/run-isolated.sh).
    return QDir::tempPath() + QStringLiteral("/stand-in-calls");
}

QList<QStringList> VorlaAppFixture::standInCalls(const QString& program)
{
    QList<QStringList> calls;
    QFile file(standInCallsFolder() + QLatin1Char('/') + program + QStringLiteral(".calls"));
    // No file means no start since the last clearing, which gives an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        QStringList arguments;
        for (const QByteArray& argument : line.split('\t'))
            arguments << QString::fromUtf8(QByteArray::fromPercentEncoding(argument));
        // The first field is the working folder the stand-in ran in.
        calls << arguments;
    }
    return calls;
}

void VorlaAppFixture::clearStandInCalls(const QString& program)
{
    QFile::remove(standInCallsFolder() + QLatin1Char('/') + program + QStringLiteral(".calls"));
}

QVariant VorlaAppFixture::storedValue(const QString& key, const QVariant& fallback)
{
    ApSettings settings;
    return settings.value(key, fallback);
}

void VorlaAppFixture::storeValue(const QString& key, const QVariant& value)
{
    ApSettings settings;
    // An invalid value removes the key, so writing back what storedValue() gave for an absent key
    // leaves it absent; 0 is valid and is stored.
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

void VorlaAppFixture::storeQuietWindowSettings(const QString& downloadFolder)
{
    storeValue(QStringLiteral("Config/General/DownloadedTo"), downloadFolder);
    storeValue(QStringLiteral("Config/General/MonitorClipboardFlag"), 0);
    storeValue(QStringLiteral("Config/General/ShowFloatingWindowFlag"), 0);
}
