#pragma once
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

// One hit of a video search. Its id is the MD5 of the video URL as it was given.
class SearchResultItem : public QObject
{
    Q_OBJECT
public:
    SearchResultItem(const QString& videoUrl, const QString& imageUrl, const QString& title,
                     const QString& description, int duration, double rating);

    QString getVideoId() const { return videoId; }
    QString getVideoUrl() const { return videoUrl; }
    QString getImageUrl() const { return imageUrl; }
    QString getTitle() const { return title; }
    QString getDescription() const { return description; }
    int getDuration() const { return duration; }
    double getRating() const { return rating; }
    // With the folder: the private preview folder + "/<id>.kemo.preview"; else "/<id>.kemo.preview".
    QString getPreviewFileName(bool withFolder) const;

    // The user's own folder for preview images (created with mode 0700 when missing).
    static QString previewFolder();

private:
    QString videoId;
    QString videoUrl;
    QString imageUrl;
    QString title;
    QString description;
    int duration;
    double rating;
};

// The hits of one video search, a one-line summary and the user's language code.
// A value type: copies never share items.
class SearchResults : public QObject
{
    Q_OBJECT
public:
    SearchResults();
    SearchResults(const SearchResults& other);
    SearchResults& operator=(const SearchResults& other);
    ~SearchResults() override;

    void addSearchResult(const QString& videoUrl, const QString& imageUrl, const QString& title,
                         const QString& description, int duration, double rating);
    void addSearchResults(const SearchResults& other);
    void removeAllSearchResults();
    int getSearchResultCount() const;
    // Owned by the list; null for an index out of range.
    SearchResultItem* getSearchResult(int index) const;
    QString getSummary() const;
    void setSummary(const QString& value);
    QString getUserLanguage() const;

private:
    void copyItems(const SearchResults& other);

    QList<SearchResultItem*> items;
    QString summary;
    QString userLanguage;
};

Q_DECLARE_METATYPE(SearchResults)
