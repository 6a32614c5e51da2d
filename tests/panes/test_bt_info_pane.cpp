// The BitTorrent pane's General and Statistics tabs on the form alone, fed the values of a task
// whose torrent a real local session seeds: what the tabs show, the limit sliders and super
// seeding reaching the record and the torrent, and a torrent gone behind the pane's back.
#include "mainwindow/panes/ap_bt_files_pane.h"
#include "mainwindow/panes/ap_bt_pane.h"
#include "mainwindow/panes/ap_pane_task_reader.h"
#include "mainwindow/panes/ap_peers_pane.h"
#include "pane_test_host.h"

#include "engine/net/ap_failure_reason.h"
#include "support/bt_test_peer.h"
#include "support/reading_order.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

#include <libtorrent/session.hpp>
#include <libtorrent/torrent_info.hpp>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

// Qt Test runs the slots in the order they are declared, and they share one seeding torrent and
// one task record. A case that changes the record must put back what later ones read, and
// statisticsTab has to stay last because it removes the torrent.
class TestBtInfoPane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The sizes add up to 60000 bytes, the figure behind the total size on the Statistics tab.
        // The empty third file adds no bytes but still counts as a file and gets a row.
        QVERIFY(m_peer.seed(m_dir.filePath(QStringLiteral("seeder")), QStringLiteral("set"),
                            {{QStringLiteral("a.bin"), 40000}, {QStringLiteral("b.bin"), 20000},
                             {QStringLiteral("c.bin"), 0}}));
        QVERIFY(m_peer.waitUntilSeeding(30000));
        // The task points at the seeder's own session and, below, at its handle. The pane
        // therefore reads a finished torrent at once, and the cases can compare its labels with
        // what the session itself reports.
        m_params.session = &m_peer.session();
        m_task.type = BtEngine;
        m_task.params = &m_params;
        m_task.taskKey = QStringLiteral("8101");
        m_task.savePath = m_peer.contentPath();
        m_task.state = StateSeeding;
        m_task.btHandle.with([this](lt::torrent_handle& handle) { handle = m_peer.handle(); });
    }

    // Follows a change from widget to pane to record and torrent. The pane writes to the task the
    // host names as shown, so setting and clearing host.shownTask decides whether the controls
    // have any effect.
    void generalTabAndItsControls()
    {
        PaneTestHost host;
        host.window.show();
        host.shownTask = &m_task;
        ApPeersPane peers(host.form, host);
        ApBtFilesPane files(host.form, host);
        ApBtPane pane(host.form, host, files, peers);
        // Wired as the window wires the form's controls.
        QObject::connect(host.form.taskinfo_bt_uploadlimit_horizontalSlider, &QSlider::valueChanged, &host.window,
                         [&pane](int value) { pane.applyLimitSlider(value, true); });
        // The second argument of applyLimitSlider picks the side: true for upload, false for
        // download.
        QObject::connect(host.form.taskinfo_bt_downloadlimit_horizontalSlider, &QSlider::valueChanged, &host.window,
                         [&pane](int value) { pane.applyLimitSlider(value, false); });
        // The ratio is taken on editingFinished, not on each change of value. A setValue() alone
        // therefore leaves the record untouched, and the signal has to be emitted by hand further
        // down.
        QObject::connect(host.form.taskinfo_bt_shareratio_spinBox, &QSpinBox::editingFinished, &host.window,
                         [&pane] { pane.shareRatioEdited(); });
        QObject::connect(host.form.taskinfo_bt_superseeding_checkBox, &QCheckBox::toggled, &host.window,
                         [&pane](bool checked) { pane.superSeedingToggled(checked); });
        // A stacked or tab widget hides the pages that are not current, so without these two lines
        // isVisibleTo() would be false for the super-seeding box whatever the pane decided.
        host.form.bottom_stackedWidget->setCurrentWidget(host.form.taskinfo_bt_stackedPage);
        host.form.taskinfo_bt_tabWidget->setCurrentWidget(host.form.taskinfo_bt_general_tab);
        // The record holds bytes per second and a plain ratio, while the widgets hold KB and
        // percent: 204800 / 1024 puts the slider at 200, and 0.5 puts the spin box at 50. A limit
        // of -1 means none.
        m_task.downloadLimit = 200 * 1024;
        m_task.uploadLimit = -1;
        m_task.shareRatio = 0.5f;
        pane.show(ApShownTaskCommands::btValues(m_task), RebuildDisplay);

        // A seeding torrent: full bars, no copies figure, the super-seeding box offered.
        QVERIFY(pane.downloadedBar().isFull());
        QVERIFY(pane.availabilityBar().isFull());
        QVERIFY(host.form.taskinfo_bt_superseeding_checkBox->isVisibleTo(&host.window));
        QVERIFY(!host.form.taskinfo_bt_superseeding_checkBox->isChecked());
        QCOMPARE(host.form.taskinfo_bt_downloadlimit_horizontalSlider->value(), 200);
        QCOMPARE(host.form.taskinfo_bt_downloadlimitvalue_label->text(), QStringLiteral("200 KB/s"));
        QCOMPARE(host.form.taskinfo_bt_uploadlimitvalue_label->text(), QStringLiteral("Unlimited"));
        QCOMPARE(host.form.taskinfo_bt_shareratio_spinBox->value(), 50);
        QCOMPARE(host.form.taskinfo_bt_savepath_label->text(), QDir::toNativeSeparators(m_dir.filePath("seeder")));
        QCOMPARE(host.form.taskinfo_bt_pagenav_totalfilepageno_label->text(), QStringLiteral("Total 3 Files - 1 Pages"));
        QCOMPARE(host.form.taskinfo_bt_files_tableWidget->rowCount(), 3);
        QVERIFY(host.tabFilled(BtGeneralTab));

        // The sliders and the ratio reach the record, and the limits the torrent.
        host.form.taskinfo_bt_uploadlimit_horizontalSlider->setValue(30);
        QCOMPARE(host.form.taskinfo_bt_uploadlimitvalue_label->text(), QStringLiteral("30 KB/s"));
        // setValue() emits valueChanged before it returns, so no wait is needed: 30 on the slider
        // is already 30720 bytes per second in the record and in the torrent.
        QCOMPARE(int(m_task.uploadLimit), 30 * 1024);
        QCOMPARE(m_peer.handle().upload_limit(), 30 * 1024);
        QSlider* download = host.form.taskinfo_bt_downloadlimit_horizontalSlider;
        // The right end of the slider stands for no limit, not for its number of KB. The record
        // then holds -1, and the torrent may report either 0 or a negative number, which is why
        // the check below is <= 0.
        download->setValue(download->maximum());
        QCOMPARE(int(m_task.downloadLimit), -1);
        QVERIFY(m_peer.handle().download_limit() <= 0);
        // 250 percent is stored as 2.5. The spin box sends editingFinished only for a user's edit,
        // hence the emit on the next line.
        host.form.taskinfo_bt_shareratio_spinBox->setValue(250);
        emit host.form.taskinfo_bt_shareratio_spinBox->editingFinished();
        QCOMPARE(float(m_task.shareRatio), 2.5f);

        // Super seeding asks first: Cancel leaves all as it was, OK sets record and torrent,
        // unchecking asks nothing.
        QCheckBox* superSeeding = host.form.taskinfo_bt_superseeding_checkBox;
        // The answer must be set before the box is checked, because the question opens inside
        // setChecked() and is over by the time that call returns.
        host.answerNextBox(false);
        superSeeding->setChecked(true);
        // Still one question after Cancel, so putting the check box back to unchecked did not ask
        // a second time.
        QCOMPARE(host.boxTexts.size(), 1);
        QVERIFY(!superSeeding->isChecked());
        QCOMPARE(int(m_task.superSeeding), 0);
        QVERIFY(!(m_peer.handle().flags() & lt::torrent_flags::super_seeding));
        host.answerNextBox(true);
        superSeeding->setChecked(true);
        QCOMPARE(int(m_task.superSeeding), 1);
        QVERIFY(m_peer.handle().flags() & lt::torrent_flags::super_seeding);
        superSeeding->setChecked(false);
        // Two questions up to here, the cancelled one and the accepted one. A third would mean
        // that unchecking had asked as well.
        QCOMPARE(host.boxTexts.size(), 2);
        QCOMPARE(int(m_task.superSeeding), 0);
        QVERIFY(!(m_peer.handle().flags() & lt::torrent_flags::super_seeding));

        // Once the window shows another task, the controls change nothing of this one.
        host.shownTask = nullptr;
        // The label still follows the slider to 60 KB/s, but with no shown task the earlier 30720
        // stays in the record and the torrent. The ratio likewise stays 2.5 although the spin box
        // goes to 100.
        host.form.taskinfo_bt_uploadlimit_horizontalSlider->setValue(60);
        QCOMPARE(host.form.taskinfo_bt_uploadlimitvalue_label->text(), QStringLiteral("60 KB/s"));
        QCOMPARE(int(m_task.uploadLimit), 30 * 1024);
        QCOMPARE(m_peer.handle().upload_limit(), 30 * 1024);
        host.form.taskinfo_bt_shareratio_spinBox->setValue(100);
        emit host.form.taskinfo_bt_shareratio_spinBox->editingFinished();
        QCOMPARE(float(m_task.shareRatio), 2.5f);
    }

    // A failed torrent's state (on the Statistics tab) keeps the path its reason names reading
    // left to right, its "/" first, in Arabic; in German it reads the reason itself. The task's
    // reason stays as the engine made it.
    void failedPathReadsLeftToRight_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("anotherTask"); // else: data that is not the task's
        // Two kinds of reason in two languages: the Arabic rows lay the label out from right to
        // left, the German ones from left to right.
        QTest::newRow("Arabic, another task's path") << "arabic" << int(Qt::RightToLeft) << true;
        QTest::newRow("Arabic, data not the task's") << "arabic" << int(Qt::RightToLeft) << false;
        QTest::newRow("German, another task's path") << "german" << int(Qt::LeftToRight) << true;
        QTest::newRow("German, data not the task's") << "german" << int(Qt::LeftToRight) << false;
    }

    // Puts the shared task into the failed state, fills the Statistics tab under the row's
    // language and has failureLineFault judge the label from its text, direction and font together
    // with the untouched reason and path.
    void failedPathReadsLeftToRight()
    {
        QFETCH(QString, language);
        QFETCH(int, direction);
        QFETCH(bool, anotherTask);
        // Created before the host and kept to the end of the case, so the form is built and the
        // label filled while this language and direction are in force.
        const VorlaTest::ProgramLanguage shown(language, Qt::LayoutDirection(direction));
        QVERIFY(shown.loaded());
        const QString path = m_dir.filePath(QStringLiteral("seeder/a.bin"));
        const QString reason =
            anotherTask ? ApFailureReason::usedByAnotherTask(path) : ApFailureReason::notTheTasksData(path);
        // Set up before the record is changed, because a failing QVERIFY or QCOMPARE returns from
        // the function at once. Without it the next row, or statisticsTab with its "Seeding",
        // would start from a failed task.
        const auto restore = qScopeGuard([this] {
            m_task.state = StateSeeding;
            m_task.failureReason.set(QString());
        });
        m_task.state = StateFailed;
        m_task.failureReason.set(reason);

        PaneTestHost host;
        ApPeersPane peers(host.form, host);
        ApBtFilesPane files(host.form, host);
        ApBtPane pane(host.form, host, files, peers);
        host.form.taskinfo_bt_tabWidget->setCurrentWidget(host.form.taskinfo_bt_statistics_tab);
        pane.show(ApShownTaskCommands::btValues(m_task), UpdateDisplay);

        QLabel* label = host.form.taskinfo_bt_state_label;
        QCOMPARE(label->layoutDirection(), Qt::LayoutDirection(direction));
        // An empty text means the line reads correctly. Anything else describes the fault and
        // becomes the failure message of the check below.
        const QString fault =
            VorlaTest::failureLineFault(label->text(), reason, path, label->layoutDirection(), label->font());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(m_task.failureReason.snapshot(), reason);
    }

    // Fills the tab three times: for the seeding task, for the same task marked paused, and with
    // values whose torrent has gone in the meantime.
    void statisticsTab()
    {
        PaneTestHost host;
        host.shownTask = &m_task;
        ApPeersPane peers(host.form, host);
        ApBtFilesPane files(host.form, host);
        ApBtPane pane(host.form, host, files, peers);
        host.form.taskinfo_bt_tabWidget->setCurrentWidget(host.form.taskinfo_bt_statistics_tab);
        pane.show(ApShownTaskCommands::btValues(m_task), UpdateDisplay);

        QCOMPARE(host.form.taskinfo_bt_state_label->text(), QStringLiteral("Seeding"));
        // 60000 / 1024 = 58.59375, shown with two decimals.
        QCOMPARE(host.form.taskinfo_bt_totalsize_label->text(), QStringLiteral("58.59 KB"));
        QCOMPARE(host.form.taskinfo_bt_privatetorrent_label->text(), QStringLiteral("False"));
        QCOMPARE(host.form.taskinfo_bt_globallisteningport_label->text(), QString::number(m_peer.port()));
        QCOMPARE(host.form.taskinfo_bt_globalcachesize_label->text(), QStringLiteral("-"));
        QVERIFY(host.tabFilled(BtStatisticsTab));

        // The task's own state wins over the torrent's for a paused task.
        m_task.state = StatePaused;
        // Only the record has changed and the torrent goes on seeding in its session, so "Paused"
        // can come from nowhere but the task's own state.
        pane.show(ApShownTaskCommands::btValues(m_task), UpdateDisplay);
        QCOMPARE(host.form.taskinfo_bt_state_label->text(), QStringLiteral("Paused"));
        m_task.state = StateSeeding;

        // A torrent removed behind the pane's back: the next pass leaves the tab as it was.
        const ApBtTaskValues values = ApShownTaskCommands::btValues(m_task);
        // The values were taken just before this line, while the torrent still existed. That is
        // the case meant here: a pass already holding values whose handle goes dead before show()
        // uses them.
        m_peer.session().remove_torrent(m_peer.handle());
        // The session removes a torrent in its own thread, so the handle stays valid for a moment
        // after the call.
        QTRY_VERIFY_WITH_TIMEOUT(!m_peer.handle().is_valid(), 30000);
        // A marker in place of the port number: a pass that filled the tab would overwrite it.
        host.form.taskinfo_bt_globallisteningport_label->setText(QStringLiteral("kept"));
        pane.show(values, UpdateDisplay);
        QCOMPARE(host.form.taskinfo_bt_globallisteningport_label->text(), QStringLiteral("kept"));
        // The argument is in microseconds: 3723 seconds are 1 hour, 2 minutes and 3 seconds,
        // written without leading zeros.
        QCOMPARE(ApBtPane::nextAnnounceText(qint64(3723) * 1000000), QStringLiteral("1:2:3"));
    }

private:
    // The order of the members matters, since they are destroyed from the last to the first: the
    // task goes before the parameters it points to, those before the peer with the session, and
    // the folder with the seeded files goes last.
    QTemporaryDir m_dir;
    BtTestPeer m_peer;
    GlobalParams m_params;
    DownloadTask m_task;
};

QTEST_MAIN(TestBtInfoPane)
#include "test_bt_info_pane.moc"
