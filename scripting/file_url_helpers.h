#pragma once
#include <QString>
#include <QUrl>

// File names and paths ("/" separated, parts as QFileInfo names them), video-source URLs
// and a few desktop services of the video library.

QString extractFileName(QString path);
QString extractFilePath(QString path);
// "." + suffix, or "" without a suffix.
QString extractFileExt(QString path);
// The new extension carries its own ".".
QString changeFileExt(QString path, QString newExtension);
// Keeps the complete suffix: "/x/a.tar.gz" with "b" gives "/x/b.tar.gz".
QString changeFileName(QString path, QString newName);
// Replaces every character that a file name may not hold by replacement (may be empty).
QString cleanFileName(QString name, QString replacement);
// The path itself when nothing exists there, else the first free "name(n).suffix".
QString uniqueFileName(QString path);
// Backslashes become "/".
QString validPath(QString path);

// Open with the desktop's default application. GUI thread only: elsewhere nothing is
// opened and the result is false. A file that would be executed is shown as its folder.
bool openFile(QString path);
// Opens a folder; for a path that is not a folder, the folder that holds it.
bool openDirectory(QString path);

bool isHttpURL(QString url);
bool isRtmpURL(QString url);
// An "http://" URL (or, when allowed, an RTMP one) that parses as valid.
bool validURL(QString url, bool allowRtmp);
// The URL's encoded path followed by its query ("?" included).
QString getPathAndQuery(QUrl url);

bool isWindowsVista();
bool isRunningOn64bits();
