// The message box shown before the application loop runs (for example while the main window
// is being built): Qt then processes pending events inside show() for a splash-type window,
// so the answer can arrive before exec() starts waiting.
#include "support/vorla_test.h"

#include "widgets/infodialog/ap_info_dialog.h"

#include <QThread>
#include <QTimer>

class TestInfoDialogBeforeLoop : public QObject
{
    Q_OBJECT

private slots:
    void answerGivenWhileShowingEndsExec_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("expected");
        QTest::newRow("OK") << "ok_pushButton" << 0;
        QTest::newRow("Cancel") << "cancel_pushButton" << 1;
        QTest::newRow("close image") << "close_label" << 1;
    }

    void answerGivenWhileShowingEndsExec()
    {
        QFETCH(QString, control);
        QFETCH(int, expected);
        ApInfoDialog box(nullptr);
        box.setInfo(QStringLiteral("Early question"), 2);
        int loopLevelAtAnswer = -1;
        QTimer::singleShot(0, &box, [&] {
            loopLevelAtAnswer = QThread::currentThread()->loopLevel();
            auto* target = box.findChild<QWidget*>(control);
            QVERIFY(target);
            QTest::mouseClick(target, Qt::LeftButton);
        });
        QCOMPARE(box.exec(), expected);
        QCOMPARE(loopLevelAtAnswer, 0);
        QCOMPARE(box.result, expected);
        QVERIFY(!box.isVisible());
    }
};

VORLA_TEST_MAIN(TestInfoDialogBeforeLoop)
#include "test_info_dialog_before_loop.moc"
