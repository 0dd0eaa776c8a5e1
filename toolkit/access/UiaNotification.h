#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// On Windows, hands UI Automation's notification event for `window` to screen
// readers: NVDA and Narrator speak its text at once. Qt 6.4 raises no such
// event, nor any other a reader presents without the focus moving. Elsewhere,
// and where Windows predates the event (before Windows 10 1709), it does nothing.
void raiseUiaNotification(QWidget& window, const QString& text);

} // namespace toolkit
