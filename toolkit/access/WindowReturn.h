#pragma once

namespace toolkit {

// Orca names every window it sees activated, with its kind: "Стародавки 2.0
// рамка" each time a window of the program over the main window closes, just
// before the control the focus comes back to. From now on, a window that
// becomes active again because the program's own window over it has closed
// tells readers so only after that focus, and Orca, already there, says the
// control alone. A window reached from elsewhere (another program, the
// desktop's window list) is named as before. Installed once per program.
void quietReturnsToWindows();

} // namespace toolkit
