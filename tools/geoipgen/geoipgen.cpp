// Writes the country table "ldb.vrlc" from a legacy GeoIP country database.
//
// Usage: geoipgen <GeoIP.dat> <output>
//
// The IPv4 space is walked range by range; each range holding a country becomes
// one record "[CC:first,last]" (addresses as unsigned decimal numbers), records
// written back to back without separators. The whole text is then compressed in
// Qt's qCompress layout (big-endian length + zlib stream), which the reader expects.
#include <GeoIP.h>

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <cstring>

namespace {

bool parseDotted(const char* text, quint32* out)
{
    unsigned a, b, c, d;
    char tail;
    if (!text || std::sscanf(text, "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) != 4)
        return false;
    if (a > 255 || b > 255 || c > 255 || d > 255)
        return false;
    *out = (quint32(a) << 24) | (quint32(b) << 16) | (quint32(c) << 8) | quint32(d);
    return true;
}

QByteArray dotted(quint32 ip)
{
    return QByteArray::number(ip >> 24) + '.' + QByteArray::number((ip >> 16) & 0xff) + '.'
        + QByteArray::number((ip >> 8) & 0xff) + '.' + QByteArray::number(ip & 0xff);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <GeoIP.dat> <output>\n", argv[0]);
        return 2;
    }
    GeoIP* gi = GeoIP_open(argv[1], GEOIP_MEMORY_CACHE);
    if (!gi) {
        std::fprintf(stderr, "geoipgen: cannot open %s\n", argv[1]);
        return 1;
    }

    QByteArray text;
    text.reserve(8 * 1024 * 1024);
    long records = 0;
    quint64 next = 0;
    while (next <= 0xffffffffULL) {
        const quint32 ip = quint32(next);
        char** range = GeoIP_range_by_ip(gi, dotted(ip).constData());
        quint32 first = 0, last = 0;
        const bool ok = range && parseDotted(range[0], &first) && parseDotted(range[1], &last)
            && first <= ip && ip <= last;
        GeoIP_range_by_ip_delete(range);
        if (!ok) {
            std::fprintf(stderr, "geoipgen: no range for %s\n", dotted(ip).constData());
            GeoIP_delete(gi);
            return 1;
        }
        // Ranges without a country (reserved, private, unassigned) are left out.
        const char* cc = GeoIP_country_code_by_ipnum(gi, ip);
        if (cc && std::strlen(cc) == 2 && std::strcmp(cc, "--") != 0) {
            text += '[';
            text += cc;
            text += ':';
            text += QByteArray::number(ip);
            text += ',';
            text += QByteArray::number(last);
            text += ']';
            ++records;
        }
        next = quint64(last) + 1;
    }
    GeoIP_delete(gi);

    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "geoipgen: cannot write %s\n", argv[2]);
        return 1;
    }
    const QByteArray packed = qCompress(text, 9);
    if (out.write(packed) != packed.size() || !out.commit()) {
        std::fprintf(stderr, "geoipgen: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("geoipgen: %ld ranges, %d bytes of text, %d bytes compressed\n", records,
                int(text.size()), int(packed.size()));
    return 0;
}
