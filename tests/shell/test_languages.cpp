// Languages in the full main window: the compiled German file, switching to German, to Arabic
// (right to left, its own texts) and back to English, choosing
// the current language again, the remembered choice at the next start, and the fall-back to
// the application folder when there is no "langs" folder.
#include "shell_fixture.h"

#include "mainwindow/main_window.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QWebFrame>
#include <QTemporaryDir>
#include <QTranslator>

using namespace ShellTest;

namespace {

// What the user reads in the places that follow the language.
QStringList visibleTexts(MainWindow& window)
{
    // The order matters: English, German and Arabic below hold their texts at the same twelve
    // positions (five menus, three box headers, four tool items), and the comparisons go by index.
    // An entry added here needs one at the same place in all three lists.
    return {VorlaTest::child<QMenu>(window, "menuTasks")->title(),
            VorlaTest::child<QMenu>(window, "menuOptions")->title(),
            VorlaTest::child<QMenu>(window, "menuUtilities")->title(),
            VorlaTest::child<QMenu>(window, "menuLanguages")->title(),
            VorlaTest::child<QMenu>(window, "menuHelp")->title(),
            VorlaTest::child<ApTBb>(window, "tasksBox")->header->titleItem->action->text(),
            VorlaTest::child<ApTBb>(window, "resourcesBox")->header->titleItem->action->text(),
            VorlaTest::child<ApTBb>(window, "utilityToolsBox")->header->titleItem->action->text(),
            VorlaTest::child<ApTBit>(window, "downloadWebImagesItem")->action->text(),
            VorlaTest::child<ApTBit>(window, "playVideoItem")->action->text(),
            VorlaTest::child<ApTBit>(window, "verifyFileItem")->action->text(),
            VorlaTest::child<ApTBit>(window, "convertMediaItem")->action->text()};
}

// The titles of the tray menu's submenus.
QStringList traySubmenus(MainWindow& window)
{
    QStringList titles;
    // Without a tray menu the list stays empty, so a comparison against it fails instead of
    // following a null pointer.
    if (VorlaTest::inside(window).trayMenu) {
        for (QAction* action : VorlaTest::inside(window).trayMenu->actions()) {
            // Plain entries have no menu and are skipped, so the result holds only submenu titles,
            // in the order of the tray menu.
            if (action->menu())
                titles << action->menu()->title();
        }
    }
    return titles;
}

// The search page's first tab and its search button, as the page shows them.
QStringList searchPageTexts(MainWindow& window)
{
    // An element that is not there yet gives an empty string rather than a script error, so the
    // caller can go on polling while the page loads.
    return VorlaTest::child<WebView>(window, "searchView")
        ->page()
        ->mainFrame()
        ->evaluateJavaScript(QStringLiteral("(function(){var t=document.querySelector('li[data-tab=\"0\"]');"
                                            "var b=document.getElementById('search_button_0');"
                                            "return [t ? t.textContent : '', b ? b.textContent : ''];})()"))
        .toStringList();
}

// title() returns the ampersand that marks the shortcut letter, so the menu's "&Tasks" and the box
// header's "Tasks" are separate texts and both are checked.
const QStringList English{"&Tasks",       "&Options",           "&Utility Tools",      "&Languages",
                          "&Help",        "Tasks",              "Resources",           "Utility Tools",
                          "Download Web Images", "Play MP4/FLV Video", "Verify File Integrity", "Convert Audio/Video"};
const QStringList German{"&Aufgaben",   "&Optionen",         "&Werkzeuge",                "S&prachen",
                         "&Hilfe",      "Aufgaben",          "Ressourcen",                "Werkzeuge",
                         "Web-Bilder herunterladen", "MP4/FLV-Video abspielen", "Dateiintegrität prüfen",
                         "Audio/Video umwandeln"};
// The menu titles at the first five positions and the box headers after them are worded
// differently here, so one cannot be derived from the other by dropping the ampersand.
const QStringList Arabic{"&مهام",  "&خيارات",  "&أدوات",  "&لغات",
                         "م&ساعدة", "المهام", "الموارد", "الأدوات",
                         "تنزيل صور الويب", "تشغيل فيديو MP4/FLV", "التحقق من سلامة الملف", "تحويل الصوت/الفيديو"};

} // namespace

// Qt Test runs the slots in the order they are declared. That order counts here: languageActions()
// keeps a window alive across its rows, and sameLanguageAgain() is the one that drops it.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // When a check in initTestCase() fails, Qt Test runs none of the test functions, so the
        // tests below can count on the server.
        m_server = startVendorServer();
        QVERIFY(m_server);
    }

    void cleanup()
    {
        // The direction belongs to the application, not to a window. Qt Test calls cleanup() after
        // each data row and after a failed test too, so a test that stops while Arabic is in force
        // does not leave the next one right to left.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        store(QStringLiteral("Language"), QVariant());
    }

    // The build's German file is Qt's compiled format and loads as it is.
    void compiledFile()
    {
        // This translator is never installed. The lookups below ask the object itself, so they
        // test the file alone, without the window or its language switch.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("german.vrll"), QCoreApplication::applicationDirPath()
                                                                   + QStringLiteral("/langs")));
        QCOMPARE(translator.translate("MainWindow", "Tasks"), QStringLiteral("Aufgaben"));
        // The English source text is the lookup key and has to match to the letter. translate()
        // returns an empty string for an unknown key, so this proves that an entry exists without
        // fixing its German wording.
        QCOMPARE(translator.translate("MainWindow", "Recaster NOT found on your machine. Do you want to download "
                                                    "and install it?")
                     .isEmpty(),
                 false);
    }

    // German through the menu, then Arabic, then English.
    void switchLanguages()
    {
        // Stored before the window is built, because the window takes its first language from this
        // value.
        store(QStringLiteral("Language"), QStringLiteral("english"));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(visibleTexts(window), English);
        QCOMPARE(traySubmenus(window), (QStringList{"BT Download", "Utility Tools", "Bandwidth Limit Mode"}));
        // Both waits have to come before the first switch. The search page is compared only once
        // after each switch, so it must have finished loading and shown its English texts by then.
        QTRY_VERIFY_WITH_TIMEOUT(VorlaTest::inside(window).bundleFetchDone, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(searchPageTexts(window), (QStringList{"P2P Files", "Search"}), 20000);

        // Languages menu, German, with the mouse.
        QMenuBar* bar = window.menuBar();
        // The menu bar knows where a menu's title lies, through the menu's own action; the click
        // goes to the middle of that rectangle.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->actionGeometry(VorlaTest::child<QMenu>(window, "menuLanguages")->menuAction()).center());
        QTRY_VERIFY(VorlaTest::child<QMenu>(window, "menuLanguages")->isVisible());
        // The entry's rectangle is asked from the open popup, which is why the wait for its
        // visibility comes first.
        QTest::mouseClick(VorlaTest::child<QMenu>(window, "menuLanguages"), Qt::LeftButton, Qt::NoModifier,
                          VorlaTest::child<QMenu>(window, "menuLanguages")
                              ->actionGeometry(VorlaTest::child<QAction>(window, "actionGerman"))
                              .center());
        // Polled, since the new texts may arrive only through the event loop. Once they match, the
        // tray, the search page and the stored value are compared without retrying.
        QTRY_COMPARE(visibleTexts(window), German);
        QCOMPARE(traySubmenus(window), (QStringList{"BT-Download", "Werkzeuge", "Bandbreitenmodus"}));
        QCOMPARE(searchPageTexts(window), (QStringList{"P2P-Dateien", "Suche"}));
        QCOMPARE(stored(QStringLiteral("Language")).toString(), QStringLiteral("german"));
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);

        // Arabic follows German directly, with no English in between, so any text left over from
        // the previous language shows up in the comparison.
        VorlaTest::child<QAction>(window, "actionArabic")->trigger();
        QTRY_COMPARE(visibleTexts(window), Arabic);
        QCOMPARE(traySubmenus(window), (QStringList{"تنزيل BT", "الأدوات", "وضع حد عرض النطاق"}));
        QCOMPARE(searchPageTexts(window), (QStringList{"ملفات P2P", "بحث"}));
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        // A window follows the application's direction only while it has none of its own, so both
        // are checked.
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(stored(QStringLiteral("Language")).toString(), QStringLiteral("arabic"));

        VorlaTest::child<QAction>(window, "actionGerman")->trigger();
        QTRY_COMPARE(visibleTexts(window), German);
        VorlaTest::child<QAction>(window, "actionEnglish")->trigger();
        QTRY_COMPARE(visibleTexts(window), English);
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(stored(QStringLiteral("Language")).toString(), QStringLiteral("english"));
        // With no translator in force, translate() hands back the source text; a German one left
        // behind would give "Aufgaben" here.
        QCOMPARE(QCoreApplication::translate("MainWindow", "Tasks"), QStringLiteral("Tasks")); // none installed
    }

    // Every language action stores its file stem, applies its direction and shows its file's texts.
    void languageActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("tasksTitle");
        // The direction is not a field, because it follows from the stem when the rows are built.
        struct Row {
            const char* action;
            const char* stem;
            const char* tasksTitle;
        };
        const QList<Row> rows{
            {"actionSpanish", "spanish", "Tareas"},       {"actionFrench", "french", "Tâches"},
            {"actionPortuguese", "portuguese", "Tarefas"}, {"actionRussian", "russian", "Задачи"},
            {"actionChinese", "chinese", "任务"},          {"actionJapanese", "japanese", "タスク"},
            {"actionKorean", "korean", "작업"},           {"actionDutch", "dutch", "Taken"},
            {"actionItalian", "italian", "Attività"},      {"actionDanish", "danish", "Opgaver"},
            {"actionFinnish", "finnish", "Tehtävät"},        {"actionNorwegian", "norwegian", "Oppgaver"},
            {"actionSwedish", "swedish", "Uppgifter"},    {"actionGreek", "greek", "Εργασίες"},
            {"actionPolish", "polish", "Zadania"},        {"actionTurkish", "turkish", "Görevler"},
            {"actionThai", "thai", "งาน"},               {"actionUkrainian", "ukrainian", "Завдання"},
            {"actionArabic", "arabic", "المهام"},          {"actionGerman", "german", "Aufgaben"},
            {"actionEnglish", "english", "Tasks"}};
        // Wrapping the stem in QByteArray compares the characters; comparing the bare pointer with
        // the literal would compare addresses. Only the "arabic" row gets true.
        for (const Row& row : rows)
            QTest::newRow(row.action) << row.action << row.stem << (QByteArray(row.stem) == "arabic")
                                      << QString::fromUtf8(row.tasksTitle);
    }

    void languageActions()
    {
        QFETCH(QString, action);
        QFETCH(QString, stem);
        QFETCH(bool, rightToLeft);
        QFETCH(QString, tasksTitle);
        // The first row builds the window and the later ones reuse it, so each row switches from
        // the language of the row before it.
        if (!m_shared)
            m_shared = std::make_unique<MainWindow>();
        m_shared->findChild<QAction*>(action)->trigger();
        // The setting and the window's own copy are compared at once, without polling, so both
        // must be up to date when trigger() returns.
        QCOMPARE(stored(QStringLiteral("Language")).toString(), stem);
        QCOMPARE(m_shared->userDoc.language, stem);
        QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QTRY_COMPARE(VorlaTest::child<ApTBb>(*m_shared, "tasksBox")->header->titleItem->action->text(), tasksTitle);
    }

    // Choosing the language in force again loads its file again and retranslates.
    void sameLanguageAgain()
    {
        // Drops the window left by languageActions(), so that only the one built below reacts to
        // the actions.
        m_shared.reset();
        MainWindow window;
        VorlaTest::child<QAction>(window, "actionGerman")->trigger();
        QTRY_COMPARE(visibleTexts(window), German);
        // The texts are already German at this point, so without these planted words a second
        // choice that did nothing would still pass.
        VorlaTest::child<ApTBb>(window, "tasksBox")->header->titleItem->action->setText(QStringLiteral("stale"));
        VorlaTest::child<QMenu>(window, "menuTasks")->setTitle(QStringLiteral("stale"));
        VorlaTest::child<QAction>(window, "actionGerman")->trigger();
        QTRY_COMPARE(visibleTexts(window), German);
        VorlaTest::child<QAction>(window, "actionEnglish")->trigger();
    }

    // The stored choice is the language of the next start.
    void startsInStoredLanguage()
    {
        store(QStringLiteral("Language"), QStringLiteral("german"));
        {
            // The inner block destroys this window before the next one is built, so the second
            // start can learn about English only from the store. The texts are compared without
            // polling: they must be right as soon as the constructor returns.
            MainWindow window;
            QCOMPARE(visibleTexts(window), German);
            VorlaTest::child<QAction>(window, "actionEnglish")->trigger();
        }
        QCOMPARE(stored(QStringLiteral("Language")).toString(), QStringLiteral("english"));
        MainWindow window;
        QCOMPARE(visibleTexts(window), English);
    }

    // Without a "langs" folder the file is looked for in the application folder itself.
    void noLangsFolder()
    {
        // The copy lies at the top of a new folder that has no "langs" in it, which is the case
        // the fall-back is for.
        QTemporaryDir folder;
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/langs/german.vrll"),
                            folder.filePath(QStringLiteral("german.vrll"))));
        MainWindow window;
        // Changed after the window is built, so only the language switches from here on look in
        // the temporary folder.
        VorlaTest::inside(window).initDoc.applicationFolder = folder.path();
        VorlaTest::child<QAction>(window, "actionGerman")->trigger();
        QTRY_COMPARE(visibleTexts(window), German);
        VorlaTest::child<QAction>(window, "actionEnglish")->trigger();
    }

private:
    // Members are destroyed in reverse order, so a window still held in m_shared goes before the
    // server.
    std::unique_ptr<VendorServer::Server> m_server;
    // Empty until the first row of languageActions().
    std::unique_ptr<MainWindow> m_shared;
};

VORLA_TEST_MAIN(TestLanguages)
#include "test_languages.moc"
