/*
 * Keeps header fields as an ordered list that may hold a name more than once, and judges whether a
 * reply's header can be relied on. Names are compared without regard to case. The rules work at
 * two levels: fieldLineProblem() looks at one raw line before it is split, and headerProblem()
 * looks at the finished header, using contentLengthKind() for the length. Both return an empty
 * string when nothing is wrong.
 */
#include "engine/net/ap_http_header.h"

#include "engine/net/ap_failure_reason.h"

#include <QRegularExpression>


// Leaves exactly one field of that name, in the place of the first: setting A to 9 in "A: 1, B: 2,
// a: 3" gives "A: 9, B: 2".
void ApHttpHeader::setValue(const QString& key, const QString& value)
{
    bool replaced = false;
    for (int i = 0; i < m_fields.size();) {
        if (m_fields[i].first.compare(key, Qt::CaseInsensitive) == 0) {
            if (!replaced) {
                m_fields[i].second = value;
                replaced = true;
                // The index moves on only when nothing was removed, since a removal brings the
                // next field to this place.
                ++i;
            } else {
                m_fields.removeAt(i);
            }
        } else {
            ++i;
        }
    }
    if (!replaced)
        m_fields.append(Field(key, value));
}

void ApHttpHeader::addValue(const QString& key, const QString& value)
{
    m_fields.append(Field(key, value));
}

// The first field of that name wins; a missing one and one with a null value look the same here,
// which hasKey() tells apart.
QString ApHttpHeader::value(const QString& key) const
{
    for (const Field& f : m_fields) {
        if (f.first.compare(key, Qt::CaseInsensitive) == 0)
            return f.second;
    }
    return QString();
}

bool ApHttpHeader::hasKey(const QString& key) const
{
    for (const Field& f : m_fields) {
        if (f.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Writes *length only for LengthValid, and accepts a null pointer. "5, 5" is valid as 5, "5, 6"
// and "5, x" are conflicts, and a single "x" is unknown.
ApHttpHeader::LengthKind ApHttpHeader::contentLengthKind(qint64* length) const
{
    // A transfer coding frames the body itself: a Content-Length beside it tells nothing.
    if (hasKey(QStringLiteral("Transfer-Encoding")))
        return LengthMissing;
    QStringList copies;
    for (const Field& f : m_fields) {
        if (f.first.compare(QLatin1String("Content-Length"), Qt::CaseInsensitive) == 0)
            copies += f.second.split(QLatin1Char(','));
    }
    if (copies.isEmpty())
        return LengthMissing;
    // One length is told once or repeated: any copy that says otherwise, a number or not,
    // contradicts it.
    qint64 first = -1;
    bool numbers = true;
    bool conflict = false;
    for (const QString& copy : copies) {
        const QString text = copy.trimmed();
        // At most 18 digits always fit a qint64. Comparing with 0 to 9 also refuses a sign, which
        // toLongLong() would take.
        bool digits = !text.isEmpty() && text.size() <= 18;
        for (const QChar c : text)
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digits) {
            numbers = false;
            continue;
        }
        const qint64 n = text.toLongLong();
        if (first >= 0 && n != first)
            conflict = true;
        if (first < 0)
            first = n;
    }
    if (copies.size() > 1 && (conflict || !numbers))
        return LengthConflict;
    if (!numbers)
        return LengthUnknown;
    if (length)
        *length = first;
    return LengthValid;
}

bool ApHttpHeader::contentRange(qint64* first, qint64* last, qint64* complete) const
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*bytes\\s+(\\d{1,18})-(\\d{1,18})/(\\d{1,18}|\\*)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(value(QStringLiteral("Content-Range")));
    if (!match.hasMatch())
        return false;
    const qint64 from = match.captured(1).toLongLong();
    const qint64 to = match.captured(2).toLongLong();
    const QString total = match.captured(3);
    const qint64 length = total == QLatin1String("*") ? -1 : total.toLongLong();
    if (to < from || (length >= 0 && to >= length))
        return false;
    *first = from;
    *last = to;
    *complete = length;
    return true;
}

ApHttpResponseHeader::ApHttpResponseHeader(int statusCode, const QString& reasonPhrase)
    : m_status(statusCode)
    , m_reason(reasonPhrase)
{
}

bool ApHttpResponseHeader::isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

namespace ApHttpReplyRules {

// Takes the line with or without its line break. An empty line is a problem here, having no colon,
// so the blank line that ends a header must not be passed in.
QString fieldLineProblem(const char* line, int length)
{
    int end = length;
    if (end > 0 && line[end - 1] == '\n')
        --end;
    if (end > 0 && line[end - 1] == '\r')
        --end;
    // A NUL cuts a value short for whoever reads it as text, and a lone CR ends a line for
    // some readers and not for others: either makes the field mean two things.
    for (int i = 0; i < end; ++i) {
        if (line[i] == '\0' || line[i] == '\r' || line[i] == '\n')
            return ApFailureReason::invalidReply();
    }
    if (end > 0 && (line[0] == ' ' || line[0] == '\t'))
        return QString(); // the old folded form: the line continues the field before it
    int colon = -1;
    for (int i = 0; i < end && colon < 0; ++i) {
        if (line[i] == ':')
            colon = i;
    }
    // A colon in first place means an empty name, which is refused like a missing colon.
    if (colon <= 0)
        return ApFailureReason::invalidReply();
    for (int i = 0; i < colon; ++i) {
        const char c = line[i];
        // Whether char is signed or not, bytes above 127 are refused: they are negative and fall
        // under the first test, or meet the second. A space before the colon is refused as well.
        if (c <= ' ' || c >= 127 || c == '"' || c == '(' || c == ')' || c == ',' || c == '/' || c == ';'
            || c == '<' || c == '=' || c == '>' || c == '?' || c == '@' || c == '[' || c == '\\' || c == ']'
            || c == '{' || c == '}')
            return ApFailureReason::invalidReply();
    }
    return QString();
}

QString headerProblem(const ApHttpResponseHeader& header)
{
    QStringList codings;
    for (const ApHttpHeader::Field& f : header.values()) {
        if (f.first.compare(QLatin1String("Transfer-Encoding"), Qt::CaseInsensitive) == 0)
            codings.append(f.second.trimmed());
    }
    // Joining the fields judges them as one list: "gzip" and "chunked" in two fields become "gzip,
    // chunked", which is refused, as is "chunked" given twice.
    const QString coding = codings.join(QStringLiteral(", "));
    if (!codings.isEmpty()) {
        // Only chunked frames a body the way the file was sent; any other coding would be
        // saved as coded bytes.
        if (coding.trimmed().compare(QLatin1String("chunked"), Qt::CaseInsensitive) != 0)
            return ApFailureReason::unreadableCoding(ApFailureReason::ServerWords(coding));
        return QString();
    }
    switch (header.contentLengthKind()) {
    case ApHttpHeader::LengthConflict:
        return ApFailureReason::conflictingLength();
    case ApHttpHeader::LengthUnknown:
        return ApFailureReason::unreadableLength();
    // A missing length is no problem: such a body can still end with the connection.
    default:
        return QString();
    }
}

} // namespace ApHttpReplyRules
