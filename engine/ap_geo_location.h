#pragma once
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

// IPv4 range to country-code table, read from the "ldb.vrlc" file beside the program.
//
// The table is filled by the supervisor thread and read by the GUI thread. A load
// parses the whole file into a private list first and only then publishes it under
// the lock, so a lookup sees either the previous table or the complete new one.
// Readers work on a snapshot (the list is implicitly shared), so the lock is never
// held across a scan.
class ApGeoLocation : public QObject
{
public:
    struct LocationSet
    {
        quint32 from = 0;                // first address, most significant byte = first octet
        quint32 to = 0;                  // last address, inclusive
        char country[2] = {'\0', '\0'};  // country code as stored, no terminating NUL
    };

    ApGeoLocation();

    // Appends the ranges of the file at path. False only when the file cannot be
    // opened; content that does not uncompress leaves the table as it was.
    bool loadDb(const QString& path);
    // Index of the first range (in file order) holding ip, or -1.
    int findLocation(quint32 ip) const;
    void unloadDb();

    // Copy of the table in file order; findLocation's index refers to it.
    QList<LocationSet> locations() const;
    // The range at index; an empty set (country "\0\0") when the index is out of range.
    LocationSet location(int index) const;
    // The lower-case country code of the first range holding ip; empty when no range holds
    // it or its code is not two ASCII letters ("-1" stands for no known country).
    QString countryCode(quint32 ip) const;

private:
    mutable QMutex m_mutex;
    QList<LocationSet> m_locations;
};
