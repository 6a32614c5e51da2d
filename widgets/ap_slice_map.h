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

// What a map shows: per column the share of its group that is present (0 to 1), and the
// parts present over all. The percentage is the share of parts present; a column shows how
// much of its group is present, so a group half present is not drawn as missing.
struct Columns
{
    QVector<float> shares;
    std::int64_t parts = 0;
    std::int64_t held = 0;
};

// isDone(i) tells whether part i is present.
template <typename IsDone>
Columns buildColumns(std::int64_t parts, int width, IsDone isDone)
{
    Columns columns;
    if (parts <= 0)
        return columns;
    columns.parts = parts;
    const std::int64_t per = groupLength(parts, width);
    const std::int64_t count = (parts + per - 1) / per;
    columns.shares.resize(int(count));
    for (std::int64_t c = 0; c < count; ++c) {
        const std::int64_t begin = c * per;
        const std::int64_t end = (c + 1) * per < parts ? (c + 1) * per : parts;
        std::int64_t held = 0;
        for (std::int64_t i = begin; i < end; ++i)
            held += isDone(i) ? 1 : 0;
        columns.held += held;
        columns.shares[int(c)] = float(double(held) / double(end - begin));
    }
    return columns;
}

} // namespace ApSliceMap
