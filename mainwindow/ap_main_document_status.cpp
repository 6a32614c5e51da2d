/*
 * Keeps one flag per view: loadStarted clears it, a bad reply for the main document sets it, and
 * loadFailed reads it together with the view's own ok. The network manager is taken from the page
 * at construction, so it has to be in place before watch is called.
 */
#include "mainwindow/ap_main_document_status.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

ApMainDocumentStatus::ApMainDocumentStatus(QWebView* view)
    : QObject(view)
    , m_view(view)
{
    connect(view, &QWebView::loadStarted, this, [this] { m_mainDocumentFailed = false; });
    connect(view->page()->networkAccessManager(), &QNetworkAccessManager::finished, this,
            &ApMainDocumentStatus::replyFinished);
}

void ApMainDocumentStatus::watch(QWebView* view)
{
    if (view && !view->findChild<ApMainDocumentStatus*>(QString(), Qt::FindDirectChildrenOnly))
        new ApMainDocumentStatus(view);
}

bool ApMainDocumentStatus::loadFailed(QWebView* view, bool ok)
{
    if (!ok)
        return true;
    // An unwatched view has no such child, and then ok alone decides.
    const auto* status = view ? view->findChild<ApMainDocumentStatus*>(QString(), Qt::FindDirectChildrenOnly)
                              : nullptr;
    return status && status->m_mainDocumentFailed;
}

void ApMainDocumentStatus::replyFinished(QNetworkReply* reply)
{
    if (!m_view)
        return;
    QWebFrame* frame = m_view->page()->mainFrame();
    // The manager may be shared by several views: only this view's main document counts.
    if (reply->request().originatingObject() != frame || reply->url() != frame->url())
        return;
    // Without an HTTP answer the attribute is empty and this is 0, so only the error test below
    // can fail such a load.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool cutOff = reply->error() != QNetworkReply::NoError
                        && reply->error() != QNetworkReply::OperationCanceledError;
    if (status >= 400 || cutOff)
        m_mainDocumentFailed = true;
}
