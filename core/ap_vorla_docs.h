#pragma once
#include <QHash>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QSettings;

namespace ApUtilities {
namespace VorlaDocs {

// The program's identity, server locations and folders; filled once at start-up.
struct ApInitDoc
{
    QString applicationName;
    QString displayName;
    qint32 versionNumber = 0;
    QString versionText;
    QString packageTag;
    QString organization;
    QString serverBaseUrl;
    QString updateDocumentUrl;
    QString dataFolder;
    QString applicationFolder;
    QHash<QLocale::Language, QString> languageTable;
};

// The user's preferences that the main window keeps while it runs.
struct ApUserDoc
{
    QString language;
    QRect mainWindowGeometry;
    QStringList mainSplitterSizes;
    QPoint floatingWindowPosition;
    // False while no position was ever stored: the program may then choose a better first one.
    bool floatingWindowPositionStored = false;
    QString monitoredFileTypes;
    bool monitorClipboard = true;
    qint64 speedPanelBandwidth = 300000;
    bool showFloatingWindow = true;
    bool autoUpdate = true;
    bool minimizeToTray = true;
    bool autoStartup = true;
    bool completionPopup = true;
};

// The "General" preferences the window keeps, as every reader takes them: a flag is on when
// its key is missing and off only when it holds 0.
struct ApGeneralPrefs
{
    bool autoStartup = true;
    bool autoUpdate = true;
    bool minimizeToTray = true;
    bool monitorClipboard = true;
    bool completionPopup = true;
    bool showFloatingWindow = true;
    QString monitoredFileTypes; // the built-in list when missing
    qint64 speedPanelBandwidth = 300000; // bytes per second; stored in thousands
    // Which of these keys the store holds: a page reset removes them, and the running window
    // then keeps what it shows.
    bool monitorClipboardStored = false;
    bool showFloatingWindowStored = false;
    bool speedPanelBandwidthStored = false;
};

// `generalGroup` stands in "Config/General".
ApGeneralPrefs readGeneralPrefs(const QSettings& generalGroup);

// Base URL of the vendor server; the environment variable VORLA_SERVER_URL overrides it.
QString defaultServerBaseUrl();

void loadInitDoc(ApInitDoc& doc);
void loadUserDoc(ApInitDoc& initDoc, ApUserDoc& userDoc);
void saveUserDoc(ApInitDoc& initDoc, ApUserDoc& userDoc);

// Width of the primary screen, which the default window positions are placed by. This
// library has no GUI module: a program with one (anything linking vorla_gui_base) sets the
// source at start-up; without it the width is 0.
using ScreenWidthSource = int (*)();
void setScreenWidthSource(ScreenWidthSource source);

} // namespace VorlaDocs
} // namespace ApUtilities
