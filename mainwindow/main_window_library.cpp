// "My Library": categories and their entries (local files and folders, or bookmarks in the
// Web category) in the tree of the library page, kept in the group "MyLibrary" of the
// settings store. Every operation changes the tree and the store together.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "core/ap_settings.h"
#include "core/gui/ap_column_fit.h"
#include "core/gui/ap_left_to_right.h"
#include "core/ap_utilities.h"
#include "mainwindow/ap_my_library_rules.h"

#include <QCursor>
#include <QHeaderView>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUrl>

using namespace ApMyLibraryRules;

namespace {

// Shows a two-level tree of categories and entries and writes each change through to the settings.
// The key in the user data of an item's column 0 is also its group name in the store, so an item's
// place in the tree gives its settings path: library group, category key, entry key. The tree is
// filled once, on the first visit to the page; that pass also creates missing fixed categories and
// drops entries whose file is gone. After that the handlers start from the selected or current
// item, tell entry from category by its key, and update tree and store side by side.
const QString LibraryGroup = QStringLiteral("MyLibrary");
// Must stay equal to the key of the Web row in FixedCategories. If the two differed, bookmarks
// would be handled as files, and loading would remove them because no such path exists on disk.
const QString WebCategoryKey = QStringLiteral("Cat100008");
const QString EntryIcon = QStringLiteral(":/icons/bullet_down.png");
const QString UserCategoryIcon = QStringLiteral(":/icons/usercat.png");

struct FixedCategory
{
    const char* key;
    const char* name;
    const char* icon;
};

// The keys are group names in the user's store: changing one would leave the old group behind as a
// user category and create a new, empty one beside it. The names are only marked for translation
// here; tr() looks them up while loading, which works because the marked context is the class
// name.
const FixedCategory FixedCategories[] = {
    {"Cat100001", QT_TRANSLATE_NOOP("MainWindow", "Audio"), ":/icons/audio.png"},
    {"Cat100002", QT_TRANSLATE_NOOP("MainWindow", "Video"), ":/icons/video.png"},
    {"Cat100003", QT_TRANSLATE_NOOP("MainWindow", "Software"), ":/icons/software.png"},
    {"Cat100004", QT_TRANSLATE_NOOP("MainWindow", "Archive"), ":/icons/archive.png"},
    {"Cat100005", QT_TRANSLATE_NOOP("MainWindow", "Document"), ":/icons/document.png"},
    {"Cat100006", QT_TRANSLATE_NOOP("MainWindow", "Picture"), ":/icons/picture.png"},
    {"Cat100007", QT_TRANSLATE_NOOP("MainWindow", "Game"), ":/icons/game.png"},
    {"Cat100008", QT_TRANSLATE_NOOP("MainWindow", "Web"), ":/icons/web.png"},
};

// The icon is not stored but found from the key at each fill, so any key outside the fixed table
// gets the user category icon.
QString categoryIcon(const QString& key)
{
    for (const FixedCategory& fixed : FixedCategories) {
        if (key == QLatin1String(fixed.key))
            return QString::fromLatin1(fixed.icon);
    }
    return UserCategoryIcon;
}

// Gives an empty key for a null item, so callers can pass currentItem() unchecked and let the key
// test turn it away.
QString itemKey(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

// The item is filled while it belongs to no tree, so setting its texts raises no itemChanged
// signal and nothing is written back to the store. The caller must add it to a tree or a parent,
// which then owns it. The editable flag covers the whole row, size and time cells included; the
// itemChanged handler ignores those two.
QTreeWidgetItem* newItem(const QString& key, const QString& icon, const QString& name, const QString& description)
{
    auto* item = new QTreeWidgetItem;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setData(0, Qt::UserRole, key);
    item->setIcon(0, QIcon(icon));
    item->setText(0, name);
    item->setText(3, description);
    return item;
}

// An entry's item; a file entry also shows its size and modification time, taken now.
QTreeWidgetItem* newEntryItem(const QString& key, const QString& name, const QString& path,
                              const QString& description, bool fileEntry)
{
    QTreeWidgetItem* item = newItem(key, EntryIcon, name, description);
    // The path sits behind the description cell as user data, apart from its text, so editing the
    // description does not change what the entry opens.
    item->setData(3, Qt::UserRole, path);
    if (fileEntry) {
        const QFileInfo info(path);
        item->setText(1, ApUtilities::parseDataSize(float(info.size()), 'f', 2));
        item->setTextAlignment(1, Qt::AlignRight);
        item->setText(2, info.lastModified().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")));
        item->setTextAlignment(2, Qt::AlignHCenter);
    }
    return item;
}

} // namespace

void MainWindow::on_mylibrary_commandLinkButton_clicked()
{
    // The page waits until no bundle fetch is running.
    if (!bundleFetchDone)
        return;
    ui->maindownloads_tableWidget->clearSelection();
    ui->bottom_stackedWidget->setCurrentWidget(ui->mylibrary_stackedPage);
    pageButtonIndex = pageButtons.indexOf(ui->mylibrary_commandLinkButton);
    // Loading appends to the tree without clearing it, so a second run would show each category
    // twice.
    if (!myLibraryLoaded) {
        loadMyLibraryCategories();
        myLibraryLoaded = true;
    }
}

void MainWindow::loadMyLibraryCategories()
{
    QTreeWidget* tree = ui->mylibrary_treeWidget;
    tree->setColumnWidth(0, 270);
    tree->setColumnWidth(1, 80);
    tree->setColumnWidth(2, 150);
    ApColumnFit::widenToTitles(tree->header());
    // Sizes and dates.
    ApLeftToRight::drawColumns(tree, {1, 2});

    ApSettings settings;
    settings.beginGroup(LibraryGroup);
    // Only categories missing from this list get a name, so one the user renamed keeps the new
    // name. A fixed category that was removed has no group any more and is created again at the
    // next load.
    const QStringList present = settings.childGroups();
    for (const FixedCategory& fixed : FixedCategories) {
        const QString key = QString::fromLatin1(fixed.key);
        if (!present.contains(key)) // named in the language in force now
            settings.setValue(key + QStringLiteral("/Name"), tr(fixed.name));
    }

    for (const QString& group : settings.childGroups()) {
        const QString categoryKey = group.trimmed();
        settings.beginGroup(categoryKey);
        QTreeWidgetItem* category =
            newItem(categoryKey, categoryIcon(categoryKey), settings.value(QStringLiteral("Name")).toString(),
                    settings.value(QStringLiteral("Description")).toString());
        tree->addTopLevelItem(category);
        const bool webCategory = categoryKey == WebCategoryKey;
        // childGroups() returns a list of its own, so removing an entry inside the loop does not
        // disturb the iteration.
        for (const QString& entryKey : settings.childGroups()) {
            settings.beginGroup(entryKey);
            const QString path = settings.value(QStringLiteral("Path")).toString().trimmed();
            const QString name = settings.value(QStringLiteral("Name")).toString();
            const QString description = settings.value(QStringLiteral("Description")).toString();
            // Steps back to the category's group before the entry is judged: remove(entryKey)
            // below is resolved against the current group and would miss the entry from inside it.
            settings.endGroup();
            if (webCategory) {
                category->addChild(newEntryItem(entryKey, name, path, description, false));
            } else if (QFileInfo::exists(path)) {
                category->addChild(newEntryItem(entryKey, name, path, description, true));
            } else {
                // The file is gone: its entry goes for good.
                settings.remove(entryKey);
            }
        }
        settings.endGroup();
    }
    // Sorted once everything is in, by the names as shown, so fixed and user categories mix;
    // entries are sorted within their category.
    tree->sortItems(0, Qt::AscendingOrder);
}

// Runs only on Return, so an entry added later stays visible until the next run. An entry is kept
// if its name or description contains the text in any case: "mp3" finds "Song.MP3". An empty
// filter is contained in every text and so shows all entries again.
void MainWindow::on_filter_library_lineEdit_returnPressed()
{
    ui->filter_library_lineEdit->selectAll();
    const QString filter = ui->filter_library_lineEdit->text().trimmed();
    for (int i = 0; i < ui->mylibrary_treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem* category = ui->mylibrary_treeWidget->topLevelItem(i);
        for (int j = 0; j < category->childCount(); ++j) {
            QTreeWidgetItem* entry = category->child(j);
            const bool match = entry->text(0).contains(filter, Qt::CaseInsensitive)
                               || entry->text(3).contains(filter, Qt::CaseInsensitive);
            entry->setHidden(!match);
        }
        category->setExpanded(true); // categories stay shown, also with no entry left
    }
}

void MainWindow::on_actionAdd_Category_triggered()
{
    ApSettings settings;
    settings.beginGroup(LibraryGroup);
    const QString key = freeKey(QStringLiteral("Cat"), QDateTime::currentSecsSinceEpoch(), settings.childGroups());
    QTreeWidgetItem* item = newItem(key, UserCategoryIcon, tr("New category"), QString());
    ui->mylibrary_treeWidget->addTopLevelItem(item);
    // editItem() only opens the editor and returns, so this default is stored before the user has
    // typed anything. A confirmed name arrives later through the itemChanged handler and
    // overwrites it.
    ui->mylibrary_treeWidget->editItem(item, 0);
    // The source text is stored: a name the user does not confirm shows untranslated later.
    settings.setValue(key + QStringLiteral("/Name"), QStringLiteral("New category"));
}

void MainWindow::on_actionAdd_File_triggered()
{
    on_add_library_pushButton_clicked();
}

void MainWindow::on_add_library_pushButton_clicked()
{
    const QList<QTreeWidgetItem*> selected = ui->mylibrary_treeWidget->selectedItems();
    if (selected.isEmpty()) {
        on_actionAdd_Category_triggered();
        return;
    }
    QTreeWidgetItem* item = selected.first();
    const QString key = itemKey(item);
    // A selected entry stands for the category it lies in, so new entries become its siblings. An
    // item whose key is of neither kind gives no category, and nothing is added.
    QTreeWidgetItem* category = isCategoryKey(key) ? item : isEntryKey(key) ? item->parent() : nullptr;
    if (!category)
        return;
    if (itemKey(category) == WebCategoryKey)
        addLibraryBookmark(category);
    else
        addLibraryFiles(category);
}

void MainWindow::addLibraryBookmark(QTreeWidgetItem* category)
{
    QString url;
    // A rejected URL brings a message and then an empty prompt again; cancelling is the only way
    // out without an accepted one. Nothing has been stored yet, so cancelling here or at the name
    // prompt leaves tree and store as they were.
    for (;;) {
        bool ok = false;
        url = QInputDialog::getText(this, tr("Bookmark a website"), tr("Website URL"), QLineEdit::Normal, QString(),
                                    &ok, Qt::Tool);
        if (!ok)
            return;
        if (isAcceptedBookmark(url))
            break;
        showInfoDialog(tr("It is an incorrect URL. Please try another one."), 1);
    }
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Name"), tr("Website name"), QLineEdit::Normal, QString(),
                                               &ok, Qt::Tool);
    if (!ok)
        return;

    const QString categoryKey = itemKey(category);
    ApSettings settings;
    settings.beginGroup(LibraryGroup + QLatin1Char('/') + categoryKey);
    const QString key = freeKey(QStringLiteral("Lib"), QDateTime::currentSecsSinceEpoch(), settings.childGroups());
    // The description cell stays empty until the next fill shows the stored URL.
    category->addChild(newEntryItem(key, name, url, QString(), false));
    settings.beginGroup(key);
    settings.setValue(QStringLiteral("Name"), name);
    settings.setValue(QStringLiteral("Path"), url);
    settings.setValue(QStringLiteral("Description"), url);
}

void MainWindow::addLibraryFiles(QTreeWidgetItem* category)
{
    const QStringList files = QFileDialog::getOpenFileNames(this, tr("Add files to library"),
                                                            ApUtilities::getDefaultVorlaPath(), tr("All Files (*)"));
    if (files.isEmpty())
        return;
    ApSettings settings;
    settings.beginGroup(LibraryGroup + QLatin1Char('/') + itemKey(category));
    QStringList taken = settings.childGroups();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = QDir::toNativeSeparators(files.at(i));
        const QString name = QFileInfo(path).fileName();
        // The list of taken keys was read once, before the loop, so each new key is appended by
        // hand. Adding i gives files handled within the same second different starting numbers: at
        // second 1000, three files start from 1000, 1001 and 1002.
        const QString key = freeKey(QStringLiteral("Lib"), QDateTime::currentSecsSinceEpoch() + i, taken);
        taken.append(key);
        category->addChild(newEntryItem(key, name, path, QString(), true));
        settings.beginGroup(key);
        settings.setValue(QStringLiteral("Name"), name);
        settings.setValue(QStringLiteral("Path"), path);
        settings.setValue(QStringLiteral("Description"), QString());
        // Without this the next file's group would open inside this one's, and its entry would be
        // stored one level too deep.
        settings.endGroup();
    }
}

// Reached by edits in the tree. Changing the description of an entry under Cat100001 writes the
// Description value in that entry's group below MyLibrary/Cat100001. Only the label changes: the
// stored Path, and the file on disk, keep their names.
void MainWindow::on_mylibrary_treeWidget_itemChanged(QTreeWidgetItem* item, int column)
{
    if (column != 0 && column != 3)
        return; // size and time are the file's, never stored
    const QString field = column == 0 ? QStringLiteral("Name") : QStringLiteral("Description");
    const QString key = itemKey(item);
    ApSettings settings;
    settings.beginGroup(LibraryGroup);
    if (isEntryKey(key)) {
        if (!item->parent())
            return;
        settings.beginGroup(itemKey(item->parent()) + QLatin1Char('/') + key);
    } else if (isCategoryKey(key)) {
        settings.beginGroup(key);
    } else {
        return;
    }
    settings.setValue(field, item->text(column));
}

void MainWindow::on_remove_library_pushButton_clicked()
{
    if (ui->mylibrary_treeWidget->selectedItems().isEmpty())
        return;
    QTreeWidgetItem* item = ui->mylibrary_treeWidget->currentItem();
    const QString key = itemKey(item);
    if (isEntryKey(key)) {
        if (item->parent()) {
            ApSettings settings;
            // The store path needs the parent's key, so it is built before the item is deleted.
            // Only the library's record goes; the file itself is not touched.
            settings.beginGroup(LibraryGroup + QLatin1Char('/') + itemKey(item->parent()));
            settings.remove(key);
        }
        delete item;
    } else if (isCategoryKey(key)) {
        // Answer 0 is the go-ahead; any other answer keeps the category.
        if (showInfoDialog(tr("Are you sure to delete this category?"), 2) != 0)
            return;
        ApSettings settings;
        settings.beginGroup(LibraryGroup);
        // Removing the group takes all entries stored below it along, just as deleting the item
        // deletes its child items.
        settings.remove(key);
        delete item;
    }
}

void MainWindow::on_actionRemove_triggered()
{
    on_remove_library_pushButton_clicked();
}

// The position passed in is not used; the menu opens at the mouse pointer. The actions belong to
// the form and are only lent to this short-lived menu, and their slots look up the current item
// again by themselves.
void MainWindow::on_mylibrary_treeWidget_customContextMenuRequested(QPoint)
{
    QMenu menu(ui->mylibrary_treeWidget);
    QTreeWidgetItem* current = ui->mylibrary_treeWidget->currentItem();
    if (isEntryKey(itemKey(current))) {
        menu.addAction(ui->actionOpen_File);
        menu.addAction(ui->actionOpen_Folder);
        menu.addSeparator();
    }
    menu.addAction(ui->actionAdd_File);
    menu.addAction(ui->actionAdd_Category);
    // Without a current item there is nothing to remove.
    if (current) {
        menu.addSeparator();
        menu.addAction(ui->actionRemove);
    }
    menu.exec(QCursor::pos());
}

void MainWindow::on_actionOpen_File_triggered()
{
    QTreeWidgetItem* item = ui->mylibrary_treeWidget->currentItem();
    // This test also covers a missing current item, so it must come before item is used.
    if (!isEntryKey(itemKey(item)))
        return;
    const QString path = item->data(3, Qt::UserRole).toString();
    if (item->parent() && itemKey(item->parent()) == WebCategoryKey) {
        // Loading takes bookmarks from the store without checking them, so the URL is tested here,
        // just before it is opened. One that does not pass is left alone without a message.
        if (isOpenableBookmark(path))
            QDesktopServices::openUrl(QUrl(path, QUrl::TolerantMode));
        return;
    }
    ApUtilities::openFileOrFolderByDefault(path);
}

void MainWindow::on_actionOpen_Folder_triggered()
{
    QTreeWidgetItem* item = ui->mylibrary_treeWidget->currentItem();
    if (!isEntryKey(itemKey(item)))
        return;
    // A bookmark names no local folder.
    if (item->parent() && itemKey(item->parent()) == WebCategoryKey)
        return;
    // absolutePath() drops the last part of the path: for /a/b/c.txt it opens /a/b, and for an
    // entry that is itself the folder /a/b it opens /a.
    ApUtilities::openFileOrFolderByDefault(QFileInfo(item->data(3, Qt::UserRole).toString()).absolutePath());
}
