// The central area of the main window form: tables, pages and their state right after setupUi,
// and the slots the window gets connected by object name.
#include "support/vorla_test.h"

#include "form_window.h"

#include <QCommandLinkButton>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaMethod>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWebView>

namespace {

// Object names looked up as QLabel by stateRightAfterSetup, which expects each to show "..." in
// dark green right after setup. A label renamed in the form has to be renamed here too, or the
// lookup fails with the old name as its message.
const char* const kStatisticsValueLabels[] = {
    "taskinfo_bt_state_label", "taskinfo_bt_downloadrate_label", "taskinfo_bt_downloaded_label",
    "taskinfo_bt_numberofconnections_label", "taskinfo_bt_activetime_label", "taskinfo_bt_backuptrackers_label",
    "taskinfo_bt_totalsize_label", "taskinfo_bt_uploadrate_label", "taskinfo_bt_uploaded_label",
    "taskinfo_bt_seeds_label", "taskinfo_bt_seedingtime_label", "taskinfo_bt_nextannounce_label",
    "taskinfo_bt_downloadsize_label", "taskinfo_bt_corrupted_label", "taskinfo_bt_wasted_label",
    "taskinfo_bt_peers_label", "taskinfo_bt_privatetorrent_label", "taskinfo_bt_currenttracker_label",
    "taskinfo_bt_globaldownloadrate_label", "taskinfo_bt_globaldownloaded_label",
    "taskinfo_bt_globallisteningport_label", "taskinfo_bt_globalcachesize_label",
    "taskinfo_bt_globaluploadrate_label", "taskinfo_bt_globaluploaded_label",
    "taskinfo_bt_globalactivedhtnodes_label", "taskinfo_bt_globalreadcachehits_label",
    "taskinfo_bt_globalcorrupted_label", "taskinfo_bt_globalwasted_label",
    "taskinfo_bt_globalnumberofconnections_label", "taskinfo_bt_globalwritecachehits_label",
};

// Object and signal pairs the window handles through on_<object>_<signal> slots.
QList<QPair<QString, QByteArray>> slotSignals(QMainWindow& window)
{
    QList<QPair<QString, QByteArray>> pairs;
    // Only actions whose parent is the window itself are collected, so actions owned by menus or
    // other nested widgets stay out of the list. A new action added directly to the window is
    // picked up without touching this code.
    for (QAction* a : window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        // These two actions are left out of the list, so slotSignalsExist asks nothing about them.
        if (a->objectName() != QLatin1String("actionCapture_Media") &&
            a->objectName() != QLatin1String("actionConvert_Media_Filestable"))
            pairs << qMakePair(a->objectName(), QByteArray("triggered(bool)"));
    }
    // The signal texts are passed to indexOfSignal, which compares them literally with Qt's
    // normalized signatures. They must therefore have no spaces and no const reference: a signal
    // taking const QPoint& is written as "customContextMenuRequested(QPoint)". An object may
    // appear several times, once for each signal it is listened to for.
    const struct {
        const char* object;
        const char* signal;
    } others[] = {
        {"unfoldtoolbox_toolButton", "clicked(bool)"},
        {"taskinfo_bt_pagenav_first_toolButton", "clicked(bool)"},
        {"taskinfo_bt_pagenav_prev_toolButton", "clicked(bool)"},
        {"taskinfo_bt_pagenav_next_toolButton", "clicked(bool)"},
        {"taskinfo_bt_pagenav_last_toolButton", "clicked(bool)"},
        {"taskinfo_httpftp_preview_toolButton", "clicked(bool)"},
        {"taskinfo_httpftp_urlhost_toolButton", "clicked(bool)"},
        {"alltasks_commandLinkButton", "clicked(bool)"},
        {"downloading_commandLinkButton", "clicked(bool)"},
        {"completed_commandLinkButton", "clicked(bool)"},
        {"sharingseeding_commandLinkButton", "clicked(bool)"},
        {"search_commandLinkButton", "clicked(bool)"},
        {"favorites_commandLinkButton", "clicked(bool)"},
        {"mylibrary_commandLinkButton", "clicked(bool)"},
        {"add_library_pushButton", "clicked(bool)"},
        {"remove_library_pushButton", "clicked(bool)"},
        {"taskinfo_bt_pagenav_pageno_lineEdit", "returnPressed()"},
        {"filter_library_lineEdit", "returnPressed()"},
        {"taskinfo_bt_downloadlimit_horizontalSlider", "valueChanged(int)"},
        {"taskinfo_bt_uploadlimit_horizontalSlider", "valueChanged(int)"},
        {"taskinfo_bt_shareratio_spinBox", "editingFinished()"},
        {"taskinfo_bt_superseeding_checkBox", "toggled(bool)"},
        {"taskinfo_bt_tabWidget", "currentChanged(int)"},
        {"taskinfo_httpftp_tabWidget", "currentChanged(int)"},
        {"bt_comment_webView", "loadFinished(bool)"},
        {"httpftp_comment_webView", "loadFinished(bool)"},
        {"maindownloads_tableWidget", "customContextMenuRequested(QPoint)"},
        {"maindownloads_tableWidget", "itemSelectionChanged()"},
        {"maindownloads_tableWidget", "itemDoubleClicked(QTableWidgetItem*)"},
        {"taskinfo_bt_files_tableWidget", "customContextMenuRequested(QPoint)"},
        {"taskinfo_bt_files_tableWidget", "itemSelectionChanged()"},
        {"taskinfo_bt_files_tableWidget", "itemDoubleClicked(QTableWidgetItem*)"},
        {"taskinfo_bt_files_tableWidget", "itemClicked(QTableWidgetItem*)"},
        {"taskinfo_bt_files_tableWidget", "cellClicked(int,int)"},
        {"taskinfo_bt_peers_tableWidget", "customContextMenuRequested(QPoint)"},
        {"mylibrary_treeWidget", "customContextMenuRequested(QPoint)"},
        {"mylibrary_treeWidget", "itemChanged(QTreeWidgetItem*,int)"},
    };
    for (const auto& o : others)
        pairs << qMakePair(QString::fromLatin1(o.object), QByteArray(o.signal));
    return pairs;
}

QStringList headerTexts(QTableWidget* table)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c) {
        QTableWidgetItem* item = table->horizontalHeaderItem(c);
        texts << (item ? item->text() : QStringLiteral("<none>"));
    }
    return texts;
}

} // namespace

// A window with a few of the slots the real window connects by name.
class SlotWindow : public QMainWindow {
    Q_OBJECT
public:
    // Log shared by the slots below. Each slot appends one entry, so slotsConnectedByName can
    // check with a single comparison which slots ran, with which values, how often and in what
    // order.
    QStringList calls;

private slots:
    // The slot is found through its name, on_<object>_<signal>, when the form is set up on this
    // window. Renaming either the action or the slot breaks the connection without a compile
    // error.
    void on_actionStart_triggered() { calls << QStringLiteral("start"); }
    // The position is logged as it arrives, in coordinates of the table's viewport, so an event
    // sent at 5,6 gives "context 5,6".
    void on_maindownloads_tableWidget_customContextMenuRequested(const QPoint& pos)
    {
        calls << QStringLiteral("context %1,%2").arg(pos.x()).arg(pos.y());
    }
    void on_taskinfo_bt_shareratio_spinBox_editingFinished()
    {
        // editingFinished carries no value, so the spin box is looked up by name and asked for its
        // current one.
        calls << QStringLiteral("ratio %1").arg(findChild<QSpinBox*>(QStringLiteral("taskinfo_bt_shareratio_spinBox"))->value());
    }
    // Runs on every change of the current tab, whether by a click or by setCurrentIndex, so both
    // ways leave an entry in the log.
    void on_taskinfo_bt_tabWidget_currentChanged(int index) { calls << QStringLiteral("tab %1").arg(index); }
    void on_mylibrary_commandLinkButton_clicked() { calls << QStringLiteral("library"); }
};

// Each private slot is a test that Qt Test runs in order of declaration; a slot ending in _data
// fills the table for the slot of the same name, which then runs once per row. The tests build
// their own window every time, so whatever one changes on its widgets cannot reach the next. The
// exception is the application's layout direction, which is shared by the whole process.
class TestFormPages : public QObject {
    Q_OBJECT

private slots:
    // Checks the top-level properties on a fresh form, then sets the form up on a second window to
    // see how an already named window is treated.
    void windowProperties()
    {
        FormWindow f;
        QCOMPARE(f.window.objectName(), QStringLiteral("MainWindow"));
        QCOMPARE(f.window.size(), QSize(945, 639));
        QVERIFY(f.window.acceptDrops());
        QCOMPARE(f.window.iconSize(), QSize(32, 32));
        QCOMPARE(f.window.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(!f.window.windowIcon().isNull());
        // The form sets no title, so whatever title the window is to show has to come from other
        // code.
        QCOMPARE(f.window.windowTitle(), QString());
        QCOMPARE(f.window.centralWidget(), f.ui.centralwidget);

        // A window that has a name before setupUi keeps it; the form's "MainWindow" is applied
        // just to a window without one. Code that looks the window up by name depends on this.
        QMainWindow named;
        named.setObjectName(QStringLiteral("VorlaMain"));
        Ui::MainWindow ui;
        ui.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("VorlaMain"));
    }

    // One row per table of the form. Values must be streamed in the order the columns are
    // declared: Qt Test notices a wrong type, but two swapped ints, such as selectionMode and
    // editTriggers, would pass unnoticed until the comparison. The enums travel as int so that
    // they need no metatype registration.
    void tables_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<int>("selectionMode");
        QTest::addColumn<int>("editTriggers");
        QTest::addColumn<int>("dragDropMode");
        QTest::addColumn<bool>("customMenu");
        QTest::addColumn<bool>("rowHeaderVisible");
        QTest::addColumn<bool>("frameless");
        const int noEdit = int(QAbstractItemView::NoEditTriggers);
        // These are the triggers a QTableWidget has when nobody sets any, so a row using this
        // value says that the form leaves editing at its default.
        const int defaultEdit = int(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed);
        // The task list is the one table here that takes drops. Its last header is an empty
        // string, a real column after the named ones, so twelve titles plus the blank make a
        // column count of 13.
        QTest::newRow("task list") << "maindownloads_tableWidget"
                                   << QStringList{"Status", "Task Name", "Size", "Completion Progress",
                                                  "Download", "Upload", "Sources", "Type", "Queue",
                                                  "Time Left", "Time Elapsed", "Creation Time", ""}
                                   << int(QAbstractItemView::ExtendedSelection) << noEdit
                                   << int(QAbstractItemView::DropOnly) << true << false << true;
        // The file list shows its row header and also has a custom menu, and it allows one
        // selected row at a time, unlike the task list.
        QTest::newRow("torrent files") << "taskinfo_bt_files_tableWidget"
                                       << QStringList{"Status", "Saved File Name", "Size", "Progress",
                                                      "Priority", "Preview", ""}
                                       << int(QAbstractItemView::SingleSelection) << noEdit
                                       << int(QAbstractItemView::NoDragDrop) << true << true << false;
        QTest::newRow("peers") << "taskinfo_bt_peers_tableWidget"
                               << QStringList{"Peer IP Address", "Peer Status", "Peer Type", "Peer Client",
                                              "Peer Source", "Peer Progress", "Download Rate", "Upload Rate",
                                              "Downloaded", "Uploaded", "Download Limit", "Upload Limit", ""}
                               << int(QAbstractItemView::SingleSelection) << noEdit
                               << int(QAbstractItemView::NoDragDrop) << true << false << true;
        // The connections table keeps more defaults than the others: the default context menu
        // policy and the default edit triggers. A custom menu signal would never come from it in
        // this state.
        QTest::newRow("connections") << "taskinfo_httpftp_connections_tableWidget"
                                     << QStringList{"Status", "Size", "Source URLs", "Download", "Progress", ""}
                                     << int(QAbstractItemView::ExtendedSelection) << defaultEdit
                                     << int(QAbstractItemView::NoDragDrop) << false << true << false;
    }

    // Checks one table against its row of tables_data. Settings that differ between tables come
    // from the row, while those written out here must hold for all of the tables listed there.
    void tables()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, headers);
        QFETCH(int, selectionMode);
        QFETCH(int, editTriggers);
        QFETCH(int, dragDropMode);
        QFETCH(bool, customMenu);
        QFETCH(bool, rowHeaderVisible);
        QFETCH(bool, frameless);
        FormWindow f;
        auto* t = f.window.findChild<QTableWidget*>(name);
        QVERIFY(t);
        // The count is compared before the texts, so a column added or removed is reported as a
        // plain number before the lists are compared.
        QCOMPARE(t->columnCount(), headers.size());
        QCOMPARE(headerTexts(t), headers);
        QCOMPARE(t->rowCount(), 0);
        QCOMPARE(int(t->selectionMode()), selectionMode);
        QCOMPARE(t->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(int(t->editTriggers()), editTriggers);
        QCOMPARE(int(t->dragDropMode()), dragDropMode);
        QVERIFY(!t->dragEnabled());
        // customContextMenuRequested is emitted just under the CustomContextMenu policy. If a
        // table listed with customMenu lost it, its menu slot would stay connected but never run.
        QCOMPARE(t->contextMenuPolicy(), customMenu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
        QCOMPARE(t->frameShape(), frameless ? QFrame::NoFrame : QFrame::StyledPanel);
        QVERIFY(t->alternatingRowColors());
        QVERIFY(!t->showGrid());
        QVERIFY(!t->isSortingEnabled());
        QCOMPARE(t->horizontalHeader()->minimumSectionSize(), 22);
        QVERIFY(!t->horizontalHeader()->stretchLastSection());
        QCOMPARE(t->verticalHeader()->isHidden(), !rowHeaderVisible);
        QCOMPARE(t->verticalHeader()->minimumSectionSize(), 20);
        // The table starts empty, so rows are added to make the height visible. New rows take the
        // default section size of the vertical header, which has to be 20 here and may not be less
        // than the minimum checked above.
        t->setRowCount(3);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(t->rowHeight(r), 20);
        // The icon size of the connections table is left unchecked, as the 18 by 18 size is
        // expected of the other tables only.
        if (name != QLatin1String("taskinfo_httpftp_connections_tableWidget"))
            QCOMPARE(t->iconSize(), QSize(18, 18));
    }

    // Holds the settings that belong to single tables and so do not fit the shared columns of
    // tables_data, together with the library tree, which is not a QTableWidget.
    void tableDetails()
    {
        FormWindow f;
        QTableWidget* tasks = f.ui.maindownloads_tableWidget;
        QVERIFY(tasks->acceptDrops());
        QCOMPARE(tasks->gridStyle(), Qt::DotLine);
        QCOMPARE(tasks->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QCOMPARE(tasks->horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QVERIFY(!tasks->horizontalHeader()->isSortIndicatorShown());

        QTableWidget* peers = f.ui.taskinfo_bt_peers_tableWidget;
        QCOMPARE(peers->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QCOMPARE(peers->horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QVERIFY(!peers->horizontalHeader()->cascadingSectionResizes());
        QVERIFY(!peers->horizontalHeader()->isSortIndicatorShown());
        QVERIFY(!peers->verticalHeader()->isSortIndicatorShown());

        QCOMPARE(f.ui.taskinfo_bt_files_tableWidget->minimumHeight(), 300);

        QTreeWidget* library = f.ui.mylibrary_treeWidget;
        QCOMPARE(library->columnCount(), 4);
        QTreeWidgetItem* header = library->headerItem();
        // Both lists stand in extra parentheses because the preprocessor does not treat braces as
        // grouping: without them the commas inside would split the macro call into too many
        // arguments.
        QCOMPARE((QStringList{header->text(0), header->text(1), header->text(2), header->text(3)}),
                 (QStringList{"Category", "Size", "Date Modified", "Description"}));
        QCOMPARE(library->contextMenuPolicy(), Qt::CustomContextMenu);
        QVERIFY(library->tabKeyNavigation());
        QCOMPARE(library->dragDropMode(), QAbstractItemView::DropOnly);
        QVERIFY(library->dragDropOverwriteMode());
        QCOMPARE(library->iconSize(), QSize(18, 18));
        // Sorting is on for the tree, while tables() requires it to be off for the tables. Items
        // put into the tree may therefore move to another position as soon as they are inserted or
        // edited.
        QVERIFY(library->isSortingEnabled());
        QVERIFY(library->isAnimated());
        QCOMPARE(library->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(library->header()->defaultSectionSize(), 150);
        QCOMPARE(library->header()->minimumSectionSize(), 25);
    }

    // Records what a user of the form finds before any other code has touched it: the current
    // pages, the starting values, the placeholder texts, and the containers that start empty.
    void stateRightAfterSetup()
    {
        FormWindow f;
        QCOMPARE(f.ui.top_stackedWidget->currentWidget(), f.ui.maindownloads_stackedPage);
        // Index 5 is the library page, in agreement with the list of pages below. Checking both
        // index and widget catches a page inserted in front of it as well as a different starting
        // page.
        QCOMPARE(f.ui.bottom_stackedWidget->currentIndex(), 5);
        QCOMPARE(f.ui.bottom_stackedWidget->currentWidget(), f.ui.mylibrary_stackedPage);
        // The order matters, not just the set: code selects these pages by number. In this list 0
        // is the torrent page and 4 the page holding the command link buttons, the two numbers
        // slotsConnectedByName uses.
        const QStringList pages{"taskinfo_bt_stackedPage", "taskinfo_httpftp_stackedPage", "search_stackedPage",
                                "loading_stackedPage", "pluginsholder_stackedPage", "mylibrary_stackedPage",
                                "favorites_stackedPage"};
        QCOMPARE(f.ui.bottom_stackedWidget->count(), pages.size());
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(f.ui.bottom_stackedWidget->widget(i)->objectName(), pages.at(i));
        QCOMPARE(f.ui.taskinfo_bt_tabWidget->currentWidget(), f.ui.taskinfo_bt_general_tab);
        QCOMPARE(f.ui.taskinfo_httpftp_tabWidget->currentWidget(), f.ui.taskinfo_httpftp_general_tab);

        // Both limit sliders start at 1005, with the labels beside them reading "Unlimited". A
        // slider clamps its value to its range, so its maximum must be at least 1005. From the
        // minimum of 5, steps of 5 reach the starting value after (1005 - 5) / 5 = 200 steps.
        for (QSlider* s : {f.ui.taskinfo_bt_downloadlimit_horizontalSlider, f.ui.taskinfo_bt_uploadlimit_horizontalSlider}) {
            QCOMPARE(s->value(), 1005);
            QCOMPARE(s->sliderPosition(), 1005);
            QCOMPARE(s->minimum(), 5);
            QCOMPARE(s->singleStep(), 5);
            QCOMPARE(s->pageStep(), 1);
            QCOMPARE(s->tickPosition(), QSlider::TicksAbove);
            QCOMPARE(s->tickInterval(), 50);
            QCOMPARE(s->minimumWidth(), 170);
            QCOMPARE(s->maximumWidth(), 180);
        }
        QCOMPARE(f.ui.taskinfo_bt_downloadlimitvalue_label->text(), QStringLiteral("Unlimited"));
        QCOMPARE(f.ui.taskinfo_bt_uploadlimitvalue_label->text(), QStringLiteral("Unlimited"));

        QSpinBox* ratio = f.ui.taskinfo_bt_shareratio_spinBox;
        QCOMPARE(ratio->value(), 0);
        QCOMPARE(ratio->maximum(), 9999);
        QCOMPARE(ratio->singleStep(), 100);
        QCOMPARE(ratio->suffix(), QStringLiteral("%"));
        // At 0 the box shows its special value text instead of "0%". Qt does that only when the
        // value equals the minimum, and it leaves the suffix off, so the minimum must stay 0 for
        // the infinity sign to appear.
        QCOMPARE(ratio->text(), QString::fromUtf8("∞"));
        // Any value above the minimum goes back to number plus suffix, so 100 reads "100%".
        ratio->setValue(100);
        QCOMPARE(ratio->text(), QStringLiteral("100%"));

        for (QWebView* view : {f.ui.bt_comment_webView, f.ui.httpftp_comment_webView}) {
            QCOMPARE(view->url(), QUrl(QStringLiteral("about:blank")));
            QCOMPARE(view->contextMenuPolicy(), Qt::NoContextMenu);
            QVERIFY(!view->acceptDrops());
        }

        // These layouts must exist but hold no items. The name is passed as the failure message,
        // since otherwise the loop would not tell which of them failed.
        for (const char* name : {"taskinfo_bt_downloaded_horizontalLayout", "taskinfo_bt_availability_horizontalLayout",
                                 "taskinfo_httpftp_downloaded_horizontalLayout", "horizontalLayout_14",
                                 "verticalLayout_2", "horizontalLayout_8"}) {
            auto* l = f.window.findChild<QLayout*>(QLatin1String(name));
            QVERIFY2(l, name);
            QVERIFY2(l->count() == 0, name);
        }
        // findChildren searches the whole subtree, so an empty result rules out nested widgets as
        // well as direct ones.
        QVERIFY(f.ui.taskinfo_bt_pagenav_widget_2->findChildren<QWidget*>().isEmpty());
        // The search page has its layout in place but no widget in it, so a widget can be added to
        // that layout without creating one first.
        QCOMPARE(f.ui.search_stackedPage->layout(), f.ui.horizontalLayout_14);
        QVERIFY(f.ui.search_stackedPage->findChildren<QWidget*>().isEmpty());
        QVERIFY(f.ui.favorites_stackedPage->findChildren<QWidget*>().isEmpty());

        for (const char* name : kStatisticsValueLabels) {
            auto* label = f.window.findChild<QLabel*>(QLatin1String(name));
            QVERIFY2(label, name);
            QCOMPARE(label->text(), QStringLiteral("..."));
            // The colour is read for the Active group by name, so the result does not depend on
            // whether the window is shown or has focus.
            QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 85, 0));
            // The current tracker label is the one exception, aligned left. Wrapping the literal
            // in QByteArray makes the comparison look at the characters; comparing two const char
            // pointers would compare addresses.
            QCOMPARE(label->alignment(), name == QByteArray("taskinfo_bt_currenttracker_label")
                                             ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                             : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        }
        QCOMPARE(f.ui.taskinfo_httpftp_urlhost_label->text(), QString());
        QCOMPARE(f.ui.taskinfo_httpftp_urlhost_toolButton->text(), QString());
        QCOMPARE(f.ui.taskinfo_bt_pagenav_pageno_lineEdit->text(), QString());
        QCOMPARE(f.ui.taskinfo_bt_pagenav_pageno_lineEdit->inputMask(), QString());

        QCOMPARE(f.ui.loading_progressBar->minimum(), 0);
        QCOMPARE(f.ui.loading_progressBar->maximum(), 100);
        QCOMPARE(f.ui.loading_progressBar->value(), 0);
        QCOMPARE(f.ui.loading_label->text(), QStringLiteral("Loading..."));
    }

    // Spacing and margins the form sets; -1 leaves the style's value unchecked.
    void layouts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QList<int>>("margins");
        // The layout's name serves as row tag too, so a failure names the layout directly and each
        // layout can be listed only once without confusing the report.
        auto row = [](const char* name, int spacing, QList<int> margins) {
            QTest::newRow(name) << QString::fromLatin1(name) << spacing << margins;
        };
        // Zero margins that are really checked, in contrast to -1. The order is left, top, right,
        // bottom, as layouts() reads them.
        const QList<int> none{0, 0, 0, 0};
        for (const char* name : {"vboxLayout", "verticalLayout_3", "verticalLayout_9", "verticalLayout_8",
                                 "verticalLayout_7", "verticalLayout_14", "verticalLayout_5", "verticalLayout_13",
                                 "verticalLayout_15", "verticalLayout_19", "horizontalLayout_14", "verticalLayout_6",
                                 "horizontalLayout", "horizontalLayout_2", "horizontalLayout_10", "verticalLayout_20",
                                 "verticalLayout_2"})
            row(name, 0, none);
        row("verticalLayout_4", -1, {6, 6, 6, 6});
        // An example of a partly checked row: the spacing of -1 is skipped, and of the margins
        // only the top one is compared, which must be 0.
        row("formLayout_2", -1, {-1, 0, -1, -1});
        row("horizontalLayout_7", 6, {8, 0, -1, -1});
        row("horizontalLayout_5", 10, {-1, 5, -1, 10});
        row("horizontalLayout_4", 2, none);
        row("verticalLayout", -1, {6, 6, 6, 6});
        row("verticalLayout_11", 0, {-1, -1, -1, -1});
        row("verticalLayout_12", 0, {-1, -1, -1, -1});
        row("horizontalLayout_13", 50, {-1, 0, 0, -1});
        row("horizontalLayout_3", 50, {-1, -1, 0, -1});
        row("verticalLayout_17", 0, {-1, -1, 0, 0});
        row("formLayout_3", -1, {-1, -1, -1, 6});
        row("formLayout_8", -1, {9, 0, -1, -1});
        row("verticalLayout_18", -1, {6, 6, 6, 6});
        row("formLayout_9", -1, {10, 10, -1, -1});
        row("horizontalLayout_9", -1, none);
        row("horizontalLayout_6", 10, {-1, 5, -1, 10});
        row("horizontalLayout_8", 2, none);
        row("verticalLayout_16", -1, {40, -1, 40, -1});
        row("horizontalLayout_12", 10, {-1, 10, -1, 10});
    }

    // Compares only what the row gives as 0 or more. Layouts nested in other layouts are found
    // too, because findChild searches the whole tree below the window.
    void layouts()
    {
        QFETCH(QString, name);
        QFETCH(int, spacing);
        QFETCH(QList<int>, margins);
        FormWindow f;
        auto* l = f.window.findChild<QLayout*>(name);
        QVERIFY(l);
        if (spacing >= 0)
            QCOMPARE(l->spacing(), spacing);
        const QMargins m = l->contentsMargins();
        const QList<int> actual{m.left(), m.top(), m.right(), m.bottom()};
        for (int i = 0; i < 4; ++i) {
            if (margins.at(i) >= 0)
                QCOMPARE(actual.at(i), margins.at(i));
        }
        // A form layout has separate horizontal and vertical spacing, and spacing() gives -1 when
        // they differ, so the horizontal one is asked for directly. The static_cast relies on this
        // name belonging to a QFormLayout in the form.
        if (name == QLatin1String("formLayout_8"))
            QCOMPARE(static_cast<QFormLayout*>(l)->horizontalSpacing(), 10);
    }

    // A sample of widgets, groups and roles rather than the full palettes. One widget may appear
    // in several rows, so each row has its own tag instead of using the widget's name.
    void palettes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        auto row = [](const char* tag, const char* name, QPalette::ColorGroup g, QPalette::ColorRole r, QColor c) {
            QTest::newRow(tag) << QString::fromLatin1(name) << int(g) << int(r) << c;
        };
        const QColor white(255, 255, 255), disabledText(106, 104, 100);
        row("green value", "taskinfo_bt_copies_label", QPalette::Inactive, QPalette::WindowText, QColor(0, 85, 0));
        row("green value disabled", "taskinfo_httpftp_savepath_label", QPalette::Disabled, QPalette::WindowText,
            disabledText);
        row("grey caption", "label_27", QPalette::Active, QPalette::WindowText, QColor(76, 76, 76));
        row("grey caption disabled", "label_22", QPalette::Disabled, QPalette::WindowText, disabledText);
        row("page base", "scrollAreaWidgetContents", QPalette::Active, QPalette::Base, white);
        row("page window", "scrollAreaWidgetContents_2", QPalette::Inactive, QPalette::Window, QColor(250, 250, 250));
        row("page base disabled", "scrollAreaWidgetContents_3", QPalette::Disabled, QPalette::Base,
            QColor(250, 250, 250));
        // The rows tagged "white" read different roles of the same widget, widget_2. The tag does
        // not give the expected colour: its text is black.
        row("white text", "widget_2", QPalette::Active, QPalette::Text, QColor(0, 0, 0));
        row("white text disabled", "widget_2", QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
        row("white mid", "widget_2", QPalette::Inactive, QPalette::Mid, QColor(170, 170, 170));
        row("white tool tip", "widget_2", QPalette::Disabled, QPalette::ToolTipBase, QColor(255, 255, 220));
        row("white alternate", "widget_2", QPalette::Active, QPalette::AlternateBase, white);
        row("loading text", "loading_label", QPalette::Active, QPalette::WindowText, QColor(124, 124, 124));
        row("loading window", "loading_label", QPalette::Disabled, QPalette::Window, white);
        row("link button", "completed_commandLinkButton", QPalette::Inactive, QPalette::Window, white);
    }

    void palettes()
    {
        QFETCH(QString, name);
        QFETCH(int, group);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        FormWindow f;
        auto* w = f.window.findChild<QWidget*>(name);
        QVERIFY(w);
        // Asking for an explicit group gives the Disabled or Inactive colour without having to
        // disable the widget or take the focus away.
        QCOMPARE(w->palette().color(QPalette::ColorGroup(group), QPalette::ColorRole(role)), colour);
    }

    // Covers text interaction, fonts, cursors and sizes of single widgets that share no common
    // table.
    void detailLabelsAndFonts()
    {
        FormWindow f;
        const Qt::TextInteractionFlags fullSelect =
            Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByMouse;
        // The save paths look like links, underlined and with a hand cursor, yet their text can
        // also be selected. Word wrap is off and the width is capped at 800, so a long path stays
        // on one line.
        for (QLabel* path : {f.ui.taskinfo_bt_savepath_label, f.ui.taskinfo_httpftp_savepath_label}) {
            QCOMPARE(path->text(), QStringLiteral("..."));
            QVERIFY(path->font().underline());
            QCOMPARE(path->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(path->maximumWidth(), 800);
            QVERIFY(!path->wordWrap());
            QCOMPARE(path->textInteractionFlags(), fullSelect);
        }
        // The state draws its own lines, broken anywhere for a long reason: no selection is
        // drawn over them, so none is offered; its tool tip holds the whole text.
        QCOMPARE(f.ui.taskinfo_bt_state_label->textInteractionFlags(), Qt::LinksAccessibleByMouse);
        // The label's height depends on its width: a narrower column breaks the text into more
        // lines, and the layout has to ask for the matching height. Without this the extra lines
        // would be cut off.
        QVERIFY(f.ui.taskinfo_bt_state_label->hasHeightForWidth());
        QCOMPARE(f.ui.taskinfo_httpftp_filename_label->textInteractionFlags(), fullSelect);
        QCOMPARE(f.ui.taskinfo_bt_copies_name_label->indent(), 8);
        QCOMPARE(f.ui.label_2->margin(), 8);
        QCOMPARE(f.ui.taskinfo_bt_superseeding_checkBox->text(), QStringLiteral("Enable Super Seeding"));
        QVERIFY(!f.ui.label_7->font().bold());
        QCOMPARE(f.ui.taskinfo_bt_downloadlimitvalue_label->minimumWidth(), 50);
        QCOMPARE(f.ui.taskinfo_bt_pagenav_pageno_lineEdit->maximumSize(), QSize(40, 20));
        QCOMPARE(f.ui.taskinfo_bt_pagenav_prev_toolButton->arrowType(), Qt::LeftArrow);
        QCOMPARE(f.ui.taskinfo_bt_pagenav_next_toolButton->arrowType(), Qt::RightArrow);
        QVERIFY(!f.ui.taskinfo_bt_pagenav_last_toolButton->icon().isNull());
        QVERIFY(f.ui.taskinfo_bt_pagenav_first_toolButton->autoRaise());
        QCOMPARE(f.ui.taskinfo_bt_tabWidget->tabPosition(), QTabWidget::South);
        QVERIFY(f.ui.taskinfo_httpftp_tabWidget->isMovable());
        QVERIFY(f.ui.taskinfo_httpftp_tabWidget->documentMode());

        QCOMPARE(f.ui.loading_label->font().pointSize(), 8);
        QVERIFY(f.ui.loading_label->font().bold());
        QCOMPARE(f.ui.loading_label->alignment(), Qt::Alignment(Qt::AlignCenter));
        // family() returns the name that was requested, not the font the system picked, so this
        // holds even where that font is not installed.
        QCOMPARE(f.ui.loading_progressBar->font().family(), QStringLiteral("MS Shell Dlg 2"));
        QCOMPARE(f.ui.loading_progressBar->font().pointSize(), 6);
        QCOMPARE(f.ui.loading_progressBar->maximumHeight(), 10);
        QVERIFY(!f.ui.loading_progressBar->invertedAppearance());
    }

    // Fixes the order of the rows, because code that addresses a form layout by row number would
    // otherwise reach the wrong line.
    void httpFtpFormRowsInOrder()
    {
        FormWindow f;
        QFormLayout* form = f.ui.formLayout_9;
        QCOMPARE(form->rowCount(), 5);
        const QStringList captions{"File Name:", "Preview:", "File SHA-1 Hash:", "URL Host Location:", "Downloaded:"};
        for (int row = 0; row < 5; ++row)
            QCOMPARE(qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text(),
                     captions.at(row));
        // In the last row the field is a layout and not a widget, so the item is asked for its
        // layout(); widget() would give null here. It is the same layout that must be empty right
        // after setup.
        QCOMPARE(form->itemAt(4, QFormLayout::FieldRole)->layout(), f.ui.taskinfo_httpftp_downloaded_horizontalLayout);
        QCOMPARE(form->fieldGrowthPolicy(), QFormLayout::AllNonFixedFieldsGrow);
    }

    // Status tips are listed apart from the texts because they differ in places: "Sharing" has the
    // tip "Sharing/Seeding", "Favorites" has "Popular Downloads", and the library button has none.
    // Two buttons, Downloading and Search, are expected to be checked at the start.
    void commandLinkButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("statusTip");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QColor>("buttonText");
        const QColor p1(18, 50, 71), p2(24, 60, 90), p3(22, 54, 80);
        QTest::newRow("all") << "alltasks_commandLinkButton" << "All Tasks" << "All Tasks" << false << p1;
        QTest::newRow("downloading") << "downloading_commandLinkButton" << "Downloading" << "Downloading" << true << p1;
        QTest::newRow("completed") << "completed_commandLinkButton" << "Completed" << "Completed" << false << p1;
        QTest::newRow("sharing") << "sharingseeding_commandLinkButton" << "Sharing" << "Sharing/Seeding" << false << p1;
        QTest::newRow("search") << "search_commandLinkButton" << "Search" << "Search" << true << p1;
        QTest::newRow("favorites") << "favorites_commandLinkButton" << "Favorites" << "Popular Downloads" << false << p2;
        QTest::newRow("library") << "mylibrary_commandLinkButton" << "My Library" << "" << false << p3;
    }

    void commandLinkButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, statusTip);
        QFETCH(bool, checked);
        QFETCH(QColor, buttonText);
        FormWindow f;
        auto* b = f.window.findChild<QCommandLinkButton*>(name);
        QVERIFY(b);
        // All the buttons sit on the same page, and auto-exclusive buttons act on others with the
        // same parent. Moving one to another parent would change which buttons get unchecked along
        // with it.
        QCOMPARE(b->parentWidget(), f.ui.pluginsholder_stackedPage);
        QCOMPARE(b->text(), text);
        QCOMPARE(b->statusTip(), statusTip);
        QCOMPARE(b->description(), QString());
        QVERIFY(b->isCheckable());
        QVERIFY(b->autoExclusive());
        QCOMPARE(b->isChecked(), checked);
        QCOMPARE(b->maximumWidth(), 150);
        QCOMPARE(b->font().pointSize(), 12);
        QVERIFY(!b->font().bold());
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(b->palette().color(QPalette::Active, QPalette::ButtonText), buttonText);
        QCOMPARE(b->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(106, 104, 100));
    }

    void foldStripsAndUnfoldButton()
    {
        FormWindow f;
        // Only the start of the style sheet is compared, so the gradient's stops can change
        // freely. The second strip must match the first one in full, so a change has to be made to
        // both.
        QVERIFY(f.ui.foldtoolbox_tasks_widget->styleSheet().startsWith(QStringLiteral("background-color: qlineargradient(")));
        QCOMPARE(f.ui.foldtoolbox_utilities_widget->styleSheet(), f.ui.foldtoolbox_tasks_widget->styleSheet());
        for (QLabel* l : {f.ui.foldtoolbox_tasksbutton_label, f.ui.foldtoolbox_utilitiesbutton_label}) {
            // The ReturnByValue form of pixmap() gives a pixmap object that can be tested with
            // isNull(), where the older form returns a pointer that may itself be null.
            QVERIFY(!l->pixmap(Qt::ReturnByValue).isNull());
            QCOMPARE(l->text(), QString());
            QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
        }
        QVERIFY(!f.ui.unfoldtoolbox_toolButton->icon().isNull());
        QCOMPARE(f.ui.unfoldtoolbox_toolButton->iconSize(), QSize(6, 11));
        QCOMPARE(f.ui.unfoldtoolbox_toolButton->maximumSize(), QSize(8, 80));
        QCOMPARE(f.ui.unfoldtoolbox_toolButton->arrowType(), Qt::NoArrow);
        QVERIFY(!f.ui.filter_image_label->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(f.ui.add_library_pushButton->maximumHeight(), 22);
        QVERIFY(!f.ui.remove_library_pushButton->icon().isNull());
    }

    // The frame has no layout, so nothing moves its children when the window changes size. They
    // keep the rectangles from the form until other code places them: the bottom stack stays 629
    // high even in a window of 500.
    void frameChildrenKeepTheirPlaces()
    {
        FormWindow f;
        QVERIFY(!f.ui.frame->layout());
        QCOMPARE(f.ui.frame->frameShape(), QFrame::NoFrame);
        const QList<QPair<QWidget*, QRect>> places{
            {f.ui.top_stackedWidget, QRect(10, 10, 821, 81)},
            {f.ui.bottom_stackedWidget, QRect(20, 90, 806, 629)},
            {f.ui.unfoldtoolbox_toolButton, QRect(10, 150, 8, 61)},
        };
        for (const auto& p : places)
            QCOMPARE(p.first->geometry(), p.second);
        // A hidden window postpones its layout work, so it has to be shown before a resize can put
        // the geometry to the test.
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        for (const QSize& size : {QSize(1200, 900), QSize(700, 500)}) {
            f.window.resize(size);
            QTRY_COMPARE(f.ui.frame->width() > 0, true);
            // Lets pending resize and layout events run first; checking straight after resize()
            // could pass merely because nothing had been laid out yet.
            QCoreApplication::processEvents();
            for (const auto& p : places)
                QCOMPARE(p.first->geometry(), p.second);
        }
    }

    // Widgets follow the application's direction unless they have one of their own. The main tool
    // bar turning right to left proves that the change reached the window, and the speed tool bar
    // staying as it was shows that it has its own.
    void speedToolBarStaysLeftToRight()
    {
        FormWindow f;
        qApp->setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(f.ui.mainToolBar->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(f.ui.speedgui_toolbar->layoutDirection(), Qt::LeftToRight);
        // The direction belongs to the whole application, so it is set back here for the tests
        // that run after this one.
        qApp->setLayoutDirection(Qt::LeftToRight);
    }

    // Connecting by name happens at run time, so a renamed widget or a mistyped signal still
    // compiles and the slot is just never called. Here such a pair fails with the object and
    // signal in the message; indexOfSignal gives -1 for a signal the object's class does not have.
    void slotSignalsExist()
    {
        FormWindow f;
        const auto pairs = slotSignals(f.window);
        for (const auto& p : pairs) {
            QObject* o = f.window.findChild<QObject*>(p.first);
            QVERIFY2(o, qPrintable(p.first));
            QVERIFY2(o->metaObject()->indexOfSignal(p.second.constData()) >= 0,
                     qPrintable(p.first + QLatin1Char(' ') + QString::fromLatin1(p.second)));
        }
    }

    // Drives the form with real input and compares the log. Nothing may be logged before "start",
    // so setting up the form and choosing the first page must not trigger a connected slot.
    void slotsConnectedByName()
    {
        SlotWindow window;
        Ui::MainWindow ui;
        ui.setupUi(&window);
        // The tab widget and the spin box are on page 0, while the form starts on page 5. Widgets
        // on a page that is not current are hidden and could not be clicked as a user would.
        ui.bottom_stackedWidget->setCurrentIndex(0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // An action has no area of its own to click, so the click goes to the button the tool bar
        // made for it.
        QTest::mouseClick(ui.mainToolBar->widgetForAction(ui.actionStart), Qt::LeftButton);

        QWidget* viewport = ui.maindownloads_tableWidget->viewport();
        // The event goes to the viewport, as a real right click would, carrying the local position
        // and the matching global one.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 6), viewport->mapToGlobal(QPoint(5, 6)));
        QApplication::sendEvent(viewport, &menuEvent);

        QTabBar* tabs = ui.taskinfo_bt_tabWidget->tabBar();
        // The tab widget is on tab 0, so clicking tab 3 is a real change and logs "tab 3". A click
        // on the current tab would log nothing.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());

        // The library button is on page 4, so that page has to be current before the click.
        ui.bottom_stackedWidget->setCurrentIndex(4);
        QTest::mouseClick(ui.mylibrary_commandLinkButton, Qt::LeftButton);

        ui.bottom_stackedWidget->setCurrentIndex(0);
        // The spin box needs its own tab in front again. This call changes the tab from 3 to 0 and
        // so adds "tab 0" to the log, which the expected list includes.
        ui.taskinfo_bt_tabWidget->setCurrentIndex(0);
        QSpinBox* ratio = ui.taskinfo_bt_shareratio_spinBox;
        ratio->setFocus();
        // The Up key adds one single step of 100 to the starting 0. Enter then ends the edit,
        // which emits editingFinished and logs "ratio 100".
        QTest::keyClick(ratio, Qt::Key_Up);
        QTest::keyClick(ratio, Qt::Key_Enter);

        // Losing the focus also emits editingFinished, so the log is compared while the spin box
        // still has it; moving the focus first could add a second ratio entry.
        QCOMPARE(window.calls, (QStringList{"start", "context 5,6", "tab 3", "library", "tab 0", "ratio 100"}));
    }
};

// The moc file included below holds the meta-object code of the Q_OBJECT classes declared in this
// source file. Without that include their signals and slots would have no definitions to link
// against.
VORLA_TEST_MAIN(TestFormPages)
#include "test_form_pages.moc"
