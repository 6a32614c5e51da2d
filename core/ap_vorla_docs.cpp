/*
 * Fills the program's two start-up records and writes part of the second one back. The init
 * document comes from constants, the environment and the folders of the home and the executable;
 * the user document comes from the settings store, with a default for each missing key. The
 * application object has to exist before loadInitDoc, and the screen width source has to be set
 * before loadUserDoc if the default window position is to fit the screen. The general preferences
 * have a reader of their own, which works on a store already standing in their group.
 */
#include "core/ap_vorla_docs.h"

#include "core/ap_constants.h"
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"

#include <QCoreApplication>
#include <QDir>

#include <atomic>

namespace ApUtilities {
namespace VorlaDocs {

namespace {
// Has no closing slash, because the paths appended to it begin with one.
const char* const kBuiltInServerUrl = "http://127.0.0.1:8765";

// Atomic, so that one thread may set the source while another reads it.
std::atomic<ScreenWidthSource> screenWidthSource{nullptr};

int primaryScreenWidth()
{
    // Loaded once into a local, so the pointer tested is also the one called, even if it is
    // replaced in between.
    const ScreenWidthSource source = screenWidthSource.load();
    return source ? source() : 0;
}
} // namespace

void setScreenWidthSource(ScreenWidthSource source)
{
    screenWidthSource.store(source);
}

// Closing slashes are dropped, however many there are, so that appended paths do not produce a
// double one. A variable that is unset, empty or made only of slashes gives the built-in address.
QString defaultServerBaseUrl()
{
    QString url = qEnvironmentVariable("VORLA_SERVER_URL");
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url.isEmpty() ? QString::fromLatin1(kBuiltInServerUrl) : url;
}

// The order counts: the update address is built from serverBaseUrl and applicationName, the data
// folder from organization and applicationName, so those fields are set first.
void loadInitDoc(ApInitDoc& doc)
{
    doc.organization = QStringLiteral("Vorla");
    doc.applicationName = QStringLiteral("vorla");
    doc.displayName = QStringLiteral("Vorla");
    // The digits of versionText without the dots. Both are written out separately, so a new
    // version has to change both.
    doc.versionNumber = 135;
    doc.versionText = QStringLiteral("1.3.5");
    doc.serverBaseUrl = defaultServerBaseUrl();
    doc.packageTag = QStringLiteral("app");

    doc.updateDocumentUrl = doc.serverBaseUrl + QStringLiteral("/vrl/z_vrl_z/") + doc.applicationName
                            + QStringLiteral("/update/") + QStringLiteral("mac")
                            + QStringLiteral("/update.vrlxml");
    // Gives "Vorla/.vorla" below the home folder. Only the path is formed here; the folder is not
    // created.
    doc.dataFolder = QDir(QDir::homePath() + QLatin1Char('/') + doc.organization + QStringLiteral("/.")
                          + doc.applicationName)
                         .absolutePath();
    doc.dataFolder = QDir::cleanPath(doc.dataFolder);
    // Qt gives an empty string here when no application object exists yet.
    doc.applicationFolder = QCoreApplication::applicationDirPath();

    const QPair<QLocale::Language, const char*> rows[] = {
        {QLocale::German, "german"},       {QLocale::English, "english"},
        {QLocale::Spanish, "spanish"},     {QLocale::French, "french"},
        {QLocale::Portuguese, "portuguese"}, {QLocale::Russian, "russian"},
        {QLocale::Arabic, "arabic"},       {QLocale::Chinese, "chinese"},
        {QLocale::Japanese, "japanese"},   {QLocale::Korean, "korean"},
        {QLocale::Dutch, "dutch"},         {QLocale::Italian, "italian"},
        {QLocale::Danish, "danish"},       {QLocale::Finnish, "finnish"},
        {QLocale::NorwegianBokmal, "norwegian"}, {QLocale::Swedish, "swedish"},
        {QLocale::Greek, "greek"},         {QLocale::Polish, "polish"},
        {QLocale::Turkish, "turkish"},     {QLocale::Thai, "thai"},
        {QLocale::Ukrainian, "ukrainian"},
    };
    // Assigning by key means a second call overwrites the entries instead of doubling them. A
    // language without a row has no entry.
    for (const auto& row : rows)
        doc.languageTable[row.first] = QString::fromLatin1(row.second);
}

// Reads only and never writes defaults back, so a missing key stays missing and the Stored marks
// stay true to the store.
ApGeneralPrefs readGeneralPrefs(const QSettings& s)
{
    using namespace ApKeys::Config::General;
    // Flags are read as numbers: 1 is on and 0 is off. Text that is not a number, such as "true",
    // converts to 0 and so reads as off.
    const auto flag = [&s](const char* key) {
        return s.contains(QLatin1String(key)) ? s.value(QLatin1String(key)).toInt() != 0 : true;
    };
    ApGeneralPrefs p;
    p.autoStartup = flag(AutoStartupFlag);
    p.autoUpdate = flag(AutoUpdateFlag);
    p.minimizeToTray = flag(MinToTrayFlag);
    // Presence is tested, not content, so a list the user emptied stays empty and does not return
    // to the built-in one.
    p.monitoredFileTypes = s.contains(QLatin1String(MonitorClipboardFileTypes))
                               ? s.value(QLatin1String(MonitorClipboardFileTypes)).toString()
                               : _MonitoredFileTypes;
    p.monitorClipboard = flag(MonitorClipboardFlag);
    p.completionPopup = flag(CompletionPopupDialogFlag);
    p.showFloatingWindow = flag(ShowFloatingWindowFlag);
    p.monitorClipboardStored = s.contains(QLatin1String(MonitorClipboardFlag));
    p.showFloatingWindowStored = s.contains(QLatin1String(ShowFloatingWindowFlag));
    // A stored 300 becomes 300000 bytes per second; without the key the field keeps its initial
    // 300000.
    p.speedPanelBandwidthStored = s.contains(QLatin1String(SpeedPanelBandwidth));
    // 64 bits: the page's range times 1000 overflows 32.
    if (p.speedPanelBandwidthStored)
        p.speedPanelBandwidth = s.value(QLatin1String(SpeedPanelBandwidth)).toLongLong() * 1000;
    return p;
}

void loadUserDoc(ApInitDoc& initDoc, ApUserDoc& userDoc)
{
    Q_UNUSED(initDoc);
    ApSettings s;

    // Read before any group is opened, because inside one the key would resolve to a name below
    // that group.
    if (s.contains(QLatin1String(ApKeys::Language))) {
        userDoc.language = s.value(QLatin1String(ApKeys::Language)).toString();
    } else {
        // Writes the four-letter text "null", not a null string, so from the next start on the key
        // exists and holds this word.
        s.setValue(QLatin1String(ApKeys::Language), QStringLiteral("null"));
        userDoc.language = QStringLiteral("null");
    }

    s.beginGroup(QLatin1String(ApKeys::UI::Group));
    userDoc.mainWindowGeometry = s.contains(QLatin1String(ApKeys::UI::MainWindowGeometry))
                                     ? s.value(QLatin1String(ApKeys::UI::MainWindowGeometry)).toRect()
                                     : QRect();
    // The default list has two entries, both empty; a stored list is taken at whatever length it
    // has.
    userDoc.mainSplitterSizes = s.contains(QLatin1String(ApKeys::UI::MainSplitterSizes))
                                    ? s.value(QLatin1String(ApKeys::UI::MainSplitterSizes)).toStringList()
                                    : QStringList{QString(), QString()};
    userDoc.floatingWindowPositionStored = s.contains(QLatin1String(ApKeys::UI::FloatingWindowPosition));
    // On a screen 1920 wide the default is x = 1700, y = 120. With no width source x is -220, so
    // the Stored mark tells the program whether to rely on the position.
    userDoc.floatingWindowPosition =
        userDoc.floatingWindowPositionStored
            ? s.value(QLatin1String(ApKeys::UI::FloatingWindowPosition)).toPoint()
            : QPoint(primaryScreenWidth() - 220, 120);
    s.endGroup();

    // The previous group must be closed first, since groups nest and this one would otherwise be
    // looked up below it.
    s.beginGroup(QLatin1String(ApKeys::Config::General::Group));
    const ApGeneralPrefs prefs = readGeneralPrefs(s);
    s.endGroup();
    userDoc.autoStartup = prefs.autoStartup;
    userDoc.autoUpdate = prefs.autoUpdate;
    userDoc.minimizeToTray = prefs.minimizeToTray;
    userDoc.monitoredFileTypes = prefs.monitoredFileTypes;
    userDoc.monitorClipboard = prefs.monitorClipboard;
    userDoc.completionPopup = prefs.completionPopup;
    userDoc.speedPanelBandwidth = prefs.speedPanelBandwidth;
    userDoc.showFloatingWindow = prefs.showFloatingWindow;
}

// Writes the language and the window layout only. The general preferences in the document are not
// saved here, so changing them there does not last. The position is written even if it was only
// the default, so the next load marks it as stored.
void saveUserDoc(ApInitDoc& initDoc, ApUserDoc& userDoc)
{
    Q_UNUSED(initDoc);
    ApSettings s;
    s.setValue(QLatin1String(ApKeys::Language), userDoc.language);
    s.beginGroup(QLatin1String(ApKeys::UI::Group));
    s.setValue(QLatin1String(ApKeys::UI::MainWindowGeometry), userDoc.mainWindowGeometry);
    s.setValue(QLatin1String(ApKeys::UI::MainSplitterSizes), userDoc.mainSplitterSizes);
    s.setValue(QLatin1String(ApKeys::UI::FloatingWindowPosition), userDoc.floatingWindowPosition);
    s.endGroup();
}

} // namespace VorlaDocs
} // namespace ApUtilities
