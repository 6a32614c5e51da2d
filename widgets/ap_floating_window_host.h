#pragma once
// What the floating speed and drop window needs from the main window. The main window
// implements it; the widgets library cannot depend on the main-window library.
class QDropEvent;
class QMenu;
class QWidget;

namespace ApGlobals {
namespace Vrl {
struct GlobalParams;
}
} // namespace ApGlobals

class ApFloatingWindowHost
{
public:
    virtual ~ApFloatingWindowHost() = default;

    // The window a double click brings up.
    virtual QWidget* hostWindow() = 0;
    // The engine's parameter block, whose rate summary is the tool tip.
    virtual ApGlobals::Vrl::GlobalParams* globalParams() = 0;
    // Fills the quick menu; with showHideEntry the first entry shows or hides the host.
    virtual void setupQuickMenu(QMenu& menu, bool showHideEntry) = 0;
    // Takes the links and files dropped on the floating window, checked as typed links are.
    virtual void handleDropEvent(QDropEvent* event) = 0;
};
