#pragma once

#include <QPalette>

namespace toolkit {

// The system colours the windows are drawn in, fixed and light whatever the
// desktop's colour scheme: white window colour, light grey button face,
// black text. Set on the application at start, it also keeps a later change
// of the desktop's scheme from reaching the program.
QPalette lightPalette();

} // namespace toolkit
