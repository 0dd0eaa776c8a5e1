#include "toolkit/PageWindows.h"

#include "toolkit/Form.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>
#include <QWindow>

namespace toolkit {

namespace {

bool isFramedWindow(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget || !widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

// The window a closed one leaves in front: a modal window still open (the one
// a box was shown over), else the window that owns it, else the main window.
QWidget* windowBelow(const QWidget& closed)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* owner = closed.parentWidget(); owner && owner->window()->isVisible())
        return owner->window();
    QWidget* main = mainWindow();
    return main && main->isVisible() ? main : nullptr;
}

class PageWindowManager final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (isFramedWindow(watched)) {
            auto& window = *static_cast<QWidget*>(watched);
            if (event->type() == QEvent::Show)
                shown(window);
            else if (event->type() == QEvent::Hide)
                hidden(window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void shown(QWidget& window)
    {
        // The page draws a title bar active while its window or any window it
        // owns has the focus, where a desktop draws only the window in front
        // active. Modality goes by the widgets' owners, not by this.
        if (QWindow* handle = window.windowHandle())
            handle->setTransientParent(nullptr);
        // The page activates a window when it first shows it, as it creates
        // it, but not when it shows it again. (Activated at its first showing
        // as well, a new box would be drawn under the window it belongs to.)
        if (hiddenBefore_.contains(&window))
            window.activateWindow();
    }

    // Queued, as a window manager's activation comes: the page's loop takes
    // it up once the closed window's modal loop has ended (runModally).
    void hidden(QWidget& window)
    {
        if (!hiddenBefore_.contains(&window)) {
            hiddenBefore_.insert(&window);
            connect(&window, &QObject::destroyed, this, [this](QObject* gone) { hiddenBefore_.remove(gone); });
        }
        if (QWidget* below = windowBelow(window); below && below != &window)
            below->activateWindow();
    }

    QSet<const QObject*> hiddenBefore_;
};

} // namespace

void manageWindowsOnPage()
{
    qApp->installEventFilter(new PageWindowManager(qApp));
}

} // namespace toolkit
