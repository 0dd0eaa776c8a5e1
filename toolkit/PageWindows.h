#pragma once

namespace toolkit {

// On the web page no window manager hands the keyboard from window to window:
// the page does it itself. After a window or a box closes, the window below it
// becomes active again, with the focus on the control that had it; and while a
// modal window is open, only it is drawn active. Installed once at start.
void manageWindowsOnPage();

} // namespace toolkit
