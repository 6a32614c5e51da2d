// The gate that holds the built-in pages' work until the window has shown itself: what waits
// for the first frame and for the web engine's warm-up, in which order it runs, and what runs
// at once.
#include "mainwindow/ap_page_gate.h"
#include "mainwindow/ap_web_engine_warm_up.h"
#include "support/paint_counter.h"
#include "support/vorla_test.h"

#include <QEvent>
#include <QSignalSpy>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <dlfcn.h>

class TestPageGate : public QObject
{
    Q_OBJECT

private slots:
    void aShownWindowRunsTheWorkAfterItsFirstFrame()
    {
        QWidget window;
        window.resize(200, 100);
        auto* gate = new ApPageGate(&window);

        window.show();
        QVERIFY(!gate->open());
        PaintCounter counter(&window);
        int paintsBeforeTheWork = -1;
        QStringList order;
        gate->run([&] {
            paintsBeforeTheWork = counter.paints;
            order << QStringLiteral("first");
            // Work handed on from waiting work comes after what already waited.
            gate->run([&] { order << QStringLiteral("handed on"); });
        });
        gate->run([&] { order << QStringLiteral("second"); });
        QVERIFY(order.isEmpty());
        QVERIFY(gate->holding());
        // The engine's set-up waits for the frame too: it would compete with the first paint.
        QVERIFY(!gate->warmUpStarted());

        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(order, (QStringList{"first", "second", "handed on"}));
        QVERIFY(paintsBeforeTheWork >= 1);
        QVERIFY(gate->frameShown());
        QVERIFY(gate->warmUpStarted());

        // Once the frame is out, work runs at once.
        bool ran = false;
        gate->run([&] { ran = true; });
        QVERIFY(ran);
    }

    void aWindowOutOfSightWaitsOnlyForTheEngine()
    {
        QWidget window;
        auto* gate = new ApPageGate(&window);
        bool ran = false;
        gate->run([&] { ran = true; });
        QTRY_VERIFY(ran);
        QVERIFY(!gate->frameShown());
    }

    void aWindowHiddenBeforeItsFirstFrameReleasesTheWork()
    {
        QWidget window;
        auto* gate = new ApPageGate(&window);
        window.show();
        bool ran = false;
        gate->run([&] { ran = true; });
        window.hide();
        QTRY_VERIFY(ran);
    }

    void workAskedForRunsAtOnce()
    {
        QWidget window;
        window.setUpdatesEnabled(false); // no frame comes
        auto* gate = new ApPageGate(&window);
        window.show();
        QStringList order;
        gate->run([&] { order << QStringLiteral("waited"); });
        gate->runWaiting();
        QCOMPARE(order, QStringList{QStringLiteral("waited")});
        QVERIFY(!gate->holding());
        // What comes later still waits for the frame.
        gate->run([&] { order << QStringLiteral("later"); });
        QVERIFY(gate->holding());
        window.setUpdatesEnabled(true);
        QTRY_COMPARE(order, (QStringList{"waited", "later"}));
    }

    void theWarmUpStartsTheWebEnginesParts()
    {
        ApWebEngineWarmUp warmUp;
        QSignalSpy ready(&warmUp, &ApWebEngineWarmUp::ready);
        QTRY_COMPARE(ready.count(), 1);
        QVERIFY(warmUp.isReady());
        // The web engine is linked with GStreamer: it is running now, so the engine's own start
        // of it on the GUI thread finds it done.
        using IsInitialized = int (*)();
        const auto isInitialized = reinterpret_cast<IsInitialized>(dlsym(RTLD_DEFAULT, "gst_is_initialized"));
        QVERIFY(isInitialized);
        QVERIFY(isInitialized() != 0);
        QVERIFY(ApWebEngineWarmUp::warmMediaFramework());
    }
};

QTEST_MAIN(TestPageGate)
#include "test_page_gate.moc"
