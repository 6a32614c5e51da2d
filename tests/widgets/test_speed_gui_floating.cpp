// The floating speed and drop window on a real X display: shape, curves, dragging it,
// bringing up the host window, the quick menu and drops.
#include "engine/ap_globals.h"
#include "support/vorla_test.h"
#include "widgets/ap_floating_window_host.h"
#include "widgets/ap_speed_gui_floating.h"
#include "widget_pixels.h"

#include <QAction>
#include <QBitmap>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

#include <memory>

namespace {

// The window the floating window serves, with what the main window would do on each call.
class TestHost : public ApFloatingWindowHost
{
public:
    // Stays hidden until a test shows it, so the quick menu's first entry depends on what that
    // test did beforehand.
    QWidget window;
    ApGlobals::Vrl::GlobalParams params;
    int menuCalls = 0;
    bool lastShowHideEntry = false;
    struct Drop
    {
        QList<QUrl> urls;
        QString text;
    };
    QList<Drop> drops;

    QWidget* hostWindow() override { return &window; }
    ApGlobals::Vrl::GlobalParams* globalParams() override { return &params; }
    // The order of the entries matters to rightClickRunsTheHostsQuickMenu, which reads them by
    // position: the show or hide entry at 0, the separator at 1, the submenu at 2. The submenu
    // belongs to the menu passed in and goes away with it.
    void setupQuickMenu(QMenu& menu, bool showHideEntry) override
    {
        ++menuCalls;
        lastShowHideEntry = showHideEntry;
        menu.addAction(window.isVisible() ? QStringLiteral("Hide Vorla")
                                          : QStringLiteral("Show Vorla"));
        menu.addSeparator();
        QMenu* sub = menu.addMenu(QStringLiteral("BT Download"));
        sub->addAction(QStringLiteral("Open Torrent File"));
    }
    // Copies the links and the text out, because the event only points at mime data owned by the
    // test. Accepting the proposed action is what later makes isAccepted() true for the sender.
    void handleDropEvent(QDropEvent* event) override
    {
        drops.append({event->mimeData()->urls(), event->mimeData()->text()});
        event->acceptProposedAction();
    }
};

QPixmap splashPicture() { return QPixmap(QStringLiteral(":/icons/floating_splash.png")); }

// Configured as the program's start-up does it.
std::unique_ptr<ApSpeedGuiFloating> makeWindow(TestHost* host, QPixmap* picture = nullptr)
{
    auto window = std::make_unique<ApSpeedGuiFloating>();
    // A null host leaves setParams uncalled; nothingHappensBeforeTheHostIsSet depends on this to
    // get a window that is shown but serves nobody.
    if (host)
        window->setParams(host, 5242880, 42, 4);
    QPixmap splash = splashPicture();
    // setSplashImage changes the pixmap it is given, adding a mask, so the copy for the caller is
    // taken only after this call.
    window->setSplashImage(splash);
    if (picture)
        *picture = splash;
    // The drag test compares against this exact position, so changing it means changing the
    // expected values there.
    window->move(300, 200);
    window->show();
    // A window that is not exposed in time yields null, which each caller checks before using the
    // pointer.
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

// Delivers a move straight to the widget, with the button state the caller names; the real pointer
// stays where it is. The local position is worked out from where the widget stands now, so it is
// right again after an earlier move has shifted the window.
void sendMove(QWidget* widget, const QPoint& global, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, widget->mapFromGlobal(global), global, Qt::NoButton,
                     buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// What closeMenuWhenItRuns noted while the menu was open. The texts and positions are copies and
// remain usable after the menu is gone; the QPointer turns null when the menu is deleted, which is
// how a test sees that deletion.
struct SeenMenu
{
    bool seen = false;
    QStringList texts;
    QObject* parent = nullptr;
    QPoint pos;
    QPoint cursor;
    QPointer<QMenu> menu;
};

// Looks for the quick menu once it runs, notes what it shows, and closes it.
void closeMenuWhenItRuns(SeenMenu* seen)
{
    // A timer does the looking because it keeps firing while a menu runs its own event loop, when
    // the test function itself may be unable to go on. It has no parent, so both ways out below
    // must delete it.
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, seen] {
        // With no popup open, or with a popup that is not a menu, the cast gives null and the next
        // tick looks again.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen->seen = true;
        // A separator is an action too and adds an empty text, so indexes in the list match
        // positions in the menu.
        for (QAction* action : menu->actions())
            seen->texts << action->text();
        seen->parent = menu->parent();
        // Menu position and pointer are read in the same tick, so a pointer that moves later
        // cannot spoil their comparison.
        seen->pos = menu->pos();
        seen->cursor = QCursor::pos();
        seen->menu = menu;
        // Everything is noted before this call, since closing may lead to the menu's deletion;
        // nothing below touches the menu again.
        menu->close();
        poll->stop();
        poll->deleteLater();
    });
    poll->start();
    // Gives up after ten seconds if no menu came. With the poll timer as context object, Qt drops
    // this call once that timer has been deleted, so the lambda cannot reach a dead timer.
    QTimer::singleShot(10000, poll, [poll] {
        poll->stop();
        poll->deleteLater();
    });
}

} // namespace

// Each test builds its own host and window, so nothing carries over between them. A slot ending in
// _data supplies the rows for the slot of the same name, which then runs once per row.
class TestSpeedGuiFloating : public QObject
{
    Q_OBJECT
private slots:
    void configuredWindowTakesThePicturesShape();
    void curvesAreDrawnOverThePicture_data();
    void curvesAreDrawnOverThePicture();
    void doubleClickRestoresAndActivatesTheHost();
    void leftButtonDragsTheWindow();
    void rightPressStartsNoDrag();
    void rightClickRunsTheHostsQuickMenu();
    void dropsGoToTheHost_data();
    void dropsGoToTheHost();
    void nothingHappensBeforeTheHostIsSet();
};

void TestSpeedGuiFloating::configuredWindowTakesThePicturesShape()
{
    TestHost host;
    QPixmap picture;
    auto window = makeWindow(&host, &picture);
    QVERIFY(window);
    QCOMPARE(window->size(), QSize(42, 42));
    // Pins the numeric value as well as the names: Qt::SplashScreen is 0xf and
    // Qt::WindowStaysOnTopHint is 0x40000, together 0x4000f.
    QCOMPARE(int(window->windowFlags()), 0x4000f);
    QCOMPARE(window->windowFlags(), Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    // Qt keeps the opacity in steps of 1/255, so 0.85 cannot come back exactly: the neighbouring
    // steps are 216/255 = 0.847 and 217/255 = 0.851, both within 0.005.
    QVERIFY(qAbs(window->windowOpacity() - 0.85) < 0.005);
    QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(window->cursor().shape(), Qt::OpenHandCursor);
    QCOMPARE(window->windowTitle(), QStringLiteral("vorla"));
    QVERIFY(window->acceptDrops());

    // The caller's picture now carries the outline as its mask, and the window takes it.
    QVERIFY(!picture.mask().isNull());
    // The centre must lie inside the outline and the corner outside it, which tells a shaped
    // window from a plain square one.
    const QRegion mask = window->mask();
    QVERIFY(mask.contains(QPoint(21, 21)));
    QVERIFY(!mask.contains(QPoint(0, 0)));
    // No sample has been set yet, so no curve can cover the picture's centre and its colour must
    // show through almost unchanged.
    const QImage grabbed = WidgetPixels::grabImage(*window);
    const QColor expected = picture.toImage().pixelColor(21, 21);
    VERIFY_NEAR_COLOUR(grabbed, 21, 21, expected, 2);
}

void TestSpeedGuiFloating::curvesAreDrawnOverThePicture_data()
{
    QTest::addColumn<qint64>("maxSpeed");
    QTest::addColumn<qint64>("sample");
    QTest::addColumn<bool>("changed");
    QTest::newRow("above full scale covers the picture") << qint64(1000) << qint64(2000) << true;
    QTest::newRow("zeros stay out of sight") << qint64(1000) << qint64(0) << false;
    QTest::newRow("scale 0 draws no curve") << qint64(0) << qint64(2000) << false;
    QTest::newRow("scale -1 draws no curve") << qint64(-1) << qint64(2000) << false;
}

void TestSpeedGuiFloating::curvesAreDrawnOverThePicture()
{
    QFETCH(qint64, maxSpeed);
    QFETCH(qint64, sample);
    QFETCH(bool, changed);
    TestHost host;
    auto window = makeWindow(&host);
    QVERIFY(window);
    // Taken before any sample exists, as the reference both for the changed centre and for the
    // unchanged picture.
    const QImage before = WidgetPixels::grabImage(*window);
    window->setMaxSpeed(maxSpeed);
    // Thirteen is one more than the lists hold, so the size checks below prove that old samples
    // are dropped; with twelve calls an unlimited list would pass too.
    for (int i = 0; i < 13; ++i) {
        window->setSpeed(sample);
        window->setSpeed_2(sample);
    }
    // floor(42 / 4) + 2 samples fit.
    QCOMPARE(window->downloadSamples().size(), 12);
    QCOMPARE(window->uploadSamples().size(), 12);
    const QImage after = WidgetPixels::grabImage(*window);
    // The centre counts as changed when at least one colour channel differs by more than 10
    // between the two grabs.
    QCOMPARE(!WidgetPixels::near(after.pixelColor(21, 21), before.pixelColor(21, 21), 10), changed);
    if (changed)
        return;
    // Where the picture is see-through, the grab holds whatever lay under it: only the
    // picture's opaque pixels count.
    const QImage picture = splashPicture().toImage();
    // Tolerance 0 is possible here because both grabs come from the same window: without a visible
    // curve, opaque pixels must be identical.
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 42; ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                VERIFY_NEAR_COLOUR(after, x, y, before.pixelColor(x, y), 0);
}

void TestSpeedGuiFloating::doubleClickRestoresAndActivatesTheHost()
{
    TestHost host;
    auto window = makeWindow(&host);
    QVERIFY(window);
    host.window.resize(300, 200);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    // Minimised first, so that the double click has to restore the window as well as activate it.
    // Both are carried out by the window manager some time later, hence the waiting checks.
    host.window.showMinimized();
    QTRY_VERIFY(host.window.isMinimized());

    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(21, 21));
    QTRY_VERIFY(!host.window.isMinimized());
    QTRY_VERIFY(host.window.isActiveWindow());
    QVERIFY(host.window.isVisible());
}

void TestSpeedGuiFloating::leftButtonDragsTheWindow()
{
    TestHost host;
    auto window = makeWindow(&host);
    QVERIFY(window);
    // Hovering shows the engine's rate summary, as the tool-bar graph does.
    host.params.speedToolTip.set(QStringLiteral("B"));
    // No button is held, so this move may bring up the tool tip but must leave the window where it
    // is.
    QTest::mouseMove(window->windowHandle(), QPoint(12, 22));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("B"));
    QCOMPARE(window->pos(), QPoint(300, 200));

    // The press point (10, 20) inside the window becomes the grip that the following moves have to
    // keep under the pointer.
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QVERIFY(window->isDragging());
    QCOMPARE(window->cursor().shape(), Qt::ClosedHandCursor);

    // Window position is pointer minus grip: 500 - 10 = 490 and 400 - 20 = 380.
    sendMove(window.get(), QPoint(500, 400), Qt::LeftButton);
    QTRY_COMPARE(window->pos(), QPoint(490, 380));
    QCOMPARE(window->cursor().shape(), Qt::ClosedHandCursor);
    // A second step shows that the grip still counts from the press: 520 - 10 = 510 and 410 - 20 =
    // 390.
    sendMove(window.get(), QPoint(520, 410), Qt::LeftButton);
    QTRY_COMPARE(window->pos(), QPoint(510, 390));

    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QVERIFY(!window->isDragging());
    QCOMPARE(window->cursor().shape(), Qt::OpenHandCursor);
    // Idle again: moving the mouse no longer moves the window.
    sendMove(window.get(), QPoint(700, 600), Qt::NoButton);
    // A window that must not move can only be checked after a pause; a retrying check would
    // succeed at once, before a late move could show.
    QTest::qWait(50);
    QCOMPARE(window->pos(), QPoint(510, 390));
}

void TestSpeedGuiFloating::rightPressStartsNoDrag()
{
    TestHost host;
    auto window = makeWindow(&host);
    QVERIFY(window);
    const QPoint start = window->pos();
    QTest::mousePress(window.get(), Qt::RightButton, Qt::NoModifier, QPoint(10, 20));
    QVERIFY(!window->isDragging());
    QCOMPARE(window->cursor().shape(), Qt::OpenHandCursor);
    sendMove(window.get(), QPoint(500, 400), Qt::RightButton);
    QTest::qWait(50);
    QCOMPARE(window->pos(), start);
    QTest::mouseRelease(window.get(), Qt::RightButton, Qt::NoModifier, QPoint(10, 20));
    QCOMPARE(window->cursor().shape(), Qt::OpenHandCursor);
}

void TestSpeedGuiFloating::rightClickRunsTheHostsQuickMenu()
{
    TestHost host;
    // Shown before the click, so that the host's first menu entry reads "Hide Vorla".
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    auto window = makeWindow(&host);
    QVERIFY(window);

    SeenMenu seen;
    closeMenuWhenItRuns(&seen);
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(21, 21));
    QTRY_VERIFY(seen.seen);
    QCOMPARE(host.menuCalls, 1);
    QVERIFY(host.lastShowHideEntry);
    QCOMPARE(seen.texts.value(0), QStringLiteral("Hide Vorla"));
    QCOMPARE(seen.texts.value(2), QStringLiteral("BT Download"));
    QCOMPARE(seen.parent, window.get());
    // Shown at the pointer, wherever the press was, unless the screen edge moved it.
    QCOMPARE(seen.pos, seen.cursor);
    // The menu, with its submenu, is gone once it has closed.
    QTRY_VERIFY(seen.menu.isNull());
    // The search goes through all descendants, so a submenu left behind under the window would be
    // found as well.
    QVERIFY(window->findChildren<QMenu*>().isEmpty());
}

void TestSpeedGuiFloating::dropsGoToTheHost_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::newRow("two links")
        << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/one.torrent")),
                       QUrl(QStringLiteral("http://127.0.0.1:9/two.torrent"))}
        << QString();
    QTest::newRow("plain text") << QList<QUrl>() << QStringLiteral("not a link");
}

void TestSpeedGuiFloating::dropsGoToTheHost()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    TestHost host;
    auto window = makeWindow(&host);
    QVERIFY(window);
    // The drag events keep only a pointer to this object, so it has to outlive all three of them.
    QMimeData mime;
    if (!urls.isEmpty())
        mime.setUrls(urls);
    if (!text.isEmpty())
        mime.setText(text);
    QList<const QMimeData*> entered;
    // The signal is overloaded, so the one carrying the mime data is picked by its argument type.
    // Only pointers are collected, enough to show that the very same object was passed on.
    QObject::connect(window.get(), qOverload<const QMimeData*>(&ApSpeedGuiFloating::changed),
                     [&entered](const QMimeData* data) { entered.append(data); });

    const QPoint at(21, 21);
    // Enter, move and drop are sent in the order of a real drag, directly to the widget and
    // without a drag source.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0), &mime);

    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &move);
    QVERIFY(move.isAccepted());

    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(host.drops.size(), 1);
    QCOMPARE(host.drops.at(0).urls, urls);
    // Qt can answer text() from the link list when no text was set, so the text is compared only
    // for the row without links.
    if (urls.isEmpty())
        QCOMPARE(host.drops.at(0).text, text);
}

void TestSpeedGuiFloating::nothingHappensBeforeTheHostIsSet()
{
    auto window = makeWindow(nullptr);
    QVERIFY(window);
    const QPoint start = window->pos();

    // A whole drag, then a double click, must leave the window in place and idle.
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    sendMove(window.get(), QPoint(500, 400), Qt::LeftButton);
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(21, 21));
    QTest::qWait(50);
    QCOMPARE(window->pos(), start);
    QVERIFY(!window->isDragging());

    SeenMenu seen;
    closeMenuWhenItRuns(&seen);
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(21, 21));
    // The poll looks every 20 ms, so 200 ms gives it about ten chances to find a menu that should
    // not appear.
    QTest::qWait(200);
    QVERIFY(!seen.seen);

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/one.torrent"))});
    QDragEnterEvent enter(QPoint(21, 21), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QDropEvent drop(QPoint(21, 21), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    // Qt creates a drop event as ignored, so it would count as accepted only if the window had
    // accepted it.
    QVERIFY(!drop.isAccepted());

    // Samples are kept even without a host. One call of each setter leaves a single download
    // sample, so the two feed separate lists.
    window->setSpeed(1000);
    window->setSpeed_2(1000);
    QCOMPARE(window->downloadSamples().size(), 1);
}

// The .moc include below is needed because the class with Q_OBJECT is defined in this .cpp and not
// in a header.
VORLA_TEST_MAIN(TestSpeedGuiFloating)
#include "test_speed_gui_floating.moc"
