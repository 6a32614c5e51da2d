/*
 * Decides which addresses and picture types are accepted, and what a saved picture is called and
 * written as. For each picture the harvest takes the extension, tests it against the wanted types,
 * builds a file name, finds a free path and picks the format, in that order. Nothing is remembered
 * between calls, but finding a free path looks at the disk.
 */
#include "plugins/picgrab/picgrab_names.h"

#include <QFileInfo>
#include <QImageWriter>

namespace ApPicgrabNames {

namespace {
// Below the 255 bytes common file systems allow for a name, which leaves room for the " (2)" that
// freeFilePath() may add.
constexpr int kMaxNameBytes = 200;

// Cuts a name to the byte limit in UTF-8 without splitting a character.
QString cutToBytes(const QString& text, int bytes)
{
    QString out;
    int used = 0;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one piece, as half of it is no valid character. With a
        // limit of 5 bytes, "ééé" is cut to "éé": each takes 2 and the third would make 6.
        const int step = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString piece = text.mid(i, step);
        const int size = piece.toUtf8().size();
        if (used + size > bytes)
            break;
        out += piece;
        used += size;
        i += step - 1;
    }
    return out;
}
} // namespace

bool isWebPageUrl(const QString& text)
{
    return text.left(7).toLower() == QLatin1String("http://") || text.left(8).toLower() == QLatin1String("https://");
}

QString extensionList(bool jpg, bool gif, bool png, bool jpeg)
{
    QString list;
    if (jpg)
        list += QStringLiteral("jpg;");
    if (gif)
        list += QStringLiteral("gif;");
    if (png)
        list += QStringLiteral("png;");
    if (jpeg)
        list += QStringLiteral("jpeg");
    return list;
}

QString extensionOf(const QString& src)
{
    const int dot = src.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    QString extension = src.mid(dot + 1);
    if (extension.isNull())
        extension = QLatin1String(""); // "a." has an empty extension, which is not "none"
    return extension;
}

bool isWantedType(const QString& extension, const QString& list)
{
    // A plain substring test: "JPG" is found in "jpg;png;", while "a.png?x=1" gives "png?x=1",
    // which is not. An empty extension passes here and is dropped later by saveFormatFor().
    return list.contains(extension, Qt::CaseInsensitive);
}

QString makeValidFileNameFromUrl(const QString& address, qint64 fallbackSeconds)
{
    // Without a "/" lastIndexOf gives -1, so the cut starts at 0 and takes the whole text.
    QString name = address.mid(address.lastIndexOf(QLatin1Char('/')) + 1);
    static const QString kReplaced = QStringLiteral("\\/:*?\"<>|");
    for (QChar& c : name) {
        if (kReplaced.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // "." and ".." would name the folder itself or its parent.
    bool onlyDots = true;
    for (const QChar c : name)
        onlyDots = onlyDots && c == QLatin1Char('.');
    if (name.isEmpty() || onlyDots)
        return QString::number(fallbackSeconds);
    if (name.toUtf8().size() > kMaxNameBytes) {
        // A dot in first place starts no extension. For 300 letters and ".png" the stem is cut to
        // 196 bytes, which makes 200 with the extension; an extension over 32 bytes is not kept
        // apart and is cut with the rest.
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        QString extension = dot > 0 ? name.mid(dot) : QString();
        if (extension.toUtf8().size() > 32)
            extension.clear();
        name = cutToBytes(dot > 0 && !extension.isEmpty() ? name.left(dot) : name,
                          kMaxNameBytes - extension.toUtf8().size())
               + extension;
    }
    return name;
}

QString harvestFolderName(const QDateTime& when)
{
    return when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

QString freeFilePath(const QString& folder, const QString& name)
{
    const QString first = folder + QLatin1Char('/') + name;
    // exists() follows links and is false for a dangling one, so links are asked about separately;
    // otherwise a save could write through the link.
    if (!QFileInfo::exists(first) && !QFileInfo(first).isSymLink())
        return first;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = folder + QLatin1Char('/') + stem + QStringLiteral(" (%1)").arg(n) + extension;
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

QByteArray saveFormatFor(const QString& fileName, const QString& extension)
{
    if (extension.compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0)
        return QByteArrayLiteral("png");
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix))
        return QByteArray();
    return suffix;
}

bool isBoxWithinLimits(int width, int height)
{
    // Both sides and the area count: 16384 by 4096 just fits, 16384 by 16384 does not. The product
    // is widened so it cannot overflow.
    return width <= kMaxBoxSide && height <= kMaxBoxSide && qint64(width) * height <= kMaxBoxArea;
}

} // namespace ApPicgrabNames
