/*
 * Carries SearchResults values between C++ and the script engine. A script object made here holds
 * its value as a variant in its internal data, while its methods sit on one shared prototype that
 * finds the value through the object it is called on. The constructor function is a script global
 * whose data points back to the class object, which is how the static callbacks construct and
 * toScriptValue reach it.
 */
#include "scripting/search_results_script_class.h"

#include "scripting/search_results.h"

#include <QScriptContext>
#include <QScriptEngine>

SearchResultsScriptClass::SearchResultsScriptClass(QScriptEngine* engine)
    : QObject(engine)
    , QScriptClass(engine)
{
    qRegisterMetaType<SearchResults>("SearchResults");
    // From here on the engine uses these two functions whenever it converts a SearchResults.
    qScriptRegisterMetaType<SearchResults>(engine, toScriptValue, fromScriptValue);

    // QtOwnership leaves the prototype to its parent, this object, and not to the garbage
    // collector. The flags keep the members inherited from QObject, deleteLater among them, out of
    // the scripts' reach.
    proto = engine->newQObject(new SearchResultsScriptPrototype(this), QScriptEngine::QtOwnership,
                               QScriptEngine::ExcludeSuperClassMethods | QScriptEngine::ExcludeSuperClassProperties
                                   | QScriptEngine::SkipMethodsInEnumeration | QScriptEngine::ExcludeChildObjects
                                   | QScriptEngine::ExcludeDeleteLater);
    QScriptValue global = engine->globalObject();
    // Puts the language's own Object.prototype behind ours, so general methods such as
    // hasOwnProperty work on the objects.
    proto.setPrototype(global.property(QStringLiteral("Object")).property(QStringLiteral("prototype")));

    ctor = engine->newFunction(construct, 0);
    // construct is static and has no object of its own; it reads this pointer from the function it
    // was called through.
    ctor.setData(engine->newVariant(QVariant::fromValue(this)));
    global.setProperty(QStringLiteral("SearchResults"), ctor, global.propertyFlags(QStringLiteral("SearchResults")));
}

SearchResultsScriptClass::~SearchResultsScriptClass() = default;

QScriptValue::PropertyFlags SearchResultsScriptClass::propertyFlags(const QScriptValue&, const QScriptString&, uint)
{
    return QScriptValue::Undeletable;
}

QScriptValue SearchResultsScriptClass::prototype() const
{
    return proto;
}

QString SearchResultsScriptClass::name() const
{
    return QStringLiteral("SearchResults");
}

QScriptValue SearchResultsScriptClass::constructor()
{
    return ctor;
}

QScriptValue SearchResultsScriptClass::newInstance()
{
    return newInstance(SearchResults());
}

QScriptValue SearchResultsScriptClass::newInstance(const SearchResults& value)
{
    // The variant holds a copy, so what a script adds later does not reach the caller's value.
    const QScriptValue data = engine()->newVariant(QVariant::fromValue(value));
    QScriptValue object = engine()->newObject(this, data);
    object.setPrototype(proto);
    return object;
}

QScriptValue SearchResultsScriptClass::construct(QScriptContext* context, QScriptEngine*)
{
    auto* cls = qscriptvalue_cast<SearchResultsScriptClass*>(context->callee().data());
    if (!cls)
        return QScriptValue();
    // The returned object takes the place of the one "new" prepared, so a call without "new" gives
    // the same result.
    return cls->newInstance();
}

QScriptValue SearchResultsScriptClass::toScriptValue(QScriptEngine* engine, const SearchResults& value)
{
    const QScriptValue ctor = engine->globalObject().property(QStringLiteral("SearchResults"));
    auto* cls = qscriptvalue_cast<SearchResultsScriptClass*>(ctor.data());
    // When the global no longer holds our constructor, the value still crosses, but as a plain
    // variant without the methods.
    if (!cls)
        return engine->newVariant(QVariant::fromValue(value));
    return cls->newInstance(value);
}

void SearchResultsScriptClass::fromScriptValue(const QScriptValue& value, SearchResults& target)
{
    const QScriptValue data = value.data();
    // The type is compared first, so the cast below is tried only on a variant that really holds
    // SearchResults.
    if (data.isVariant() && data.toVariant().userType() == qMetaTypeId<SearchResults>()) {
        if (const SearchResults* held = qscriptvalue_cast<SearchResults*>(data)) {
            target = *held;
            return;
        }
    }
    // Any other script value, a number for instance, gives an empty list; the target does not keep
    // its former hits.
    target = SearchResults();
}

SearchResultsScriptPrototype::SearchResultsScriptPrototype(QObject* parent)
    : QObject(parent)
{
}

SearchResults* SearchResultsScriptPrototype::thisSearchResults() const
{
    const QScriptValue data = thisObject().data();
    if (!data.isVariant() || data.toVariant().userType() != qMetaTypeId<SearchResults>())
        return nullptr;
    // This points into the variant held by the script object, so the slots change that object in
    // place. Use it during the call only.
    return qscriptvalue_cast<SearchResults*>(data);
}

void SearchResultsScriptPrototype::addSearchResult(const QString& videoUrl, const QString& imageUrl,
                                                   const QString& title, const QString& description, int duration,
                                                   double rating)
{
    if (SearchResults* results = thisSearchResults())
        results->addSearchResult(videoUrl, imageUrl, title, description, duration, rating);
}

void SearchResultsScriptPrototype::setSummary(const QString& value)
{
    if (SearchResults* results = thisSearchResults())
        results->setSummary(value);
}

QString SearchResultsScriptPrototype::getUserLanguage()
{
    // On a foreign object the script gets an empty string, not an error.
    const SearchResults* results = thisSearchResults();
    return results ? results->getUserLanguage() : QString();
}
