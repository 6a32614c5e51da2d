#pragma once
#include "core/ap_plugin_type.h"
#include "core/ap_vorla_docs.h"

#include <QString>
#include <QThread>

#include <string>
#include <vector>

namespace ApUtilities {

QString parseDataSize(float value, char format, int precision);
QString parseDataRate(float value, char format, int precision);
QString parseTimeDuration(unsigned long seconds);

bool isStreamMedia(const QString& extension);
bool isMedia(const QString& extension);

// True for a file that the desktop would run rather than open (executables, scripts,
// launchers); such a file is never handed to the default opener.
bool wouldExecute(const QString& path);
// True for a configured outside program (the virus scanner) that is started: an absolute
// path naming an existing executable file.
bool isRunnableProgram(const QString& path);
// Deletes a folder tree; symbolic links are removed as links, never followed.
void removeFolder(const QString& path);

// Makes a name from outside (a server's file name, a torrent's or a link's name) usable as
// exactly one path component: "/" and "\\" become "_"; the characters the outside-text filter
// hides (ApOutsideText::isHidden: controls, bidirectional and zero-width characters, tags) and
// leading dots are dropped; a name over 240 UTF-8 bytes loses the end of its stem, on a
// character's boundary, and keeps its extension (up to 31 bytes after the last dot); "", "."
// and ".." give `fallback` (cleaned the same way).
QString safePathComponent(const QString& name, const QString& fallback);
// Replaces each of \ / : * ? " < > | by "_".
QString replaceForbiddenCharacters(const QString& name);
// The one rule for a name from outside that lands directly in a folder of the user's (a file
// name a server or a page gives, a torrent's or a magnet link's name): forbidden characters
// replaced, then safePathComponent.
QString fileNameFromOutside(const QString& name, const QString& fallback);

QString getDefaultDownloadPath();
QString getDefaultVorlaPath();
QString getMyRecentDocumentsPath();
QString getDesktopPath();
QString getMyDocumentsPath();

// Power actions are deliberately empty on this platform.
void turnoffComputer();
void logoffComputer();

void splitTokens(const std::string& text, std::vector<std::string>& tokens, const std::string& delimiters);

QString getPluginPathName(VorlaDocs::ApInitDoc& doc, ApGlobals::Ui::PluginType type);

class ThreadTools : public QThread
{
public:
    static void sleepSecs(unsigned long seconds) { QThread::sleep(seconds); }
    static void sleepMSecs(unsigned long milliseconds) { QThread::msleep(milliseconds); }
};

} // namespace ApUtilities

// Code built with Qt's GUI side (the windows, which link vorla_gui_base) also sees the
// pixmap and desktop helpers through this header.
#ifdef QT_GUI_LIB
#include "core/gui/ap_gui_utilities.h"
#endif
