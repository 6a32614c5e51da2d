#include "plugins/peerloc/ap_web_frame_talker.h"

#include "core/ap_trusted_page.h"
#include "core/ap_vorla_docs.h"

#include <QDesktopServices>
#include <QWebFrame>
#include <QWebPage>

ApWebFrameTalker::ApWebFrameTalker(QObject* parent, QWebFrame* frame)
    : QObject(parent)
    , m_frame(frame)
{
    m_frame->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    connect(m_frame, &QWebFrame::javaScriptWindowObjectCleared, this,
            &ApWebFrameTalker::registerJavaScriptWindowObject);
    updateViewsTranslationDb();
}

ApWebFrameTalker::~ApWebFrameTalker() = default;

bool ApWebFrameTalker::isTrustedPageUrl(const QUrl& url, const QUrl& serverBaseUrl)
{
    // The program's only pages of its own: the offline page.
    return ApUtilities::isTrustedPageUrl(url, serverBaseUrl, {QStringLiteral("/web/views/")});
}

void ApWebFrameTalker::registerJavaScriptWindowObject()
{
    // The address of the document whose window is being set up, after any redirect.
    if (!isTrustedPageUrl(m_frame->url(), QUrl(ApUtilities::VorlaDocs::defaultServerBaseUrl())))
        return;
    m_frame->addToJavaScriptWindowObject(QStringLiteral("webFrameTalker"), this);
}

void ApWebFrameTalker::openInBrowser(const QString& link)
{
    // Pages may hand us anything; only web addresses go to the browser.
    const QUrl url(link);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return;
    QDesktopServices::openUrl(url);
}

QString ApWebFrameTalker::universeMethod(const QString& methodName, const QString& params)
{
    if (methodName == QLatin1String("translate"))
        return m_translations.value(params);
    return QString();
}

void ApWebFrameTalker::updateViewsTranslationDb()
{
    m_translations.clear();
    m_translations.insert(QStringLiteral("Unable to connect to server"), tr("Unable to connect to server"));
}
