#pragma once
// The picture that shapes the message box and the completion pop-up, and the rule that
// lets such a window grow in height so that its message reads without scrolling.
#include <QPixmap>

class QPlainTextEdit;
class QSplashScreen;

namespace ApInfoPicture {

// A message of up to this many lines shows whole; a longer one scrolls.
constexpr int unscrolledLines = 16;

// The picture's own size, the smallest such a window takes.
QSize pictureSize();

// ":/icons/infodlg.png" made `height` pixels tall (never less than its own height) by
// repeating its middle row, with the heuristic mask of that taller picture set on it.
QPixmap picture(int height);

// Height in pixels that `panel` needs to show the first lines (up to maxLines) of its text
// without a scroll bar, at a viewport width of `viewportWidth`.
int textHeight(const QPlainTextEdit* panel, int viewportWidth, int maxLines = unscrolledLines);

// Gives `window` the picture and window mask of the height its message panel needs, beside
// whatever else its layout holds: the picture's own 278 x 133 for a short text, taller for a
// longer one. A hidden window is centred on the screen, as setting a splash picture does; a
// shown one keeps its place.
void fitToText(QSplashScreen* window, QPlainTextEdit* panel);

} // namespace ApInfoPicture
