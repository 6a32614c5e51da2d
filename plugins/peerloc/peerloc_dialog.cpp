/*
 * Shows one web page in a dialog, with a progress page in front while it loads. A request reaches
 * sendRequest() from the starting program or, later, through handleCommand() on the command
 * channel; the web view's load signals then switch the stacked widget and move the bar. When a
 * load fails, the embedded offline page takes the place of the requested one.
 */
#include "plugins/peerloc/peerloc_dialog.h"

#include "ui_peerloc_dialog.h"

#include "core/ap_vorla_docs.h"
#include "plugins/common/ap_command_channel.h"
#include "plugins/common/ap_plugin_shell.h"
#include "plugins/peerloc/ap_web_frame_talker.h"
#include "plugins/peerloc/peerloc_request.h"
#include "plugins/webcommon/ap_capped_network_manager.h"
#include "plugins/webcommon/ap_web_setup.h"

#include <QCloseEvent>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QWebFrame>

#include <cstdio>
#include <cstdlib>

Dialog::Dialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Dialog)
{
    ui->setupUi(this);
    ApPluginShell::applyLook();
    // Loaded before the bridge exists, so its table holds the chosen language.
    ApPluginShell::loadLanguage(translator);
    setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        // A widget does not own the style set on it; with the bar as its parent, the style is
        // freed together with the bar.
        style->setParent(ui->loading_progressBar);
        ui->loading_progressBar->setStyle(style);
    }
    // The geo-location page comes from the network: its replies are capped as the
    // harvester's are.
    ui->webView->page()->setNetworkAccessManager(new ApCappedNetworkManager(ui->webView->page()));
    ApWebSetup::prepareWebView(ui->webView);
    webFrameTalker = new ApWebFrameTalker(this, ui->webView->page()->mainFrame());
    // Created last, because handleCommand() needs the web view that is prepared above.
    channel = new ApCommandChannel(QStringLiteral("peerloc"), QStringLiteral("geo-ip"),
                                   [this](const QString& argument) { return handleCommand(argument); }, this);
}

Dialog::~Dialog()
{
    delete ui;
}

void Dialog::sendRequest(const QString& request)
{
    const QUrl url = ApPeerlocRequest::pageUrl(ApUtilities::VorlaDocs::defaultServerBaseUrl(), request);
    // A request with fewer than two non-empty parts, such as "a&", gives an empty URL, and the
    // page already shown stays.
    if (url.isEmpty())
        return;
    ui->webView->load(url);
}

bool Dialog::handleCommand(const QString& argument)
{
    sendRequest(argument);
    // The window comes forward even when the request was malformed and nothing new is loaded.
    showNormal();
    activateWindow();
    return true;
}

void Dialog::on_webView_loadStarted()
{
    ui->stackedWidget->setCurrentIndex(1);
}

void Dialog::on_webView_loadProgress(int progress)
{
    ui->loading_progressBar->setValue(progress);
}

void Dialog::on_webView_loadFinished(bool ok)
{
    if (!ok) {
        QFile page(QStringLiteral(":/web/views/offline.html"));
        if (!page.open(QIODevice::ReadOnly))
            return;
        const QByteArray content = page.readAll();
        page.close();
        // The base address makes relative links in the offline page resolve inside the embedded
        // views.
        ui->webView->setContent(content, QString(), QUrl(QStringLiteral("qrc:/web/views/")));
    }
    ui->stackedWidget->setCurrentIndex(0);
    ui->loading_progressBar->setValue(0);
}

void Dialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Ends at once, as closing the viewer always has; there is nothing to save.
    std::fflush(nullptr);
    // _Exit() runs no destructors or exit handlers, hence the explicit flush before it; app.exec()
    // in main() does not return on this path.
    std::_Exit(0);
}

void Dialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Location"));
        ui->label->setText(tr("Loading..."));
    }
}
