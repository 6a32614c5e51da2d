#pragma once
#include <QString>

class QTranslator;
class QWidget;

// What the helper programs share at start-up: their translations, their look and the
// tool-tip style of the two that show tool tips.
namespace ApPluginShell {

// The name of the language the user chose in the main program ("german", ...), or, when
// the choice is the system's language, that language's row of our table; empty when no
// translation applies.
QString chosenLanguageName();

// Loads ":/langs/<name>.vrll" into the translator and installs it (also when the load
// fails, so the window keeps an empty translator); Arabic lays the application out from
// right to left. Returns the language name used, empty when nothing was installed.
QString loadLanguage(QTranslator& translator);

// Fusion with its standard palette for the whole application.
void applyLook();

// The application-wide style sheet for tool tips.
QString toolTipStyleSheet();

// Makes a parentless window a top-level window with the given button hint that stays on top.
void setStayOnTopFlags(QWidget* window, int buttonHint);

} // namespace ApPluginShell
