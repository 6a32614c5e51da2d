#pragma once
// What one run of an HTTP or FTP task leaves for the next: the file's length, the version of
// it the bytes on disk belong to, and the byte ranges still missing. A new run asks only for
// those ranges, so nothing on disk is fetched again.
#include <QPair>
#include <QString>
#include <QVector>

#include <vector>

struct ApResumePlan
{
    using Range = QPair<qint64, qint64>; // [first, end)

    qint64 totalSize = 0;
    QString validator;
    QString etag;
    QVector<Range> gaps; // sorted, disjoint, within [0, totalSize)

    bool usable() const { return totalSize > 0 && !gaps.isEmpty(); }
    qint64 missingBytes() const;
    qint64 heldBytes() const { return totalSize - missingBytes(); }

    // Sorts and merges ranges, clips them to [0, totalSize) and drops empty ones.
    static QVector<Range> normalised(QVector<Range> ranges, qint64 totalSize);
    // 1 for every slice that lies wholly outside the gaps (slices as the task divides the
    // file: sliceCount parts of totalSize / sliceCount bytes).
    std::vector<int> heldSlices(int sliceCount) const;
};
