// A dialog run to its end by showModalDialog: events go on while it is open, and its result
// code comes back.
#include "support/vorla_test.h"

#include "core/gui/ap_modal_dialog.h"

#include <QDialog>
#include <QTimer>

class TestModalDialog : public QObject
{
    Q_OBJECT

private slots:
    void modalDialog()
    {
        QDialog dialog;
        QTimer::singleShot(50, &dialog, [&] { dialog.done(7); });
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(5);
        QCOMPARE(showModalDialog(&dialog), 7);
        QVERIFY(ticks > 0);

        QDialog accepted;
        QTimer::singleShot(10, &accepted, &QDialog::accept);
        QCOMPARE(showModalDialog(&accepted), 1);
    }
};

VORLA_TEST_MAIN(TestModalDialog)
#include "test_modal_dialog.moc"
