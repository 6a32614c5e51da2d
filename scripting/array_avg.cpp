/*
 * Keeps a sliding window of samples and sums it afresh on each query, so no rounding error carries
 * over from one added value to the next.
 */
#include "scripting/array_avg.h"

ArrayAvg::ArrayAvg(int size)
    : QObject(nullptr)
    , capacity(size)
{
}

float ArrayAvg::add(float value)
{
    // A capacity of 0 or less keeps only the newest value.
    while (!values.isEmpty() && values.size() >= qMax(capacity, 1))
        values.removeFirst();
    values.append(value);
    return avg();
}

float ArrayAvg::avg() const
{
    if (values.isEmpty())
        return 0.0f;
    float sum = 0.0f;
    for (float v : values)
        sum += v;
    return sum / float(values.size());
}

void ArrayAvg::reset()
{
    values.clear();
}
