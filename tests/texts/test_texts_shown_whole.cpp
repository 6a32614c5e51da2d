// The texts of the program's windows at their default sizes, in English: the task table with
// a downloading row, the configuration dialog on each page and the new-task dialog's torrent
// file table. Measured by geometry: each text against the room the style gives it.
#include "texts_fixture.h"
#include "support/find_child.h"

#include <QHeaderView>
#include <QTableWidget>

using namespace TextsTest;

class TestTextsShownWhole : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
        m_fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(&m_fixture.window()));
    }

    void taskTableShowsItsLongestUsualTexts()
    {
        MainWindow& window = m_fixture.window();
        const QString savePath = m_dir.filePath(QStringLiteral("payload.bin"));
        addDownloadingRow(window, savePath);
        const QStringList faults = taskTableFaults(window, savePath);
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
        // The columns the texts fit in are no narrower than the form gives them.
        QVERIFY(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")
                    ->columnWidth(ApGlobals::Ui::TaskNameColumn)
                >= 190);
    }

    void configurationDialogShowsEveryTextOnEveryPage()
    {
        const QStringList faults = configDialogFaults(m_fixture.window());
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    void torrentFileTableHasAnEmptyFourthTitle()
    {
        withTorrentPage(m_fixture, m_dir.path(), [](QWidget* dialog) {
            auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("bttask_files_tableWidget"));
            QVERIFY(table);
            QCOMPARE(table->rowCount(), 2);
            // Without a header item Qt would show the column's number.
            QVERIFY(table->horizontalHeaderItem(3));
            QCOMPARE(table->model()->headerData(3, Qt::Horizontal).toString(), QString());
            const QStringList faults = torrentTableFaults(dialog);
            QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
        });
    }

private:
    VorlaAppFixture m_fixture;
    QTemporaryDir m_dir;
};

VORLA_APP_TEST_MAIN(TestTextsShownWhole)
#include "test_texts_shown_whole.moc"
