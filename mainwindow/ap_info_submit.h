#pragma once
// Posts one form text to a URL; the reply arrives through `manager`'s finished(). Also the
// reader of the self-IP script's reply. GUI thread.
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

class ApInfoSubmit : public QObject
{
    Q_OBJECT
public:
    // The object never takes a parent: its owner holds it by value.
    explicit ApInfoSubmit(QObject* parent = nullptr);

    // Sends the POST and returns true; the outcome arrives later.
    bool submit(const QString& url, const QString& text);

    // The address in a self-IP reply ("...@[vrl]@selfip=>ADDRESS@[vrl]@..."), or "" when the
    // reply holds none. Only a dotted IPv4 address counts: anything else would replace a good
    // earlier value with one that the pages read as address 0.
    static QString selfIpFromReply(const QByteArray& body);

    // Replies are read up to this size; the answer is a few dozen bytes.
    static constexpr qint64 MaxReplyBytes = 64 * 1024;

    QNetworkAccessManager manager;
};
