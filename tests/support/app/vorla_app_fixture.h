#pragma once
// The real program in-process, for tests of the main window as a user meets it: the main
// window and the floating window built as main builds them, a real engine that listens on
// 127.0.0.1 only, and the vendor-server stand-in on a free local port.
//
// Its test programs live in a folder of their own under bin/ (their application folder),
// which holds links to the program's data files and stand-ins for the outside programs
// (reelview, peerloc, scanner) that note every start with its arguments. Modal message
// boxes are answered through their OK button, and the default opener is caught: no test
// starts a desktop program.
#include "app/ap_program_windows.h"
#include "app/ap_startup_arguments.h"
#include "app/ap_vrl_application.h"
#include "support/vorla_test.h"
#include "vendor_server.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class VorlaAppFixture : public QObject
{
    Q_OBJECT
public:
    VorlaAppFixture();
    ~VorlaAppFixture() override;

    // Once per test program: starts the vendor stand-in, stores the four network flags and
    // "AutoUpdateFlag" as 0, and points the program's environment at 127.0.0.1.
    bool prepare(QString* error = nullptr);

    // Builds the windows as main does with these command-line arguments (without the
    // program name); a previous build is destroyed first.
    void start(const QStringList& arguments = QStringList());
    // Ends the windows as the program's exit would: the supervisor stops first.
    void stop();
    // Between two test functions: stop(), no modal handler or noted message left, and no
    // saved task for the next start to take in.
    void endRound();
    // Waits until the start-up fetch of the search pages has ended. Its end shows the search
    // page, which clears the task table's selection and replaces the lower page: a test that
    // selects rows or picks a lower page waits for it first.
    bool awaitStartupPages();
    bool running() const { return bool(m_windows); }

    MainWindow& window();
    ApSpeedGuiFloating& floatingWindow();
    VendorServer::Server& vendorServer() { return *m_server; }

    // Message boxes: every box shown is answered with OK and its text noted, in order.
    QStringList messages() const { return m_messages; }
    void clearMessages() { m_messages.clear(); }
    // Runs while a box is on screen, before it is answered.
    std::function<void(const QString& text)> onMessage;
    // Cleared, message boxes are left to the test to answer.
    bool answersMessageBoxes = true;
    // Runs whenever a modal window other than a message box is on screen (the new-task
    // dialog, the open-link window, a file chooser), every 20 ms until it goes away.
    std::function<void(QWidget* modal)> onModal;

    // URLs handed to the default opener, in order.
    QList<QUrl> openedUrls() const { return m_openedUrls; }

    // The folder of the test program (the application folder of the window).
    static QString applicationFolder();
    // Where the stand-ins note their starts: a folder of this test program's own.
    static QString standInCallsFolder();
    // The starts of a stand-in program, each as its argument list.
    static QList<QStringList> standInCalls(const QString& program);
    static void clearStandInCalls(const QString& program);

    // Reads a value of the settings store as the program would see it now.
    static QVariant storedValue(const QString& key, const QVariant& fallback = QVariant());
    static void storeValue(const QString& key, const QVariant& value);
    // The usual set-up of a window test: downloads go to that folder, and neither the
    // clipboard monitor nor the floating window takes part.
    static void storeQuietWindowSettings(const QString& downloadFolder);

public slots:
    // Handler of the default opener for "file" URLs.
    void catchOpenedUrl(const QUrl& url);

private:
    void answerModals();

    std::unique_ptr<VendorServer::Server> m_server;
    std::unique_ptr<ApProgramWindows> m_windows;
    QStringList m_messages;
    QList<QUrl> m_openedUrls;
    QTimer m_modalWatch;
};

// Entry point of a fixture test program: the program's own application object.
#define VORLA_APP_TEST_MAIN(TestObject)                            \
    int main(int argc, char** argv)                                \
    {                                                              \
        VORLA_INIT_TEST_RESOURCES();                               \
        ApVrlApplication app(argc, argv);                          \
        app.setQuitOnLastWindowClosed(false);                      \
        app.setStyleSheet(ApVrlApplication::toolTipStyleSheet());  \
        TestObject tc;                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                 \
        return QTest::qExec(&tc, argc, argv);                      \
    }
