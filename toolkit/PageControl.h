#pragma once

class QTabWidget;
class QWidget;

namespace toolkit {

// A page control (PageControl1) that fills the window and follows its size,
// tabs along the top. Its pages sit inside the frame as classic page controls
// place them: four pixels from the left, right and bottom edges, 24 below the
// top under a tab row no taller than that, so a layout made for them has the
// page area it expects.
QTabWidget* addPageControl(QWidget& window);

} // namespace toolkit
