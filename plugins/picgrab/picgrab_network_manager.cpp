/*
 * Creates replies through the base class and aborts one as soon as its received or announced size
 * passes kMaxReplySize.
 */
#include "plugins/picgrab/picgrab_network_manager.h"

#include <QNetworkReply>
#include <QPointer>

ApPicgrabNetworkManager::ApPicgrabNetworkManager(QObject* parent)
    : QNetworkAccessManager(parent)
{
}

QNetworkReply* ApPicgrabNetworkManager::createRequest(Operation op, const QNetworkRequest& request,
                                                      QIODevice* outgoingData)
{
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
    QPointer<QNetworkReply> guard(reply);
    connect(reply, &QNetworkReply::downloadProgress, reply, [guard](qint64 received, qint64 total) {
        // An unknown total is reported as -1 and never exceeds the limit; then the received bytes
        // decide.
        if (guard && (received > kMaxReplySize || total > kMaxReplySize))
            guard->abort();
    });
    return reply;
}
