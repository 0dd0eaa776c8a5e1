#include "tests/gui/TestSupport.h"

#include "app/Program.h"
#include "toolkit/MessageReport.h"

#include <QApplication>
#include <QTimer>

namespace testsupport {

QWidget* openedBy(const std::function<void()>& action, const std::function<void(QWidget*)>& whileOpen)
{
    QPointer<QWidget> opened;
    // The modal loop starts inside action(); the timer fires within that loop.
    // Tied to this call: if no window opens, it dies unfired with the references.
    QObject thisCall;
    QTimer::singleShot(0, &thisCall, [&] {
        opened = QApplication::activeModalWidget();
        if (!opened)
            return;
        if (whileOpen)
            whileOpen(opened);
        opened->close();
    });
    action();
    return opened;
}

MessageRecorder::MessageRecorder()
{
    toolkit::setMessageObserver([this](const toolkit::Message& message) { messages_.append(message); });
}

MessageRecorder::~MessageRecorder() { toolkit::setMessageObserver({}); }

ProgramWindows::ProgramWindows()
{
    starodavki::PrepareApplication();
    starodavki::CreateForms();
}

ProgramWindows::~ProgramWindows() { starodavki::DestroyForms(); }

} // namespace testsupport
