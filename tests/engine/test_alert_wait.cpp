// The wait for a session's alerts of one kind, which the program's exit goes through: alerts of
// other kinds, however many keep coming, do not hold it open, and its patience runs from the
// last alert it wanted.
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

// A clock that moves only when the test moves it, so that a patience of seconds is measured
// without waiting for it.
struct StepClock
{
    using duration = std::chrono::milliseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<StepClock>;
    static constexpr bool is_steady = true;
    static time_point now() { return time_point(duration(elapsedMs.load())); }
    static std::atomic<long long> elapsedMs;
};
std::atomic<long long> StepClock::elapsedMs{0};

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

    // The patience (the exit's 10 s) counts from the last alert that counted, not from the
    // start of the wait: four wanted alerts 6 s apart are all taken, 18 s after the first.
    // Each is asked for once the one before has counted; the clock moves 6 s as it comes.
    void patienceRunsFromTheLastWantedAlert()
    {
        lt::session session(lt::session_params(BtTestPeer::loopbackSettings()));
        StepClock::elapsedMs = 0;
        int seen = 0;
        session.post_session_stats();
        ApAlertWait::takeUntil<StepClock>(session, 4, [&](lt::alert* alert) {
            if (!isStats(alert))
                return false;
            if (seen++ > 0)
                StepClock::elapsedMs += 6000;
            session.post_session_stats();
            return true;
        });
        QCOMPARE(seen, 4);
        QCOMPARE(StepClock::elapsedMs.load(), 18000LL);
    }
};

QTEST_GUILESS_MAIN(TestAlertWait)
#include "test_alert_wait.moc"
