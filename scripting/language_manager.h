#pragma once
#include <QList>
#include <QObject>
#include <QString>

class Language;

// The translations of one languages folder, one entry per ".language" descriptor. The
// catalogue owns its entries; getLanguageInfo's entry belongs to the caller.
class LanguageManager : public QObject
{
    Q_OBJECT
public:
    LanguageManager();
    ~LanguageManager() override;

    void loadLangFiles(const QString& folder);
    void loadLangFile(const QString& path);
    int getLanguagesCount() const;
    bool isValidIndex(int index) const;
    // Lent, not given away; null for an index out of range.
    Language* getLanguage(int index) const;
    void clear();
    // The entry whose translation file is "kEMO_<language of the default locale>.qm".
    Language* getAutoLanguage() const;
    QString getAutoLanguageFileName() const;
    bool isLanguageInstalled(const QString& id) const;

    static QString getDefaultUserLanguage(const QString& folder);
    static Language* getLanguageInfo(const QString& path);
    // Full path of the translation file a descriptor names, or "null".
    static QString get_qm_languageFile(const QString& path);

private:
    static void readDescriptor(Language* language, const QString& path);
    QList<Language*> languages;
};
