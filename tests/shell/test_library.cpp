// My Library in the full main window: the fixed categories of an empty store, bookmarks and
// the URLs they take, files added through the chooser, the filter, sizes, in-place edits,
// removing, keys made within one second, entries of deleted files, the context menu and
// opening entries.
#include "shell_fixture.h"

#include "mainwindow/main_window.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWidget>

using namespace ShellTest;

namespace {

// Drives a real MainWindow against a local server and checks what the library tree shows against
// what the settings hold. A test that needs entries seeds them first, because openLibrary builds
// the window and clicks the button whose first use fills the tree from the store. Clicks, typed
// keys and triggered actions then change the tree, and the store is read back separately. Tests of
// a restart destroy the window and call openLibrary again, so what they see has gone through the
// store. The server and the temporary folder are shared by the tests, while the window and the
// stored library start afresh for each.
QStringList childTexts(const QTreeWidgetItem* parent, int column = 0)
{
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i)
        texts << parent->child(i)->text(column);
    return texts;
}

// Keeps the order of the rows and any repeated names, so callers can check the sorting and count
// equal names.
QStringList categoryNames(QTreeWidget* tree)
{
    QStringList names;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names << tree->topLevelItem(i)->text(0);
    return names;
}

// Looks a category up by the key held in Qt::UserRole of column 0, so it is still found after a
// rename or in another language. Returns nullptr when no row has the key, which is how removing()
// sees that a category is gone.
QTreeWidgetItem* category(QTreeWidget* tree, const QString& key)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->data(0, Qt::UserRole).toString() == key)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

// Selects a row as a user would, with a real click. Scrolling comes first because the rectangle of
// a row outside the view would give a point that the viewport does not show; it also expands a
// collapsed parent.
void clickItem(QTreeWidget* tree, QTreeWidgetItem* item)
{
    tree->scrollToItem(item);
    const QRect rect = tree->visualItemRect(item);
    // The rectangle is in viewport coordinates and spans the columns, so its centre could fall
    // outside column 0. A point 40 pixels from the left end stays within the name.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.left() + 40, rect.center().y()));
}

// Lists only the direct child groups: category keys for "MyLibrary", entry keys for
// "MyLibrary/Cat100005". Values such as Name are keys, not groups, and do not appear. A new
// settings object is opened for each call.
QStringList storedGroups(const QString& group)
{
    ApSettings settings;
    settings.beginGroup(group);
    return settings.childGroups();
}

// Seeds one entry as three values, for example MyLibrary/Cat100005/Lib1/Name, and must run before
// the tree is filled. It stores no name for the category itself; the tests pass keys of fixed
// categories, which the window supplies.
void storeEntry(const QString& categoryKey, const QString& entryKey, const QString& name, const QString& path,
                const QString& description)
{
    const QString base = QStringLiteral("MyLibrary/") + categoryKey + QLatin1Char('/') + entryKey;
    store(base + QStringLiteral("/Name"), name);
    store(base + QStringLiteral("/Path"), path);
    store(base + QStringLiteral("/Description"), description);
}

// Makes a file of an exact length without writing its contents. WriteOnly empties a file that is
// already there, so a name used again by the next data row gets the size asked for. The file is
// closed on return, before the window looks at it.
void writeFile(const QString& path, qint64 size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

} // namespace

// Qt Test runs init and cleanup around each data row, not just around each function, so every row
// starts with an empty library and no window.
class TestLibrary : public QObject
{
    Q_OBJECT

private slots:
    // The server has to be up before a window is built, since the window fetches its bundle at the
    // start. If this fails, Qt Test runs none of the test functions.
    void initTestCase()
    {
        m_server = startVendorServer();
        QVERIFY(m_server);
    }

    // Clears the stored library, so that the next fill makes the fixed categories anew. The
    // temporary folder is not emptied: files of earlier tests stay there, and the tests use file
    // names of their own.
    void init()
    {
        ApSettings().remove(QStringLiteral("MyLibrary"));
        QVERIFY(m_dir.isValid());
    }

    void cleanup()
    {
        // The window goes before the settings are touched, so that it cannot act on them or write
        // to them between two tests.
        m_window.reset();
        // Drops the language that fixedCategories stored. Later tests compare English texts such
        // as "Add files to library" and set no language themselves.
        store(QStringLiteral("Language"), QVariant());
    }

    // The button acts once the bundle fetch has ended; the first use fills the tree from an
    // empty store with the eight fixed categories, sorted and named in the current language.
    void fixedCategories_data()
    {
        // The position in the list gives the key: the fifth name, "Document" or "Dokument",
        // belongs to Cat100005. The order on screen is worked out in the test.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names");
        // In the order of their keys, Cat100001 to Cat100008.
        QTest::newRow("english") << "english"
                                 << QStringList{"Audio", "Video", "Software", "Archive", "Document", "Picture", "Game",
                                                "Web"};
        QTest::newRow("german") << "german"
                                << QStringList{"Audio", "Video", "Software", "Archiv", "Dokument", "Bild", "Spiel",
                                               "Web"};
    }

    void fixedCategories()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        store(QStringLiteral("Language"), language);
        // While the bundle is being fetched the button does nothing.
        const QString bundle = QString::fromLatin1(VendorServer::ViewsPrefix) + QStringLiteral("/sview.vrlr");
        // Holds the bundle back for 1.5 seconds, so that the first click falls while the fetch is
        // running. The override must be set before the window exists, or the fetch could get past
        // it.
        VendorServer::Override slow;
        slow.delayMs = 1500;
        slow.body = "not a bundle";
        m_server->setOverride(bundle, slow);
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::mouseClick(VorlaTest::child<QCommandLinkButton>(*m_window, "mylibrary_commandLinkButton"),
                          Qt::LeftButton);
        // Read after the click, this proves that the click came during the fetch. Without it the
        // checks below would say nothing about the waiting time.
        QVERIFY(!VorlaTest::inside(*m_window).bundleFetchDone);
        QVERIFY(VorlaTest::child<QStackedWidget>(*m_window, "bottom_stackedWidget")->currentWidget()
                != VorlaTest::child<QWidget>(*m_window, "mylibrary_stackedPage"));
        // The empty tree shows that the fill belongs to the first click that takes effect, not to
        // building the window.
        QCOMPARE(VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget")->topLevelItemCount(), 0);
        m_server->clearOverride(bundle);

        // The window exists already, so this waits for the delayed fetch to end and repeats the
        // click on the same window.
        openLibrary();
        QTreeWidget* tree = VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget");
        QCOMPARE(VorlaTest::child<QStackedWidget>(*m_window, "bottom_stackedWidget")->currentWidget(),
                 VorlaTest::child<QWidget>(*m_window, "mylibrary_stackedPage"));
        QVERIFY(VorlaTest::child<QCommandLinkButton>(*m_window, "mylibrary_commandLinkButton")->isChecked());
        QVERIFY(!VorlaTest::child<QCommandLinkButton>(*m_window, "search_commandLinkButton")->isChecked());
        // A copy is sorted because the loop below still needs the names in key order. In German,
        // "Bild" moves from sixth place to third, after "Archiv" and "Audio".
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a < b; });
        QCOMPARE(categoryNames(tree), sorted);
        // The fill also writes the categories to the store, one group each, rather than only
        // showing them.
        QCOMPARE(storedGroups(QStringLiteral("MyLibrary")).size(), 8);
        for (int i = 1; i <= 8; ++i) {
            // Keys count from 1 and the list from 0: i = 4 pairs Cat100004 with names.at(3),
            // "Archive" or "Archiv".
            const QString key = QStringLiteral("Cat10000") + QString::number(i);
            QCOMPARE(stored(QStringLiteral("MyLibrary/") + key + QStringLiteral("/Name")).toString(), names.at(i - 1));
            QCOMPARE(category(tree, key)->childCount(), 0);
        }
        // The given widths, or more where a title needs the room.
        QVERIFY(tree->columnWidth(0) >= 270);
        QVERIFY(tree->columnWidth(1) >= 80);
        QVERIFY(tree->columnWidth(2) >= 150);
        for (int column = 0; column < 3; ++column) {
            const QString title = tree->headerItem()->text(column);
            // The comparison is strict, since a title exactly as wide as its column would have no
            // room for the margins.
            QVERIFY2(tree->header()->fontMetrics().horizontalAdvance(title) < tree->columnWidth(column), qPrintable(title));
        }
        // Goes back to English while the window still exists; cleanup clears only the stored
        // value.
        VorlaTest::child<QAction>(*m_window, "actionEnglish")->trigger();
    }

    // What the bookmark prompt takes: http, https and ftp at the start in any case, as typed.
    void bookmarks_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("capitals") << "HTTP://x" << true;
        // The prompt looks only at how the text begins, so a scheme name without colon or host
        // passes. opening() shows that such an entry is then not opened.
        QTest::newRow("bare ftp") << "ftp" << true;
        QTest::newRow("https") << "https://example.org/a b" << true;
        // The text is not trimmed before the check, so one blank in front is enough to refuse it.
        QTest::newRow("leading blank") << " http://x" << false;
        QTest::newRow("file URL") << "file:///x" << false;
        QTest::newRow("empty") << "" << false;
    }

    void bookmarks()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        openLibrary();
        QTreeWidget* tree = VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget");
        QTreeWidgetItem* web = category(tree, QStringLiteral("Cat100008"));
        // The selected category decides what Add does: Web asks for a URL and a name, whereas
        // Software in addFiles() opens the file chooser.
        clickItem(tree, web);

        ModalAnswerer answerer;
        // The answers are queued before the click because the prompts are modal and have to be
        // answered while it is being handled.
        answerer.inputs << url;
        if (accepted)
            answerer.inputs << QStringLiteral("Site");
        else
            answerer.inputs << QString(); // Cancel on the URL prompt that comes back
        QTest::mouseClick(VorlaTest::child<QPushButton>(*m_window, "add_library_pushButton"), Qt::LeftButton);

        if (accepted) {
            QCOMPARE(answerer.prompts, (QStringList{"Bookmark a website|Website URL", "Name|Website name"}));
            QVERIFY(answerer.messages.isEmpty());
            QCOMPARE(childTexts(web), QStringList{"Site"});
            QTreeWidgetItem* entry = web->child(0);
            QCOMPARE(entry->text(3), QString()); // the description shows from the next fill on
            // The path is kept in Qt::UserRole of column 3, apart from the description that the
            // same column displays.
            QCOMPARE(entry->data(3, Qt::UserRole).toString(), url);
            // The key of a new entry is not known beforehand, so it is read back from the store.
            // Exactly one group must be there for first() to be the new entry.
            const QStringList entries = storedGroups(QStringLiteral("MyLibrary/Cat100008"));
            QCOMPARE(entries.size(), 1);
            const QString base = QStringLiteral("MyLibrary/Cat100008/") + entries.first();
            QCOMPARE(stored(base + "/Name").toString(), QStringLiteral("Site"));
            QCOMPARE(stored(base + "/Path").toString(), url);
            QCOMPARE(stored(base + "/Description").toString(), url);

            // The next run shows the stored description, the URL.
            m_window.reset();
            // A new window is built here, so its tree can come only from the store. The item
            // pointers taken above died with the old tree.
            openLibrary();
            QTreeWidgetItem* again =
                category(VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget"), QStringLiteral("Cat100008"))
                    ->child(0);
            QCOMPARE(again->text(0), QStringLiteral("Site"));
            QCOMPARE(again->text(3), url);
        } else {
            // A refused URL runs prompt, message, prompt again, and the cancelled second prompt
            // ends it. The name is never asked for.
            QCOMPARE(answerer.prompts, (QStringList{"Bookmark a website|Website URL", "Bookmark a website|Website URL"}));
            QCOMPARE(answerer.messages, QStringList{"It is an incorrect URL. Please try another one."});
            QCOMPARE(web->childCount(), 0);
            QVERIFY(storedGroups(QStringLiteral("MyLibrary/Cat100008")).isEmpty());
        }
    }

    // Files chosen in one go become entries with keys of their own, sizes and times shown.
    void addFiles()
    {
        const QString big = m_dir.filePath(QStringLiteral("big.bin"));
        // 1572864 bytes are 1.5 times 1048576 and show as "1.50 MB". The 512 bytes of the other
        // file show as "0.50 KB", so sizes below one kilobyte still use KB.
        writeFile(big, 1572864);
        const QString small = m_dir.filePath(QStringLiteral("small.txt"));
        writeFile(small, 512);
        openLibrary();
        QTreeWidget* tree = VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget");
        QTreeWidgetItem* software = category(tree, QStringLiteral("Cat100003"));
        clickItem(tree, software);

        ModalAnswerer answerer;
        answerer.chosenFiles << big << small;
        QTest::mouseClick(VorlaTest::child<QPushButton>(*m_window, "add_library_pushButton"), Qt::LeftButton);
        QCOMPARE(answerer.chooserTitle, QStringLiteral("Add files to library"));
        QCOMPARE(software->childCount(), 2);
        // The names are sorted for the comparison, and the loop below tells the rows apart by
        // name, so the test does not depend on the order of the rows.
        QStringList names = childTexts(software);
        names.sort();
        QCOMPARE(names, (QStringList{"big.bin", "small.txt"}));
        for (int i = 0; i < 2; ++i) {
            QTreeWidgetItem* entry = software->child(i);
            const bool isBig = entry->text(0) == QLatin1String("big.bin");
            QCOMPARE(entry->text(1), isBig ? QStringLiteral("1.50 MB") : QStringLiteral("0.50 KB"));
            QCOMPARE(entry->textAlignment(1), int(Qt::AlignRight));
            // The expected time comes from the file itself, so it does not matter when the test
            // runs.
            QCOMPARE(entry->text(2), QFileInfo(isBig ? big : small).lastModified().toString("yyyy-MM-dd_hh-mm-ss"));
            QCOMPARE(entry->data(3, Qt::UserRole).toString(), isBig ? big : small);
        }
        const QStringList keys = storedGroups(QStringLiteral("MyLibrary/Cat100003"));
        // Both files arrive in one go, so keys taken from the clock alone could be equal. Two
        // groups show that neither entry overwrote the other.
        QCOMPARE(keys.size(), 2);

        // Selecting an entry adds to its category; cancelling the chooser adds nothing.
        clickItem(tree, software->child(0));
        QTest::mouseClick(VorlaTest::child<QPushButton>(*m_window, "add_library_pushButton"), Qt::LeftButton);
        QCOMPARE(software->childCount(), 2);
    }

    // The filter searches names and descriptions, ignoring case; categories stay shown.
    void filter()
    {
        const QStringList files{m_dir.filePath("manual.pdf"), m_dir.filePath("notes.txt"), m_dir.filePath("song.ogg")};
        // The files must exist, because the fill drops entries whose file is missing, as
        // deletedFile() shows.
        for (const QString& file : files)
            writeFile(file, 10);
        // One entry matches by its name, the next only by its description "pdf copy", and the
        // third by neither, so each way of matching is tested alone.
        storeEntry("Cat100005", "Lib1", "manual.pdf", files[0], "");
        storeEntry("Cat100005", "Lib2", "notes.txt", files[1], "pdf copy");
        storeEntry("Cat100001", "Lib3", "song.ogg", files[2], "");
        openLibrary();
        QTreeWidget* tree = VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget");
        // "manual.pdf" contains no " pdf " with blanks, so it can match only if the blanks around
        // the typed text are ignored.
        QTest::keyClicks(VorlaTest::child<QLineEdit>(*m_window, "filter_library_lineEdit"), QStringLiteral(" PDF "));
        QTest::keyClick(VorlaTest::child<QLineEdit>(*m_window, "filter_library_lineEdit"), Qt::Key_Return);

        QTreeWidgetItem* documents = category(tree, "Cat100005");
        QTreeWidgetItem* audio = category(tree, "Cat100001");
        QVERIFY(!documents->child(0)->isHidden() && !documents->child(1)->isHidden());
        QVERIFY(audio->child(0)->isHidden());
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QVERIFY(!tree->topLevelItem(i)->isHidden());
            // This covers the categories without entries and Audio, whose only entry is hidden:
            // each stays visible and expanded.
            QVERIFY(tree->topLevelItem(i)->isExpanded());
        }
        // The field keeps the text as typed, blanks included, and selects it all; trimming
        // concerns the search alone.
        QCOMPARE(VorlaTest::child<QLineEdit>(*m_window, "filter_library_lineEdit")->selectedText(),
                 QStringLiteral(" PDF "));

        // Typing replaces the selected text; an empty filter shows everything.
        QTest::keyClick(VorlaTest::child<QLineEdit>(*m_window, "filter_library_lineEdit"), Qt::Key_Backspace);
        // The cleared filter is applied with Return, just as the first one was.
        QTest::keyClick(VorlaTest::child<QLineEdit>(*m_window, "filter_library_lineEdit"), Qt::Key_Return);
        QVERIFY(!audio->child(0)->isHidden());
    }

    // Edits of names and descriptions reach the store; size and time only the display.
    void editInPlace()
    {
        const QString file = m_dir.filePath("edit.txt");
        writeFile(file, 2048);
        storeEntry("Cat100005", "Lib7", "edit.txt", file, "");
        openLibrary();
        QTreeWidget* tree = VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget");
        QTreeWidgetItem* entry = category(tree, "Cat100005")->child(0);
        category(tree, "Cat100005")->setExpanded(true);

        // Edits one cell through its real editor, so that the change takes the same path as a
        // user's. The old text is selected first, because the typed text has to replace it, and
        // Return commits the edit.
        const auto editCell = [&](QTreeWidgetItem* item, int column, const QString& text) {
            tree->setCurrentItem(item, column);
            tree->editItem(item, column);
            QLineEdit* editor = nullptr;
            // The editor is a child of the viewport. One from the previous cell may linger,
            // already hidden, until it is deleted, so the wait goes on until a visible one is
            // found.
            QTRY_VERIFY((editor = tree->viewport()->findChild<QLineEdit*>()) && editor->isVisible());
            editor->selectAll();
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
        };
        editCell(entry, 0, QStringLiteral("renamed"));
        // The checks after an edit are retried for a while, so they also hold if the change is
        // stored a moment later.
        QTRY_COMPARE(stored("MyLibrary/Cat100005/Lib7/Name").toString(), QStringLiteral("renamed"));
        editCell(entry, 3, QStringLiteral("my notes"));
        QTRY_COMPARE(stored("MyLibrary/Cat100005/Lib7/Description").toString(), QStringLiteral("my notes"));
        editCell(entry, 1, QStringLiteral("9 TB"));
        QTRY_COMPARE(entry->text(1), QStringLiteral("9 TB"));
        QCOMPARE(storedGroups("MyLibrary/Cat100005/Lib7").size(), 0);
        {
            ApSettings settings;
            settings.beginGroup("MyLibrary/Cat100005/Lib7");
            // Still just Name, Path and Description: the edited size has added no value to the
            // entry.
            QCOMPARE(settings.childKeys().size(), 3);
        }
        // Renaming a category changes its Name value but not its key, so the lookup by Cat100005
        // goes on working.
        editCell(category(tree, "Cat100005"), 0, QStringLiteral("Papers"));
        QTRY_COMPARE(stored("MyLibrary/Cat100005/Name").toString(), QStringLiteral("Papers"));
    }

    // A category goes only after the user agrees, with its entries; an entry goes at once.
    void removing()
    {
        const QString file = m_dir.filePath("keep.txt");
        writeFile(file, 1);
        storeEntry("Cat100008", "Lib1", "site", "http://x", "http://x");
        storeEntry("Cat100005", "Lib2", "keep.txt", file, "");
        openLibrary();
        QTreeWidget* tree = VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget");

        ModalAnswerer answerer;
        // The answers are used in turn: after 1 the category is still there, after 0 it is gone.
        answerer.boxAnswers << 1 << 0;
        clickItem(tree, category(tree, "Cat100008"));
        QTest::mouseClick(VorlaTest::child<QPushButton>(*m_window, "remove_library_pushButton"), Qt::LeftButton);
        QCOMPARE(answerer.messages, QStringList{"Are you sure to delete this category?"});
        QVERIFY(category(tree, "Cat100008"));
        QVERIFY(storedGroups("MyLibrary").contains("Cat100008"));

        // No new click on the row is needed, since the category stays selected after the refusal.
        QTest::mouseClick(VorlaTest::child<QPushButton>(*m_window, "remove_library_pushButton"), Qt::LeftButton);
        QCOMPARE(answerer.messages.size(), 2);
        QVERIFY(!category(tree, "Cat100008"));
        // The whole group has left the store, and with it the "site" entry beneath it.
        QVERIFY(!storedGroups("MyLibrary").contains("Cat100008"));

        category(tree, "Cat100005")->setExpanded(true);
        clickItem(tree, category(tree, "Cat100005")->child(0));
        // The first removals used the button and this one uses the menu action, so both ways are
        // covered. The message count staying at 2 shows that no question was asked.
        VorlaTest::child<QAction>(*m_window, "actionRemove")->trigger();
        QCOMPARE(answerer.messages.size(), 2);
        QCOMPARE(category(tree, "Cat100005")->childCount(), 0);
        QVERIFY(storedGroups("MyLibrary/Cat100005").isEmpty());
        QVERIFY(QFileInfo::exists(file)); // the file itself stays

        // The next run brings Web back, empty.
        m_window.reset();
        openLibrary();
        QCOMPARE(category(VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget"), "Cat100008")->childCount(),
                 0);
    }

    // Categories made within one second keep keys of their own across a restart.
    void categoriesInOneSecond()
    {
        openLibrary();
        QTreeWidget* tree = VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget");
        // With nothing selected, Add makes a new category instead of adding to one.
        tree->clearSelection();
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(VorlaTest::child<QPushButton>(*m_window, "add_library_pushButton"), Qt::LeftButton);
            // A new category may open an editor for its name; Escape closes it and leaves "New
            // category" in place.
            if (QWidget* editor = tree->viewport()->findChild<QLineEdit*>())
                QTest::keyClick(editor, Qt::Key_Escape);
            // The selection is cleared again so that the next click makes another category too.
            tree->clearSelection();
        }
        QCOMPARE(tree->topLevelItemCount(), 11);
        QCOMPARE(categoryNames(tree).count("New category"), 3);
        // Eight fixed and three new categories make 11. Two new ones with one key would share a
        // group, so the store would hold fewer groups than the tree has rows.
        QCOMPARE(storedGroups("MyLibrary").size(), 11);

        m_window.reset();
        openLibrary();
        QCOMPARE(categoryNames(VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget")).count("New category"),
                 3);
    }

    // An entry whose file is gone is dropped from the store at the next fill; bookmarks stay.
    void deletedFile()
    {
        const QString file = m_dir.filePath("gone.txt");
        writeFile(file, 1);
        storeEntry("Cat100005", "Lib1", "gone.txt", file, "");
        // This path is neither a URL nor an existing file, yet the entry survives: the fill does
        // not test the paths of bookmarks.
        storeEntry("Cat100008", "Lib2", "odd", "not a url at all", "");
        QVERIFY(QFile::remove(file));
        openLibrary();
        QTreeWidget* tree = VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget");
        QCOMPARE(category(tree, "Cat100005")->childCount(), 0);
        // The entry is gone from the store as well as from the tree, so the next fill does not
        // meet it again.
        QVERIFY(storedGroups("MyLibrary/Cat100005").isEmpty());
        QCOMPARE(childTexts(category(tree, "Cat100008")), QStringList{"odd"});
    }

    // The context menu by the current item.
    void contextMenu()
    {
        const QString file = m_dir.filePath("menu.txt");
        writeFile(file, 1);
        storeEntry("Cat100005", "Lib1", "menu.txt", file, "");
        openLibrary();
        QTreeWidget* tree = VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget");

        category(tree, "Cat100005")->setExpanded(true);
        clickItem(tree, category(tree, "Cat100005"));
        // The menu goes by the current item, so the test first makes sure that the click has set
        // it.
        QCOMPARE(tree->currentItem(), category(tree, "Cat100005"));
        QCOMPARE(menuTexts(tree->visualItemRect(category(tree, "Cat100005")).center()),
                 (QStringList{"Add...", "Add Category", "", "Remove"}));
        QTreeWidgetItem* entry = category(tree, "Cat100005")->child(0);
        clickItem(tree, entry);
        QCOMPARE(menuTexts(tree->visualItemRect(entry).center()),
                 (QStringList{"Open", "Open Folder", "", "Add...", "Add Category", "", "Remove"}));

        // No current item (nothing was ever made current): only adding is offered.
        tree->setCurrentItem(nullptr);
        QCOMPARE(menuTexts(QPoint(5, tree->viewport()->height() - 5)), (QStringList{"Add...", "Add Category"}));
    }

    // Opening: files through the default opener, bookmarks only with a web scheme.
    void opening_data()
    {
        QTest::addColumn<QString>("categoryKey");
        QTest::addColumn<QString>("path"); // "<file>" stands for a real file
        // An empty value means that the action must hand over nothing; any other adds one URL to
        // the expected list.
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("openedFolder");
        QTest::newRow("file") << "Cat100005" << "<file>" << "<file>" << "<folder>";
        // QUrl turns the scheme to lower case, so the expected text differs from the stored path.
        QTest::newRow("http bookmark") << "Cat100008" << "HTTP://127.0.0.1:1/x" << "http://127.0.0.1:1/x" << "";
        QTest::newRow("ftp bookmark") << "Cat100008" << "ftp://127.0.0.1/pub" << "ftp://127.0.0.1/pub" << "";
        QTest::newRow("file bookmark") << "Cat100008" << "file:///etc/passwd" << "" << "";
        QTest::newRow("script bookmark") << "Cat100008" << "javascript:alert(1)" << "" << "";
        // The prompt takes this text, but it has no scheme as a URL, so neither action opens
        // anything.
        QTest::newRow("bare word") << "Cat100008" << "ftp" << "" << "";
    }

    void opening()
    {
        QFETCH(QString, categoryKey);
        QFETCH(QString, path);
        QFETCH(QString, opened);
        QFETCH(QString, openedFolder);
        // The blank in the name checks that the path comes through the conversion to a URL and
        // back unchanged.
        const QString file = m_dir.filePath("open me.txt");
        writeFile(file, 1);
        const auto resolve = [&](QString text) {
            return text.replace("<file>", file).replace("<folder>", m_dir.path());
        };
        storeEntry(categoryKey, "Lib1", "entry", resolve(path), "");
        openLibrary();
        QTreeWidget* tree = VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget");
        category(tree, categoryKey)->setExpanded(true);
        clickItem(tree, category(tree, categoryKey)->child(0));

        // The catcher has to exist before the actions run, since it collects the URLs they open.
        UrlCatcher catcher;
        // Both actions run for every row, file first and folder second, and the expected list is
        // built in that order.
        VorlaTest::child<QAction>(*m_window, "actionOpen_File")->trigger();
        VorlaTest::child<QAction>(*m_window, "actionOpen_Folder")->trigger();
        QStringList seen;
        // Local files are compared as cleaned paths and the rest as URL text, so the spelling of a
        // file URL does not matter.
        for (const QUrl& url : catcher.urls)
            seen << (url.isLocalFile() ? QDir::cleanPath(url.toLocalFile()) : url.toString());
        QStringList expected;
        if (!opened.isEmpty())
            expected << resolve(opened);
        if (!openedFolder.isEmpty())
            expected << resolve(openedFolder);
        // Comparing whole lists also proves that a refused bookmark opened nothing at all.
        QCOMPARE(seen, expected);
    }

private:
    // Builds the window when needed, waits until its bundle fetch is over and clicks the My
    // Library button.
    void openLibrary()
    {
        // A window that is still there is used again, so a test that wants a restart must reset
        // m_window first.
        if (!m_window) {
            m_window = std::make_unique<MainWindow>();
            m_window->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        }
        // A click during the fetch does nothing, so the wait has to come before it.
        QTRY_VERIFY_WITH_TIMEOUT(VorlaTest::inside(*m_window).bundleFetchDone, 20000);
        QTest::mouseClick(VorlaTest::child<QCommandLinkButton>(*m_window, "mylibrary_commandLinkButton"),
                          Qt::LeftButton);
    }

    // The entries of the context menu opened at `pos` in the tree; separators are "".
    QStringList menuTexts(const QPoint& pos)
    {
        QStringList texts;
        // Ends with this call: where no menu opened, the look never comes.
        QObject scope;
        // The timer is set before the event is sent, because an open menu can hold sendEvent until
        // it closes; the texts are then read from inside that wait. `scope` is destroyed before
        // `texts`, so a late timer cannot write to a list that is gone.
        QTimer::singleShot(100, &scope, [&texts] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                texts << (action->isSeparator() ? QString() : action->text());
            // Closes the menu, so that sendEvent can return and the test can go on.
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        QTreeWidget* tree = VorlaTest::child<QTreeWidget>(*m_window, "mylibrary_treeWidget");
        // A context menu event carries the position twice, in the viewport and on the screen, and
        // both must mean the same point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, tree->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(tree->viewport(), &event);
        return texts;
    }

    // Declared before the window and so destroyed after it: the window never outlives the server
    // it fetches from.
    std::unique_ptr<VendorServer::Server> m_server;
    std::unique_ptr<MainWindow> m_window;
    // Removed with all its files when the test object is destroyed.
    QTemporaryDir m_dir;
};

VORLA_TEST_MAIN(TestLibrary)
#include "test_library.moc"
