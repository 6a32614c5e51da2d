/*
 * Builds the page bridge object, keeping only its parent and view category.
 */
#include "mainwindow/main_window_placeholders.h"

ApWebFrameTalker::ApWebFrameTalker(QObject* parent, QWebFrame*, ApUtilities::VorlaDocs::ApInitDoc*, MainWindow*,
                                   ViewCat category)
    : QObject(parent)
    , viewCat(category)
{
}
