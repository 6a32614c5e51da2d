#pragma once
// How a slice bar turns parts (pieces, slices) into the columns of its map picture.
#include <QVector>

#include <cstdint>

namespace ApSliceMap {

// Parts per column: one while the bar is at least as wide as the number of parts, else
// floor(parts / inner width). A bar too narrow to have an inner width counts as 1 pixel
// wide, so a table cell shrunk to nothing still gets a map.
inline std::int64_t groupLength(std::int64_t parts, int width)
{
    if (parts <= 0 || width >= parts)
        return 1;
    const std::int64_t inner = width - 2 > 1 ? width - 2 : 1;
    const std::int64_t per = parts / inner;
    return per > 0 ? per : 1;
}

// One flag per column; a column is done only when every part of its group is done.
// isDone(i) tells whether part i is present.
template <typename IsDone>
QVector<bool> buildColumns(std::int64_t parts, int width, IsDone isDone)
{
    QVector<bool> columns;
    if (parts <= 0)
        return columns;
    const std::int64_t per = groupLength(parts, width);
    const std::int64_t count = (parts + per - 1) / per;
    columns.resize(int(count));
    for (std::int64_t c = 0; c < count; ++c) {
        const std::int64_t end = (c + 1) * per < parts ? (c + 1) * per : parts;
        bool done = true;
        for (std::int64_t i = c * per; i < end && done; ++i)
            done = isDone(i);
        columns[int(c)] = done;
    }
    return columns;
}

} // namespace ApSliceMap
