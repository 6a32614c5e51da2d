#pragma once
// Pictures are measured before the page's engine may decode them: a reply whose picture
// declares a size beyond the harvest's box limits, or beyond what is left of the page's
// budget, is refused, so a small file that unpacks to gigabytes never gets that far.
#include "plugins/webcommon/ap_capped_network_manager.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QUrl>

#include <memory>

// The pixels one page may bring in, shared by the replies of its load.
class ApImageBudget
{
public:
    // Four full-size boxes: about 1 GiB of decoded pictures at 4 bytes a pixel.
    static constexpr qint64 kMaxPagePixels = 4 * 64LL * 1024 * 1024;

    void reset();
    // Takes the picture's pixels from the budget; false (and nothing taken) when it does
    // not fit the box limits or what is left.
    bool take(const QUrl& url, QSize declared);
    void refuse(const QUrl& url);
    bool wasRefused(const QUrl& url) const;

private:
    qint64 m_used = 0;
    QSet<QUrl> m_refused;
};

// What the first bytes of a reply say about it.
enum class ApImageProbe { NotAPicture, NeedMore, Size };
ApImageProbe probeImage(const QByteArray& head, bool complete, QSize* size);

// Stands between a reply and the page: holds the bytes until the picture's declared size
// is known, then passes everything on or ends the reply with an error.
class ApImageGateReply : public QNetworkReply
{
    Q_OBJECT
public:
    // Past this many bytes without a readable size, a picture is refused.
    static constexpr int kMaxHeadBytes = 1024 * 1024;

    ApImageGateReply(QNetworkReply* inner, std::shared_ptr<ApImageBudget> budget, QObject* parent = nullptr);
    ~ApImageGateReply() override;

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    enum class State { Undecided, Passing, Refused };
    void takeMetaData();
    void takeBytes();
    void decide(bool complete);
    void innerFinished();

    QPointer<QNetworkReply> m_inner;
    std::shared_ptr<ApImageBudget> m_budget;
    State m_state = State::Undecided;
    QByteArray m_held;
    QByteArray m_readable;
};

// The page's network access with every reply behind a gate; one budget per page load.
class ApImageGateManager : public ApCappedNetworkManager
{
    Q_OBJECT
public:
    explicit ApImageGateManager(QObject* parent = nullptr);
    ApImageBudget& budget() { return *m_budget; }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    std::shared_ptr<ApImageBudget> m_budget;
};
