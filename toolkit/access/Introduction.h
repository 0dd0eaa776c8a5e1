#pragma once

class QWidget;

namespace toolkit {

// Orca reads a dialog it sees activated with every caption in it that labels
// nothing, its introduction (some 40 words in a conversion window), and it
// sees the window activated anew whenever a box over it closes. Once a box
// stands over `window`, the window's captions label themselves to readers,
// which Orca passes over, until the window closes: after the box only the
// control the focus returns to is heard, and the window opened again is
// introduced again. A caption that labels a control keeps its own.
void introduceOnlyOnOpening(QWidget& window);

} // namespace toolkit
