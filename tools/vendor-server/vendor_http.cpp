/*
 * Reads the head of an HTTP request out of raw bytes and writes the head of a response, without
 * touching a socket. parseHead works on whatever has been collected so far and fills a Request,
 * whose header lookup it then uses to learn the body length. The path is stored percent-decoded,
 * which is the form that isSafePath has to be given. Each response head announces that the
 * connection closes.
 */
#include "vendor_http.h"

#include <QUrl>

namespace VendorServer {

// Names match in any case and the first match in order of arrival wins. A missing header and one
// with an empty value both give an empty array.
QByteArray Request::header(const QByteArray& name) const
{
    for (const auto& field : headers) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return field.second;
    }
    return QByteArray();
}

Response Response::text(int status, const QByteArray& body, const QByteArray& type)
{
    Response r;
    r.status = status;
    r.contentType = type;
    r.body = body;
    return r;
}

Response Response::notFound()
{
    return text(404, "Not Found\n");
}

// Starts from the beginning of the buffer on each call. When the head is refused, request may
// already hold some fields and should not be used.
ParsedHead parseHead(const QByteArray& buffer, Request& request)
{
    ParsedHead parsed;
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        // No blank line yet. The head may go on growing up to the limit; beyond it the request is
        // refused with 431.
        if (buffer.size() > MaxRequestHead) {
            parsed.result = HeadResult::Bad;
            parsed.errorStatus = 431;
        }
        return parsed;
    }
    if (end > MaxRequestHead) {
        parsed.result = HeadResult::Bad;
        parsed.errorStatus = 431;
        return parsed;
    }
    // Counts the blank line, so the body starts at this offset: "GET / HTTP/1.1" followed by the
    // blank line has end 14 and length 18.
    parsed.headLength = end + 4;
    // Set in advance so that each early return below refuses the request; only the last step
    // changes it to Complete.
    parsed.result = HeadResult::Bad;

    const QList<QByteArray> lines = buffer.left(end).split('\n');
    // Trimming removes the carriage return left by the split. Two blanks in a row yield an extra
    // empty part, so such a line is refused.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1."))
        return parsed;
    request.method = requestLine.at(0);
    request.target = requestLine.at(1);
    if (!request.target.startsWith('/'))
        return parsed;

    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const int colon = line.indexOf(':');
        if (colon <= 0)
            return parsed;
        request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }

    // The query is cut off before decoding, so an encoded question mark stays in the path:
    // "/a%3Fb?c=1" gives path "/a?b" and query "c=1".
    const int question = request.target.indexOf('?');
    const QByteArray rawPath = question < 0 ? request.target : request.target.left(question);
    request.path = QUrl::fromPercentEncoding(rawPath);
    if (question >= 0) {
        // Form encoding writes blanks as "+"; QUrlQuery leaves them alone.
        QByteArray rawQuery = request.target.mid(question + 1);
        // A real plus sign arrives as "%2B" and is not affected.
        rawQuery.replace('+', "%20");
        request.query.setQuery(QString::fromLatin1(rawQuery));
    }

    // A body is measured by Content-Length alone, so one sent with a transfer encoding is answered
    // with 411.
    if (!request.header("Transfer-Encoding").isEmpty()) {
        parsed.errorStatus = 411;
        return parsed;
    }
    const QByteArray length = request.header("Content-Length");
    if (!length.isEmpty()) {
        bool ok = false;
        parsed.contentLength = length.toLongLong(&ok);
        if (!ok || parsed.contentLength < 0)
            return parsed;
        if (parsed.contentLength > MaxRequestBody) {
            parsed.errorStatus = 413;
            return parsed;
        }
    }
    parsed.result = HeadResult::Complete;
    return parsed;
}

// Expects a decoded path, since "%2e%2e" would not match here. Whole segments are compared:
// "/a/../b" is refused, "/a/..b" is accepted.
bool isSafePath(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)) || path.contains(QLatin1Char('\\')))
        return false;
    const QStringList segments = path.split(QLatin1Char('/'));
    for (const QString& segment : segments) {
        if (segment == QLatin1String(".."))
            return false;
    }
    return true;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// The length is passed separately from the body and can be left out, in which case the closing
// connection marks the end. A Content-Type among the headers takes precedence over contentType, so
// it is not sent twice.
QByteArray serializeHead(const Response& response, qint64 contentLength, bool withLength)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    bool typeGiven = false;
    for (const auto& field : response.headers) {
        if (field.first.compare("Content-Type", Qt::CaseInsensitive) == 0)
            typeGiven = true;
        head += field.first + ": " + field.second + "\r\n";
    }
    if (!typeGiven && !response.contentType.isEmpty())
        head += "Content-Type: " + response.contentType + "\r\n";
    if (withLength)
        head += "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
    head += "Connection: close\r\n\r\n";
    return head;
}

QByteArray htmlEscape(const QString& text)
{
    // toHtmlEscaped() leaves single quotes alone. They are replaced after it, or the ampersand of
    // "&#39;" would be escaped again.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;")).toUtf8();
}

} // namespace VendorServer
