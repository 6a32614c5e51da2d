/*
 * Turns numbers into display text, sorts files by kind, deletes folder trees and makes names from
 * outside usable on disk. A name passes through up to three stages: fileNameFromOutside replaces
 * the forbidden characters, safePathComponent picks between name and fallback, and cleanComponent
 * does the filtering and cutting for both. The two default folders are worked out on first request
 * and then kept in shared strings. Tool paths are built from the application folder in the init
 * document, so that document has to be loaded before getPluginPathName is called.
 */
#include "core/ap_utilities.h"

#include "core/ap_outside_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSettings>
#include <QStringList>
#include <QUrl>

#include <cmath>

namespace ApUtilities {

namespace {
// Divides by 1024 until the size fits a unit. The first division comes before the loop, so the
// smallest unit is KB and 512 gives 0.5 KB. With 'f' and 2, 1572864 becomes 1536, is too large for
// KB, becomes 1.5 and reads "1.50 MB".
QString scaledText(float value, char format, int precision, const char* const units[4], const char* top)
{
    float x = value / 1024.0f;
    for (int i = 0; i < 4; ++i) {
        // The absolute value makes a negative number pick the same unit as its positive twin.
        if (std::fabs(x) < 1024.0f)
            return QString::number(double(x), format, precision) + QLatin1Char(' ') + QLatin1String(units[i]);
        x = x / 1024.0f;
    }
    // Reached after the fifth division, when even the fourth unit was too small. The top unit
    // brings its own leading space, unlike those in the array.
    return QString::number(double(x), format, precision) + QLatin1String(top);
}

// Empty means not yet worked out. The first call fixes each path for the rest of the run, so a
// later change of the home folder is not seen.
QString defaultDownloadPath;
QString defaultVorlaPath;
} // namespace

QString parseDataSize(float value, char format, int precision)
{
    static const char* const units[4] = {"KB", "MB", "GB", "TB"};
    return scaledText(value, format, precision, units, " PB");
}

QString parseDataRate(float value, char format, int precision)
{
    static const char* const units[4] = {"KB/s", "MB/s", "GB/s", "TB/s"};
    return scaledText(value, format, precision, units, " PB/s");
}

// Hours and minutes are left out when zero, but seconds are always written, so 0 gives "0s" and
// 3605 gives "1h 5s". There is no unit above hours: 90000 gives "25h 0s".
QString parseTimeDuration(unsigned long seconds)
{
    const unsigned long hours = seconds / 3600;
    const unsigned long minutes = (seconds % 3600) / 60;
    const unsigned long rest = seconds % 60;
    QString text;
    if (hours != 0)
        text += QString::number(hours) + QStringLiteral("h ");
    if (minutes != 0)
        text += QString::number(minutes) + QStringLiteral("m ");
    text += QString::number(rest) + QLatin1Char('s');
    return text;
}

// Expects the bare extension: "MP4" matches, ".mp4" does not.
bool isStreamMedia(const QString& extension)
{
    static const QStringList list = {"flv", "mp4", "mov", "m4a", "mp4v", "3gp", "3g2"};
    return list.contains(extension, Qt::CaseInsensitive);
}

// Neither this list nor that of isStreamMedia contains the other: "m4a" and "3gp" are only there,
// "avi" and "mp3" only here. A caller that wants both kinds has to ask both.
bool isMedia(const QString& extension)
{
    static const QStringList list = {"avi", "mpg",  "mov", "asf", "wmv", "mpeg", "vob", "mpe",
                                     "flv", "mp4",  "rm",  "rmvb", "mp3", "wma", "wav", "au",
                                     "ogg", "aif", "aiff", "snd", "voc", "aac", "mid"};
    return list.contains(extension, Qt::CaseInsensitive);
}

// Folders usually carry the execute permission too, hence the test for a file. A relative path is
// refused because its meaning would change with the current directory.
bool isRunnableProgram(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isAbsolute() && info.isFile() && info.isExecutable();
}

// Three tests run in turn, and the first that matches decides: the execute permission, the
// detected type, then the suffix. A missing file or a folder gives false.
bool wouldExecute(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    if (info.isExecutable())
        return true;
    // Decided by the file's type (name and content): programs, scripts, launchers, Windows
    // programs and installers, Java archives. Plain data such as ".bin" images opens normally.
    static const char* const runnableTypes[] = {
        "application/x-executable",      "application/x-pie-executable", "application/x-sharedlib",
        "application/x-shellscript",     "application/x-desktop",        "application/x-ms-dos-executable",
        "application/x-msdownload",      "application/x-msi",            "application/x-ms-shortcut",
        "application/x-java-archive",    "application/x-executable-script", "application/vnd.appimage",
        "application/x-iso9660-appimage", "text/x-python",               "text/x-python3",
        "application/x-perl",            "text/x-perl",                  "application/x-ruby",
        "application/x-php",             "text/x-csh",                   "application/x-csh",
        "application/x-ms-ne-executable", "application/vnd.microsoft.portable-executable"};
    static const QMimeDatabase mimeDatabase;
    const QMimeType type = mimeDatabase.mimeTypeForFile(info);
    for (const char* name : runnableTypes) {
        // inherits also accepts types derived from the listed one, so a more specific script or
        // program type need not be listed itself.
        if (type.inherits(QLatin1String(name)))
            return true;
    }
    // Where the type database does not know a kind, its suffix still tells.
    static const QStringList runnable = {"desktop", "sh",  "bash", "zsh", "csh", "ksh",     "fish", "py",
                                         "pl",      "rb",  "php",  "run", "jar", "appimage", "exe", "msi"};
    return runnable.contains(info.suffix(), Qt::CaseInsensitive);
}

// Collects the whole tree first and deletes it afterwards in reverse. Failures are not reported:
// rmdir refuses a folder that still holds something, so one undeletable file keeps its parent
// folders in place.
void removeFolder(const QString& path)
{
    const QFileInfo top(path);
    // A link given as the path itself is removed without touching its target. An empty path also
    // ends here, because QDir("") below would mean the current directory.
    if (top.isSymLink() || !top.isDir()) {
        QFile::remove(path);
        return;
    }
    QStringList queue{path};
    QList<QFileInfo> entries;
    while (!queue.isEmpty()) {
        const QString folder = queue.takeFirst();
        // A folder is listed before its contents, which the backward loop below relies on.
        entries.append(QFileInfo(QDir(folder).absolutePath()));
        // Hidden and System bring in dot files, broken links and special files; any of them left
        // behind would make rmdir fail.
        const QFileInfoList listing = QDir(folder).entryInfoList(
            QDir::Dirs | QDir::Files | QDir::Drives | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDir::NoSort);
        for (const QFileInfo& entry : listing) {
            // isDir follows links, so the second test is what keeps a linked folder from being
            // walked.
            if (entry.isDir() && !entry.isSymLink())
                queue.append(entry.absoluteFilePath());
            else
                entries.append(entry);
        }
    }
    // For a folder top with f and sub/g the list is top, f, sub, g. Going backwards deletes g,
    // sub, f and then top, so each folder is empty when its turn comes.
    for (int i = entries.size() - 1; i >= 0; --i) {
        const QFileInfo& entry = entries.at(i);
        if (entry.isDir() && !entry.isSymLink())
            QDir().rmdir(entry.absoluteFilePath());
        else
            QFile::remove(entry.absoluteFilePath());
    }
}

namespace {
// Counted in UTF-8 bytes, not characters, because common Linux file systems limit a name to 255
// bytes.
constexpr int MaxNameBytes = 240;
// The longest ending after a last dot that counts as an extension and outlasts a cut.
constexpr int MaxExtensionBytes = 32;

// The length of one code point in UTF-8: "a" takes 1 byte, "é" 2, "€" 3 and an emoji 4.
int utf8Bytes(uint c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Filters, then strips leading dots, then cuts to length. The order matters: a hidden character in
// front of a dot is gone before the dots are looked at, so it cannot shield them. The result may
// be empty, which the caller has to handle.
QString cleanComponent(const QString& name)
{
    // By code point: what the outside-text filter hides (controls, bidirectional and other
    // format characters, zero-width ones, tags, blank-looking letters) goes, so that a name
    // reads as the characters it is made of: no right-to-left override can make "report.exe"
    // pass for a PDF.
    QVector<uint> kept;
    kept.reserve(name.size());
    for (int i = 0; i < name.size(); ++i) {
        uint c = name.at(i).unicode();
        // Joins a surrogate pair into one code point, so that characters above U+FFFF are tested
        // whole and a later cut cannot split them.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            ++i;
        }
        if (ApOutsideText::isHidden(c))
            continue;
        // Keeps the name a single component. "../x" becomes ".._x" here and "_x" once the leading
        // dots are dropped.
        if (c == '/' || c == '\\')
            c = '_';
        kept.append(c);
    }
    // A leading dot would hide the file, or name one the shell reads at log-in (".bash_login");
    // "." and ".." end up empty.
    int from = 0;
    while (from < kept.size() && kept.at(from) == '.')
        ++from;
    kept.remove(0, from);

    int bytes = 0;
    for (uint c : kept)
        bytes += utf8Bytes(c);
    if (bytes > MaxNameBytes) {
        // Cut the stem, on a character's boundary, and keep the extension: what the name is
        // opened as stays what it says.
        int dot = kept.lastIndexOf('.');
        int extensionBytes = 0;
        for (int i = dot + 1; dot > 0 && i < kept.size(); ++i)
            extensionBytes += utf8Bytes(kept.at(i));
        // With no dot, or an ending too long to be an extension, the whole name is treated as
        // stem. The -1 cancels the byte reserved for the dot below, so all 240 bytes are
        // available.
        if (dot <= 0 || extensionBytes + 1 > MaxExtensionBytes) {
            dot = kept.size();
            extensionBytes = -1;
        }
        int stemEnd = 0;
        // With 300 letters "a" and ".mp4", room starts at 240 - 4 = 236, so stemEnd stops at 236.
        // The result is 236 + 4 = 240 bytes.
        for (int room = MaxNameBytes - (extensionBytes + 1); stemEnd < dot; ++stemEnd) {
            room -= utf8Bytes(kept.at(stemEnd));
            if (room < 0)
                break;
        }
        // Takes out only the stretch between the kept stem and the dot, so the extension moves up
        // behind the stem.
        kept.remove(stemEnd, dot - stemEnd);
    }
    return QString::fromUcs4(kept.constData(), kept.size());
}
} // namespace

// The fallback is used only when nothing is left of the name, as with "..", and is cleaned by the
// same rules.
QString safePathComponent(const QString& name, const QString& fallback)
{
    QString result = cleanComponent(name);
    if (result.isEmpty())
        result = cleanComponent(fallback);
    // The fallback is normally a task key; should it be unusable too, one character still names a file.
    return result.isEmpty() ? QStringLiteral("_") : result;
}

// Works on a copy and swaps one character for one, so the length stays the same.
QString replaceForbiddenCharacters(const QString& name)
{
    QString out = name;
    for (QChar& c : out) {
        switch (c.unicode()) {
        case '\\': case '/': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
            c = QLatin1Char('_');
            break;
        default:
            break;
        }
    }
    return out;
}

// Only the name has its forbidden characters replaced. The fallback gets the cleaning alone, so a
// ":" in it stays.
QString fileNameFromOutside(const QString& name, const QString& fallback)
{
    return safePathComponent(replaceForbiddenCharacters(name), fallback);
}

QString getDefaultDownloadPath()
{
    if (defaultDownloadPath.isEmpty())
        defaultDownloadPath = QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Vorla/downloads"));
    return defaultDownloadPath;
}

QString getDefaultVorlaPath()
{
    if (defaultVorlaPath.isEmpty())
        defaultVorlaPath = QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Vorla"));
    return defaultVorlaPath;
}

QString getMyRecentDocumentsPath() { return QString(); }
QString getDesktopPath() { return QString(); }
QString getMyDocumentsPath() { return QString(); }

void turnoffComputer() {}
void logoffComputer() {}

// Each character of delimiters separates by itself, and runs of them count as one, so "a,,b" gives
// "a" and "b" and no empty token. Tokens are appended to what the vector already holds. With no
// delimiters, a non-empty text is one token.
void splitTokens(const std::string& text, std::vector<std::string>& tokens, const std::string& delimiters)
{
    std::string::size_type start = text.find_first_not_of(delimiters, 0);
    while (start != std::string::npos) {
        const std::string::size_type end = text.find_first_of(delimiters, start);
        tokens.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // When end is npos this search finds nothing either, which ends the loop after the last
        // token.
        start = text.find_first_not_of(delimiters, end);
    }
}

// Builds a path without checking that the tool exists, apart from the configured converter. A type
// without a case gives a null string.
QString getPluginPathName(VorlaDocs::ApInitDoc& doc, ApGlobals::Ui::PluginType type)
{
    const QDir folder(doc.applicationFolder);
    switch (int(type)) {
    case ApGlobals::Ui::UpdaterPlugin:
        return folder.absoluteFilePath(QStringLiteral("updater"));
    case ApGlobals::Ui::ConverterPlugin: {
        // This store has its own application name, "recast". A missing or unusable entry falls
        // through to the fixed path below.
        QSettings store(QStringLiteral("Vorla"), QStringLiteral("recast"));
        if (store.contains(QStringLiteral("FullPathName"))) {
            const QString configured = store.value(QStringLiteral("FullPathName")).toString();
            const QFileInfo info(configured);
            // Only an existing executable file counts as the installed program.
            if (!configured.isEmpty() && info.isFile() && info.isExecutable())
                return configured;
        }
        return QDir(QStringLiteral("/Applications") + QStringLiteral("/Recaster/Contents/MacOS"))
            .absoluteFilePath(QStringLiteral("recast"));
    }
    case ApGlobals::Ui::RecorderPlugin:
        return folder.absoluteFilePath(QStringLiteral("grabcast"));
    case ApGlobals::Ui::PlayerPlugin:
        return folder.absoluteFilePath(QStringLiteral("reelview"));
    case ApGlobals::Ui::ChecksumPlugin:
        return folder.absoluteFilePath(QStringLiteral("sumcheck"));
    case ApGlobals::Ui::LocatorPlugin:
        return folder.absoluteFilePath(QStringLiteral("peerloc"));
    case ApGlobals::Ui::CompanionPlugin:
        return folder.absoluteFilePath(QStringLiteral("companion"));
    case ApGlobals::Ui::ImageGrabberPlugin:
        return folder.absoluteFilePath(QStringLiteral("picgrab"));
    default:
        return QString();
    }
}

} // namespace ApUtilities
