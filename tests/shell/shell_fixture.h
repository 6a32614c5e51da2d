#pragma once
// What the shell tests share: the vendor-server stand-in on 127.0.0.1, settings that keep the
// window's engine on this machine, a catcher for every URL the window hands to the desktop,
// an answerer for the modal boxes and prompts the window raises, and the notes of the
// stand-in programs in the test program's folder.
#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "vendor_server.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace ShellTest {

inline void store(const QString& key, const QVariant& value)
{
    ApSettings settings;
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

inline QVariant stored(const QString& key)
{
    ApSettings settings;
    return settings.value(key);
}

// Starts the stand-in vendor server and points the program at it; no BitTorrent discovery,
// no automatic update check.
inline std::unique_ptr<VendorServer::Server> startVendorServer()
{
    auto server = std::make_unique<VendorServer::Server>();
    if (!server->start())
        return nullptr;
    qputenv("VORLA_SERVER_URL", server->baseUrl().toUtf8());
    qputenv("VORLA_LISTEN_ADDRESS", "127.0.0.1:0");
    store(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
    for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
        store(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
    return server;
}

// One data row per language action of `languages` (the window's Languages menu), named by
// the action and holding its object name in the column "action".
inline void addLanguageRows(const QMenu* languages)
{
    QTest::addColumn<QString>("action");
    for (QAction* action : languages->actions()) {
        if (!action->objectName().isEmpty())
            QTest::newRow(qPrintable(action->objectName())) << action->objectName();
    }
}

// Triggers the language action named `action` of `window` and waits until its Tasks menu has
// the title of that language; the stored language's file stem, or an empty text when the
// title did not follow.
template <class Window>
QString switchLanguage(Window& window, const QString& action)
{
    window.template findChild<QAction*>(action)->trigger();
    QCoreApplication::sendPostedEvents();
    const bool switched = VorlaTest::waitUntil(
        [&] {
            return VorlaTest::child<QMenu>(window, "menuTasks")->title()
                   == QCoreApplication::translate("MainWindow", "&Tasks");
        },
        VorlaTest::scaledMs(5000));
    return switched ? stored(QStringLiteral("Language")).toString() : QString();
}

// The HTTP status a GET of `url` gets (0 when no reply came).
inline int statusOf(const QUrl& url)
{
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(url));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    delete reply;
    return status;
}

// Every URL handed to QDesktopServices, whatever its scheme; nothing reaches a real desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher()
    {
        for (const char* scheme : {"http", "https", "ftp", "file", "javascript", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "catchUrl");
    }
    ~UrlCatcher() override
    {
        for (const char* scheme : {"http", "https", "ftp", "file", "javascript", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> urls;

public slots:
    void catchUrl(const QUrl& url) { urls.append(url); }
};

// Answers the window's modal boxes and prompts as a user would, with real clicks and keys:
// message boxes with the next planned answer (OK when none is planned), text prompts with
// the next planned text (a null text: Cancel), file choosers with the planned files.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    ModalAnswerer()
    {
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
        timer.start();
    }

    QStringList messages;     // texts of the message boxes, in order
    QList<int> boxAnswers;    // 0 OK, 1 Cancel
    QStringList prompts;      // "<title>|<label>" of the text prompts, in order
    QStringList inputs;       // texts to type; a null QString cancels
    QStringList chosenFiles;  // files to choose in the next file chooser; empty: Cancel
    QString chooserTitle;

private slots:
    void poll()
    {
        if (busy)
            return;
        busy = true;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto* box = qobject_cast<ApInfoDialog*>(widget)) {
                const auto* text = box->findChild<QPlainTextEdit*>();
                messages << (text ? text->toPlainText() : QString());
                const int answer = boxAnswers.isEmpty() ? 0 : boxAnswers.takeFirst();
                QTest::mouseClick(answer == 0 ? box->ok_pushButton : box->cancel_pushButton, Qt::LeftButton);
                break;
            }
            if (auto* prompt = qobject_cast<QInputDialog*>(widget)) {
                prompts << prompt->windowTitle() + QLatin1Char('|') + prompt->labelText();
                const QString text = inputs.isEmpty() ? QString() : inputs.takeFirst();
                auto* edit = prompt->findChild<QLineEdit*>();
                if (text.isNull() || !edit) {
                    QTest::mouseClick(prompt->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                                      Qt::LeftButton);
                } else {
                    QTest::keyClicks(edit, text);
                    QTest::keyClick(edit, Qt::Key_Return);
                }
                break;
            }
            if (auto* chooser = qobject_cast<QFileDialog*>(widget)) {
                chooserTitle = chooser->windowTitle();
                auto* edit = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (chosenFiles.isEmpty() || !edit) {
                    chooser->reject();
                } else {
                    QString typed;
                    for (const QString& file : chosenFiles)
                        typed += QLatin1Char('"') + file + QStringLiteral("\" ");
                    chosenFiles.clear();
                    edit->setText(typed.trimmed());
                    QTest::keyClick(edit, Qt::Key_Return);
                }
                break;
            }
        }
        busy = false;
    }

private:
    QTimer timer;
    bool busy = false;
};

// The starts of a stand-in program beside the test program: each as its working folder
// followed by its arguments.
inline QList<QStringList> standInCalls(const QString& program)
{
    QFile file(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program + QStringLiteral(".calls"));
    QList<QStringList> calls;
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        fields.removeLast(); // every field ends with a tab
        calls << fields;
    }
    return calls;
}

inline void clearStandInCalls(const QString& program)
{
    QFile::remove(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program + QStringLiteral(".calls"));
}

} // namespace ShellTest
