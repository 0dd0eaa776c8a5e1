#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Tells a screen reader a new text that appeared in `window` (a result) without
// moving the focus: a notification of the window, unseen, takes the text in its
// spoken form and shows, which Orca presents at once. It stays, for whoever
// reads the window through, until the next text or until the window closes, so
// that reopening the window tells nothing old. An empty text says nothing.
void announce(QWidget& window, const QString& text);

} // namespace toolkit
