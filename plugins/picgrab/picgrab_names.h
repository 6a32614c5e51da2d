#pragma once
#include <QDateTime>
#include <QString>

// The harvester's rules for addresses, picture types and file names.
namespace ApPicgrabNames {

// A web page address: "http://" or "https://" at the start, in any case.
bool isWebPageUrl(const QString& text);

// "jpg;" "gif;" "png;" "jpeg" for the checked boxes, in this order.
QString extensionList(bool jpg, bool gif, bool png, bool jpeg);
// The text behind the last "." of src; null when src holds no ".".
QString extensionOf(const QString& src);
// Whether a picture of this extension is wanted: the extension occurs in the list.
bool isWantedType(const QString& extension, const QString& list);

// One path component for a picture address: the last segment with "\/:*?"<>|" and control
// characters made "_", cut to 200 bytes keeping its extension; an empty name or one made
// only of dots becomes the given seconds.
QString makeValidFileNameFromUrl(const QString& address, qint64 fallbackSeconds);

// The name of a harvest folder: local time as "yyyy-MM-dd_hh-mm-ss".
QString harvestFolderName(const QDateTime& when);

// `name` in `folder`, or "stem (2).ext", "stem (3).ext", ... when that is taken.
QString freeFilePath(const QString& folder, const QString& name);

// The image format a picture is saved in: PNG for GIF (Qt writes no GIF), else the one the
// file's extension names; null when no writer knows it.
QByteArray saveFormatFor(const QString& fileName, const QString& extension);

// Boxes beyond these are skipped like too small ones.
constexpr int kMaxBoxSide = 16384;
constexpr qint64 kMaxBoxArea = 64LL * 1024 * 1024;
bool isBoxWithinLimits(int width, int height);

} // namespace ApPicgrabNames
