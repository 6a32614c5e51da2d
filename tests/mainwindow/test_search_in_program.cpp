// The tool-bar search of the program as main builds it, against the vendor-server stand-in:
// the shipped search page shows the server's results, also for a search asked for at once after
// the show, and a result's torrent link becomes a BitTorrent task without a dialog.
#include "support/app/vorla_app_fixture.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include "mainwindow/ap_page_gate.h"
#include "mainwindow/main_window.h"
#include "widgets/ap_search_toolbar.h"

#include <QCommandLinkButton>
#include <QSignalSpy>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QWebElement>
#include <QWebFrame>
#include <QWidget>

// Drives the whole main window through three searches, from typed keys to the results in the
// page's DOM. One fixture member serves all the tests: it is prepared once, then each test starts
// the program, works on its window and stops it at the end. Widgets are reached by object name,
// page content through JavaScript run in the main frame, and internal state through the test
// access helper. Since fetching, page loading and searching finish in the event loop, the tests
// poll for results, while plain checks mark what must already hold when a call returns.
class TestSearchInProgram : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the test functions and skips them all if it fails, so a fixture
    // that cannot be prepared is reported once, with its own error text.
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_fixture.prepare(&error), qPrintable(error));
    }

    void searchShowsResultsAndTakesATorrent()
    {
        m_fixture.start();
        MainWindow& window = m_fixture.window();
        window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The flag turns true only once the fetch's answer has been acted on, not merely received,
        // so the page and tool-bar state can be checked right after it without polling.
        QTRY_VERIFY_WITH_TIMEOUT(VorlaTest::inside(window).bundleFetchDone, 30000);
        QVERIFY(VorlaTest::inside(window).searchPageReady);
        QVERIFY(window.toolbarSearch->isEnabled());
        QWebFrame* page = VorlaTest::child<WebView>(window, "searchView")->page()->mainFrame();
        // The page has loaded its script and sees its bridge.
        QTRY_COMPARE_WITH_TIMEOUT(
            page->evaluateJavaScript(QStringLiteral("typeof searchBt + ' ' + typeof webFrameTalker")).toString(),
            QStringLiteral("function object"), 10000);

        QLineEdit* field = window.toolbarSearch->findChild<QLineEdit*>();
        QVERIFY(field);
        field->setFocus(); // the field shows its hint text until it has the focus
        field->clear();
        QTest::keyClicks(field, QStringLiteral("sample"));
        QTest::keyClick(field, Qt::Key_Return);
        // Checked without waiting: handling the Return key must itself mark the search as running.
        QVERIFY(window.searchRunning);
        // Until a result row exists, querySelector gives null and the script fails, which yields
        // an empty string here, so the comparison keeps polling instead of ending the test.
        QTRY_COMPARE_WITH_TIMEOUT(
            page->evaluateJavaScript(QStringLiteral("document.querySelector('#results_0 tbody tr td').textContent"))
                .toString(),
            QStringLiteral("Sample Data Files"), 15000);
        QTRY_VERIFY(!window.searchRunning); // the busy animation stopped

        // The test never selects this page itself, so the search must have brought it to the
        // front.
        QCOMPARE(VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")->currentWidget(),
                 VorlaTest::child<QWidget>(window, "search_stackedPage"));
        // The click below needs coordinates in a view that is laid out; a hidden or zero-height
        // view has no spot to hit.
        QTRY_VERIFY(VorlaTest::child<WebView>(window, "searchView")->isVisible()
                    && VorlaTest::child<WebView>(window, "searchView")->height() > 0);
        // Taken before the click, so the check below is for exactly one added row, whatever the
        // table already held.
        const int rows = VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->rowCount();
        QRect link;
        // The assignment sits inside the polled condition so that the element is looked up again
        // on each try. A missing element gives an empty rectangle, which is not valid.
        QTRY_VERIFY((link = page->findFirstElement(QStringLiteral("#results_0 a.download")).geometry()).isValid());
        QTest::mouseClick(VorlaTest::child<WebView>(window, "searchView"), Qt::LeftButton, Qt::NoModifier,
                          link.center());
        QTRY_COMPARE_WITH_TIMEOUT(VorlaTest::child<QTableWidget>(window, "maindownloads_tableWidget")->rowCount(),
                                  rows + 1, 20000);
        const QString key = VorlaTest::inside(window).newTaskDialog().newTaskKey;
        QCOMPARE(VorlaAppFixture::storedValue(QStringLiteral("DownloadTasks/%1/TaskType").arg(key)).toInt(), 0);
        QVERIFY(!VorlaTest::inside(window).newTaskDialog().isVisible());
        QCOMPARE(m_fixture.messages(), QStringList());
        m_fixture.stop();
    }

    void enterInThePageFieldSearchesAndAnEmptyAnswerSaysSo()
    {
        m_fixture.start();
        MainWindow& window = m_fixture.window();
        window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(VorlaTest::inside(window).bundleFetchDone, 30000);
        // No tool-bar search brings the page forward in this test, so it is selected directly.
        VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget")
            ->setCurrentWidget(VorlaTest::child<QWidget>(window, "search_stackedPage"));
        QTRY_VERIFY(VorlaTest::child<WebView>(window, "searchView")->isVisible()
                    && VorlaTest::child<WebView>(window, "searchView")->height() > 0);
        QWebFrame* page = VorlaTest::child<WebView>(window, "searchView")->page()->mainFrame();
        QTRY_COMPARE_WITH_TIMEOUT(page->evaluateJavaScript(QStringLiteral("typeof searchBt")).toString(),
                                  QStringLiteral("function"), 10000);
        // Reads the computed style rather than the element's own attribute, so a rule from a style
        // sheet counts too.
        const auto noticeShown = [page] {
            return page->evaluateJavaScript(QStringLiteral("getComputedStyle(document.getElementById('noresults')).display"))
                       .toString() == QLatin1String("block");
        };
        const auto rows = [page] {
            return page->evaluateJavaScript(QStringLiteral("document.querySelectorAll('#results_0 tbody tr').length"))
                .toInt();
        };

        // Typed into the page's own field and sent with Enter, as a user does.
        VorlaTest::child<WebView>(window, "searchView")->setFocus();
        // Both focuses are needed: the view receives the key events, and the page passes them to
        // its focused element.
        page->evaluateJavaScript(QStringLiteral("document.getElementById('search_input_0').focus()"));
        QTest::keyClicks(VorlaTest::child<WebView>(window, "searchView"), QStringLiteral("sample"));
        QTest::keyClick(VorlaTest::child<WebView>(window, "searchView"), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(rows() > 0, 15000);
        QVERIFY(!noticeShown());

        // Without clearing, the new text would be added to "sample". The field still has the focus
        // from the first search, so it is not set again.
        page->evaluateJavaScript(QStringLiteral("document.getElementById('search_input_0').value = ''"));
        QTest::keyClicks(VorlaTest::child<WebView>(window, "searchView"), QStringLiteral("zzqxnothing"));
        QTest::keyClick(VorlaTest::child<WebView>(window, "searchView"), Qt::Key_Return);
        // The notice was hidden after the first search, so its appearance marks the second answer.
        // Counting rows before that could still find the first search's results.
        QTRY_VERIFY_WITH_TIMEOUT(noticeShown(), 15000);
        QCOMPARE(rows(), 0);
        QCOMPARE(page->evaluateJavaScript(QStringLiteral("document.getElementById('noresults').textContent")).toString(),
                 QStringLiteral("No results were found."));
        m_fixture.stop();
    }

    void aSearchAskedForAtOnceAfterTheShowWorks()
    {
        // The window as main shows it, but kept from painting: the fetch's answer then meets a
        // window whose first frame is not out, and the search page waits for it.
        VorlaAppFixture::storeValue(QStringLiteral("Config/General/ShowFloatingWindowFlag"), 0);
        m_fixture.start();
        MainWindow& window = m_fixture.window();
        QVERIFY(window.isVisible());
        // Must come before the first wait below, because running the event loop could paint the
        // first frame and release the held work.
        window.setUpdatesEnabled(false);
        // The spy counts only signals sent after it is created, so nothing that runs the event
        // loop may be put between the start and this line.
        QSignalSpy answered(&VorlaTest::inside(window).bundleFetcher, &ApQuickUrlDownloader::fileDownloadedToDisk);
        QTRY_VERIFY_WITH_TIMEOUT(answered.count() == 1, 30000);
        QVERIFY(VorlaTest::inside(window).pageGate->holding());
        QVERIFY(!VorlaTest::inside(window).bundleFetchDone);

        // The Search button at once shows the search page.
        auto* bottom = VorlaTest::child<QStackedWidget>(window, "bottom_stackedWidget");
        // Painting is still off, so no frame can release the held work; the plain checks that
        // follow require the click to have done it.
        QTest::mouseClick(VorlaTest::child<QCommandLinkButton>(window, "search_commandLinkButton"), Qt::LeftButton);
        QVERIFY(VorlaTest::inside(window).bundleFetchDone);
        QVERIFY(VorlaTest::inside(window).searchPageReady);
        QCOMPARE(bottom->currentWidget(), VorlaTest::child<QWidget>(window, "search_stackedPage"));
        QVERIFY(window.toolbarSearch->isEnabled());

        // A search typed at once, while the page still loads, goes in once it has loaded.
        QLineEdit* field = window.toolbarSearch->findChild<QLineEdit*>();
        QVERIFY(field);
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, QStringLiteral("sample"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(window.searchRunning);
        // Turned on only after the search has been entered, so that everything up to here happens
        // without a first frame.
        window.setUpdatesEnabled(true);
        QWebFrame* page = VorlaTest::child<WebView>(window, "searchView")->page()->mainFrame();
        QTRY_COMPARE_WITH_TIMEOUT(
            page->evaluateJavaScript(QStringLiteral("document.querySelector('#results_0 tbody tr td').textContent"))
                .toString(),
            QStringLiteral("Sample Data Files"), 15000);
        QTRY_VERIFY(!window.searchRunning);
        QCOMPARE(m_fixture.messages(), QStringList());
        m_fixture.stop();
    }

private:
    VorlaAppFixture m_fixture;
};

VORLA_APP_TEST_MAIN(TestSearchInProgram)
#include "test_search_in_program.moc"
