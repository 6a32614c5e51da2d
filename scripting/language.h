/*
 * Carries the descriptive strings of one translation as a plain record. The setters store text
 * unchecked and send no signals; LanguageManager fills a new entry from an INI descriptor, and its
 * lookups then compare the id and the translation file name.
 */
#pragma once
#include <QObject>
#include <QString>

// One entry of the language catalogue: a translation file's descriptor.
class Language : public QObject
{
    Q_OBJECT
public:
    Language();

    QString getFile() const { return file; }
    void setFile(const QString& value) { file = value; }
    QString getLangFile() const { return langFile; }
    void setLangFile(const QString& value) { langFile = value; }
    QString getId() const { return id; }
    void setId(const QString& value) { id = value; }
    QString getVersion() const { return version; }
    void setVersion(const QString& value) { version = value; }
    QString getAuthor() const { return author; }
    void setAuthor(const QString& value) { author = value; }
    QString getContact() const { return contact; }
    void setContact(const QString& value) { contact = value; }
    QString getDescription() const { return description; }
    void setDescription(const QString& value) { description = value; }

    // The locale code of a "test_<code>.qm" translation file name; "" otherwise.
    QString getLangLocale() const;

private:
    // Name of the descriptor itself, without its folder.
    QString file;
    // Name of the translation file, as the descriptor gives it.
    QString langFile;
    QString id;
    QString version;
    QString author;
    QString contact;
    QString description;
};
