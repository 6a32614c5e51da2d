/*
 * Holds the hits of a video search as heap objects owned by their list, next to a summary and a
 * language locale. Adding a hit builds a new item with trimmed texts. Copying, assigning and
 * merging all go through copyItems, which rebuilds each hit from its getters. A pointer handed out
 * by a list therefore dies when that list is cleared, assigned to or destroyed.
 */
#include "scripting/search_results.h"

#include "core/ap_private_file.h"
#include "scripting/html_format_helpers.h"
#include "scripting/language.h"
#include "scripting/language_manager.h"
#include "scripting/program_options.h"

#include <QCryptographicHash>
#include <QStandardPaths>

#include <memory>

// The id is the MD5 in hex, 32 characters of 0-9 and a-f whatever the URL holds, so it can be part
// of a file name as it stands.
SearchResultItem::SearchResultItem(const QString& videoUrl, const QString& imageUrl, const QString& title,
                                   const QString& description, int duration, double rating)
    : QObject(nullptr)
    , videoId(QString::fromLatin1(QCryptographicHash::hash(videoUrl.toLatin1(), QCryptographicHash::Md5).toHex()))
    , videoUrl(videoUrl.trimmed())
    , imageUrl(imageUrl.trimmed())
    , title(title.trimmed())
    , description(description.trimmed())
    , duration(duration)
    , rating(rating)
{
}

QString SearchResultItem::previewFolder()
{
    // Not the shared temporary folder: names there are predictable by other users, who
    // could plant a link for the preview fetch to write through.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Vorla/video-previews");
    // Done on each call, so the folder is there again even if the cache was emptied while the
    // program runs.
    ApUtilities::makeOwnerOnlyFolder(folder);
    return folder;
}

QString SearchResultItem::getPreviewFileName(bool withFolder) const
{
    // The slash belongs to the name in both forms, so a caller that joins the short form to a
    // folder adds none. The long form also creates the folder, through previewFolder().
    const QString name = QLatin1Char('/') + videoId + QStringLiteral(".kemo.preview");
    return withFolder ? previewFolder() + name : name;
}

SearchResults::SearchResults()
    : QObject(nullptr)
{
    // Runs in search threads too: only the locked instance() and language getter are used.
    const QString languageFile = ProgramOptions::instance()->getLanguageFile(true);
    // The caller owns the returned object; a null one leads to the locale "en".
    const std::unique_ptr<Language> language(LanguageManager::getLanguageInfo(languageFile));
    userLanguage = language ? language->getLangLocale() : QStringLiteral("en");
}

SearchResults::SearchResults(const SearchResults& other)
    : QObject(nullptr)
{
    // A QObject cannot be copied, so the base starts fresh: parent and connections stay with the
    // source.
    copyItems(other);
    summary = other.summary;
    userLanguage = other.userLanguage;
}

SearchResults& SearchResults::operator=(const SearchResults& other)
{
    // Without this check, clearing the list would destroy the source before it is copied.
    if (this == &other)
        return *this;
    removeAllSearchResults();
    copyItems(other);
    summary = other.summary;
    userLanguage = other.userLanguage;
    return *this;
}

SearchResults::~SearchResults()
{
    // The items have no QObject parent, so nothing else deletes them.
    removeAllSearchResults();
}

void SearchResults::copyItems(const SearchResults& other)
{
    // The copy's id comes from the trimmed URL.
    for (const SearchResultItem* item : other.items)
        addSearchResult(item->getVideoUrl(), item->getImageUrl(), item->getTitle(), item->getDescription(),
                        item->getDuration(), item->getRating());
}

void SearchResults::addSearchResult(const QString& videoUrl, const QString& imageUrl, const QString& title,
                                    const QString& description, int duration, double rating)
{
    items.append(new SearchResultItem(videoUrl, imageUrl, title, description, duration, rating));
}

void SearchResults::addSearchResults(const SearchResults& other)
{
    // copyItems appends to the list it would be walking here, so a merge with itself goes through
    // a copy: two hits become four.
    if (&other == this) {
        const SearchResults copy(other);
        copyItems(copy);
        return;
    }
    copyItems(other);
}

void SearchResults::removeAllSearchResults()
{
    // The list is emptied before the items die, so code reacting to an item's destruction finds no
    // dangling pointer in it.
    const QList<SearchResultItem*> removed = items;
    items.clear();
    qDeleteAll(removed);
}

int SearchResults::getSearchResultCount() const
{
    return items.size();
}

SearchResultItem* SearchResults::getSearchResult(int index) const
{
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

QString SearchResults::getSummary() const
{
    return summary;
}

void SearchResults::setSummary(const QString& value)
{
    // Converted once, here; copies take over the finished text.
    summary = multiLineToSingleLine(value);
}

QString SearchResults::getUserLanguage() const
{
    return userLanguage;
}
