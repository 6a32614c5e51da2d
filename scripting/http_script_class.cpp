/*
 * Puts an Http constructor on the engine's global object and builds script objects that carry an
 * Http value as their data. The constructor function keeps a pointer to this class in its own
 * data; construct and toScriptValue read it there to reach newInstance. Apart from that, beginWait
 * and endWait keep a list of requests in progress, on which aborting and the silence limit act.
 */
#include "scripting/http_script_class.h"

#include "scripting/http.h"
#include "scripting/http_script_prototype.h"

#include <QScriptContext>
#include <QScriptEngine>

HttpScriptClass::HttpScriptClass(QScriptEngine* engine)
    : QObject(engine)
    , QScriptClass(engine)
{
    qRegisterMetaType<Http>("Http");
    qScriptRegisterMetaType<Http>(engine, toScriptValue, fromScriptValue);

    // Scripts see the page methods and nothing of QObject (deleteLater, objectName, ...).
    proto = engine->newQObject(new HttpScriptPrototype(this), QScriptEngine::QtOwnership,
                               QScriptEngine::ExcludeSuperClassMethods | QScriptEngine::ExcludeSuperClassProperties
                                   | QScriptEngine::SkipMethodsInEnumeration | QScriptEngine::ExcludeChildObjects
                                   | QScriptEngine::ExcludeDeleteLater);
    QScriptValue global = engine->globalObject();
    // Replaces the QObject prototype with the plain Object one, so the usual methods such as
    // hasOwnProperty still work.
    proto.setPrototype(global.property(QStringLiteral("Object")).property(QStringLiteral("prototype")));

    ctor = engine->newFunction(construct, proto, 0);
    // Without this data construct finds no class and returns an invalid value.
    ctor.setData(engine->newVariant(QVariant::fromValue(this)));
    global.setProperty(QStringLiteral("Http"), ctor, global.propertyFlags(QStringLiteral("Http")));
}

HttpScriptClass::~HttpScriptClass() = default;

QScriptValue::PropertyFlags HttpScriptClass::propertyFlags(const QScriptValue&, const QScriptString&, uint)
{
    return QScriptValue::Undeletable;
}

QScriptValue HttpScriptClass::prototype() const
{
    return proto;
}

QString HttpScriptClass::name() const
{
    return QStringLiteral("Http");
}

QScriptValue HttpScriptClass::constructor()
{
    return ctor;
}

QScriptValue HttpScriptClass::newInstance()
{
    const Http fresh;
    return newInstance(fresh);
}

QScriptValue HttpScriptClass::newInstance(const Http& http)
{
    const QScriptValue data = engine()->newVariant(QVariant::fromValue(http));
    return engine()->newObject(this, data);
}

QScriptValue HttpScriptClass::construct(QScriptContext* context, QScriptEngine*)
{
    HttpScriptClass* cls = qscriptvalue_cast<HttpScriptClass*>(context->callee().data());
    if (!cls)
        return QScriptValue();
    return cls->newInstance();
}

QScriptValue HttpScriptClass::toScriptValue(QScriptEngine* engine, const Http& http)
{
    const QScriptValue ctor = engine->globalObject().property(QStringLiteral("Http"));
    HttpScriptClass* cls = qscriptvalue_cast<HttpScriptClass*>(ctor.data());
    // A script may have assigned something else to the global Http. The value is then passed as a
    // bare variant, without the page methods.
    if (!cls)
        return engine->newVariant(QVariant::fromValue(http));
    return cls->newInstance(http);
}

void HttpScriptClass::fromScriptValue(const QScriptValue& value, Http& http)
{
    const Http* source = qscriptvalue_cast<Http*>(value.data());
    // If the value holds no Http, the target keeps its former content.
    if (source)
        http = *source;
}

bool HttpScriptClass::isWaiting() const
{
    return !waiting.isEmpty();
}

void HttpScriptClass::abortPendingRequests(EnumHTTP::StopReason reason)
{
    // Works on a copy because an abort may change the list; the contains check skips a request
    // whose wait has ended meanwhile.
    const QList<Http*> pending = waiting;
    for (Http* http : pending) {
        if (waiting.contains(http))
            http->abortRequest(reason);
    }
}

void HttpScriptClass::setSilenceLimit(int milliseconds)
{
    silenceLimit = qMax(milliseconds, 0);
    for (Http* http : qAsConst(waiting))
        http->setSilenceLimit(silenceLimit);
}

void HttpScriptClass::beginWait(Http* http)
{
    // The limit may have been set after this Http was created, so it is handed over at each wait.
    http->setSilenceLimit(silenceLimit);
    waiting.append(http);
}

void HttpScriptClass::endWait(Http* http)
{
    // Removes one entry only: if the same Http is registered twice by nested calls, the outer wait
    // stays listed.
    waiting.removeOne(http);
}
