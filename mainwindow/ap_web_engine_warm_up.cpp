#include "mainwindow/ap_web_engine_warm_up.h"

#include "core/ap_queued_call.h"

#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>

#include <cerrno>
#include <dlfcn.h>
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// Below the window's threads: on a busy machine the window's first frame and its answers to
// the user come first. The helper process the media framework starts inherits it.
void lowerThisThreadsPriority()
{
#ifdef __linux__
    const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, thread);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, thread, qMin(nice + 10, 19));
#endif
}

} // namespace

ApWebEngineWarmUp::ApWebEngineWarmUp(QObject* parent)
    : QObject(parent)
{
    m_thread = std::thread([this] {
        lowerThisThreadsPriority();
        warmMimeDatabase();
        warmImageFormats();
        warmMediaFramework();
        QMetaObject::invokeMethod(this, ApGlobals::queuedCall([this] { finish(); }), Qt::QueuedConnection);
    });
}

ApWebEngineWarmUp::~ApWebEngineWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

void ApWebEngineWarmUp::finish()
{
    m_ready = true;
    emit ready();
}

void ApWebEngineWarmUp::warmMimeDatabase()
{
    // The first query loads the shared database for every later one.
    const QMimeDatabase database;
    database.mimeTypeForName(QStringLiteral("text/html"));
    database.mimeTypeForFile(QStringLiteral("page.js"), QMimeDatabase::MatchExtension);
}

void ApWebEngineWarmUp::warmImageFormats()
{
    // Reads the image plug-ins' descriptions; no plug-in is loaded for it.
    QImageReader::supportedMimeTypes();
    QImageWriter::supportedMimeTypes();
}

bool ApWebEngineWarmUp::warmMediaFramework()
{
    // The web engine links GStreamer and starts it itself: looked up in the process, so an
    // engine built without it leaves nothing to do. Starting it is thread-safe and done once;
    // the engine's own call then returns at once.
    using InitCheck = int (*)(int*, char***, void**);
    const auto initCheck = reinterpret_cast<InitCheck>(dlsym(RTLD_DEFAULT, "gst_init_check"));
    return initCheck && initCheck(nullptr, nullptr, nullptr) != 0;
}
