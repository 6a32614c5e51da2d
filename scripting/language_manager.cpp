/*
 * Builds a catalogue of translations by scanning a folder for descriptor files and reading each
 * into a Language. Loading a folder replaces the previous entries, while lookups walk the list in
 * load order and take the first match. The static functions need no existing catalogue: one builds
 * a temporary one to choose the user's default, the others read a single descriptor.
 */
#include "scripting/language_manager.h"

#include "scripting/language.h"
#include "scripting/text_tools.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

Language::Language()
    : QObject(nullptr)
{
}

QString Language::getLangLocale() const
{
    return copyBetween(langFile, QStringLiteral("test_"), QStringLiteral(".qm"));
}

LanguageManager::LanguageManager()
    : QObject(nullptr)
{
}

LanguageManager::~LanguageManager()
{
    clear();
}

// The old entries are deleted first, so pointers lent by getLanguage() end here. Names are sorted,
// which fixes the indexes; the suffix test is case-sensitive.
void LanguageManager::loadLangFiles(const QString& folder)
{
    clear();
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (name.contains(QLatin1String(".language")) && name.endsWith(QLatin1String(".language")))
            loadLangFile(QDir::toNativeSeparators(folder + QLatin1Char('/') + name));
    }
}

// Appends without looking for duplicates: loading one path twice gives two entries. A missing file
// adds none.
void LanguageManager::loadLangFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    auto* language = new Language;
    languages.append(language);
    readDescriptor(language, path);
}

void LanguageManager::readDescriptor(Language* language, const QString& path)
{
    // Keys are read from the [language] section; an absent one becomes an empty string.
    const QSettings descriptor(path, QSettings::IniFormat);
    language->setFile(QFileInfo(path).fileName());
    language->setLangFile(descriptor.value(QStringLiteral("language/file"), QString()).toString());
    language->setId(descriptor.value(QStringLiteral("language/id"), QString()).toString());
    language->setVersion(descriptor.value(QStringLiteral("language/version"), QString()).toString());
    language->setAuthor(descriptor.value(QStringLiteral("language/author"), QString()).toString());
    language->setContact(descriptor.value(QStringLiteral("language/contact"), QString()).toString());
    language->setDescription(descriptor.value(QStringLiteral("language/description"), QString()).toString());
}

int LanguageManager::getLanguagesCount() const
{
    return languages.size();
}

bool LanguageManager::isValidIndex(int index) const
{
    return index >= 0 && index < languages.size();
}

Language* LanguageManager::getLanguage(int index) const
{
    return isValidIndex(index) ? languages.at(index) : nullptr;
}

void LanguageManager::clear()
{
    // The list is emptied before the deletions, so it never holds a pointer to a deleted entry.
    const QList<Language*> removed = languages;
    languages.clear();
    qDeleteAll(removed);
}

Language* LanguageManager::getAutoLanguage() const
{
    // The locale name "de_DE" gives the code "de" and so "kEMO_de.qm"; a name without an
    // underscore gives "kEMO_.qm".
    const QString name = QLocale().name();
    const int underscore = name.indexOf(QLatin1Char('_'));
    const QString code = underscore < 0 ? QString() : name.left(underscore);
    const QString wanted = QStringLiteral("kEMO_%1.qm").arg(code);
    for (Language* language : languages) {
        if (language->getLangFile() == wanted)
            return language;
    }
    return nullptr;
}

QString LanguageManager::getAutoLanguageFileName() const
{
    const Language* language = getAutoLanguage();
    return language ? language->getFile() : QStringLiteral("english_uk.language");
}

bool LanguageManager::isLanguageInstalled(const QString& id) const
{
    for (const Language* language : languages) {
        if (language->getId() == id)
            return true;
    }
    return false;
}

QString LanguageManager::getDefaultUserLanguage(const QString& folder)
{
    // The catalogue and its entries die on return; only the file name, a copy, leaves.
    LanguageManager catalogue;
    catalogue.loadLangFiles(folder);
    return catalogue.getAutoLanguageFileName();
}

Language* LanguageManager::getLanguageInfo(const QString& path)
{
    if (!QFileInfo::exists(path))
        return nullptr;
    // Has no parent and joins no catalogue, so the caller must delete it.
    auto* language = new Language;
    readDescriptor(language, path);
    return language;
}

QString LanguageManager::get_qm_languageFile(const QString& path)
{
    // The text "null" is returned for a missing key, for a literal null in upper or lower case and
    // for a file that does not exist. Otherwise the name is resolved beside the descriptor:
    // "/l/de.language" naming "kEMO_de.qm" gives "/l/kEMO_de.qm".
    const QSettings descriptor(path, QSettings::IniFormat);
    const QString file = descriptor.value(QStringLiteral("language/file"), QStringLiteral("null")).toString();
    if (file.toLower() == QLatin1String("null"))
        return QStringLiteral("null");
    const QString full = QFileInfo(path).path() + QLatin1Char('/') + file;
    return QFileInfo::exists(full) ? full : QStringLiteral("null");
}
