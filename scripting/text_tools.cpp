#include "scripting/text_tools.h"

#include <set>
#include <unordered_map>
#include <vector>

namespace {

// cleanURL's rule, pass by pass: the first "%" and the up to two characters behind it form
// an escape; every occurrence of that escape text becomes the character of its code; a
// "%" so produced (from "%25") takes part in later passes. Done on the text itself, each
// pass would scan the whole text, quadratic in the number of escapes. Here the text is a
// linked list of its characters and every "%" is indexed by the escape text it starts, so
// a pass touches only the occurrences it replaces: O(n log n) in all.
class EscapeDecoder
{
public:
    explicit EscapeDecoder(const QString& text)
        : ch(text.begin(), text.end())
        , next(size_t(text.size()))
        , prev(size_t(text.size()))
        , keyOf(size_t(text.size()), 0)
        , indexed(size_t(text.size()), false)
        , removed(size_t(text.size()), false)
        , stamp(size_t(text.size()), 0)
    {
        const int n = text.size();
        for (int i = 0; i < n; ++i) {
            next[size_t(i)] = i + 1 < n ? i + 1 : -1;
            prev[size_t(i)] = i - 1;
        }
        head = n > 0 ? 0 : -1;
        for (int i = 0; i < n; ++i) {
            if (ch[size_t(i)] == QLatin1Char('%'))
                index(i);
        }
    }

    QString decode()
    {
        // Everything before the first "%" is final, and a pass leaves no "%" before it:
        // the first "%" only moves on.
        int first = head;
        for (int pass = 1;; ++pass) {
            while (first >= 0 && !indexed[size_t(first)])
                first = next[size_t(first)];
            if (first < 0)
                break;
            const quint64 key = keyOf[size_t(first)];
            const int length = int(key >> 48);
            const QChar c = QChar(ushort(codeOf(key)));
            const std::vector<int> found = matches(first, key);
            // The "%"s whose escape text a replacement changes: the matched ones, the
            // characters they swallow and the two before each.
            std::vector<int> touched;
            const auto touch = [&](int node) {
                if (stamp[size_t(node)] != pass) {
                    stamp[size_t(node)] = pass;
                    touched.push_back(node);
                }
            };
            for (const int q : found) {
                int at = q;
                for (int k = 0; k < length && at >= 0; ++k, at = next[size_t(at)])
                    touch(at);
                for (int k = 0, back = prev[size_t(q)]; k < 2 && back >= 0; ++k, back = prev[size_t(back)])
                    touch(back);
            }
            for (const int t : touched)
                unindex(t);
            for (const int q : found) {
                ch[size_t(q)] = c;
                for (int k = 1; k < length; ++k)
                    unlink(next[size_t(q)]);
            }
            for (const int t : touched) {
                if (!removed[size_t(t)] && ch[size_t(t)] == QLatin1Char('%'))
                    index(t);
            }
        }
        QString out;
        for (int at = head; at >= 0; at = next[size_t(at)])
            out.append(ch[size_t(at)]);
        return out;
    }

private:
    // The escape text starting at a node, packed: its length and its up to three characters.
    quint64 keyAt(int node) const
    {
        quint64 key = 0;
        int length = 0;
        for (int at = node; at >= 0 && length < 3; at = next[size_t(at)], ++length)
            key |= quint64(ch[size_t(at)].unicode()) << (32 - 16 * length);
        return key | (quint64(length) << 48);
    }

    static int codeOf(quint64 key)
    {
        const int length = int(key >> 48);
        QString digits;
        for (int k = 1; k < length; ++k)
            digits.append(QChar(ushort((key >> (32 - 16 * k)) & 0xFFFF)));
        bool ok = false;
        const int code = digits.toInt(&ok, 16);
        return ok ? code : 0;
    }

    // Occurrences of the escape text of the first "%", without overlaps, left to right.
    std::vector<int> matches(int first, quint64 key) const
    {
        const int length = int(key >> 48);
        std::vector<int> candidates;
        if (length == 3) {
            const auto it = byEscape.find(key);
            candidates.assign(it->second.begin(), it->second.end());
        } else {
            // A short escape ends the text, so every "%" left is among its last two
            // characters: none but the first can hold the same text.
            candidates.push_back(first);
        }
        std::vector<int> found;
        int blockedA = -1;
        int blockedB = -1;
        for (const int q : candidates) {
            if (q == blockedA || q == blockedB)
                continue;
            found.push_back(q);
            blockedA = length > 1 ? next[size_t(q)] : -1;
            blockedB = length > 2 && blockedA >= 0 ? next[size_t(blockedA)] : -1;
        }
        return found;
    }

    void index(int node)
    {
        const quint64 key = keyAt(node);
        keyOf[size_t(node)] = key;
        byEscape[key].insert(node);
        indexed[size_t(node)] = true;
    }

    void unindex(int node)
    {
        if (!indexed[size_t(node)])
            return;
        indexed[size_t(node)] = false;
        const auto it = byEscape.find(keyOf[size_t(node)]);
        it->second.erase(node);
        if (it->second.empty())
            byEscape.erase(it);
    }

    void unlink(int node)
    {
        if (node < 0)
            return;
        unindex(node);
        const int before = prev[size_t(node)];
        const int after = next[size_t(node)];
        if (before >= 0)
            next[size_t(before)] = after;
        else
            head = after;
        if (after >= 0)
            prev[size_t(after)] = before;
        removed[size_t(node)] = true;
    }

    std::vector<QChar> ch;
    std::vector<int> next;
    std::vector<int> prev;
    std::vector<quint64> keyOf;
    std::vector<bool> indexed; // a "%" indexed under keyOf
    std::vector<bool> removed;
    std::vector<int> stamp; // the last pass that touched a node
    int head = -1;
    std::unordered_map<quint64, std::set<int>> byEscape;
};

} // namespace

QString copy(QString text, int start, int end)
{
    if (end > text.length())
        end = text.length();
    // QString::mid takes a negative length as "the whole rest".
    if (end < 0 || start >= end)
        return QString();
    if (start < 0)
        start = 0;
    return text.mid(start, end - start);
}

QString copyBetween(QString text, QString startMarker, QString endMarker)
{
    const int start = text.indexOf(startMarker, 0, Qt::CaseSensitive);
    if (start < 0)
        return QString();
    const int from = start + startMarker.length();
    const int end = text.indexOf(endMarker, from, Qt::CaseSensitive);
    if (end < 0)
        return QString();
    return copy(text, from, end);
}

QString cleanURL(QString url)
{
    const int query = url.indexOf(QLatin1Char('?'));
    const int percent = url.indexOf(QLatin1Char('%'));
    // Escapes that belong to a query stay encoded.
    if (query >= 0 && percent >= 0 && query < percent)
        return url;
    if (percent < 0)
        return url;
    return EscapeDecoder(url).decode();
}
