/*
 * Holds back what a GET request brings in until it is known whether it is a picture and what size
 * it declares. The manager wraps the base class's reply in a gate reply, which collects bytes in
 * m_held and probes them at each arrival. They then move to m_readable, from where the page reads,
 * or the reply ends with an error; that decision is made once and not taken back. The replies of
 * one manager share a budget that also remembers refused addresses for the harvest, and it has to
 * be reset before each page load.
 */
#include "plugins/picgrab/picgrab_image_gate.h"

#include "plugins/picgrab/picgrab_names.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkRequest>

#include <cstring>

namespace {

// Enough bytes to tell a picture's kind by its signature.
constexpr int kSignatureBytes = 64;

// The fragment is not part of what is fetched, so "a.png#x" and "a.png" must count as the same
// picture.
QUrl plain(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

} // namespace

void ApImageBudget::reset()
{
    m_used = 0;
    m_refused.clear();
}

bool ApImageBudget::take(const QUrl& url, QSize declared)
{
    // Widened before multiplying, since 65536 by 65536 would overflow an int. Four pictures of
    // 16384 by 4096 fill the page's 268435456 pixels exactly; a fifth is refused and takes
    // nothing.
    const qint64 pixels = qint64(declared.width()) * declared.height();
    if (!ApPicgrabNames::isBoxWithinLimits(declared.width(), declared.height())
        || m_used + pixels > kMaxPagePixels) {
        refuse(url);
        return false;
    }
    m_used += pixels;
    return true;
}

void ApImageBudget::refuse(const QUrl& url)
{
    m_refused.insert(plain(url));
}

bool ApImageBudget::wasRefused(const QUrl& url) const
{
    return m_refused.contains(plain(url));
}

ApImageProbe probeImage(const QByteArray& head, bool complete, QSize* size)
{
    // With too few bytes a picture could be mistaken for something else and let through early. A
    // complete reply is judged however short it is.
    if (head.size() < kSignatureBytes && !complete)
        return ApImageProbe::NeedMore;
    QBuffer buffer;
    buffer.setData(head);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The reader has no file name to go by, only the content. Pages, scripts and style sheets end
    // up here and are passed on without touching the budget.
    if (!reader.canRead())
        return ApImageProbe::NotAPicture;
    *size = reader.size();
    if (size->isValid())
        return ApImageProbe::Size;
    // A picture whose size does not show within its first megabyte (or at all) is taken
    // as too large.
    return complete || head.size() >= ApImageGateReply::kMaxHeadBytes ? ApImageProbe::Size : ApImageProbe::NeedMore;
}

ApImageGateReply::ApImageGateReply(QNetworkReply* inner, std::shared_ptr<ApImageBudget> budget, QObject* parent)
    : QNetworkReply(parent)
    , m_inner(inner)
    , m_budget(std::move(budget))
{
    setOperation(inner->operation());
    setRequest(inner->request());
    setUrl(inner->url());
    // The device must be open or QIODevice refuses to read from it. It is unbuffered so that
    // waiting bytes are kept in m_readable alone.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    connect(inner, &QNetworkReply::metaDataChanged, this, [this] {
        takeMetaData();
        emit metaDataChanged();
    });
    connect(inner, &QNetworkReply::readyRead, this, &ApImageGateReply::takeBytes);
    // Progress is passed on only once bytes flow, so a reply still held back announces none.
    connect(inner, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (m_state == State::Passing)
            emit downloadProgress(received, total);
    });
    connect(inner, &QNetworkReply::uploadProgress, this, &QNetworkReply::uploadProgress);
    connect(inner, &QNetworkReply::finished, this, &ApImageGateReply::innerFinished);
    connect(inner, &QNetworkReply::redirected, this, &QNetworkReply::redirected);
    connect(inner, &QNetworkReply::encrypted, this, &QNetworkReply::encrypted);
}

ApImageGateReply::~ApImageGateReply()
{
    // The inner reply stays the manager's child (the manager deletes every reply below it
    // when it goes, so it must not also be ours).
    if (m_inner)
        m_inner->deleteLater();
}

void ApImageGateReply::takeMetaData()
{
    if (!m_inner)
        return;
    setUrl(m_inner->url());
    for (const QNetworkReply::RawHeaderPair& pair : m_inner->rawHeaderPairs())
        setRawHeader(pair.first, pair.second);
    // A reply offers no list of the attributes it has, so every code below User is tried and the
    // valid ones are copied.
    for (int code = 0; code < int(QNetworkRequest::User); ++code) {
        const auto attribute = QNetworkRequest::Attribute(code);
        const QVariant value = m_inner->attribute(attribute);
        if (value.isValid())
            setAttribute(attribute, value);
    }
}

void ApImageGateReply::takeBytes()
{
    if (!m_inner || m_state == State::Refused)
        return;
    const QByteArray bytes = m_inner->readAll();
    if (m_state == State::Passing) {
        m_readable += bytes;
        if (!bytes.isEmpty())
            emit readyRead();
        return;
    }
    m_held += bytes;
    decide(false);
}

// Settles the held bytes if the probe can already tell. Otherwise the state stays Undecided and
// the next arrival, or the end of the reply, tries again.
void ApImageGateReply::decide(bool complete)
{
    QSize size;
    switch (probeImage(m_held, complete, &size)) {
    case ApImageProbe::NeedMore:
        return;
    case ApImageProbe::NotAPicture:
        break;
    case ApImageProbe::Size:
        if (!m_budget->take(url(), size)) {
            m_state = State::Refused;
            m_held.clear();
            setError(QNetworkReply::ContentAccessDenied, tr("The picture is too large"));
            if (m_inner) {
                // Disconnected before the abort, because aborting can make the inner reply report
                // its finish at once, and that would run innerFinished() in the middle of this
                // refusal.
                m_inner->disconnect(this);
                m_inner->abort();
            }
            // Marked finished before the signals go out, so a slot that asks isFinished() gets the
            // right answer. The error is sent through both the newer and the deprecated signal, as
            // a listener may use either.
            setFinished(true);
            emit errorOccurred(QNetworkReply::ContentAccessDenied);
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            emit error(QNetworkReply::ContentAccessDenied);
            QT_WARNING_POP
            emit finished();
            return;
        }
        break;
    }
    // State and buffers are settled before readyRead, since a slot may read from this reply at
    // once.
    m_state = State::Passing;
    m_readable += m_held;
    m_held.clear();
    if (!m_readable.isEmpty())
        emit readyRead();
}

void ApImageGateReply::innerFinished()
{
    if (!m_inner || m_state == State::Refused)
        return;
    // Headers and bytes that came with the end are fetched first, so that the page has everything
    // before it hears of the finish.
    takeMetaData();
    takeBytes();
    // Still undecided when the reply was, for example, shorter than 64 bytes. With `complete` set
    // the probe no longer asks for more, so this call settles it either way.
    if (m_state == State::Undecided) {
        decide(true);
        if (m_state == State::Refused)
            return;
    }
    if (m_inner->error() != QNetworkReply::NoError) {
        setError(m_inner->error(), m_inner->errorString());
        emit errorOccurred(m_inner->error());
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        emit error(m_inner->error());
        QT_WARNING_POP
    }
    setFinished(true);
    emit finished();
}

void ApImageGateReply::abort()
{
    if (m_inner && m_state != State::Refused)
        m_inner->abort(); // its finish ends this reply
}

qint64 ApImageGateReply::bytesAvailable() const
{
    return m_readable.size() + QNetworkReply::bytesAvailable();
}

qint64 ApImageGateReply::readData(char* data, qint64 maxSize)
{
    // For a sequential device 0 means nothing yet and -1 means the end, so -1 must wait until the
    // reply is finished.
    if (m_readable.isEmpty())
        return isFinished() ? -1 : 0;
    const qint64 count = qMin<qint64>(maxSize, m_readable.size());
    // A reader may ask for nothing, with no buffer at all.
    if (count <= 0)
        return 0;
    std::memcpy(data, m_readable.constData(), size_t(count));
    m_readable.remove(0, int(count));
    return count;
}

ApImageGateManager::ApImageGateManager(QObject* parent)
    : ApCappedNetworkManager(parent)
    , m_budget(std::make_shared<ApImageBudget>())
{
}

QNetworkReply* ApImageGateManager::createRequest(Operation op, const QNetworkRequest& request,
                                                 QIODevice* outgoingData)
{
    // Only GET replies are gated; those to other operations go to the page as they come.
    QNetworkReply* reply = ApCappedNetworkManager::createRequest(op, request, outgoingData);
    if (op != GetOperation)
        return reply;
    return new ApImageGateReply(reply, m_budget, this);
}
