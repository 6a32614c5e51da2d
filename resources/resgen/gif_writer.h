#pragma once
#include <QImage>
#include <QString>
#include <QVector>

// Writes one or more equally sized frames as a GIF89a file. More than one frame makes
// an endlessly looping animation with delayCs hundredths of a second per frame.
// Pixels with alpha below 128 become transparent. Up to 255 colours are kept exactly;
// beyond that the most frequent colours form the palette and the rest map to the nearest.
bool writeGif(const QString& path, const QVector<QImage>& frames, int delayCs);
