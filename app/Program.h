#pragma once

namespace starodavki {

// Creates the fourteen windows in their fixed order, the main window first,
// and sets each program-wide reference. Needs a QApplication.
void CreateForms();
// Destroys them again, in the reverse order, and clears the references.
void DestroyForms();

// What the application object carries for every window: the title that
// captions message boxes, the icon, the regional settings. Needs a QApplication.
void PrepareApplication();

// The whole program: application object, title, windows, message loop.
int RunProgram();

} // namespace starodavki
