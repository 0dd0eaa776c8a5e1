#pragma once

#include <QPalette>

namespace toolkit {

// The system colours the windows are drawn in, fixed and light whatever the
// desktop's colour scheme: white window colour, light grey button face,
// black text. The application's style (applicationStyle) gives them to
// every palette Qt makes, the desktop theme's included, so that a later change
// of the desktop's scheme does not reach the program either.
QPalette lightPalette();

} // namespace toolkit
