/*
 * Turns a widget into a picture without transparency and compares single pixels of it with
 * expected colours. A test grabs the picture with grabImage and checks points with
 * VERIFY_NEAR_COLOUR, which takes its verdict from near and its failure text from describe.
 */
#pragma once
// Colour checks on grabbed widget pictures, with a tolerance for gradients and blending.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdlib>

namespace WidgetPixels {

inline QImage grabImage(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The tolerance is inclusive and applies to each channel alone: red 10 against 12 passes at
// tolerance 2. Alpha is not compared.
inline bool near(const QColor& actual, const QColor& expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

inline QString describe(const QColor& c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Expected colour of a translucent fill over an opaque background.
inline QColor over(const QColor& fill, const QColor& background)
{
    // Adding 0.5 rounds to nearest: 200 at alpha 0.2 over 100 gives 40 + 80 = 120.
    const double a = fill.alphaF();
    return QColor(int(fill.red() * a + background.red() * (1 - a) + 0.5),
                  int(fill.green() * a + background.green() * (1 - a) + 0.5),
                  int(fill.blue() * a + background.blue() * (1 - a) + 0.5));
}

} // namespace WidgetPixels

// A failing QVERIFY2 returns from the calling function, so that function must return void.
#define VERIFY_NEAR_COLOUR(image, x, y, expected, tolerance)                                   \
    do {                                                                                       \
        const QColor _actual = (image).pixelColor((x), (y));                                   \
        QVERIFY2(WidgetPixels::near(_actual, (expected), (tolerance)),                         \
                 qPrintable(QStringLiteral("(%1, %2) is %3, expected %4")                      \
                                .arg(x)                                                        \
                                .arg(y)                                                        \
                                .arg(WidgetPixels::describe(_actual))                          \
                                .arg(WidgetPixels::describe(expected))));                      \
    } while (0)
