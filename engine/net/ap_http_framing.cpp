/*
 * Runs a reply's body through a state machine: start() picks the first state from the framing
 * kind, and take() loops over the states until it lacks input or room, is done or is broken. A
 * chunked body circles through size line, data and line break until a size of 0 leads to the
 * trailer, whose empty line ends it. m_left, the bytes the current body or chunk still owes, is
 * shared by take() and the direct route of bodyWanted() and tookBody(), so a caller can switch
 * between them.
 */
#include "engine/net/ap_http_framing.h"

#include <QCoreApplication>

#include <limits>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("ApHttpFraming", text);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

// Resets all state of the body before, a broken one included. A length of 0 is done at once, since
// no data byte would ever come to move the state on.
void ApHttpFraming::start(Kind kind, qint64 length)
{
    m_kind = kind;
    m_left = kind == Length ? length : 0;
    m_trailerTaken = 0;
    m_problem.clear();
    switch (kind) {
    case NoBody:
        m_state = StateDone;
        break;
    case Length:
        m_state = length > 0 ? StateData : StateDone;
        break;
    case Chunked:
        m_state = StateSize;
        break;
    case UntilClose:
        m_state = StateData;
        break;
    }
}

ApHttpFraming::Result ApHttpFraming::broken(const QString& why)
{
    m_state = StateBroken;
    m_problem = why;
    return Broken;
}

bool ApHttpFraming::takeLine(QByteArray& in, QByteArray* line)
{
    const int end = in.indexOf('\n');
    if (end < 0)
        return false;
    *line = in.left(end);
    in.remove(0, end + 1);
    if (line->endsWith('\r'))
        line->chop(1);
    return true;
}

// Leaves the size in m_left only when the whole line is accepted: "1a;x=1" gives 1 * 16 + 10 = 26.
// Leading zeros are not counted, so "000" is a valid 0, while a line without a digit is refused.
bool ApHttpFraming::parseSize(const QByteArray& line)
{
    // chunk-size = 1*HEXDIG, then optional whitespace and ";extensions", which say nothing
    // about where the chunk ends.
    int i = 0;
    int significant = 0;
    qint64 size = 0;
    for (; i < line.size(); ++i) {
        const int digit = hexValue(line.at(i));
        if (digit < 0)
            break;
        if (size == 0 && digit == 0)
            continue; // leading zeros say nothing
        // 15 hex digits hold every length a file system takes; more is no length at all.
        if (++significant > 15)
            return false;
        size = size * 16 + digit;
    }
    if (i == 0)
        return false;
    while (i < line.size() && (line.at(i) == ' ' || line.at(i) == '\t'))
        ++i;
    if (i < line.size() && line.at(i) != ';')
        return false;
    m_left = size;
    return true;
}

ApHttpFraming::Result ApHttpFraming::take(QByteArray& in, QByteArray& out, qint64 room)
{
    for (;;) {
        switch (m_state) {
        case StateDone:
            return Done;
        case StateBroken:
            return Broken;
        case StateData: {
            // Running out of room also answers NeedMore, with the unused bytes still in `in`: for
            // a chunk "hello" and a room of 3, "hel" goes out and m_left stays at 2 for the next
            // call.
            if (in.isEmpty() || room <= 0)
                return NeedMore;
            qint64 n = qMin<qint64>(in.size(), room);
            if (m_kind != UntilClose)
                n = qMin(n, m_left);
            out.append(in.constData(), int(n));
            in.remove(0, int(n));
            room -= n;
            if (m_kind == UntilClose)
                continue;
            m_left -= n;
            if (m_left == 0)
                m_state = m_kind == Chunked ? StateDataEnd : StateDone;
            continue;
        }
        // A lone CR waits, as its LF may come with the next bytes.
        case StateDataEnd: {
            // A chunk's data ends exactly at its line break.
            if (in.isEmpty() || (in.size() == 1 && in.at(0) == '\r'))
                return NeedMore;
            if (in.startsWith("\r\n"))
                in.remove(0, 2);
            else if (in.startsWith('\n'))
                in.remove(0, 1);
            else
                return broken(tr("A chunk of the reply is longer than its size line says"));
            m_state = StateSize;
            continue;
        }
        case StateSize: {
            QByteArray line;
            if (!takeLine(in, &line)) {
                // Without this limit a line that never ends would grow `in` for ever. The length
                // is tested again below because a long line can also arrive complete.
                if (in.size() > MaxLineLength)
                    return broken(tr("A chunk-size line of the reply is too long"));
                return NeedMore;
            }
            if (line.size() > MaxLineLength || !parseSize(line))
                return broken(tr("A chunk-size line of the reply is not a size: %1")
                                  .arg(QString::fromLatin1(line.left(40).toPercentEncoding(" ;=\"."))));
            m_state = m_left == 0 ? StateTrailer : StateData;
            continue;
        }
        case StateTrailer: {
            QByteArray line;
            if (!takeLine(in, &line)) {
                if (m_trailerTaken + in.size() > MaxTrailerLength)
                    return broken(tr("The reply's trailer is too long"));
                return NeedMore;
            }
            // The 2 stands for the line break, so that many short lines reach the limit too.
            m_trailerTaken += line.size() + 2;
            if (m_trailerTaken > MaxTrailerLength)
                return broken(tr("The reply's trailer is too long"));
            if (line.isEmpty())
                m_state = StateDone;
            continue;
        }
        }
    }
}

// Bytes still in `in` come before those on the connection, so take() has to empty it before the
// caller reads directly.
qint64 ApHttpFraming::bodyWanted() const
{
    if (m_state != StateData)
        return 0;
    return m_kind == UntilClose ? std::numeric_limits<qint64>::max() : m_left;
}

// n may be at most what bodyWanted() gave: the end is found by m_left being exactly 0.
void ApHttpFraming::tookBody(qint64 n)
{
    if (m_state != StateData || m_kind == UntilClose)
        return;
    m_left -= n;
    if (m_left == 0)
        m_state = m_kind == Chunked ? StateDataEnd : StateDone;
}

ApHttpFraming::Result ApHttpFraming::atClose()
{
    if (m_state == StateDone || (m_kind == UntilClose && m_state == StateData)) {
        m_state = StateDone;
        return Done;
    }
    if (m_state == StateBroken)
        return Broken;
    // Cut short: the reply's own words say more than any text here.
    return broken(QString());
}
