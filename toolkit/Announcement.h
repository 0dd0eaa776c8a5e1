#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Tells a screen reader a new text that appeared in `window` (a result) without
// moving the focus: the focused control takes it, in its spoken form, as its
// description until the focus leaves it, and says so. Orca presents a change of
// the focused object's description at once. An empty text says nothing.
void announce(QWidget& window, const QString& text);

} // namespace toolkit
