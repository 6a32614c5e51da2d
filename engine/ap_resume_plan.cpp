/*
 * Works on a download's missing byte ranges: tidies them, totals them, and tells from them which
 * slices are already on disk.
 */
#include "engine/ap_resume_plan.h"

#include <QtGlobal>

#include <algorithm>

qint64 ApResumePlan::missingBytes() const
{
    qint64 missing = 0;
    for (const Range& gap : gaps)
        missing += gap.second - gap.first;
    return missing;
}

QVector<ApResumePlan::Range> ApResumePlan::normalised(QVector<Range> ranges, qint64 totalSize)
{
    for (Range& range : ranges) {
        range.first = qBound<qint64>(0, range.first, totalSize);
        range.second = qBound<qint64>(0, range.second, totalSize);
    }
    std::sort(ranges.begin(), ranges.end());
    QVector<Range> merged;
    for (const Range& range : ranges) {
        if (range.second <= range.first)
            continue;
        // Ranges that merely touch join too: [0, 10) and [10, 20) become [0, 20). Sorting by start
        // makes the last merged range the only candidate.
        if (!merged.isEmpty() && range.first <= merged.last().second)
            merged.last().second = qMax(merged.last().second, range.second);
        else
            merged.append(range);
    }
    return merged;
}

std::vector<int> ApResumePlan::heldSlices(int sliceCount) const
{
    std::vector<int> slices(size_t(qMax(0, sliceCount)), 0);
    const qint64 pieceSize = sliceCount > 0 ? totalSize / sliceCount : 0;
    if (pieceSize <= 0)
        return slices;
    int gap = 0;
    for (int k = 0; k < sliceCount; ++k) {
        const qint64 first = k * pieceSize;
        const qint64 end = first + pieceSize;
        // Slices and gaps both ascend, so gap never steps back. With 100 bytes, 4 slices and the
        // gap [30, 60), the result is 1, 0, 0, 1.
        while (gap < gaps.size() && gaps.at(gap).second <= first)
            ++gap;
        const bool missing = gap < gaps.size() && gaps.at(gap).first < end;
        slices[size_t(k)] = missing ? 0 : 1;
    }
    return slices;
}
