#include "core/ap_resource_bundle_check.h"

#include <QSet>
#include <QVector>

namespace ApUtilities {

namespace {

constexpr quint16 CompressedFlag = 0x01;
constexpr quint16 DirectoryFlag = 0x02;
constexpr quint16 CompressedZstdFlag = 0x04;
// More nodes than any bundle we ship or fetch: a bound on the work a hostile file can cause.
constexpr qint64 MaxNodes = 200000;

class Reader
{
public:
    explicit Reader(const QByteArray& bytes) : m_data(reinterpret_cast<const uchar*>(bytes.constData())), m_size(bytes.size()) {}

    bool holds(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= m_size && length <= m_size - offset;
    }
    // Big-endian values; callers check the range first.
    quint32 u32(qint64 at) const
    {
        return quint32(m_data[at]) << 24 | quint32(m_data[at + 1]) << 16 | quint32(m_data[at + 2]) << 8
               | quint32(m_data[at + 3]);
    }
    quint16 u16(qint64 at) const { return quint16(m_data[at] << 8 | m_data[at + 1]); }

private:
    const uchar* m_data;
    qint64 m_size;
};

} // namespace

bool isWellFormedResourceBundle(const QByteArray& bytes)
{
    const Reader file(bytes);
    if (!file.holds(0, 20) || !bytes.startsWith("qres"))
        return false;
    const quint32 version = file.u32(4);
    if (version < 1 || version > 3)
        return false;
    if (version >= 3 && !file.holds(0, 24))
        return false;
    const qint64 tree = file.u32(8);
    const qint64 data = file.u32(12);
    const qint64 names = file.u32(16);
    // A node: name offset (4), flags (2), then children count and first child (4 + 4) for a
    // folder, or country, language (2 + 2) and data offset (4) for a file; from version 2 on
    // followed by the modification time (8).
    const qint64 nodeSize = version >= 2 ? 22 : 14;

    const auto nameIsInside = [&](qint64 nameOffset) {
        const qint64 at = names + nameOffset;
        return file.holds(at, 6) && file.holds(at + 6, qint64(file.u16(at)) * 2);
    };

    QVector<qint64> pending{0};
    QSet<qint64> seen{0};
    while (!pending.isEmpty()) {
        const qint64 node = pending.takeLast();
        const qint64 at = tree + node * nodeSize;
        if (!file.holds(at, nodeSize))
            return false;
        const quint16 flags = file.u16(at + 4);
        if (node != 0 && !nameIsInside(file.u32(at)))
            return false;
        if (flags & DirectoryFlag) {
            const qint64 count = file.u32(at + 6);
            const qint64 first = file.u32(at + 10);
            if (count == 0)
                continue;
            // Every child must be a whole node inside the file.
            if (!file.holds(tree + first * nodeSize, count * nodeSize))
                return false;
            for (qint64 child = first; child < first + count; ++child) {
                if (seen.contains(child))
                    return false; // a folder reached twice: a cycle or a shared child
                if (seen.size() >= MaxNodes)
                    return false;
                seen.insert(child);
                pending.append(child);
            }
        } else {
            if (node == 0)
                return false; // the root is a folder
            const qint64 block = data + qint64(file.u32(at + 10));
            if (!file.holds(block, 4))
                return false;
            const qint64 length = file.u32(block);
            if (!file.holds(block + 4, length))
                return false;
            if ((flags & CompressedFlag) && length < 4)
                return false;
            if ((flags & CompressedZstdFlag) && version < 3)
                return false;
        }
    }
    return true;
}

} // namespace ApUtilities
