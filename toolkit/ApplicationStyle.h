#pragma once

class QStyle;

namespace toolkit {

// The application's style: Fusion on every platform, whatever style the user
// sets for all Qt programs, in the program's fixed light colours (lightPalette),
// with the few measures of classic controls that our layouts are made for:
// page controls keep their tabs in a row 24 pixels high and their pages four
// pixels from the other edges; a radio button's text begins 17 pixels from its
// left edge. Start-up sets it on the application; page controls and radio
// groups set it on themselves as well, so that they keep those measures on
// their own. One instance serves them all and goes with the application.
QStyle* applicationStyle();

} // namespace toolkit
