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

// Qt's own texts (the edit boxes' menus) in Russian, the language of the
// program's texts: carried by the program itself where Qt is linked in (the
// Windows build), else from Qt's folder of translations. Returns false, and
// changes nothing, where they are not installed (Debian's
// qt6-translations-l10n). PrepareApplication calls it.
bool UseQtTexts();

// The whole program: the application object, given the command line for
// Qt's own options, then RunWindows.
int RunProgram(int& argumentCount, char** arguments);

// Prepares the application, shows the main window first and builds the others
// after it, runs the message loop until the main window closes and destroys
// the windows. Returns the exit code. Needs a QApplication.
int RunWindows();

} // namespace starodavki
