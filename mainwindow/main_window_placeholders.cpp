#include "mainwindow/main_window_placeholders.h"

#include <QNetworkRequest>
#include <QUrl>

WebView::WebView(QWidget* parent, MainWindow*, bool)
    : QWebView(parent)
{
}

ApWebFrameTalker::ApWebFrameTalker(QObject* parent, QWebFrame*, ApUtilities::VorlaDocs::ApInitDoc*, MainWindow*,
                                   ViewCat category)
    : QObject(parent)
    , viewCat(category)
{
}

ApInfoSubmit::ApInfoSubmit(QObject*)
    : QObject(nullptr)
{
}

bool ApInfoSubmit::submit(const QString& url, const QString& text)
{
    QNetworkRequest request(QUrl::fromEncoded(url.toLocal8Bit()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    manager.post(request, text.toUtf8());
    return true;
}

