#pragma once
#include <QNetworkAccessManager>

// The helper programs' page loads: any reply that grows beyond 64 MiB is aborted, so a
// hostile page cannot fill the memory.
class ApCappedNetworkManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxReplySize = 64LL * 1024 * 1024;
    explicit ApCappedNetworkManager(QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;
};
