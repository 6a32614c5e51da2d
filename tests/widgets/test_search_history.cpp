// The tool-bar search: stored history, the history menu and the busy animation, against
// the settings store in the test's own home.
#include "support/testutil.h"
#include "support/vorla_test.h"
#include "core/ap_settings.h"
#include "widgets/ap_search_toolbar.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMovie>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace {

// Reads through a settings object of its own instead of asking the field, so it shows what the
// next user of the store gets. A missing key gives an empty list, the same as a cleared history.
QStringList storedRecords()
{
    QSettings settings(QStringLiteral("Vorla"), QStringLiteral("vorla"));
    return settings.value(QStringLiteral("ToolbarSearch/Records")).toStringList();
}

// The marker keeps a missing file apart from an empty one, so a comparison before and after also
// notices a file that was merely created.
QByteArray storeBytes()
{
    QFile file(VorlaTest::settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

int storeMode()
{
    struct stat info;
    if (::stat(QFile::encodeName(VorlaTest::settingsFilePath()).constData(), &info) != 0)
        return -1;
    // The mask keeps the nine permission bits and drops the file type: 0100600 becomes 0600. The
    // -1 above cannot be mistaken for a mode.
    return info.st_mode & 0777;
}

QStringList numbered(const QString& prefix, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << prefix + QString::number(i);
    return list;
}

// A window with the search field above a plain line edit that starts with the focus. The field
// gets the same organisation and application names as storedRecords(), so both work on one store;
// tests that need a history write it before they build this window.
struct SearchWindow
{
    QWidget window;
    ApToolbarSearch* field;
    QLineEdit* other;

    SearchWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        field = new ApToolbarSearch(&window, QStringLiteral("Vorla"), QStringLiteral("vorla"));
        field->setMinimumHeight(26);
        field->setFixedWidth(160);
        other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        other->setFocus();
        window.move(100, 100);
        window.show();
        window.activateWindow();
    }
    QLineEdit* inner() const { return field->findChild<QLineEdit*>(); }
    QLabel* button() const { return field->findChild<QLabel*>(); }

    // Replaces the field's text the way a user does, then presses Return.
    void enter(const QString& text)
    {
        if (!field->hasFocus())
            QTest::mouseClick(inner(), Qt::LeftButton, {}, QPoint(10, 5));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // Deleted as well as selected, because an empty text types nothing and would leave the old
        // contents in place for Return to search.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Opens the history menu with a press on the magnifier and hands it to `whileOpen`,
    // which may click an entry; the menu is closed afterwards in any case.
    bool withMenu(const std::function<void(QMenu*)>& whileOpen)
    {
        bool seen = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The cast keeps the completion list, which is also a pop-up but no menu, from being
            // taken for the history menu.
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                poll.stop();
                seen = true;
                whileOpen(menu);
                if (menu->isVisible())
                    menu->close();
            }
        });
        // The poll has to run before the press, since the menu may hold the press in a loop of its
        // own until it is closed.
        poll.start();
        QTimer::singleShot(5000, &poll, [&] {
            poll.stop();
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        QTest::mousePress(button(), Qt::LeftButton, {}, QPoint(5, 5));
        return seen;
    }
};

QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    // A separator has no text of its own here, so it appears as --- and the callers can check its
    // place.
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("---") : action->text());
    return texts;
}

// Takes the raw action text, in which an ampersand is doubled. QFAIL marks the test as failed but
// leaves only this function, so the lambda that called it goes on.
void clickEntry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
}

} // namespace

class SearchHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so each starts without a
    // history. sync() writes the cleared store at once, so that storeBytes() reads the file in its
    // cleared state.
    void init()
    {
        QSettings settings(QStringLiteral("Vorla"), QStringLiteral("vorla"));
        settings.clear();
        settings.sync();
    }

    void searchesAndHistory_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("maxNum"); // 0: not stored
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<QStringList>("records");

        const QStringList none;
        // This row and the next two search for nothing: no signal is sent and the store stays byte
        // for byte the same.
        QTest::newRow("empty") << none << 0 << QStringList{""} << none << none;
        QTest::newRow("spaces only") << none << 0 << QStringList{"   "} << none << none;
        QTest::newRow("placeholder") << none << 0 << QStringList{"Search..."} << none << none;
        QTest::newRow("repeat moves to front")
            << none << 0 << QStringList{"a", "b", "a"} << QStringList{"a", "b", "a"}
            << QStringList{"a", "b"};
        // With no MaxNum stored the bound is 30, and reaching it already costs the last record:
        // new plus old1 to old28 makes 29 again.
        QTest::newRow("29 stored, bound 30")
            << numbered("old", 29) << 0 << QStringList{"new"} << QStringList{"new"}
            << (QStringList{"new"} + numbered("old", 28));
        // One search drops one record, however far the list is over the bound: 10 stored with
        // MaxNum 5 stay 10, as x plus r1 to r9.
        QTest::newRow("longer list than MaxNum loses one")
            << numbered("r", 10) << 5 << QStringList{"x"} << QStringList{"x"}
            << (QStringList{"x"} + numbered("r", 9));
        // The signal and the record lose the spaces, while the field itself keeps the text as
        // typed.
        QTest::newRow("trimmed") << none << 0 << QStringList{"  x  "} << QStringList{"x"}
                                 << QStringList{"x"};
        QTest::newRow("case-sensitive") << QStringList{"Linux"} << 0 << QStringList{"linux"}
                                        << QStringList{"linux"} << QStringList{"linux", "Linux"};
    }

    void searchesAndHistory()
    {
        QFETCH(QStringList, stored);
        QFETCH(int, maxNum);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, emitted);
        QFETCH(QStringList, records);

        if (!stored.isEmpty() || maxNum) {
            ApSettings store;
            store.beginGroup(QStringLiteral("ToolbarSearch"));
            store.setValue(QStringLiteral("Records"), stored);
            if (maxNum)
                store.setValue(QStringLiteral("MaxNum"), maxNum);
        }
        // Taken before the field exists, so a write made by building it would show up too.
        const QByteArray before = storeBytes();

        SearchWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QSignalSpy searched(w.field, &ApToolbarSearch::search);
        for (const QString& text : typed) {
            w.enter(text);
            // Checked after each accepted search, since a rewrite of the file could change its
            // permissions; a rejected one may leave no file at all.
            if (!emitted.isEmpty())
                QCOMPARE(storeMode(), 0600);
        }

        QStringList got;
        for (const QList<QVariant>& call : searched)
            got << call.at(0).toString();
        QCOMPARE(got, emitted);
        QCOMPARE(storedRecords(), records);
        if (emitted.isEmpty()) {
            QCOMPARE(storeBytes(), before);
        } else {
            // The field keeps what was typed, all selected, ready to be replaced.
            QCOMPARE(w.inner()->text(), typed.last());
            QCOMPARE(w.inner()->selectedText(), typed.last());
        }
    }

    // The first window is destroyed at the end of the inner block, so the second field can know
    // the searches only from the store. The latest search comes first in the menu.
    void historyIsReadAgainByNextField()
    {
        {
            SearchWindow w;
            QVERIFY(QTest::qWaitForWindowActive(&w.window));
            w.enter(QStringLiteral("first"));
            w.enter(QStringLiteral("second"));
        }
        SearchWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QStringList texts;
        QVERIFY(w.withMenu([&](QMenu* menu) { texts = menuTexts(menu); }));
        QCOMPARE(texts, (QStringList{"second", "first", "---", "Clear Search History"}));
    }

    void typingCompletesFromHistory()
    {
        {
            ApSettings store;
            store.setValue(QStringLiteral("ToolbarSearch/Records"),
                           QStringList{"debian", "fedora", "deepin"});
        }
        SearchWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QTest::mouseClick(w.inner(), Qt::LeftButton, {}, QPoint(10, 5));
        QTRY_VERIFY(w.field->hasFocus());
        QTest::keyClicks(w.field, QStringLiteral("de"));
        QCompleter* completer = w.inner()->completer();
        QVERIFY(completer);
        QTRY_VERIFY(completer->popup()->isVisible());
        // debian and deepin start with de; fedora does not.
        QCOMPARE(completer->completionCount(), 2);

        // Return on a completion puts it into the field and searches it.
        QSignalSpy searched(w.field, &ApToolbarSearch::search);
        // The keys go to the list, not to the field: Down marks the first match and Return takes
        // it. One Return must give one search, though both list and field could react to it.
        QTest::keyClick(completer->popup(), Qt::Key_Down);
        QTest::keyClick(completer->popup(), Qt::Key_Return);
        QTRY_VERIFY(!completer->popup()->isVisible());
        QCOMPARE(w.inner()->text(), QStringLiteral("debian"));
        QCOMPARE(searched.count(), 1);
        QCOMPARE(searched.at(0).at(0).toString(), QStringLiteral("debian"));

        // Completion still works after the field lost and regained the focus.
        QTest::mouseClick(w.other, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(w.other->hasFocus());
        QTest::mouseClick(w.inner(), Qt::LeftButton, {}, QPoint(10, 5));
        QTRY_VERIFY(w.field->hasFocus());
        // Focus-in leaves the old text in place, so it is selected first and fe replaces debian.
        QTest::keyClick(w.field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.field, QStringLiteral("fe"));
        QTRY_VERIFY(completer->popup()->isVisible());
        QTest::keyClick(completer->popup(), Qt::Key_Down);
        QTest::keyClick(completer->popup(), Qt::Key_Return);
        QCOMPARE(w.inner()->text(), QStringLiteral("fedora"));
        QCOMPARE(searched.count(), 2);
    }

    void emptyHistoryMenu()
    {
        SearchWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QSignalSpy searched(w.field, &ApToolbarSearch::search);
        QStringList texts;
        QVERIFY(w.withMenu([&](QMenu* menu) {
            texts = menuTexts(menu);
            // The entry is only a notice: a click on it starts no search and stores nothing.
            clickEntry(menu, QStringLiteral("No Search Records"));
        }));
        QCOMPARE(texts, QStringList{"No Search Records"});
        QCOMPARE(searched.count(), 0);
        QCOMPARE(storedRecords(), QStringList());
    }

    void choosingEntrySearchesIt_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("menuText");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QStringList>("records");

        QTest::newRow("moves to front") << QStringList{"a", "b", "c"} << "b" << "b"
                                        << QStringList{"b", "a", "c"};
        // "&" is shown as typed, not turned into a mnemonic.
        QTest::newRow("ampersand") << QStringList{"x", "AT&T"} << "AT&&T" << "AT&T"
                                   << QStringList{"AT&T", "x"};
    }

    void choosingEntrySearchesIt()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, menuText);
        QFETCH(QString, searched);
        QFETCH(QStringList, records);
        {
            ApSettings store;
            store.setValue(QStringLiteral("ToolbarSearch/Records"), stored);
        }
        SearchWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QSignalSpy spy(w.field, &ApToolbarSearch::search);
        QStringList texts;
        QVERIFY(w.withMenu([&](QMenu* menu) {
            texts = menuTexts(menu);
            clickEntry(menu, menuText);
        }));
        QVERIFY(texts.contains(menuText));
        QCOMPARE(texts.mid(texts.size() - 2), (QStringList{"---", "Clear Search History"}));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), searched);
        QCOMPARE(storedRecords(), records);
        // For the ampersand row the field gets AT&T, the record itself, not the doubled form from
        // the menu.
        QCOMPARE(w.inner()->text(), searched);
    }

    void clearingEmptiesHistory()
    {
        {
            ApSettings store;
            store.setValue(QStringLiteral("ToolbarSearch/Records"), QStringList{"a", "b"});
        }
        SearchWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QSignalSpy spy(w.field, &ApToolbarSearch::search);
        QVERIFY(w.withMenu([&](QMenu* menu) { clickEntry(menu, QStringLiteral("Clear Search History")); }));
        // The choice may take effect only after the menu has closed, hence the wait.
        QTRY_COMPARE(storedRecords(), QStringList());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(storeMode(), 0600);

        QStringList texts;
        // Opened again on the same field, the menu must follow the cleared store instead of
        // showing its old entries.
        QVERIFY(w.withMenu([&](QMenu* menu) { texts = menuTexts(menu); }));
        QCOMPARE(texts, QStringList{"No Search Records"});
    }

    void busyAnimation()
    {
        SearchWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QLabel* button = w.button();
        QVERIFY(!button->pixmap(Qt::ReturnByValue).isNull());

        // Stopping before any start leaves the picture.
        w.field->stopSearchAnimation();
        QVERIFY(!button->movie());
        QVERIFY(!button->pixmap(Qt::ReturnByValue).isNull());

        w.field->startSearchAnimation();
        // The pointer is kept beyond the stop to show that the field holds on to one movie and
        // starts it again, rather than making a new one each time.
        QMovie* movie = button->movie();
        QVERIFY(movie);
        QVERIFY(movie->isValid());
        QCOMPARE(movie->state(), QMovie::Running);
        QCOMPARE(movie->scaledSize(), QSize(18, 18));

        // Setting a movie on a QLabel drops its picture, so stopping has to put the picture back,
        // at the same 18 by 18 as the movie.
        w.field->stopSearchAnimation();
        QCOMPARE(movie->state(), QMovie::NotRunning);
        QVERIFY(!button->movie());
        QCOMPARE(button->pixmap(Qt::ReturnByValue).size(), QSize(18, 18));

        w.field->startSearchAnimation();
        QCOMPARE(button->movie(), movie);
        QCOMPARE(movie->state(), QMovie::Running);
        w.field->stopSearchAnimation();
    }
};

VORLA_TEST_MAIN(SearchHistoryTest)
#include "test_search_history.moc"
