#pragma once
#include <QList>
#include <QObject>

// Running mean of the last N values.
class ArrayAvg : public QObject
{
    Q_OBJECT
public:
    explicit ArrayAvg(int size);

    // Appends the value, dropping the oldest when full; returns the new mean.
    float add(float value);
    // Mean of the values kept; 0 when there are none.
    float avg() const;
    void reset();

private:
    int capacity;
    QList<float> values;
};
