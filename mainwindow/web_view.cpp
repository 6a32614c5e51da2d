#include "mainwindow/web_view.h"

#include "mainwindow/ap_view_network_access_manager.h"
#include "mainwindow/main_window.h"

#include <QCloseEvent>
#include <QNetworkReply>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebFrame>

int WebView::refCount = 0;

WebView::WebView(QWidget* parent, MainWindow* window, bool onTop)
    : QWebView(parent)
    , mainWindow(window)
    , stayOnTop(onTop)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette viewPalette = palette();
    viewPalette.setBrush(QPalette::All, QPalette::Base, QBrush(QColor(250, 250, 250)));
    setPalette(viewPalette);

    page()->setNetworkAccessManager(ApViewNetworkAccessManager::networkAccessManager());
    connect(page(), &QWebPage::downloadRequested, this, &WebView::downloadRequestedCallback);
    page()->setForwardUnsupportedContent(true);
    connect(page(), &QWebPage::unsupportedContent, this, &WebView::unsupportedContentCallback);
    connect(page(), &QWebPage::printRequested, this, &WebView::printRequestedCallback);
}

QWebView* WebView::createWindow(QWebPage::WebWindowType)
{
    ++refCount;
    auto* popup = new WebView(nullptr, mainWindow, stayOnTop);
    if (stayOnTop)
        popup->setWindowFlags(popup->windowFlags() | Qt::WindowStaysOnTopHint);
    popup->show();
    return popup;
}

void WebView::closeEvent(QCloseEvent* event)
{
    --refCount;
    event->accept();
    deleteLater();
}

bool WebView::isHandedOffContent(const QUrl& url, const QByteArray& contentType)
{
    // Only network locations become tasks: the engine fetches nothing else, and a data: or
    // file: URL would hand page-made content to it.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("ftp"))
        return false;
    const int zero = contentType.indexOf('\0');
    const QString type = QString::fromLatin1(zero < 0 ? contentType : contentType.left(zero));
    return type.contains(QLatin1String("application"), Qt::CaseInsensitive);
}

void WebView::unsupportedContentCallback(QNetworkReply* reply)
{
    if (!reply)
        return;
    const bool failed = reply->error() != QNetworkReply::NoError;
    const QUrl url = reply->url();
    const QByteArray contentType = reply->rawHeader("Content-Type");
    // The reply is ours: stop it at once so that its body does not keep arriving beside the
    // real download.
    reply->abort();
    reply->deleteLater();
    if (failed || !isHandedOffContent(url, contentType) || !mainWindow)
        return;
    mainWindow->downloadHttpFtpTaskSilent(url.toString(QUrl::FullyEncoded), QString(), ApGlobals::Vrl::ConvertType(0));
    mainWindow->activateWindow();
    mainWindow->raise();
}

void WebView::printRequestedCallback(QWebFrame* frame)
{
    QPrinter printer(QPrinter::ScreenResolution);
    auto* dialog = new QPrintDialog(&printer, this);
    dialog->setWindowTitle(tr("Print Document"));
    if (dialog->exec() == QDialog::Accepted && frame)
        frame->print(&printer);
    delete dialog;
}

void WebView::downloadRequestedCallback(const QNetworkRequest&)
{
    // Downloads a page asks for this way (such as "Save Link" of a context menu) are not
    // carried out.
}
