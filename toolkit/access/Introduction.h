#pragma once

class QWidget;

namespace toolkit {

// Orca reads a dialog with every caption in it that labels nothing, its
// introduction (some 40 words in a conversion window): when it sees the window
// activated, and again as the place of the focus that a box closed over the
// window hands back. Once a box stands over `window`, the window's captions
// label themselves to readers, which Orca passes over, until the window
// closes: after the box only the window's name and the control the focus
// returns to are heard, and the window opened again is introduced again. A
// caption that labels a control keeps its own.
void introduceOnlyOnOpening(QWidget& window);

} // namespace toolkit
