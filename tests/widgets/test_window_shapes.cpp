// Runs on a virtual X display of 1440 x 900: window masks and screen positions need a real
// window system.
#include "in_loop_test_main.h"

#include "core/ap_vorla_docs.h"
#include "widgets/ap_completion_popup.h"
#include "widgets/infodialog/ap_info_dialog.h"
#include "widgets/infodialog/ap_info_picture.h"
#include "widgets/infodialog/ap_text_display_panel.h"

#include <QBitmap>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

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

// Where the picture carries its mark: the saturated blue pixels of the logo.
QRect markOf(const QImage& picture)
{
    QRect mark;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() > 0 && c.blue() - c.red() > 80)
                mark |= QRect(x, y, 1, 1);
        }
    }
    return mark;
}

// Lines the panel lays its text out in, as it shows it now.
int shownLines(const ApTextDisplayPanel& panel)
{
    int lines = 0;
    for (QTextBlock block = panel.document()->begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    return lines;
}

// The message panel shows its whole text: no scrolling, the last line above the panel's
// bottom, the panel clear of the picture's mark and above the separator line.
void verifyWholeText(QSplashScreen& window, ApTextDisplayPanel& panel, int lines)
{
    QTRY_COMPARE(shownLines(panel), lines);
    QCOMPARE(panel.font().pointSize(), 10);
    QCOMPARE(panel.verticalScrollBar()->maximum(), 0);
    QTextCursor end(panel.document());
    end.movePosition(QTextCursor::End);
    QVERIFY2(panel.cursorRect(end).bottom() < panel.viewport()->height(),
             qPrintable(QStringLiteral("last line ends at %1 of %2").arg(panel.cursorRect(end).bottom())
                            .arg(panel.viewport()->height())));

    const QRect panelRect(panel.mapTo(&window, QPoint(0, 0)), panel.size());
    const QRect mark = markOf(window.pixmap().toImage());
    QVERIFY(mark.isValid());
    QVERIFY2(!panelRect.intersects(mark), qPrintable(QStringLiteral("text (%1,%2 %3x%4) over the mark (%5,%6 %7x%8)")
                                                        .arg(panelRect.x()).arg(panelRect.y()).arg(panelRect.width())
                                                        .arg(panelRect.height()).arg(mark.x()).arg(mark.y())
                                                        .arg(mark.width()).arg(mark.height())));
    const auto* line = window.findChild<QFrame*>(QStringLiteral("line"));
    QVERIFY(line);
    QVERIFY(panelRect.bottom() < line->mapTo(&window, QPoint(0, 0)).y());

    // The window has the outline of a picture of its own height.
    QCOMPARE(window.width(), 278);
    QVERIFY(window.height() >= 133);
    QCOMPARE(window.mask(), QRegion(ApInfoPicture::picture(window.height()).createHeuristicMask(true)));
    QVERIFY(window.mask().contains(QPoint(5, window.height() - 5)));
    QTRY_VERIFY(screenPixel(window, QPoint(5, window.height() - 5)).lightness() > 180);
}

const QString Words = QStringLiteral("The download could not be saved because the folder is not writable. ");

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

    void messageTextShowsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("grows"); // 1 taller than the picture, 0 the picture's size, -1 either
        QTest::newRow("one line") << QStringLiteral("Saved.") << 1 << 0;
        // A 71-character message used to scroll from its third line.
        QTest::newRow("71 characters") << Words.left(71) << -1 << -1;
        QTest::newRow("five lines") << QStringLiteral("One\nTwo\nThree\nFour\nFive") << 5 << 1;
        // A refusal or a site script's reason with the script's own words, in a long language.
        QTest::newRow("sixteen lines") << QStringLiteral("Line\n").repeated(15) + QStringLiteral("Line") << 16 << 1;
        QTest::newRow("wrapped to five lines") << QString() << 5 << 1;
    }

    void messageTextShowsWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(int, grows);
        ApInfoDialog box(nullptr);
        auto* panel = box.findChild<ApTextDisplayPanel*>();
        QVERIFY(panel);
        if (text.isEmpty()) {
            // As many words as make five lines at the panel's width.
            box.setInfo(QString(), 1);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            for (int words = 1; words < 60 && shownLines(*panel) < 5; ++words) {
                text = Words.repeated(4).section(QLatin1Char(' '), 0, words);
                panel->setPlainText(text);
                QCoreApplication::processEvents();
            }
            box.hide();
        }
        box.setInfo(text, 2);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        if (lines < 0)
            lines = shownLines(*panel);
        verifyWholeText(box, *panel, lines);
        if (grows >= 0)
            QCOMPARE(box.height() > 133, grows == 1);
        QVERIFY(box.ok_pushButton->isVisible() && box.cancel_pushButton->isVisible());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY((box.frameGeometry().center() - screen.center()).manhattanLength() <= 1);
    }

    // In either font a machine may default to: the name's lines, and the icon beside them,
    // decide the pop-up's height.
    void completionPopupShowsALongNameWhole_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("DejaVu Sans") << "DejaVu Sans";
        QTest::newRow("Noto Sans") << "Noto Sans";
    }

    void completionPopupShowsALongNameWhole()
    {
        QFETCH(QString, family);
        const QFont machines = QApplication::font();
        const auto restore = qScopeGuard([machines] { QApplication::setFont(machines); });
        QFont font = machines;
        font.setFamily(family);
        QApplication::setFont(font);
        QVERIFY2(QFontInfo(QApplication::font()).family() == family,
                 qPrintable(family + QStringLiteral(" is not installed (scripts/install-deps installs it)")));

        ApUtilities::VorlaDocs::ApInitDoc initDoc;
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        ApCompletionPopup popup(nullptr);
        const QString name = Words.repeated(2).trimmed();
        popup.setInfo(QStringLiteral("/nonexistent/file.zip"), &initDoc, QStringLiteral("k"), name);
        popup.popup();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        auto* panel = popup.findChild<ApTextDisplayPanel*>();
        QVERIFY(panel);
        QVERIFY(popup.height() > 133);
        QTRY_VERIFY(shownLines(*panel) >= 4);
        verifyWholeText(popup, *panel, shownLines(*panel));
        // Grown upwards: the bottom stays 37 pixels above the screen's bottom edge.
        QCOMPARE(popup.frameGeometry().bottom(), 900 - 37 - 1);
        QCOMPARE(popup.frameGeometry().left(), 1150);
        QTRY_COMPARE(popup.windowOpacity(), 1.0);

        // The next, short name takes the picture's own size again, in its corner.
        popup.hide();
        popup.setInfo(QStringLiteral("/nonexistent/b.zip"), &initDoc, QStringLiteral("k"), QStringLiteral("b.zip"));
        popup.popup();
        QCOMPARE(popup.size(), QSize(278, 133));
        QCOMPARE(popup.frameGeometry().topLeft(), QPoint(1150, 730));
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
