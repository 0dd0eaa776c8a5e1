#pragma once

namespace toolkit {

// The web page's alone: where Qt 6.4 gives a browser's screen reader nothing
// but an unnamed canvas, the page's live regions say from now on what the
// program tells assistive technology on the desktop: the focused control's
// spoken name, its role in Orca's words, its value and choice, with the window
// or group it enters; every result; a message box's text. It starts with the
// focus there is. Call it once, when every window is built: the events of
// their building would make the start slower and tell nothing.
void speakThroughThePage();

} // namespace toolkit
