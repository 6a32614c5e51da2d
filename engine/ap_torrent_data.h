#pragma once
// The data a torrent task wrote into its save folder, and its removal. Only the torrent's own
// files go, then the folders they needed where nothing else is left: a folder named like the
// torrent may hold the user's own files, and a link inside it may lead anywhere.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace ApTorrentData {

// The torrent's files below its save folder, "/"-separated, as the transfer names them on
// disk (ApVrlBt::nameFiles, `fallback` being the name the save path ends in), ignored files
// left out, and the library's part file. Empty when the torrent file cannot be loaded.
QStringList ownFiles(const QString& torrentFile, const QHash<int, QString>& newNames, const QList<int>& ignored,
                     const QString& fallback);

// "<index>:<name>" entries of a record's "NewSaveFileNames" as index to name.
QHash<int, QString> parseNewNames(const QStringList& entries);

// Removes each listed file below saveFolder (a link as the link itself) when every folder on
// its way is a real folder, never a link; then each of those folders that is left empty,
// deepest first. saveFolder itself stays.
void removeFiles(const QString& saveFolder, const QStringList& relativePaths);

} // namespace ApTorrentData
