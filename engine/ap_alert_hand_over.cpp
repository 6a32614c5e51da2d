#include "engine/ap_alert_hand_over.h"

#include "core/ap_mutex_locker.h"

#include <libtorrent/alert.hpp>
#include <libtorrent/extensions.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/session_params.hpp>

#include <memory>

namespace {

#ifdef VORLA_TSAN
class AlertHandOver : public lt::plugin
{
public:
    // Made here, called and at last destroyed in the library's threads, which take the plugin
    // over through their own hand-over.
    AlertHandOver() { ApGlobals::tsanReleasing(this); }
    ~AlertHandOver() override { ApGlobals::tsanAcquired(this); }

    lt::feature_flags_t implemented_features() override { return alert_feature; }

    // In the thread that built the alert, after it built it, under the alert queue's mutex.
    void on_alert(const lt::alert* alert) override { ApGlobals::tsanReleasing(alert); }
};
#endif

} // namespace

namespace ApAlertHandOver {

void addTo(lt::session_params& params)
{
#ifdef VORLA_TSAN
    params.extensions.push_back(std::make_shared<AlertHandOver>());
#else
    Q_UNUSED(params)
#endif
}

void pop(lt::session& session, std::vector<lt::alert*>& alerts)
{
    session.pop_alerts(&alerts);
    for (const lt::alert* alert : alerts)
        ApGlobals::tsanAcquired(alert);
}

} // namespace ApAlertHandOver
