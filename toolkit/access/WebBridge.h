#pragma once

namespace toolkit {

// On the web, where Qt 6.4 gives a browser's screen reader nothing but an
// unnamed canvas, the page's live regions say what the program tells
// assistive technology on the desktop: the focused control's spoken name, its
// role in Orca's words, its value and choice, with the window or group it
// enters; every result; a message box's text. Elsewhere it does nothing.
// Call it once, before the first window is built.
void speakThroughThePage();

} // namespace toolkit
