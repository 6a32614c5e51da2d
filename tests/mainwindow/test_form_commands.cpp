// The command side of the main window form: actions, menus, tool bars, docks, status bar.
#include "support/vorla_test.h"

#include "form_window.h"

#include <QDockWidget>
#include <functional>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Checks the main window form against tables of expected values: a static array describes the
// actions, and Qt Test data slots describe menus, tool bars and docks. Each test builds its own
// FormWindow, finds objects by object name or through the form's members and compares their
// properties. The order of the action table carries meaning, because its first 61 rows are taken
// as the actions that the menus and the main tool bar hold. Tests that depend on layout,
// visibility or mouse clicks show the window first and wait until it is exposed.
enum Flag { None = 0, Checkable = 1, Checked = 2, Bold = 4, HasIcon = 8 };

// nullptr for icon text and tool tip means "not set": QAction then derives them from the text.
struct ActionRow {
    // Object name, used both to look the action up and as the name of its test row, so a failure
    // names the action.
    const char* name;
    const char* text;
    // A string equal to the text, as in actionReport_Bugs, expects the same result as nullptr; the
    // test reads the final value and cannot tell a set one from a derived one.
    const char* iconText;
    const char* toolTip;
    const char* statusTip;
    // Parsed by QKeySequence; an empty string gives an empty sequence, which equals the shortcut
    // of an action that has none.
    const char* shortcut;
    // Flag values joined with |. The test checks each bit both ways, so a bit left out means the
    // property must be absent: None also demands that there is no icon.
    int flags;
};

// clang-format off
const ActionRow kActions[] = {
    // Main tool bar
    {"actionOpen_Torrent_File", "Open Torrent File", nullptr, "Open Torrent File", "Open Torrent File", "", HasIcon},
    {"actionStart", "Start", "Start", "Start", "Start task", "F9", HasIcon},
    {"actionPause", "Pause", nullptr, "Pause", "Pause", "Pause", HasIcon},
    {"actionStop", "Stop", "Stop", "Stop", "Stop task", "F10", HasIcon},
    {"actionFull_Screen", "Full Screen", nullptr, "Full Screen", "Full Screen", "", HasIcon},
    {"actionSettings", "Settings", nullptr, nullptr, "Settings", "", HasIcon},
    {"actionHelp", "Help", "Help", nullptr, "Help", "", HasIcon},
    {"actionCheck_Updates", "Check for Updates", nullptr, nullptr, "Check for Updates", "", HasIcon},
    {"actionHome", "Home", nullptr, nullptr, "Home", "Home", HasIcon},
    // Menus
    {"actionOpen_Torrent_File_menu", "Open Torrent File", nullptr, nullptr, "", "Ctrl+O", None},
    {"actionOpen_Torrent_Url", "Open Torrent URL", nullptr, nullptr, "", "Ctrl+U", None},
    {"actionOpen_MagnetUri_InfoHash", "Open Magnet Link", nullptr, nullptr, "", "Ctrl+M", None},
    {"actionHttp_Ftp", "HTTP/FTP Download", nullptr, "HTTP/FTP Download", "", "Ctrl+H", None},
    {"actionWeb_Image_Download", "Web Image Download", nullptr, nullptr, "", "", None},
    {"actionCreate_Torrent", "Create New Torrent", "Create Torrent", "Create New Torrent", "", "Ctrl+T", None},
    {"actionExit", "Exit", nullptr, nullptr, "", "", None},
    {"actionBandwidth_Limit_Low", "Low Bandwidth", nullptr, nullptr, "", "", Checkable},
    {"actionBandwidth_Limit_Medium", "Medium Bandwidth", nullptr, nullptr, "", "", Checkable},
    {"actionBandwidth_Limit_High", "High Bandwidth", nullptr, nullptr, "", "", Checkable},
    {"actionBandwidth_Limit_Auto", "Auto Mode", nullptr, nullptr, "", "", Checkable},
    {"actionSchedule_Task", "Schedule Task", nullptr, nullptr, "", "", None},
    {"actionShow_Drop_Window", "Show Floating Window", nullptr, nullptr, "", "", Checkable},
    {"actionRun_at_System_Startup", "Run at System Startup", nullptr, nullptr, "", "", Checkable},
    {"actionMonitor_Clipboard", "Monitor Clipboard", nullptr, nullptr, "", "", Checkable},
    {"actionCompletion_Popup_Dialog", "Prompt on Task Completion", nullptr, nullptr, "", "", Checkable},
    {"actionFull_Screen_menu", "Full Screen", nullptr, nullptr, "", "F11", None},
    {"actionShow_Search_Page", "Search Page", nullptr, nullptr, "", "F2", None},
    {"actionSettings_menu", "Settings", nullptr, nullptr, "", "Alt+S", None},
    {"actionPlay_Media", "Play MP4/FLV Video", nullptr, nullptr, "", "", None},
    {"actionVerify_Hash", "Verify File Integrity", nullptr, nullptr, "", "", None},
    {"actionConvert_Media", "Convert Audio/Video", nullptr, nullptr, "", "", None},
    {"actionHelp_menu", "Help", nullptr, nullptr, "", "F1", None},
    {"actionFAQs", "FAQs", nullptr, nullptr, "", "", None},
    {"actionHome_menu", "Home", nullptr, nullptr, "", "", None},
    {"actionTell_a_Friend", "Tell a Friend", nullptr, nullptr, "", "", None},
    {"actionLink_to_Us", "Link to Us", nullptr, nullptr, "", "", None},
    {"actionReport_Bugs", "Report Bugs", "Report Bugs", "Report Bugs", "", "", None},
    {"actionContacts", "Contacts", nullptr, nullptr, "", "", None},
    {"actionCheck_Updates_menu", "Check for Updates", nullptr, nullptr, "", "", None},
    {"actionAbout_Vorla", "About Vorla", nullptr, nullptr, "", "", None},
    // Languages, each in its own language
    {"actionArabic", "العربية", nullptr, nullptr, "", "Shift+A", None},
    {"actionChinese", "中文", nullptr, "中文", "", "Shift+C", None},
    {"actionDanish", "danske", nullptr, nullptr, "", "Ctrl+Shift+D", None},
    {"actionDutch", "Nederlands", nullptr, nullptr, "", "Shift+D", None},
    {"actionEnglish", "English", nullptr, "English", "", "Shift+E", None},
    {"actionFinnish", "suomalainen", nullptr, nullptr, "", "Ctrl+Shift+F", None},
    {"actionFrench", "Français", nullptr, "Français", "", "Shift+F", None},
    {"actionGerman", "Deutsch", nullptr, "Deutsch", "", "Shift+G", None},
    {"actionGreek", "ελληνικά", nullptr, nullptr, "", "Ctrl+Shift+G", None},
    {"actionItalian", "italiano", nullptr, nullptr, "", "Shift+I", None},
    {"actionJapanese", "日本語", nullptr, "日本語", "", "Shift+J", None},
    {"actionKorean", "한국어", nullptr, "한국어", "", "Shift+K", None},
    {"actionNorwegian", "norske", nullptr, nullptr, "", "Shift+N", None},
    {"actionPolish", "polski", nullptr, nullptr, "", "Ctrl+Shift+P", None},
    {"actionPortuguese", "Português", nullptr, nullptr, "", "Shift+P", None},
    {"actionRussian", "Русский", nullptr, nullptr, "", "Shift+R", None},
    {"actionSpanish", "Español", nullptr, "Español", "", "Shift+S", None},
    {"actionSwedish", "svenska", nullptr, nullptr, "", "Ctrl+Shift+S", None},
    {"actionThai", "ไทย", nullptr, nullptr, "", "Ctrl+Shift+T", None},
    {"actionTurkish", "Türk", nullptr, nullptr, "", "Shift+T", None},
    {"actionUkrainian", "Український", nullptr, nullptr, "", "Shift+U", None},
    // Created without a place in the form
    {"actionDelete", "Delete Task Only", "Delete", "Delete Task Only", "Delete task", "Del", None},
    {"actionDelete_Task_Files", "Delete Task and Files", nullptr, "Delete Task and Files", "", "Ctrl+D", None},
    {"actionMove_Up_Queue", "Move Up Queue", nullptr, nullptr, "", "", None},
    {"actionMove_Down_Queue", "Move Down Queue", nullptr, nullptr, "", "", None},
    {"actionMove_To_Top_Of_Queue", "Move to Top", nullptr, nullptr, "", "", None},
    {"actionMove_To_Bottom_Of_Queue", "Move to Bottom", nullptr, nullptr, "", "", None},
    {"actionRecheck_Torrent_Files", "Recheck Files", nullptr, "Recheck Files", "", "", None},
    {"actionReannounce_to_Tracker", "Reannounce Tracker", nullptr, "Reannounce Tracker", "", "", None},
    {"actionOpen_Task_File_Maindownloadtable", "Open File", nullptr, "Open File", "", "", None},
    {"actionOpen_Task_File_Folder_Maindownloadtable", "Open Containing Folder", nullptr, "Open Containing Folder", "", "", None},
    {"actionDownload_Task_Properties", "Properties", nullptr, nullptr, "", "", None},
    {"actionExport_Torrent", "Export Torrent", nullptr, nullptr, "", "", None},
    {"actionStart_All", "Start All Tasks", nullptr, nullptr, "", "", None},
    {"actionPause_All", "Pause All Tasks", nullptr, nullptr, "", "", None},
    {"actionStop_All", "Stop All Tasks", nullptr, nullptr, "", "", None},
    {"actionDownload_Folder", "Download Folder", nullptr, nullptr, "", "Ctrl+Z", None},
    {"actionIncrease_BT_File_Download_Priority", "Increase Priority", nullptr, "Increase Priority", "", "", None},
    {"actionDecrease_BT_File_Download_Priority", "Decrease Priority", nullptr, "Decrease Priority", "", "", None},
    {"actionOpen_BT_Task_File", "Open File", nullptr, "Open File", "", "", None},
    {"actionOpen_BT_Task_File_Folder", "Open Containing Folder", nullptr, "Open Containing Folder", "", "", None},
    {"actionPreview_BT_Task_File", "Preview Media File", nullptr, "Preview Media File", "", "", None},
    {"actionConvert_Media_Filestable", "Convert Audio/Video", nullptr, nullptr, "", "", None},
    {"actionLook_up_for_Peer_Location", "Look Up for Location", nullptr, "Look Up for Location", "", "", None},
    {"actionBlock_Selected_Peer", "Block Peer", nullptr, "Block Peer", "", "", None},
    {"actionConfigure_IP_Filter", "IP Filter", nullptr, "IP Filter", "", "", None},
    {"actionUnblock_All_IP", "Unblock All IP", nullptr, nullptr, "", "", None},
    {"actionShow_Vorla", "Show Vorla", nullptr, nullptr, "", "", Bold},
    {"actionShow_Vorla_2", "Show/Hide Vorla", nullptr, nullptr, "", "", Bold},
    {"actionOpen_Torrent_File_quickmenu", "Open Torrent File", nullptr, nullptr, "", "", None},
    {"actionOpen_Torrent_Url_quickmenu", "Open Torrent URL", nullptr, nullptr, "", "", None},
    {"actionOpen_MagnetUri_InfoHash_quickmenu", "Open Magnet Link", nullptr, nullptr, "", "", None},
    {"actionHttp_Ftp_quickmenu", "HTTP/FTP Download", nullptr, nullptr, "", "", None},
    {"actionCreate_Torrent_quickmenu", "Create New Torrent", nullptr, nullptr, "", "", None},
    {"actionExit_quickmenu", "Exit", nullptr, nullptr, "", "", None},
    {"actionDownload_Folder_quickmenu", "Download Folder", nullptr, nullptr, "", "", None},
    {"actionMyRecentDocumentsFolder", "My Recent Documents", nullptr, nullptr, "", "", None},
    {"actionMyDocumentsFolder", "My Documents", nullptr, nullptr, "", "", None},
    {"actionDesktopFolder", "Desktop", nullptr, nullptr, "", "", None},
    {"actionRootFolder", "/", nullptr, nullptr, "", "", None},
    {"actionHomeFolder", "User Home Folder", nullptr, nullptr, "", "", None},
    {"actionSearch_BT", "Search BT Resources", nullptr, "Search BT Resources", "", "", Checkable | Checked},
    {"actionSearch_Web_Video", "Search Web Videos", nullptr, nullptr, "", "", Checkable},
    {"actionSearch_More_Online", "More Searches...", nullptr, nullptr, "", "", None},
    {"actionSViewCopy", "Copy", nullptr, nullptr, "", "Ctrl+C", None},
    {"actionSViewPaste", "Paste", nullptr, "Paste", "", "Ctrl+V", None},
    {"actionOpen_File", "Open", nullptr, nullptr, "", "", None},
    {"actionOpen_Folder", "Open Folder", nullptr, nullptr, "", "", None},
    {"actionAdd_File", "Add...", nullptr, nullptr, "", "", None},
    {"actionAdd_Category", "Add Category", nullptr, nullptr, "", "", None},
    {"actionRemove", "Remove", nullptr, nullptr, "", "", None},
    {"actionCapture_Media", "Capture Audio/Video", nullptr, nullptr, "", "", None},
};
// clang-format on

// What QAction shows as icon text and tool tip when none is set: the text without "..." and '&'.
QString derivedFromText(QString text)
{
    // The parameter is a copy, so editing it in place leaves the caller's string alone. "More
    // Searches..." becomes "More Searches", and trimming comes last to drop any space the removals
    // expose at the ends.
    return text.remove(QStringLiteral("...")).remove(QLatin1Char('&')).trimmed();
}

// Collects names in menu-bar order, then tool-bar order, and keeps duplicates: an action sitting
// in two menus is listed twice, which the caller relies on.
QStringList placedActionNames(QMenuBar* bar, QToolBar* mainToolBar)
{
    QStringList names;
    // A std::function because the lambda calls itself by name, which a lambda stored in auto could
    // not do; it captures by reference, so every level of the recursion appends to the same list.
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (a->isSeparator())
                continue;
            // An entry that opens a menu adds no name of its own. For menuTasks the walk descends
            // into bttaskActions, collects its three actions and then goes on with actionHttp_Ftp.
            if (a->menu())
                walk(a->menu()->actions());
            else
                names << a->objectName();
        }
    };
    walk(bar->actions());
    walk(mainToolBar->actions());
    return names;
}

} // namespace

// Qt Test runs the private slots and feeds a slot from the one with the same name plus _data, once
// per row. As each run creates a new FormWindow, no run sees what another did to the window.
class TestFormCommands : public QObject {
    Q_OBJECT

private slots:
    void actionProperties_data()
    {
        QTest::addColumn<int>("row");
        // Dividing the sizes gives the number of rows, so a new row is tested without further
        // change here; the counts in actionSetsMatchTheForm do need adjusting.
        for (int i = 0; i < int(sizeof kActions / sizeof kActions[0]); ++i)
            QTest::newRow(kActions[i].name) << i;
    }

    // Looks up one action and compares everything its row states. QVERIFY and QCOMPARE return from
    // the slot on failure, so the null check protects the dereferences after it, and a first
    // mismatch hides later ones in the same row.
    void actionProperties()
    {
        QFETCH(int, row);
        const ActionRow& r = kActions[row];
        FormWindow f;
        auto* a = f.window.findChild<QAction*>(QString::fromLatin1(r.name));
        QVERIFY(a);
        const QString text = QString::fromUtf8(r.text);
        QCOMPARE(a->parent(), &f.window);
        QCOMPARE(a->text(), text);
        // Worked case: actionAdd_File has the text "Add..." and nullptr here, so "Add" is expected
        // as icon text and, by the next line, as tool tip.
        QCOMPARE(a->iconText(), r.iconText ? QString::fromUtf8(r.iconText) : derivedFromText(text));
        QCOMPARE(a->toolTip(), r.toolTip ? QString::fromUtf8(r.toolTip) : derivedFromText(text));
        QCOMPARE(a->statusTip(), QString::fromUtf8(r.statusTip));
        QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(r.shortcut)));
        QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
        // Masking isolates one bit. For actionSearch_BT the flags are 1 | 2 = 3, so 3 & 1 and 3 &
        // 2 are non-zero and both checks expect true, while 3 & 4 and 3 & 8 give 0 and expect
        // neither bold nor icon.
        QCOMPARE(a->isCheckable(), bool(r.flags & Checkable));
        QCOMPARE(a->isChecked(), bool(r.flags & Checked));
        QCOMPARE(a->font().bold(), bool(r.flags & Bold));
        QCOMPARE(!a->icon().isNull(), bool(r.flags & HasIcon));
        // A QIcon can be non-null and still yield no picture, for instance when its image file
        // does not exist, so a pixmap is requested too, at the main tool bar's icon size.
        if (r.flags & HasIcon)
            QVERIFY(!a->icon().pixmap(28, 28).isNull());
        // The four bandwidth modes are checkable, yet the form puts them in no group, so checking
        // one does not uncheck another by itself.
        QVERIFY(!a->actionGroup());
    }

    // Compares in both directions: an action missing from the form and one missing from the table
    // each make the sets differ. It then checks which actions the form places.
    void actionSetsMatchTheForm()
    {
        FormWindow f;
        QSet<QString> expected;
        for (const ActionRow& r : kActions)
            expected << QString::fromLatin1(r.name);
        QSet<QString> actual;
        // A recursive search would also return actions owned by the child widgets, such as the
        // menus' own actions and their separators. A direct child without an object name would
        // enter the set as an empty string and break the comparison.
        for (QAction* a : f.window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
            actual << a->objectName();
        QCOMPARE(actual, expected);
        // Guards the table as well: a row removed together with its action would keep the sets
        // equal, and a set silently drops a repeated row.
        QCOMPARE(actual.size(), 112);

        // The form places the tool bar, menu and language actions and nothing else.
        const QStringList placed = placedActionNames(f.ui.menubar, f.ui.mainToolBar);
        QSet<QString> expectedPlaced;
        // Rows 0 to 60 are the placed ones: 9 for the tool bar, 31 for the menus and 21 languages.
        // Row 61, actionDelete, starts the unplaced rest, so a new placed action has to go above
        // it and the limit has to grow.
        for (int i = 0; i < 61; ++i)
            expectedPlaced << QString::fromLatin1(kActions[i].name);
        QCOMPARE(QSet<QString>(placed.begin(), placed.end()), expectedPlaced);
        QCOMPARE(placed.count(QStringLiteral("actionWeb_Image_Download")), 2);
        for (const QString& name : placed)
            QCOMPARE(f.window.findChildren<QAction*>(name).size(), 1);
    }

    // In the entries column a hyphen stands for a separator and a submenu appears under its own
    // object name, in menu order.
    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("entries");
        // Uses the menu's object name as the row name too. Latin-1 suffices, as these strings are
        // plain ASCII; the native language labels are checked in menuBarOrderAndEndings.
        auto row = [](const char* menu, const char* title, const char* parent, const char* entries) {
            QTest::newRow(menu) << QString::fromLatin1(menu) << QString::fromLatin1(title)
                                << QString::fromLatin1(parent) << QString::fromLatin1(entries);
        };
        row("menuTasks", "&Tasks", "menubar",
            "bttaskActions actionHttp_Ftp actionWeb_Image_Download - actionCreate_Torrent - actionExit");
        row("bttaskActions", "BT Download", "menuTasks",
            "actionOpen_Torrent_File_menu actionOpen_Torrent_Url actionOpen_MagnetUri_InfoHash");
        row("menuOptions", "&Options", "menubar",
            "bandwidthlimitActions actionSchedule_Task - actionShow_Drop_Window actionRun_at_System_Startup "
            "actionMonitor_Clipboard actionCompletion_Popup_Dialog - actionFull_Screen_menu "
            "actionShow_Search_Page - actionSettings_menu");
        row("bandwidthlimitActions", "Bandwidth Limit Mode", "menuOptions",
            "actionBandwidth_Limit_Low actionBandwidth_Limit_Medium actionBandwidth_Limit_High "
            "actionBandwidth_Limit_Auto");
        row("menuUtilities", "&Utility Tools", "menubar",
            "actionWeb_Image_Download actionPlay_Media actionVerify_Hash actionConvert_Media");
        // Sorted by the English name in the action name, not by the label shown, so actionGerman
        // with "Deutsch" stands between French and Greek.
        row("menuLanguages", "&Languages", "menubar",
            "actionArabic actionChinese actionDanish actionDutch actionEnglish actionFinnish actionFrench "
            "actionGerman actionGreek actionItalian actionJapanese actionKorean actionNorwegian actionPolish "
            "actionPortuguese actionRussian actionSpanish actionSwedish actionThai actionTurkish "
            "actionUkrainian");
        row("menuHelp", "&Help", "menubar",
            "actionHelp_menu actionFAQs actionHome_menu - actionTell_a_Friend actionLink_to_Us "
            "actionReport_Bugs actionContacts - actionCheck_Updates_menu - actionAbout_Vorla");
    }

    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QString, parent);
        QFETCH(QString, entries);
        FormWindow f;
        auto* m = f.window.findChild<QMenu*>(menu);
        QVERIFY(m);
        QCOMPARE(m->title(), title);
        QCOMPARE(m->parent()->objectName(), parent);
        QCOMPARE(entryNames(m->actions()), entries);
        QVERIFY(!m->isTearOffEnabled());
    }

    void menuBarOrderAndEndings()
    {
        FormWindow f;
        QCOMPARE(f.window.menuBar(), f.ui.menubar);
        // Read while the window is still hidden, as showing it lets the main window's layout
        // resize the bar.
        QCOMPARE(f.ui.menubar->geometry(), QRect(0, 0, 945, 22));
        QCOMPARE(entryNames(f.ui.menubar->actions()),
                 QStringLiteral("menuTasks menuOptions menuUtilities menuLanguages menuHelp"));
        QStringList titles;
        for (QAction* a : f.ui.menubar->actions())
            titles << a->text();
        QCOMPARE(titles, QStringList({"&Tasks", "&Options", "&Utility Tools", "&Languages", "&Help"}));

        const QList<QAction*> help = f.ui.menuHelp->actions();
        QCOMPARE(help.last(), f.ui.actionAbout_Vorla);
        // With the 12 entries listed in menus_data, separators included, size - 2 is index 10, the
        // separator just before About at index 11.
        QVERIFY(help.at(help.size() - 2)->isSeparator());
        QCOMPARE(help.last()->text(), QStringLiteral("About Vorla"));

        // The languages read in their own scripts, in the menu's order.
        QStringList languages;
        for (QAction* a : f.ui.menuLanguages->actions())
            languages << a->text();
        // One joined string checks wording, count and order together.
        QCOMPARE(languages.join(QLatin1Char('|')),
                 QString::fromUtf8("العربية|中文|danske|Nederlands|English|suomalainen|Français|Deutsch|"
                                   "ελληνικά|italiano|日本語|한국어|norske|polski|Português|Русский|"
                                   "Español|svenska|ไทย|Türk|Український"));
    }

    // The policies travel as int, and toolBars casts the live values likewise, so the enum itself
    // need not be known to the metatype system.
    void toolBars_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("iconSize");
        QTest::addColumn<int>("hPolicy");
        QTest::addColumn<int>("vPolicy");
        QTest::addColumn<QString>("contents");
        // The main tool bar keeps the toolkit's own policy for a horizontal bar.
        QTest::newRow("mainToolBar")
            << "mainToolBar" << "Main Toolbar" << QSize(28, 28) << int(QSizePolicy::Preferred)
            << int(QSizePolicy::Fixed)
            << "actionOpen_Torrent_File - actionStart actionPause actionStop actionFull_Screen actionSettings "
               "- actionHelp actionCheck_Updates actionHome";
        // Empty contents expect a bar without any action: the form creates this bar and the next
        // one bare.
        QTest::newRow("search_toolbar") << "search_toolbar" << "Search Bar" << QSize(16, 16)
                                        << int(QSizePolicy::Fixed) << int(QSizePolicy::Fixed) << "";
        QTest::newRow("speedgui_toolbar") << "speedgui_toolbar" << "Speed Display Panel" << QSize(28, 28)
                                          << int(QSizePolicy::Preferred) << int(QSizePolicy::Fixed) << "";
    }

    void toolBars()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QSize, iconSize);
        QFETCH(int, hPolicy);
        QFETCH(int, vPolicy);
        QFETCH(QString, contents);
        FormWindow f;
        auto* bar = f.window.findChild<QToolBar*>(name);
        QVERIFY(bar);
        QCOMPARE(bar->windowTitle(), title);
        QCOMPARE(bar->iconSize(), iconSize);
        QCOMPARE(int(bar->sizePolicy().horizontalPolicy()), hPolicy);
        QCOMPARE(int(bar->sizePolicy().verticalPolicy()), vPolicy);
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QCOMPARE(bar->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(f.window.toolBarArea(bar), Qt::TopToolBarArea);
        // A break before a bar would push it to a new line within the top area, so all three must
        // be free of one.
        QVERIFY(!f.window.toolBarBreak(bar));
        QCOMPARE(entryNames(bar->actions()), contents);
    }

    // The window has to be shown, since the layout gives the bars their final geometry only then.
    void toolBarsStandInOrderOnOneLine()
    {
        FormWindow f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QRect main = f.ui.mainToolBar->geometry();
        const QRect search = f.ui.search_toolbar->geometry();
        const QRect speed = f.ui.speedgui_toolbar->geometry();
        QCOMPARE(search.top(), main.top());
        QCOMPARE(speed.top(), main.top());
        // QRect::right() is left + width - 1, so bars that touch still pass: one 100 wide at x = 0
        // ends at 99 and its neighbour may start at 100.
        QVERIFY(main.right() < search.left());
        QVERIFY(search.right() < speed.left());
        // The main tool bar shows icons only, with a pointing hand over its buttons.
        auto* start = qobject_cast<QToolButton*>(f.ui.mainToolBar->widgetForAction(f.ui.actionStart));
        QVERIFY(start);
        QCOMPARE(start->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(f.ui.mainToolBar->palette().color(QPalette::Active, QPalette::ButtonText), QColor(76, 76, 76));
        QCOMPARE(f.ui.mainToolBar->palette().color(QPalette::Disabled, QPalette::ButtonText),
                 QColor(106, 104, 100));
    }

    // The area flags go in as a combined int: left and right give 1 | 2 = 3, while all four give
    // 15. The permitted areas are separate from the current one, which docks expects to be the
    // left for both.
    void docks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("areas");
        QTest::addColumn<QString>("layout");
        QTest::newRow("main_dockWidget") << "main_dockWidget" << "Tasks"
                                         << int(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea)
                                         << "main_verticalLayout";
        QTest::newRow("utilities_dockWidget") << "utilities_dockWidget" << "Utility Tools"
                                              << int(Qt::AllDockWidgetAreas) << "utilities_verticalLayout";
    }

    // Shows the window before looking at the title-bar buttons: children of a hidden window are
    // never visible, so the button check would pass whatever the dock's features were.
    void docks()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(int, areas);
        QFETCH(QString, layout);
        FormWindow f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        auto* dock = f.window.findChild<QDockWidget*>(name);
        QVERIFY(dock);
        QCOMPARE(dock->windowTitle(), title);
        QCOMPARE(f.window.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
        QCOMPARE(dock->features(), QDockWidget::DockWidgetFeatures(QDockWidget::DockWidgetMovable));
        QCOMPARE(int(dock->allowedAreas()), areas);
        QCOMPARE(dock->minimumSize(), QSize(35, 42));
        QCOMPARE(dock->maximumSize(), QSize(400, 524287));
        QCOMPARE(dock->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(dock->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(dock->font().pointSize(), 10);
        QVERIFY(!dock->font().bold());
        QVERIFY(!dock->isFloating());
        QCOMPARE(dock->styleSheet(), QString());
        // Neither dock can be closed or floated from its title bar.
        for (const char* button : {"qt_dockwidget_closebutton", "qt_dockwidget_floatbutton"}) {
            // These are the object names that Qt itself gives the two buttons. Either a missing
            // button or a hidden one passes.
            auto* b = dock->findChild<QAbstractButton*>(QLatin1String(button));
            QVERIFY(!b || !b->isVisible());
        }
        // Finding the layout by name shows that it exists; the comparison with widget()->layout()
        // shows that it is the content widget's top-level layout and not one nested inside.
        auto* l = dock->widget()->findChild<QLayout*>(layout);
        QVERIFY(l);
        QCOMPARE(dock->widget()->layout(), l);
        QCOMPARE(l->count(), 0);
        QCOMPARE(l->spacing(), 0);
        QCOMPARE(l->contentsMargins(), QMargins());
    }

    // Compares docks and central widget in the window's coordinates, which works because all are
    // its children. Docks sharing a tab position would overlap and fail the first check.
    void docksStackInTheLeftAreaAndStatusBarIsEmpty()
    {
        FormWindow f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QVERIFY(f.ui.main_dockWidget->geometry().bottom() < f.ui.utilities_dockWidget->geometry().top());
        QVERIFY(f.ui.main_dockWidget->geometry().right() < f.ui.centralwidget->geometry().left());
        QCOMPARE(f.ui.utilities_dockWidget->layoutDirection(), Qt::LeftToRight);

        QCOMPARE(f.window.statusBar(), f.ui.statusbar);
        QCOMPARE(f.ui.statusbar->currentMessage(), QString());
        // QStatusBar creates a size grip by itself, so that child is allowed and any other is not;
        // the message names the class of the intruder.
        for (QWidget* w : f.ui.statusbar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(w->inherits("QSizeGrip"), w->metaObject()->className());
    }

    void webImageDownloadIsOneActionInTwoMenus()
    {
        FormWindow f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QSignalSpy spy(f.ui.actionWeb_Image_Download, &QAction::triggered);
        for (QMenu* menu : {f.ui.menuTasks, f.ui.menuUtilities}) {
            QVERIFY(menu->actions().contains(f.ui.actionWeb_Image_Download));
            // popup() returns at once, unlike exec(), which would block the test before it could
            // click.
            menu->popup(f.window.mapToGlobal(QPoint(50, 50)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry(f.ui.actionWeb_Image_Download).center());
            // Waits for the click to close this menu, so the next popup does not open over it.
            QTRY_VERIFY(!menu->isVisible());
        }
        // One trigger from each menu makes 2 on a single QAction. Two separate actions with the
        // same label would leave this spy at 1.
        QCOMPARE(spy.count(), 2);
    }
};

VORLA_TEST_MAIN(TestFormCommands)
#include "test_form_commands.moc"
