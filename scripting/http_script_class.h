#pragma once
#include "scripting/enum_http.h"

#include <QList>
#include <QObject>
#include <QScriptClass>
#include <QScriptValue>

class Http;
class QScriptContext;
class QScriptEngine;

// Makes Http available to site scripts as "Http" (new Http() and Http()). Each script object
// holds its own Http; its methods come from HttpScriptPrototype. Also the runner's handle on
// the page requests that scripts of this engine are waiting on.
class HttpScriptClass : public QObject, public QScriptClass
{
    Q_OBJECT
public:
    explicit HttpScriptClass(QScriptEngine* engine);
    ~HttpScriptClass() override;

    QScriptValue::PropertyFlags propertyFlags(const QScriptValue& object, const QScriptString& name, uint id) override;
    QScriptValue prototype() const override;
    QString name() const override;

    QScriptValue constructor();
    QScriptValue newInstance();
    QScriptValue newInstance(const Http& http);

    static QScriptValue construct(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue toScriptValue(QScriptEngine* engine, const Http& http);
    static void fromScriptValue(const QScriptValue& value, Http& http);

    // True while a page method of this engine waits for its reply.
    bool isWaiting() const;
    // Ends every waiting page request at once: "", error 34 and the given reason.
    void abortPendingRequests(EnumHTTP::StopReason reason);
    // Keeps the inactivity time-out of waiting requests on and at most this long; 0: no bound.
    void setSilenceLimit(int milliseconds);

    // Used by the prototype around each page request.
    void beginWait(Http* http);
    void endWait(Http* http);

private:
    QScriptValue proto;
    QScriptValue ctor;
    QList<Http*> waiting;
    int silenceLimit = 0;
};

Q_DECLARE_METATYPE(HttpScriptClass*)
