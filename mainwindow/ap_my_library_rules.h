#pragma once
// Rules of the My Library organiser that do not need the tree: its keys and which texts it
// takes as a bookmark or opens as one.
#include <QString>
#include <QStringList>

namespace ApMyLibraryRules {

// The category key prefix and the entry key prefix, compared case-sensitively.
bool isCategoryKey(const QString& key);
bool isEntryKey(const QString& key);

// prefix + seconds, raised by 1 until no key of `taken` has it: two items made within one
// second (or a batch running into later seconds) never share one stored group.
QString freeKey(const QString& prefix, qint64 seconds, const QStringList& taken);

// A typed bookmark is taken as it stands when it starts with "http", "https" or "ftp" in any
// case; nothing is trimmed.
bool isAcceptedBookmark(const QString& text);

// A stored bookmark goes to the browser only with an http, https or ftp scheme; anything else
// (a file path, a script) is never handed to the opener.
bool isOpenableBookmark(const QString& text);

} // namespace ApMyLibraryRules
