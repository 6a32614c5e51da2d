#pragma once
#include <QHash>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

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
