#include "toolkit/access/WindowReturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace toolkit {

namespace {

// Qt's AT-SPI bridge tells readers of an activation from the spontaneous
// WindowActivate that an application event filter of its own sees, before
// the focus news. This filter, kept in front of it, hands a window returned
// to that event again as one sent by the program, not by the window system,
// which the bridge passes over; the window handles it all the same.
class ReturnsByFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow())
            return false;
        if (event->type() == QEvent::Hide) {
            // What closes comes before the activation it causes: the
            // bridge's filter, installed whenever a reader starts
            // listening, is behind this one again by then.
            qApp->installEventFilter(this);
            return false;
        }
        if (event->type() != QEvent::WindowActivate || !event->spontaneous())
            return false;
        // A window of the program was active, and has closed since.
        const bool returning = any_ && last_ != window && !(last_ && last_->isVisible());
        last_ = window;
        any_ = true;
        // With no control to take the focus, the activation is all a reader hears.
        if (!returning || !window->focusWidget())
            return false;
        QEvent unspoken(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &unspoken);
        return true;
    }

private:
    // The window last activated, and whether there has been one: one destroyed
    // since (a message box) has closed too.
    QPointer<QWidget> last_;
    bool any_ = false;
};

} // namespace

void quietReturnsToWindows()
{
    [[maybe_unused]] static const bool installed = [] {
        qApp->installEventFilter(new ReturnsByFocus(qApp));
        return true;
    }();
}

} // namespace toolkit
