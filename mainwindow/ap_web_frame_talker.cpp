/*
 * Connects the scripts of a web frame's page with the main window. Each time the frame clears its
 * script objects, this object is added to a trusted page as webFrameTalker, through which the page
 * calls in; the other way, the window runs functions of the page with evaluateJavaScript. Methods
 * that run script in the page or open a link check pageTrusted again on each call, since the frame
 * may have moved on to another page.
 */
#include "mainwindow/ap_web_frame_talker.h"

#include "core/ap_trusted_page.h"
#include "mainwindow/main_window.h"
#include "widgets/ap_search_toolbar.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QWebFrame>

ApWebFrameTalker::ApWebFrameTalker(QObject* parent, QWebFrame* webFrame, ApUtilities::VorlaDocs::ApInitDoc* doc,
                                   MainWindow* window, ViewCat category)
    : QObject(parent)
    , frame(webFrame)
    , initDoc(doc)
    , mainWindow(window)
    , viewCat(category)
{
    // A null frame is allowed: pageTrusted then stays false, and the methods it guards do nothing.
    if (frame)
        connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this,
                &ApWebFrameTalker::registerJavaScriptWindowObject);
    updateViewsTranslationDb();
}

bool ApWebFrameTalker::isTrustedPageUrl(const QUrl& url, const QString& serverBaseUrl)
{
    // The window's own pages: the search-view bundle and the offline page.
    return ApUtilities::isTrustedPageUrl(url, QUrl(serverBaseUrl),
                                         {QStringLiteral("/sview/"), QStringLiteral("/web/views/")});
}

bool ApWebFrameTalker::pageTrusted() const
{
    // Judged by the frame's URL at the moment of the call, so the answer must not be stored across
    // a page change.
    return frame && initDoc && isTrustedPageUrl(frame->url(), initDoc->serverBaseUrl);
}

QString ApWebFrameTalker::scriptStringLiteral(const QString& text)
{
    // A JSON string is a valid script literal, except that the engine's JavaScript ends a
    // literal at U+2028 and U+2029.
    QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    // The text was wrapped in an array because a JSON document needs an array or object at its
    // top. Compact output for cats is ["cats"], and dropping the first and last character leaves
    // "cats" with its quotes.
    literal = literal.mid(1, literal.size() - 2);
    literal.replace(QChar(0x2028), QLatin1String("\\u2028"));
    literal.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return literal;
}

bool ApWebFrameTalker::isServiceName(const QString& name)
{
    // An empty name fails, and so does one of 33 letters or one with a dot or a space.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{1,32}$"));
    return form.match(name).hasMatch();
}

void ApWebFrameTalker::registerJavaScriptWindowObject()
{
    // The frame already names the new document here; a foreign page never sees the bridge.
    if (pageTrusted())
        frame->addToJavaScriptWindowObject(QStringLiteral("webFrameTalker"), this);
}

bool ApWebFrameTalker::event(QEvent* e)
{
    // Other view categories skip the update, but the event still goes on to QObject.
    if (e->type() == QEvent::LanguageChange && (viewCat == SearchView || viewCat == CommentView))
        updateViewsTranslation();
    return QObject::event(e);
}

void ApWebFrameTalker::updateViewsTranslation()
{
    // Comes before the script, which may call back into universeMethod while it runs; it is done
    // for an untrusted page too.
    updateViewsTranslationDb();
    if (pageTrusted())
        frame->evaluateJavaScript(QStringLiteral("translateAll();"));
}

// The keywords are quoted by scriptStringLiteral, but `function` is pasted in as it stands, so it
// must be a fixed name from the code and never text from outside.
void ApWebFrameTalker::runSearch(int tab, const QString& keywords, const char* function)
{
    if (!pageTrusted())
        return;
    const QString n = QString::number(tab);
    // With tab 1, keywords cats and searchWebVid, the script selects tab 1, sets the value of
    // search_input_1 to "cats" and calls searchWebVid(0).
    frame->evaluateJavaScript(QStringLiteral("$('#search_tabs > ul').tabs().tabs('select', ") + n
                              + QStringLiteral(");document.getElementById('search_input_") + n
                              + QStringLiteral("').value=") + scriptStringLiteral(keywords)
                              + QStringLiteral(";") + QLatin1String(function) + QStringLiteral("(0);"));
}

void ApWebFrameTalker::searchBt(const QString& keywords)
{
    runSearch(0, keywords, "searchBt");
}

void ApWebFrameTalker::searchWebVid(const QString& keywords)
{
    runSearch(1, keywords, "searchWebVid");
}

void ApWebFrameTalker::DownloadWebVideoFromUrl()
{
    if (pageTrusted())
        frame->evaluateJavaScript(QStringLiteral("DownloadWebVideoFromUrl();"));
}

void ApWebFrameTalker::seachFinished()
{
    // With no search running there is nothing to stop, so a second call has no effect.
    if (!mainWindow || !mainWindow->searchRunning)
        return;
    if (mainWindow->toolbarSearch)
        mainWindow->toolbarSearch->stopSearchAnimation();
    mainWindow->searchRunning = false;
}

void ApWebFrameTalker::submitKeywords(const QString&)
{
}

void ApWebFrameTalker::enableSearch(bool flag)
{
    if (pageTrusted() && mainWindow && mainWindow->toolbarSearch)
        mainWindow->toolbarSearch->setEnabled(flag);
}

int ApWebFrameTalker::showInfoDialog(const QString& text, int type, const QString& outsideWords)
{
    auto* box = new ApInfoDialog(mainWindow);
    box->setInfo(text, type);
    box->setOutsideWords(outsideWords);
    // Blocks until the dialog is closed, while events go on being handled, so the page or the
    // window may have changed by the time it returns.
    box->exec();
    // Read before the delete, as it is a member of the box.
    const int result = box->result;
    delete box;
    return result;
}

void ApWebFrameTalker::alertContentLocked()
{
    if (pageTrusted())
        showInfoDialog(tr("The selected content has been locked for parental control."), 1);
}

void ApWebFrameTalker::alertKeywordsFiltered()
{
    if (pageTrusted())
        showInfoDialog(tr("Your input keywords are filtered by parental control."), 1);
}

void ApWebFrameTalker::showInfo(const QString& info)
{
    if (pageTrusted())
        showInfoDialog(info, 1);
}

void ApWebFrameTalker::showInfo()
{
    showInfo(tr("Please upgrade to a newer version for better results."));
}

void ApWebFrameTalker::openInBrowser(const QString& link)
{
    if (!pageTrusted())
        return;
    // A relative link such as page.html has an empty scheme and is therefore not opened.
    const QUrl url(link, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // Only web pages: a page must not open local files or other programs' URL handlers.
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        QDesktopServices::openUrl(url);
}

QString ApWebFrameTalker::getHomeUrl()
{
    return initDoc ? initDoc->serverBaseUrl : QString();
}

int ApWebFrameTalker::getVorlaVersion()
{
    return initDoc ? initDoc->versionNumber : 0;
}

int ApWebFrameTalker::getCommentTaskType()
{
    return commentTaskType;
}

// The only method known is translate, with `params` as the text to look up. A miss also emits
// translationMissed with that text, and returns the same empty string as an unknown method, so the
// page cannot tell the two apart by the result.
QString ApWebFrameTalker::universeMethod(const QString& methodName, const QString& params)
{
    if (methodName != QLatin1String("translate"))
        return QString();
    const auto found = translations.constFind(params);
    if (found != translations.constEnd())
        return found.value();
    emit translationMissed(params);
    return QString();
}
