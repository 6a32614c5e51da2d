// The search field: grey placeholder, focus swaps, language change, the magnifier button
// and its menu.
#include "support/vorla_test.h"
#include "widgets/ap_search_line_edit.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

// Marks every text of the field's own translation context.
class MarkingTranslator : public QTranslator
{
public:
    // A translator with no file loaded counts as empty by default, and installing an empty one
    // sends no language change, so nothing would be rewritten.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, "ApExLineEdit") == 0)
            return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
        return QString();
    }
};

// A window with the field above a plain line edit, which takes the focus at first and whenever a
// test needs the field to lose it. Both are children of window and are deleted with it.
struct FieldWindow
{
    QWidget window;
    ApSearchLineEdit* field;
    QLineEdit* other;

    explicit FieldWindow(int fieldHeight = 26, bool withMenu = false)
    {
        auto* layout = new QVBoxLayout(&window);
        field = new ApSearchLineEdit(&window);
        field->setFixedSize(160, fieldHeight);
        // Calling menu() is what gives the field a menu; without that call the button has the
        // narrower shape and a press opens nothing.
        if (withMenu)
            field->menu()->addAction(QStringLiteral("Entry"));
        other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        // The field starts unfocused, showing its placeholder.
        other->setFocus();
        window.move(100, 100);
        window.show();
        window.activateWindow();
    }
    QLineEdit* inner() const
    {
        for (QLineEdit* edit : field->findChildren<QLineEdit*>())
            return edit;
        return nullptr;
    }
    QLabel* button() const { return field->findChild<QLabel*>(); }
    // The placeholder is real text in the inner edit, not QLineEdit's own placeholder property, so
    // text() alone cannot tell it from typed text; the tests look at the colour as well.
    QColor textColor() const { return inner()->palette().color(QPalette::Text); }
    void focusField() { QTest::mouseClick(inner(), Qt::LeftButton, {}, QPoint(10, 5)); }
    void focusOther() { QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(10, 5)); }
};

// Runs `whileOpen` on the pop-up that a press on the button opens, then closes it.
// Returns false when no pop-up appeared.
bool pressButtonWithPopup(QLabel* button, const std::function<void(QWidget*)>& whileOpen)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            poll.stop();
            seen = true;
            whileOpen(popup);
            popup->close();
        }
    });
    // Started before the press: if the pop-up opens an event loop of its own, mousePress() does
    // not return until it is closed, and whileOpen has to run in between.
    poll.start();
    // After 5 seconds a pop-up that is still open is closed, so that a press waiting on it can
    // return. The poll timer is the context, so the call is dropped once this function returns.
    QTimer::singleShot(5000, &poll, [&] {
        poll.stop();
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    return seen;
}

} // namespace

class SearchFieldTest : public QObject
{
    Q_OBJECT

private slots:
    void placeholderFollowsFocus()
    {
        FieldWindow w;
        // Focus changes take effect only in an active window, hence the wait before the first
        // click. The spy starts after it, so the first placeholder is not counted.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QSignalSpy changed(w.field, &ApSearchLineEdit::textChanged);

        QCOMPARE(w.inner()->text(), QStringLiteral("Search..."));
        QCOMPARE(w.textColor(), QColor(Qt::gray));

        w.focusField();
        QTRY_VERIFY(w.field->hasFocus());
        QCOMPARE(w.inner()->text(), QString());
        QCOMPARE(w.textColor(), QColor(Qt::black));

        w.focusOther();
        QTRY_VERIFY(w.other->hasFocus());
        QCOMPARE(w.inner()->text(), QStringLiteral("Search..."));
        QCOMPARE(w.textColor(), QColor(Qt::gray));

        // Both swaps are text changes of the inner edit.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toString(), QString());
        QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("Search..."));
    }

    void typedTextKeepsItsColour()
    {
        FieldWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.focusField();
        QTRY_VERIFY(w.field->hasFocus());
        QTest::keyClicks(w.field, QStringLiteral("Search..."));
        QCOMPARE(w.inner()->text(), QStringLiteral("Search..."));

        w.focusOther();
        QTRY_VERIFY(w.other->hasFocus());
        QCOMPARE(w.inner()->text(), QStringLiteral("Search..."));
        // The field was left with text in it, so no placeholder was put in and the colour stays
        // black; in placeholderFollowsFocus() the same words are grey because the field was left
        // empty.
        QCOMPARE(w.textColor(), QColor(Qt::black));

        // Equal to the placeholder: the next focus-in empties the field.
        w.focusField();
        QTRY_VERIFY(w.field->hasFocus());
        QCOMPARE(w.inner()->text(), QString());

        QTest::keyClicks(w.field, QStringLiteral("ubuntu iso"));
        w.focusOther();
        QTRY_VERIFY(w.other->hasFocus());
        w.focusField();
        QTRY_VERIFY(w.field->hasFocus());
        QCOMPARE(w.inner()->text(), QStringLiteral("ubuntu iso"));
    }

    void languageChangeRewritesText()
    {
        FieldWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.focusField();
        QTRY_VERIFY(w.field->hasFocus());
        QTest::keyClicks(w.field, QStringLiteral("debian"));

        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The change overwrites whatever the field holds: the typed debian becomes the marked
        // placeholder, and the colour stays black. Removing the translator below sends a second
        // change and brings back the plain text.
        QTRY_COMPARE(w.inner()->text(), QStringLiteral("<Search...>"));
        QCOMPARE(ApExLineEdit::placeholderText(), QStringLiteral("<Search...>"));
        QCOMPARE(w.textColor(), QColor(Qt::black));

        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(w.inner()->text(), QStringLiteral("Search..."));
        QCOMPARE(w.textColor(), QColor(Qt::black));
    }

    void buttonAndEditGeometry_data()
    {
        QTest::addColumn<int>("fieldHeight");
        QTest::addColumn<bool>("withMenu");
        QTest::addColumn<QSize>("buttonSize");

        // With a menu H + 1 by H, without (H / 5) * 4 by H; both bounded to 22 x 22.
        QTest::newRow("26 high, menu") << 26 << true << QSize(22, 22);
        // The division is done in integers: 26 / 5 is 5, times 4 is 20, and the height of 26 is
        // cut to 22. At 20 high nothing reaches the bound: 21 by 20 with a menu, 16 by 20 without.
        QTest::newRow("26 high, no menu") << 26 << false << QSize(20, 22);
        QTest::newRow("20 high, menu") << 20 << true << QSize(21, 20);
        QTest::newRow("20 high, no menu") << 20 << false << QSize(16, 20);
    }

    void buttonAndEditGeometry()
    {
        QFETCH(int, fieldHeight);
        QFETCH(bool, withMenu);
        QFETCH(QSize, buttonSize);

        FieldWindow w(fieldHeight, withMenu);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QCOMPARE(w.field->height(), fieldHeight);
        QCOMPARE(w.button()->size(), buttonSize);

        // The inner edit follows the button, 3 pixels from the top and bottom edges.
        const QRect button = w.button()->geometry();
        const QRect edit = w.inner()->geometry();
        QCOMPARE(edit.x(), button.x() + button.width());
        QCOMPARE(edit.y(), 3);
        QCOMPARE(edit.height(), fieldHeight - 6);
        QVERIFY(edit.right() < w.field->width());
        // The button is centred vertically.
        QVERIFY(qAbs((button.top() - 0) - (fieldHeight - 1 - button.bottom())) <= 2);
    }

    void menuAddedToShownFieldResizesButton()
    {
        FieldWindow w(26, false);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QCOMPARE(w.button()->size(), QSize(20, 22));
        // Called only for its side effect: a menu that appears on a field already on screen has to
        // resize the button at once.
        w.field->menu();
        QCOMPARE(w.button()->size(), QSize(22, 22));

        QMenu* replacement = new QMenu(w.field);
        // A QPointer turns null when its object is deleted, so it shows that setMenu() gets rid of
        // the menu it replaces; the wait below allows for a deferred deletion.
        QPointer<QMenu> old = w.field->menu();
        w.field->setMenu(replacement);
        QCOMPARE(w.field->menu(), replacement);
        QTRY_VERIFY(old.isNull());
    }

    void pressWithoutMenuOpensNothing()
    {
        FieldWindow w(26, false);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(!pressButtonWithPopup(w.button(), [](QWidget*) {}));
        // The timer in pressButtonWithPopup() needs a running event loop to notice anything, so a
        // pop-up opened without one would be missed there and is caught here.
        QVERIFY(!QApplication::activePopupWidget());
    }

    void pressWithMenuPopsUpBelowField()
    {
        FieldWindow w(26, true);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        const QPoint corner = w.field->mapToGlobal(QPoint(0, w.field->height()));
        // The menu opens in the first row below the field, moved right by half the button's
        // height: 11 pixels for a button 22 high.
        const QPoint expected(corner.x() + w.button()->height() / 2, corner.y());

        QPoint shownAt;
        QWidget* shown = nullptr;
        QVERIFY(pressButtonWithPopup(w.button(), [&](QWidget* popup) {
            shown = popup;
            shownAt = popup->geometry().topLeft();
        }));
        QCOMPARE(shown, static_cast<QWidget*>(w.field->menu()));
        QCOMPARE(shownAt, expected);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void editingKeysStayInTheField_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::newRow("Home") << int(Qt::Key_Home) << "ubuntu iso" << 0;
        QTest::newRow("End") << int(Qt::Key_End) << "ubuntu iso" << 10;
        // Left and Backspace start from position 4, between ubun and tu: one moves to 3, the other
        // removes the n and also ends at 3.
        QTest::newRow("Left") << int(Qt::Key_Left) << "ubuntu iso" << 3;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "ubutu iso" << 3;
    }

    // The window binds keys such as Home (the home page) to actions; while the user edits
    // the search, those keys move the cursor and edit the text instead.
    void editingKeysStayInTheField()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        FieldWindow w;
        QAction windowAction(&w.window);
        windowAction.setShortcut(QKeySequence(key));
        w.window.addAction(&windowAction);
        QSignalSpy triggered(&windowAction, &QAction::triggered);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));

        // Away from the field, the key reaches the window's action.
        QTest::keyClick(&w.window, Qt::Key(key));
        // Proves that the shortcut works at all; otherwise the unchanged count at the end would
        // say nothing about the field.
        QCOMPARE(triggered.count(), 1);

        w.focusField();
        QTRY_VERIFY(w.field->hasFocus());
        QTest::keyClicks(w.field, QStringLiteral("ubuntu iso"));
        w.inner()->setCursorPosition(key == Qt::Key_End ? 0 : key == Qt::Key_Home ? 10 : 4);
        // A key click goes through shortcut handling before it reaches the widget, so the window's
        // action would take it unless the focused widget claims it first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(w.inner()->text(), text);
        QCOMPARE(w.inner()->cursorPosition(), cursor);
    }
};

VORLA_TEST_MAIN(SearchFieldTest)
#include "test_search_field.moc"
