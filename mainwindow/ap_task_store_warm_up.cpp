#include "mainwindow/ap_task_store_warm_up.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"

#include <system_error>

ApTaskStoreWarmUp::~ApTaskStoreWarmUp()
{
    wait();
}

void ApTaskStoreWarmUp::start()
{
    if (m_thread.joinable())
        return;
    try {
        m_thread = std::thread([] {
            // Read only: this object writes nothing and leaves the file as it is.
            ApSettings store(ApSettings::Access::ReadOnly);
            store.beginGroup(QLatin1String(ApKeys::Task::Group));
            store.childGroups();
        });
    } catch (const std::system_error&) {
        // Without a thread the pass parses the records itself.
    }
}

void ApTaskStoreWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
