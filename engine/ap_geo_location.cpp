#include "engine/ap_geo_location.h"

#include "core/ap_mutex_locker.h"

#include <QFile>

namespace {

// Unsigned 32-bit decimal; anything that does not parse counts as 0.
quint32 parseNumber(const QByteArray& text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    return ok ? quint32(value) : 0;
}

ApGeoLocation::LocationSet parseRecord(const QByteArray& piece)
{
    // piece = "[CC:from,to]"; the byte after the country code is not checked.
    ApGeoLocation::LocationSet set;
    if (piece.size() > 1)
        set.country[0] = piece.at(1);
    if (piece.size() > 2)
        set.country[1] = piece.at(2);
    const int end = piece.size() - 1;  // the closing "]"
    if (end <= 4)
        return set;
    const int comma = piece.indexOf(',', 4);
    if (comma < 0) {
        set.from = parseNumber(piece.mid(4, end - 4));
        return set;
    }
    set.from = parseNumber(piece.mid(4, comma - 4));
    set.to = parseNumber(piece.mid(comma + 1, end - comma - 1));
    return set;
}

QList<ApGeoLocation::LocationSet> parseTable(const QByteArray& data)
{
    QList<ApGeoLocation::LocationSet> table;
    int pos = 0;
    while (pos < data.size() - 1) {
        const int close = data.indexOf(']', pos);
        if (close < 0)
            break;
        // Only a piece that starts with "[" is a record; bytes between records make
        // the following record part of a skipped piece.
        if (data.at(pos) == '[')
            table.append(parseRecord(data.mid(pos, close - pos + 1)));
        pos = close + 1;
    }
    return table;
}

// Index of the first range (in table order) holding ip, or -1.
int indexOf(const QList<ApGeoLocation::LocationSet>& table, quint32 ip)
{
    for (int i = 0; i < table.size(); ++i) {
        const ApGeoLocation::LocationSet& set = table.at(i);
        if (set.from <= ip && ip <= set.to)
            return i;
    }
    return -1;
}

} // namespace

ApGeoLocation::ApGeoLocation() : QObject(nullptr) {}

bool ApGeoLocation::loadDb(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray packed = file.readAll();
    file.close();
    // An empty file holds no table; skipping it also avoids qUncompress's warning.
    if (packed.isEmpty())
        return true;
    const QList<LocationSet> table = parseTable(qUncompress(packed));
    if (table.isEmpty())
        return true;

    ApGlobals::ApMutexLocker lock(&m_mutex);
    m_locations.append(table);
    return true;
}

int ApGeoLocation::findLocation(quint32 ip) const
{
    return indexOf(locations(), ip);
}

QString ApGeoLocation::countryCode(quint32 ip) const
{
    // One snapshot for the search and the read: a load meanwhile cannot shift the index.
    const QList<LocationSet> table = locations();
    const int index = indexOf(table, ip);
    if (index < 0)
        return QString();
    const LocationSet& set = table.at(index);
    const auto isAsciiLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isAsciiLetter(set.country[0]) || !isAsciiLetter(set.country[1]))
        return QString();
    return QString::fromLatin1(set.country, 2).toLower();
}

void ApGeoLocation::unloadDb()
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    m_locations.clear();
}

QList<ApGeoLocation::LocationSet> ApGeoLocation::locations() const
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    return m_locations;
}

ApGeoLocation::LocationSet ApGeoLocation::location(int index) const
{
    ApGlobals::ApMutexLocker lock(&m_mutex);
    if (index < 0 || index >= m_locations.size())
        return LocationSet();
    return m_locations.at(index);
}
