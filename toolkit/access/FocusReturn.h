#pragma once

class QWidget;

namespace toolkit {

// Tells screen readers, as a box over `window` closes, that the focus is back
// on `window`'s focused control, before the window manager activates the
// window again. Orca, which presents a window it sees activated whole (a
// dialog with every caption in it), then finds the window already the one it
// is in and speaks only the control.
void tellFocusReturns(QWidget* window);

} // namespace toolkit
