// The wait for a session's alerts of one kind, which the program's exit goes through: alerts of
// other kinds, however many keep coming, do not hold it open.
#include "engine/ap_alert_wait.h"
#include "support/bt_test_peer.h"
#include "support/testutil.h"

#include <QtTest>

#include <libtorrent/alert_types.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/session_params.hpp>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Posts session statistics (an alert the session always delivers) every 20 ms until told to
// stop or until `most` have been posted.
class AlertStream
{
public:
    AlertStream(lt::session& session, int most)
        : m_thread([this, &session, most] {
              for (int i = 0; i < most && !m_stop; ++i) {
                  session.post_session_stats();
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
              m_exhausted = !m_stop;
          })
    {
    }
    ~AlertStream() { stop(); }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    bool exhausted() const { return m_exhausted; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_exhausted{false};
    std::thread m_thread;
};

bool isStats(lt::alert* alert)
{
    return lt::alert_cast<lt::session_stats_alert>(alert) != nullptr;
}

} // namespace

class TestAlertWait : public QObject
{
    Q_OBJECT

private slots:
    void endsWhenNothingCounts_data()
    {
        QTest::addColumn<bool>("alertsKeepComing");
        QTest::newRow("no alert at all") << false;
        QTest::newRow("other alerts keep coming") << true;
    }

    // Waiting for an alert that never comes ends once nothing has counted for the patience
    // given, also while other alerts arrive all the time (a stream of 20 s at most here; the
    // patience is a tenth of a second).
    void endsWhenNothingCounts()
    {
        QFETCH(bool, alertsKeepComing);
        lt::session session(lt::session_params(BtTestPeer::loopbackSettings()));
        AlertStream stream(session, alertsKeepComing ? 1000 : 0);
        int seen = 0;
        ApAlertWait::takeUntil(
            session, 1,
            [&](lt::alert* alert) {
                seen += isStats(alert) ? 1 : 0;
                return false;
            },
            std::chrono::milliseconds(100));
        if (alertsKeepComing) {
            QVERIFY2(!stream.exhausted(), "the wait lasted as long as the other alerts came");
            stream.stop();
            QVERIFY(seen > 0);
        }
    }

    // Each alert that counts renews the patience, and the wait ends at the last one wanted.
    void endsAtTheLastWantedAlert()
    {
        lt::session session(lt::session_params(BtTestPeer::loopbackSettings()));
        AlertStream stream(session, 1000);
        int counted = 0;
        ApAlertWait::takeUntil(
            session, 5,
            [&](lt::alert* alert) {
                const bool wanted = isStats(alert);
                counted += wanted ? 1 : 0;
                return wanted;
            },
            std::chrono::milliseconds(VorlaTest::scaledMs(10000)));
        QCOMPARE(counted, 5);
        QVERIFY(!stream.exhausted());
    }
};

QTEST_GUILESS_MAIN(TestAlertWait)
#include "test_alert_wait.moc"
