/*
 * Declares what scripts can call on an Http object: the engine exposes the public slots, so a slot
 * added here becomes visible to scripts, while the private helpers stay hidden. Default arguments
 * are what a script gets when it leaves them out. The slots return QScriptValue so that they can
 * also give undefined.
 */
#pragma once
#include <QObject>
#include <QScriptable>
#include <QScriptValue>

class Http;
class HttpScriptClass;

// The methods of script Http objects. Each works on the Http held by the object it was
// called on; on any other object it sends nothing and gives undefined.
class HttpScriptPrototype : public QObject, public QScriptable
{
    Q_OBJECT
public:
    // The owner also becomes the QObject parent, so it deletes this object and the stored pointer
    // stays valid for as long as this object lives.
    explicit HttpScriptPrototype(HttpScriptClass* owner);

public slots:
    QScriptValue downloadWebpage(const QString& URL, bool isUtf8 = true);
    QScriptValue downloadWebpageEx(const QString& URL, bool url_tolerantMode, bool isUtf8 = true);
    QScriptValue downloadWebpagePost(const QString& URL, const QString& parameters, bool isUtf8 = true);
    QScriptValue downloadWebpagePostEx(const QString& URL, const QString& parameters, bool url_tolerantMode,
                                       bool isUtf8 = true);
    QScriptValue downloadWebpageHeaders(const QString& URL, const QString& separator = QStringLiteral("\n"));
    QScriptValue addCookie(const QString& cookie);
    QScriptValue addCookies(const QString& cookies, const QString& separator = QStringLiteral("|"));
    QScriptValue getCookies(const QString& separator = QStringLiteral("|"));
    QScriptValue clearCookies();
    QScriptValue setCookiesEnabled(bool value);
    QScriptValue addHeaderParameter(const QString& key, const QString& value);
    QScriptValue clearHeaderParameters();
    QScriptValue setMaxRetries(int value);
    QScriptValue setTimeOutOption(bool value);
    QScriptValue setTimeOut(int value);
    QScriptValue setMaxAutoJumps(int value);
    QScriptValue setUserAgent(const QString& value);
    QScriptValue getLastError();
    QScriptValue getLastStopReason();

private:
    // Works only during a call from a script, since it relies on thisObject.
    Http* thisHttp() const;
    // The method is an EnumHTTP::HttpMethod value passed as int.
    QScriptValue page(int method, const QString& url, bool tolerant, const QString& parameters, bool isUtf8);
    HttpScriptClass* owner;
};
