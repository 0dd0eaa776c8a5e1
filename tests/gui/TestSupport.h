#pragma once

#include "toolkit/MessageReport.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace testsupport {

// Runs an action that shows a window modally; once the window is up, records
// it, lets `whileOpen` act on it, then closes it as the user would.
// Returns the window that opened (null if none did).
QWidget* openedBy(const std::function<void()>& action,
                  const std::function<void(QWidget*)>& whileOpen = {});

// Collects the messages the program shows while it lives, instead of boxes.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    const QList<toolkit::Message>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    QList<toolkit::Message> messages_;
};

// Prepares the application as the program does, creates all its windows for
// one test and destroys them after.
class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
};

} // namespace testsupport
