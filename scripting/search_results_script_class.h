/*
 * Declares the script side of SearchResults: a class that creates and converts the script objects,
 * and a prototype whose slots are their methods. The prototype learns from QScriptable which
 * object a call is meant for, so one instance serves all objects of an engine.
 */
#pragma once
#include <QObject>
#include <QScriptClass>
#include <QScriptValue>
#include <QScriptable>

class QScriptContext;
class QScriptEngine;
class SearchResults;

// Makes SearchResults available to site scripts ("new SearchResults()" in searchVideos).
class SearchResultsScriptClass : public QObject, public QScriptClass
{
    Q_OBJECT
public:
    // The engine becomes the parent. Whoever deletes this object earlier must do so while the
    // engine still exists.
    explicit SearchResultsScriptClass(QScriptEngine* engine);
    ~SearchResultsScriptClass() override;

    QScriptValue::PropertyFlags propertyFlags(const QScriptValue& object, const QScriptString& name, uint id) override;
    QScriptValue prototype() const override;
    QString name() const override;

    QScriptValue constructor();
    QScriptValue newInstance();
    QScriptValue newInstance(const SearchResults& value);

    // These three are static because the engine takes plain function pointers.
    static QScriptValue construct(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue toScriptValue(QScriptEngine* engine, const SearchResults& value);
    static void fromScriptValue(const QScriptValue& value, SearchResults& target);

private:
    // Script values are bound to the engine they came from and are of no use in another.
    QScriptValue proto;
    QScriptValue ctor;
};

// The methods of script SearchResults objects; on any other object they do nothing.
class SearchResultsScriptPrototype : public QObject, public QScriptable
{
    Q_OBJECT
public:
    explicit SearchResultsScriptPrototype(QObject* parent);

public slots:
    void addSearchResult(const QString& videoUrl, const QString& imageUrl, const QString& title,
                         const QString& description, int duration, double rating);
    void setSummary(const QString& value);
    QString getUserLanguage();

private:
    // Null when the object of the current call holds no SearchResults, so each slot checks it
    // first.
    SearchResults* thisSearchResults() const;
};

// Lets the pointer travel in a QVariant, as the constructor function's data needs.
Q_DECLARE_METATYPE(SearchResultsScriptClass*)
