#pragma once
// The header value types the engine passes around (a request's fields, a reply's status and
// fields), and the rules a reply's header must keep before its body is taken.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Ordered header fields with case-insensitive look-up: a request's fields, a reply's fields.
class ApHttpHeader {
public:
    using Field = QPair<QString, QString>;

    // Replaces the first field of that name (dropping any further ones) or appends it.
    void setValue(const QString& key, const QString& value);
    // Appends a field, also when one of that name exists.
    void addValue(const QString& key, const QString& value);
    QString value(const QString& key) const;
    bool hasKey(const QString& key) const;
    const QList<Field>& values() const { return m_fields; }

    // How the Content-Length field reads. Repeated fields arrive folded into one
    // comma-separated value: equal copies count once, copies that are not all the same
    // number contradict each other, and a lone value that is not a decimal number says
    // nothing about the length. A reply framed by a Transfer-Encoding has no length here.
    enum LengthKind { LengthMissing, LengthValid, LengthConflict, LengthUnknown };
    LengthKind contentLengthKind(qint64* length = nullptr) const;
    // A 206's "Content-Range: bytes first-last/complete"; complete is -1 for "*". False when
    // the field is missing or malformed.
    bool contentRange(qint64* first, qint64* last, qint64* complete) const;

private:
    QList<Field> m_fields;
};

class ApHttpResponseHeader : public ApHttpHeader {
public:
    ApHttpResponseHeader() = default;
    ApHttpResponseHeader(int statusCode, const QString& reasonPhrase);

    int statusCode() const { return m_status; }
    QString reasonPhrase() const { return m_reason; }
    // The statuses that send the request on to their Location: 308 keeps the method and the
    // request as 307 does.
    static bool isRedirect(int status);

private:
    int m_status = 0;
    QString m_reason;
};

// What a reply's header may not hold, checked line by line as it arrives and as a whole
// before the first body byte is taken. Each returns the reason a reply breaks a rule, or an
// empty string.
namespace ApHttpReplyRules {
// One field line (or a continuation line) as the server sent it, line end included.
QString fieldLineProblem(const char* line, int length);
// A complete header whose status is final: its length and its transfer coding.
QString headerProblem(const ApHttpResponseHeader& header);
} // namespace ApHttpReplyRules
