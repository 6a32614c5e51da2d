/*
 * Turns script calls into calls on the Http stored in the calling object. The page methods all go
 * through page, which finds that Http, asks the run guard for admission, registers the wait with
 * the owner and blocks until the reply is in. The remaining methods pass settings, cookies or
 * result codes straight through. Settings stay with the script object between calls, because
 * thisHttp gives a pointer to the held value.
 */
#include "scripting/http_script_prototype.h"

#include "scripting/http.h"
#include "scripting/http_script_class.h"
#include "scripting/script_run_guard.h"

#include <QScriptEngine>
#include <QUrl>

namespace {

// Registers a page request with the class for as long as it waits.
class WaitScope
{
public:
    WaitScope(HttpScriptClass* cls, Http* http)
        : cls(cls)
        , http(http)
    {
        cls->beginWait(http);
    }
    // Runs after the return expression in page has been evaluated, so the request is listed for
    // the whole blocking call and leaves the list on every way out.
    ~WaitScope() { cls->endWait(http); }
    // A copy would call endWait a second time for a single beginWait.
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    HttpScriptClass* cls;
    Http* http;
};

} // namespace

HttpScriptPrototype::HttpScriptPrototype(HttpScriptClass* owner)
    : QObject(owner)
    , owner(owner)
{
}

Http* HttpScriptPrototype::thisHttp() const
{
    const QScriptValue data = thisObject().data();
    // The exact type is checked first, since a script can apply these methods to any object with
    // call or apply.
    if (!data.isVariant() || data.toVariant().userType() != qMetaTypeId<Http>())
        return nullptr;
    return qscriptvalue_cast<Http*>(data);
}

QScriptValue HttpScriptPrototype::page(int method, const QString& url, bool tolerant, const QString& parameters,
                                       bool isUtf8)
{
    Http* http = thisHttp();
    if (!http)
        return QScriptValue();
    // Running out of descriptors would end the process in the network layer; it ends the run.
    ScriptRunGuard* guard = ScriptRunGuard::current();
    // With no current guard, requests are not limited. A refusal gives an empty string, unlike the
    // undefined for a wrong object, and the object is checked first so that such a call uses up no
    // admission.
    if (guard && !guard->admitRequest())
        return QScriptValue(QString());
    // Tolerant mode repairs input, for example a space in the path becomes %20. Strict mode makes
    // such a URL invalid, and syncRequest then returns an empty string without sending.
    const QUrl target(url, tolerant ? QUrl::TolerantMode : QUrl::StrictMode);
    WaitScope wait(owner, http);
    // Parameters are used for POST only, and a method that is neither POST nor HEAD is fetched
    // with GET.
    if (method == EnumHTTP::httpPost)
        return QScriptValue(http->downloadWebpagePost(target, parameters, isUtf8));
    if (method == EnumHTTP::httpHead)
        return QScriptValue(http->head(target));
    return QScriptValue(http->downloadWebpage(target, isUtf8));
}

QScriptValue HttpScriptPrototype::downloadWebpage(const QString& URL, bool isUtf8)
{
    return page(EnumHTTP::httpGet, URL, true, QString(), isUtf8);
}

QScriptValue HttpScriptPrototype::downloadWebpageEx(const QString& URL, bool url_tolerantMode, bool isUtf8)
{
    return page(EnumHTTP::httpGet, URL, url_tolerantMode, QString(), isUtf8);
}

QScriptValue HttpScriptPrototype::downloadWebpagePost(const QString& URL, const QString& parameters, bool isUtf8)
{
    return page(EnumHTTP::httpPost, URL, true, parameters, isUtf8);
}

QScriptValue HttpScriptPrototype::downloadWebpagePostEx(const QString& URL, const QString& parameters,
                                                        bool url_tolerantMode, bool isUtf8)
{
    return page(EnumHTTP::httpPost, URL, url_tolerantMode, parameters, isUtf8);
}

QScriptValue HttpScriptPrototype::downloadWebpageHeaders(const QString& URL, const QString& separator)
{
    const QScriptValue lines = page(EnumHTTP::httpHead, URL, true, QString(), false);
    // Undefined must pass through as it is; toString would turn it into the text "undefined".
    if (!lines.isString())
        return lines;
    // Each header line ends with a line break, so the separator also follows the last one: with
    // "|" two headers come out as "A: 1|B: 2|".
    return QScriptValue(lines.toString().replace(QLatin1Char('\n'), separator));
}

QScriptValue HttpScriptPrototype::addCookie(const QString& cookie)
{
    if (Http* http = thisHttp())
        http->addCookie(cookie);
    return QScriptValue();
}

QScriptValue HttpScriptPrototype::addCookies(const QString& cookies, const QString& separator)
{
    if (Http* http = thisHttp())
        http->addCookies(cookies, separator);
    return QScriptValue();
}

QScriptValue HttpScriptPrototype::getCookies(const QString& separator)
{
    Http* http = thisHttp();
    return http ? QScriptValue(http->getCookies(separator)) : QScriptValue();
}

QScriptValue HttpScriptPrototype::clearCookies()
{
    if (Http* http = thisHttp())
        http->clearCookies();
    return QScriptValue();
}

// While cookies are off, jumpToURL empties the jar before each hop, so cookies added earlier are
// lost, not just held back.
QScriptValue HttpScriptPrototype::setCookiesEnabled(bool value)
{
    if (Http* http = thisHttp())
        http->setCookiesEnabled(value);
    return QScriptValue();
}

// buildRequest applies the limits when sending: text with a line break or NUL is left out, and
// credential headers are dropped on a redirect to another origin.
QScriptValue HttpScriptPrototype::addHeaderParameter(const QString& key, const QString& value)
{
    if (Http* http = thisHttp())
        http->addHeaderParameter(key, value);
    return QScriptValue();
}

QScriptValue HttpScriptPrototype::clearHeaderParameters()
{
    if (Http* http = thisHttp())
        http->clearHeaderParameters();
    return QScriptValue();
}

QScriptValue HttpScriptPrototype::setMaxRetries(int value)
{
    if (Http* http = thisHttp())
        http->setMaxRetries(value);
    return QScriptValue();
}

// Turning this off does not lift the runner's silence limit: a limit of 5000 still applies, and it
// also wins over a longer time-out of 30000.
QScriptValue HttpScriptPrototype::setTimeOutOption(bool value)
{
    if (Http* http = thisHttp())
        http->setTimeOutOption(value);
    return QScriptValue();
}

// readyRead restarts the timer with each chunk, so this bounds the silence between chunks, not the
// whole transfer.
QScriptValue HttpScriptPrototype::setTimeOut(int value)
{
    if (Http* http = thisHttp())
        http->setTimeOut(value);
    return QScriptValue();
}

// Counts redirects, not requests: with 2, the first request and two redirects are sent, and a
// third redirect ends with errMaxRedirections.
QScriptValue HttpScriptPrototype::setMaxAutoJumps(int value)
{
    if (Http* http = thisHttp())
        http->setMaxAutoJumps(value);
    return QScriptValue();
}

QScriptValue HttpScriptPrototype::setUserAgent(const QString& value)
{
    if (Http* http = thisHttp())
        http->setUserAgent(value);
    return QScriptValue();
}

// Each request that starts resets the code, but one turned away beforehand, such as for an invalid
// URL, leaves the earlier code in place.
QScriptValue HttpScriptPrototype::getLastError()
{
    Http* http = thisHttp();
    return http ? QScriptValue(http->getLastError()) : QScriptValue();
}

QScriptValue HttpScriptPrototype::getLastStopReason()
{
    Http* http = thisHttp();
    return http ? QScriptValue(int(http->getLastStopReason())) : QScriptValue();
}
