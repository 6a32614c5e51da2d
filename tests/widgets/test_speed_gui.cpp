// The tool-bar speed graph: sample trimming, what it draws, and its tool tip.
#include "engine/ap_globals.h"
#include "support/paint_counter.h"
#include "support/vorla_test.h"
#include "widgets/ap_speed_gui.h"
#include "widget_pixels.h"

#include <QToolTip>

#include <atomic>
#include <memory>
#include <thread>

using ApGlobals::Vrl::GlobalParams;

namespace {
const QColor background(0, 51, 0);
const QColor middleLine(0, 232, 0);
// The alpha of 160 lets the background shine through, so tests compare with the blended colour and
// not with this one.
const QColor downloadFill(111, 169, 227, 160);

// A 200 × 40 graph with step 4, shown, as the tool bar holds it.
std::unique_ptr<ApSpeedGui> makeGraph(GlobalParams* params, qint64 maxSpeed)
{
    auto graph = std::make_unique<ApSpeedGui>();
    // The graph keeps the bare pointer inside the callback, so params must outlive it. A null
    // pointer stands for an engine without a text.
    graph->setParams([params] { return params ? params->speedToolTip.snapshot() : QString(); }, maxSpeed, 40, 4);
    graph->resize(200, 40);
    graph->show();
    // Tests that grab pixels, count paints or move the mouse need a window that is really on
    // screen. A null result makes the caller's QVERIFY(graph) fail before the graph is used.
    if (!QTest::qWaitForWindowExposed(graph.get()))
        return nullptr;
    return graph;
}
} // namespace

class TestSpeedGui : public QObject
{
    Q_OBJECT
private slots:
    void keepsOnlyTheSamplesThatFit_data();
    void keepsOnlyTheSamplesThatFit();
    void stepBelowOneStillTrims();
    void narrowerGraphTrimsOnlyAtTheNextSample();
    void blankGraphShowsOnlyBackgroundAndMiddleLine_data();
    void blankGraphShowsOnlyBackgroundAndMiddleLine();
    void downloadCurveFillsBelowItsLine();
    void sampleAboveFullScaleLeavesThroughTheTop();
    void uploadCurveLiesOverDownloadCurve();
    void newFullScaleWaitsForTheNextSample();
    void anIdleGraphIsNotDrawnAgain();
    void toolTipShowsTheEnginesTextOrTheLastOne();
};

void TestSpeedGui::keepsOnlyTheSamplesThatFit_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("kept");
    // The limit is width / step + 2, here 200 / 4 + 2 = 52.
    QTest::newRow("download: 52 fit") << false << 52 << 52;
    QTest::newRow("download: the 53rd drops the oldest") << false << 53 << 52;
    QTest::newRow("download: 8 h at one per 3 s") << false << 10000 << 52;
    QTest::newRow("upload: the 53rd drops the oldest") << true << 53 << 52;
    QTest::newRow("upload: 8 h at one per 3 s") << true << 10000 << 52;
}

void TestSpeedGui::keepsOnlyTheSamplesThatFit()
{
    QFETCH(bool, upload);
    QFETCH(int, samples);
    QFETCH(int, kept);
    auto graph = makeGraph(nullptr, 5242880);
    QVERIFY(graph);
    // The values count up from 1, so they show which samples were dropped: after 10,000 calls the
    // list must run from 9,949 to 10,000.
    for (int i = 0; i < samples; ++i)
        upload ? graph->setSpeed_2(i + 1) : graph->setSpeed(i + 1);
    const QList<qint64>& list = upload ? graph->uploadSamples() : graph->downloadSamples();
    QCOMPARE(list.size(), kept);
    QCOMPARE(list.last(), qint64(samples));
    QCOMPARE(list.first(), qint64(samples - kept + 1));
    // Each direction has its own list, and feeding one must leave the other empty.
    const QList<qint64>& other = upload ? graph->downloadSamples() : graph->uploadSamples();
    QVERIFY(other.isEmpty());
}

void TestSpeedGui::stepBelowOneStillTrims()
{
    auto graph = makeGraph(nullptr, 5242880);
    QVERIFY(graph);
    // A step of 0 has to act as 1, or the width could not be divided by it. The limit is then 200
    // / 1 + 2 = 202, which 1,000 samples exceed by far.
    graph->setParams(nullptr, 5242880, 40, 0);
    for (int i = 0; i < 1000; ++i)
        graph->setSpeed(1000);
    QCOMPARE(graph->downloadSamples().size(), 202);
}

void TestSpeedGui::narrowerGraphTrimsOnlyAtTheNextSample()
{
    auto graph = makeGraph(nullptr, 1000);
    QVERIFY(graph);
    for (int i = 0; i < 60; ++i)
        graph->setSpeed(500);
    graph->resize(100, 40);
    QCOMPARE(graph->width(), 100);
    // Resizing does not touch the list, which still has the 52 samples that fitted 200 pixels.
    QCOMPARE(graph->downloadSamples().size(), 52);
    // The picture follows the new width at once, the oldest points drawn off to the left.
    const QImage narrow = WidgetPixels::grabImage(*graph);
    QCOMPARE(narrow.size(), QSize(100, 40));
    VERIFY_NEAR_COLOUR(narrow, 5, 30, WidgetPixels::over(downloadFill, background), 6);
    graph->setSpeed(500);
    // The next sample applies the new limit of 100 / 4 + 2 = 27, dropping many old samples in one
    // call.
    QCOMPARE(graph->downloadSamples().size(), 27);
    // Samples already dropped do not come back when the graph grows again.
    graph->resize(200, 40);
    graph->setSpeed(500);
    // The limit is back at 52, but the list grows by just the new sample, from 27 to 28.
    QCOMPARE(graph->downloadSamples().size(), 28);
}

void TestSpeedGui::blankGraphShowsOnlyBackgroundAndMiddleLine_data()
{
    QTest::addColumn<qint64>("maxSpeed");
    QTest::addColumn<QList<qint64>>("samples");
    // One sample is a point without a neighbour, so there is no curve to draw yet.
    QTest::newRow("one sample") << qint64(1000) << QList<qint64>{800};
    QTest::newRow("all zeros") << qint64(1000) << QList<qint64>{0, 0, 0, 0, 0, 0, 0, 0};
    // A full scale of 0 or less gives no height to measure a sample against. The graph must stay
    // blank instead of dividing by it.
    QTest::newRow("scale 0") << qint64(0) << QList<qint64>{100, 500, 900, 300};
    QTest::newRow("scale -1") << qint64(-1) << QList<qint64>{100, 500, 900, 300};
}

void TestSpeedGui::blankGraphShowsOnlyBackgroundAndMiddleLine()
{
    QFETCH(qint64, maxSpeed);
    QFETCH(QList<qint64>, samples);
    auto graph = makeGraph(nullptr, maxSpeed);
    QVERIFY(graph);
    for (qint64 s : samples) {
        graph->setSpeed(s);
        graph->setSpeed_2(s);
    }
    const QImage image = WidgetPixels::grabImage(*graph);
    QCOMPARE(image.size(), QSize(200, 40));
    // Every pixel is compared with tolerance 0, so even a faint trace of an outline along the
    // bottom edge fails.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            VERIFY_NEAR_COLOUR(image, x, y, y == 20 ? middleLine : background, 0);
}

void TestSpeedGui::downloadCurveFillsBelowItsLine()
{
    auto graph = makeGraph(nullptr, 1000);
    QVERIFY(graph);
    for (int i = 0; i < 60; ++i)
        graph->setSpeed(500);
    const QImage image = WidgetPixels::grabImage(*graph);
    // Half scale puts the curve on the middle line; 10 px under it is the fill.
    VERIFY_NEAR_COLOUR(image, 190, 30, WidgetPixels::over(downloadFill, background), 6);
    VERIFY_NEAR_COLOUR(image, 100, 35, WidgetPixels::over(downloadFill, background), 6);
    // The white outline sits on the curve.
    VERIFY_NEAR_COLOUR(image, 150, 19, QColor(Qt::white), 40);
    VERIFY_NEAR_COLOUR(image, 190, 2, background, 0);
    VERIFY_NEAR_COLOUR(image, 10, 10, background, 0);
}

void TestSpeedGui::sampleAboveFullScaleLeavesThroughTheTop()
{
    auto graph = makeGraph(nullptr, 1000);
    QVERIFY(graph);
    for (int i = 0; i < 60; ++i)
        graph->setSpeed(2000);
    const QImage image = WidgetPixels::grabImage(*graph);
    // 2,000 on a scale of 1,000 would reach 80 pixels up in a graph of 40. The top row must show
    // fill: a curve clamped to the top would leave its white outline there.
    for (int x : {20, 100, 180})
        VERIFY_NEAR_COLOUR(image, x, 0, WidgetPixels::over(downloadFill, background), 6);
}

void TestSpeedGui::uploadCurveLiesOverDownloadCurve()
{
    auto graph = makeGraph(nullptr, 1000);
    QVERIFY(graph);
    for (int i = 0; i < 60; ++i) {
        // On 40 pixels a rate of 800 puts the download curve at y = 8, and 250 puts the upload
        // curve at y = 30. Rows 24 and 37 thus lie between the curves and under both.
        graph->setSpeed(800);
        graph->setSpeed_2(250);
    }
    const QImage image = WidgetPixels::grabImage(*graph);
    const QColor downloadOnly = WidgetPixels::over(downloadFill, background);
    // The order of blending matters: upload is laid over the already blended download colour, and
    // the other way round would give a different result.
    const QColor both = WidgetPixels::over(QColor(0, 170, 0, 160), downloadOnly);
    VERIFY_NEAR_COLOUR(image, 100, 24, downloadOnly, 6); // between the two curves
    VERIFY_NEAR_COLOUR(image, 100, 37, both, 6);         // under both
}

void TestSpeedGui::newFullScaleWaitsForTheNextSample()
{
    auto graph = makeGraph(nullptr, 1000);
    QVERIFY(graph);
    for (int i = 0; i < 60; ++i)
        graph->setSpeed(500);
    const QImage before = WidgetPixels::grabImage(*graph);
    // Half scale becomes double scale, but the picture must not change until a sample arrives.
    // Then the curve leaves through the top and the fill reaches y = 5, which was background
    // before.
    graph->setMaxSpeed(250);
    QCOMPARE(WidgetPixels::grabImage(*graph), before);
    VERIFY_NEAR_COLOUR(before, 190, 5, background, 0);
    graph->setSpeed(500);
    const QImage after = WidgetPixels::grabImage(*graph);
    VERIFY_NEAR_COLOUR(after, 190, 5, WidgetPixels::over(downloadFill, background), 6);
}

void TestSpeedGui::anIdleGraphIsNotDrawnAgain()
{
    auto graph = makeGraph(nullptr, 1000);
    QVERIFY(graph);
    // The blank picture is taken before the counter exists, so this grab cannot be counted as a
    // paint.
    const QImage blank = WidgetPixels::grabImage(*graph);
    PaintCounter counter(graph.get());
    // Zero rates, well past the graph's width: nothing in sight moves, so nothing is painted.
    for (int i = 0; i < 80; ++i) {
        graph->setSpeed(0);
        graph->setSpeed_2(0);
    }
    // Updates are delivered through the event loop, so pending ones must be run before a count of
    // 0 means anything.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    // The zeros are stored and trimmed like other samples, though nothing is painted for them.
    QCOMPARE(graph->downloadSamples().size(), 52);
    QCOMPARE(WidgetPixels::grabImage(*graph), blank);

    // The first rate draws its curve; the zeros after it scroll it out of sight, one by one.
    graph->setSpeed(800);
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(WidgetPixels::grabImage(*graph) != blank);
    // The count is read after the grab above, so the next check needs a paint that came later.
    const int painted = counter.paints;
    // This zero does need a paint, unlike those before it, because it moves a visible curve one
    // step to the left.
    graph->setSpeed(0);
    QTRY_VERIFY(counter.paints > painted);
}

void TestSpeedGui::toolTipShowsTheEnginesTextOrTheLastOne()
{
    GlobalParams params;
    QPoint at(60, 20);

    // Nothing seen yet: no tool tip.
    {
        // A graph of its own is used here, since a graph remembers the last text it has seen.
        auto fresh = makeGraph(&params, 1000);
        QVERIFY(fresh);
        QTest::mouseMove(fresh->windowHandle(), at);
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible());
        QVERIFY(QToolTip::text().isEmpty());
    }

    auto graph = makeGraph(&params, 1000);
    QVERIFY(graph);
    const QString summary = QStringLiteral("A");
    // The text is set once before the thread starts, so the first mouse move already finds it.
    params.speedToolTip.set(summary);
    // The supervisor rewrites the text from its own thread while the mouse moves.
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        while (!stop)
            params.speedToolTip.set(summary);
    });
    // The position changes on each round so that each call is a real move. No check that could
    // return early belongs in here: leaving the function with the writer still joinable would end
    // the program.
    for (int i = 0; i < 20; ++i) {
        at.rx() = 40 + i;
        QTest::mouseMove(graph->windowHandle(), at);
    }
    stop = true;
    // The writer refers to params and stop on this stack, so it must have finished before they go
    // away.
    writer.join();
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), summary);

    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    // The engine's text is now empty, so the tool tip shown next can come only from what the graph
    // kept.
    params.speedToolTip.set(QString());
    QTest::mouseMove(graph->windowHandle(), QPoint(120, 10));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), summary);
}

VORLA_TEST_MAIN(TestSpeedGui)
#include "test_speed_gui.moc"
