// The page-translation tables: for each kind of page, its keys and their source texts in the
// translation context "ApWebFrameTalker".
#include "mainwindow/ap_web_frame_talker.h"

#include <QCoreApplication>

namespace {

// A row is just two pointers to string literals, so these tables hold no translated text and need
// no update when the language changes. Translation happens in fill(), each time a table is built.
struct PageText
{
    // The name the text is stored under in `translations`. It goes in untranslated, so it stays
    // the same in every language. Where `source` is null it is also the text to translate, and
    // rewording it then changes both the name a page must use and the entry looked up in the
    // translation files.
    const char* key;
    const char* source; // null: the key is its own source text
};

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's extraction tool, which
// could not find these texts through the variable passed to translate(). In a "#" row the macro
// wraps the source and not the key: "#noresults" is never translated, "No results were found." is.
// Such a sentence can be reworded without touching the key, though its translations must then be
// made anew.
const PageText SearchTexts[] = {
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Search"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "P2P Files"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Web Videos"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Home"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "More Searches"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Previous Page"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Next Page"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Name"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Source"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Category"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Size"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Top"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Music"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Share File"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Record Video"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Convert Video"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Share Video"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Record Audio"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Convert Audio"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Forum"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Contacts"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Speed"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Seeds"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Users"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Save as MP4"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Save as MP3"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Please enter web video URL"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Download"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Close"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Play Video"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Download Video"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Play Music"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Download Music"), nullptr},
    {"#webvidlabel", QT_TRANSLATE_NOOP("ApWebFrameTalker", "Please enter web video URL (?):")},
    {"#webvidinfo", QT_TRANSLATE_NOOP("ApWebFrameTalker", "Enter a valid web video URL")},
    {"#over18", QT_TRANSLATE_NOOP("ApWebFrameTalker", "Please confirm you are over 18 years old")},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Search locked"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "View more"), nullptr},
    {"#requirelogin", QT_TRANSLATE_NOOP("ApWebFrameTalker", "Require login. Click 'View more' for details.")},
    {"#nosuitable", QT_TRANSLATE_NOOP("ApWebFrameTalker", "No suitable results? Click here for more searches.")},
    {"#failconnectserver",
     QT_TRANSLATE_NOOP("ApWebFrameTalker", "Failed to connect to server. Please try it again later.")},
    {"#noresults", QT_TRANSLATE_NOOP("ApWebFrameTalker", "No results were found.")},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "All"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Video"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Audio"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Game"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Software"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Book"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Picture"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "TV"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Anime"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Others"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Unable to connect to server"), nullptr},
};

// Texts such as "Name" and "Unable to connect to server" stand in more than one table. Only one
// table is loaded at a time, so each must hold everything its own kind of page needs. The shared
// context gives such a text the same translation everywhere.
const PageText CommentTexts[] = {
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Make Your Comment"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Name"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Website"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Rating"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Comment"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Submit"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Loading"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Request timeout"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Comment after downloading finish"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Request failed"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "User comments and ratings"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "No comment"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Already made a comment"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Unable to connect to server"), nullptr},
};

// "Software", "Game" and "Video" repeat rows of SearchTexts, because nothing falls back from one
// table to another.
const PageText FavoritesTexts[] = {
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Software"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Game"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Movie"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Video"), nullptr},
    {QT_TRANSLATE_NOOP("ApWebFrameTalker", "Unable to connect to server"), nullptr},
};

// Taking the array by reference lets the compiler deduce N, so a row can be added to a table
// without keeping a count or an end marker.
template <size_t N>
void fill(QHash<QString, QString>& table, const PageText (&rows)[N])
{
    for (const PageText& row : rows) {
        // For "Search" the source is null and "Search" itself is translated. For "#over18" the
        // sentence about age is translated and stored under "#over18".
        const char* source = row.source ? row.source : row.key;
        // The context must be spelled as in the QT_TRANSLATE_NOOP rows, or the lookup finds
        // nothing. Where no translation is installed, translate() returns the source text, so a
        // page gets English and not an empty string. A key listed twice would keep the later row.
        table.insert(QString::fromUtf8(row.key), QCoreApplication::translate("ApWebFrameTalker", source));
    }
}

} // namespace

// Rebuilds the whole table from the translators installed at this moment, so it has to run again
// after a change of language. Calling it repeatedly does no harm.
void ApWebFrameTalker::updateViewsTranslationDb()
{
    // insert() only replaces keys that occur again, so without this, rows of an earlier `viewCat`
    // would stay in the table.
    translations.clear();
    // A new ViewCat value needs its own case here. Without one the table stays empty after the
    // clear.
    switch (viewCat) {
    case SearchView:
        fill(translations, SearchTexts);
        break;
    case CommentView:
        fill(translations, CommentTexts);
        break;
    case FavoritesView:
        fill(translations, FavoritesTexts);
        break;
    }
}
