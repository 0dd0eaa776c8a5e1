#pragma once

class QFrame;

namespace toolkit {

// Frames the inside of a box's border with a soft bevel: an outer lowered edge
// and an inner raised edge, each `edgeWidth` pixels wide, in light shades. The
// box's contents (scroll bars included) sit inside the bevel.
void addSoftBevel(QFrame& box, int edgeWidth);

} // namespace toolkit
