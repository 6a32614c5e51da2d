// German, the program's complete translation: after switching to it, no label, button, list
// item or table header of the main window, the new-task dialog (on each of its pages) and the
// configuration dialog (on each of its pages) is cut, and the task rows' status texts follow
// the switch at once.
#include "texts_fixture.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include <QAction>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

using namespace TextsTest;

class TestGermanTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        m_fixture.start();
        MainWindow& window = m_fixture.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        m_savePath = m_dir.filePath(QStringLiteral("payload.bin"));
        addDownloadingRow(window, m_savePath);
        const int row = VorlaTest::inside(window).rowOfSavePath(m_savePath);
        QCOMPARE(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")
                     ->item(row, ApGlobals::Ui::StatusColumn)
                     ->text(),
                 QStringLiteral("Downloading"));

        VorlaTest::child<QAction>(window, "actionGerman")->trigger();
        QTRY_COMPARE(VorlaTest::child<QMenu>(window, "menuTasks")->title(), QStringLiteral("&Aufgaben"));
    }

    void statusTextsFollowTheSwitchAtOnce()
    {
        MainWindow& window = m_fixture.window();
        QTableWidgetItem* status =
            VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")
                ->item(VorlaTest::inside(window).rowOfSavePath(m_savePath), ApGlobals::Ui::StatusColumn);
        QCOMPARE(status->text(), QStringLiteral("Wird heruntergeladen"));
        QCOMPARE(status->toolTip(), QStringLiteral("Wird heruntergeladen"));
        // The row still knows its state.
        QCOMPARE(status->data(Qt::UserRole).toInt(), int(ApGlobals::Vrl::StateDownloading));
    }

    void mainWindowShowsItsTextsWhole()
    {
        MainWindow& window = m_fixture.window();
        QStringList faults = TextFit::clipped(&window);
        faults << taskTableFaults(window, m_savePath);
        faults << sidePanelItemFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    void newTaskDialogShowsItsTextsWhole()
    {
        QStringList faults;
        withTorrentPage(m_fixture, m_dir.path(), [&](QWidget* dialog) {
            faults << torrentTableFaults(dialog);
            // Every page of the dialog, at the dialog's size.
            auto* pages = dialog->findChild<QStackedWidget*>(QStringLiteral("tasks_stackedWidget"));
            QVERIFY(pages);
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                QCoreApplication::processEvents();
                for (const QString& fault : TextFit::clipped(dialog))
                    faults << QStringLiteral("page %1: ").arg(page) + fault;
            }
        });
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    void configurationDialogShowsItsTextsWhole()
    {
        const QStringList faults = configDialogFaults(m_fixture.window());
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

private:
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
    QString m_savePath;
};

VORLA_APP_TEST_MAIN(TestGermanTexts)
#include "test_german_texts.moc"
