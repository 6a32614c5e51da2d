#pragma once
// The small HTTP/1.1 surface of the stand-in vendor server: one request per connection,
// bodies sized by Content-Length, every reply closes the connection.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

namespace VendorServer {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// Largest request body the server reads; a larger one is answered with 413.
constexpr qint64 MaxRequestBody = 64 * 1024;
// Largest request head (request line plus header fields).
constexpr int MaxRequestHead = 16 * 1024;

struct Request
{
    QByteArray method;
    QByteArray target;  // as sent: path and query
    QString path;       // percent-decoded path
    QUrlQuery query;    // decoded query
    HeaderList headers;
    QByteArray body;
    QHostAddress peer;

    QByteArray header(const QByteArray& name) const;
};

struct Response
{
    int status = 200;
    QByteArray contentType;
    HeaderList headers;
    QByteArray body;

    static Response text(int status, const QByteArray& body, const QByteArray& type = "text/plain; charset=utf-8");
    static Response notFound();
};

// Parsing of the request head. Incomplete: more bytes are needed; Bad: answer `errorStatus`.
enum class HeadResult { Incomplete, Complete, Bad };
struct ParsedHead
{
    HeadResult result = HeadResult::Incomplete;
    int errorStatus = 400;
    int headLength = 0;        // bytes of the head, blank line included
    qint64 contentLength = 0;  // announced body length
};
ParsedHead parseHead(const QByteArray& buffer, Request& request);

// True when the decoded path is one the server may look up: absolute, no "..", no NUL.
bool isSafePath(const QString& path);

QByteArray reasonPhrase(int status);
// Status line and header fields; the body length is given separately because HEAD and
// "no length" replies send a different body than the one they describe.
QByteArray serializeHead(const Response& response, qint64 contentLength, bool withLength);

QByteArray htmlEscape(const QString& text);

} // namespace VendorServer
