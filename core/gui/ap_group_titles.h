#pragma once
// Group box titles shown whole. A style draws a group box's title into a room as wide as the
// title's bounding rectangle and cuts what reaches beyond it; with some fonts (Noto Sans) the
// last letter, drawn at its full advance, reaches a few pixels further and loses its end
// ("Sharing and Seedin").
class QWidget;

namespace ApGroupTitles {

// Gives every group box under `window` a style of the kind it had whose title room holds the
// title at its full advance, in every language the window is switched to.
void keepWhole(QWidget* window);

} // namespace ApGroupTitles
