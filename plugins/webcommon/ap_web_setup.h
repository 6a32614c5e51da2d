#pragma once

class QWebView;

namespace ApWebSetup {

// Global web settings of the helper programs' views and a fresh cookie jar for the view's
// network access manager, which owns it. Browser plug-ins stay off: they would run native
// code for any page.
void prepareWebView(QWebView* view);

} // namespace ApWebSetup
