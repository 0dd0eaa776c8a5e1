#pragma once

class QDialog;

namespace toolkit {

// As `dialog` closes, by its buttons, Escape or its close box, tells screen
// readers that the focus is back on the control it returns to in the window
// beneath, before that window is activated again. Orca presents a window it
// sees activated whole (a dialog with every caption in it, the main window by
// name and role); finding it already the window it is in, it speaks only the
// control. Call it once per dialog.
void tellFocusReturnOnClosing(QDialog& dialog);

} // namespace toolkit
