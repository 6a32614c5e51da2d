/*
 * Adds a size check to each reply as it is created, which looks at the announced length as well as
 * the bytes received.
 */
#include "plugins/webcommon/ap_capped_network_manager.h"

#include <QNetworkReply>
#include <QPointer>

ApCappedNetworkManager::ApCappedNetworkManager(QObject* parent)
    : QNetworkAccessManager(parent)
{
}

QNetworkReply* ApCappedNetworkManager::createRequest(Operation op, const QNetworkRequest& request,
                                                      QIODevice* outgoingData)
{
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
    QPointer<QNetworkReply> guard(reply);
    // total is -1 while the length is unknown; then the received count alone triggers the abort.
    connect(reply, &QNetworkReply::downloadProgress, reply, [guard](qint64 received, qint64 total) {
        if (guard && (received > kMaxReplySize || total > kMaxReplySize))
            guard->abort();
    });
    return reply;
}
