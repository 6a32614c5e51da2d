// Runs on a virtual X display of 1440 x 900: window masks and screen positions need a real
// window system.
#include "in_loop_test_main.h"

#include "core/ap_vorla_docs.h"
#include "widgets/ap_completion_popup.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QBitmap>
#include <QScreen>

namespace {

QRegion pictureOutline()
{
    const QPixmap picture(QStringLiteral(":/icons/infodlg.png"));
    return QRegion(picture.createHeuristicMask(true));
}

// What the screen shows at a point of the window, read back from the display.
QColor screenPixel(const QWidget& window, const QPoint& local)
{
    const QPoint global = window.mapToGlobal(local);
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage();
    return shot.pixelColor(0, 0);
}

} // namespace

class TestWindowShapes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1440, 900));
    }

    void messageBoxTakesThePictureOutline()
    {
        ApInfoDialog box(nullptr);
        box.setInfo(QStringLiteral("Shaped"), 1);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.size(), QSize(278, 133));
        QCOMPARE(box.mask(), pictureOutline());
        QVERIFY(!box.mask().contains(QPoint(5, 0)));
        QVERIFY(box.mask().contains(QPoint(5, 5)));

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY((box.frameGeometry().center() - screen.center()).manhattanLength() <= 1);

        // On the display: the picture inside the outline, the bare screen outside it.
        QTRY_VERIFY(screenPixel(box, QPoint(5, 5)).lightness() > 200);
        QVERIFY(screenPixel(box, QPoint(5, 0)).lightness() < 100);
    }

    void completionPopupOpensAboveTheBottomRightCorner()
    {
        ApUtilities::VorlaDocs::ApInitDoc initDoc;
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        ApCompletionPopup popup(nullptr);
        popup.setInfo(QStringLiteral("/nonexistent/file.zip"), &initDoc, QStringLiteral("k"), QStringLiteral("file.zip"));
        popup.popup();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QCOMPARE(popup.frameGeometry().topLeft(), QPoint(1150, 730));
        QCOMPARE(popup.mask(), pictureOutline());
        QTRY_COMPARE(popup.windowOpacity(), 1.0);
        QCOMPARE(popup.frameGeometry().topLeft(), QPoint(1150, 730));
    }
};

VORLA_TEST_MAIN_IN_LOOP(TestWindowShapes)
#include "test_window_shapes.moc"
