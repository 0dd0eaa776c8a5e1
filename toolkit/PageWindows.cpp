#include "toolkit/PageWindows.h"

#include "toolkit/Form.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <emscripten/val.h>

#include <algorithm>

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

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

// How far to scroll along one axis to show a stretch that starts at start
// (in the page's view) and runs length pixels, of a view shown pixels long.
double scrollToShow(double start, double length, double shown)
{
    if (start < 0 || length > shown)
        return start;
    return std::max(0.0, start + length - shown);
}

// Scrolls the page as little as it can to show each area in turn (in the
// program's screen coordinates), or the top left part of one larger than the
// page: the last one shown stays in view.
void revealOnPage(std::initializer_list<QRect> areas)
{
    using emscripten::val;
    const val containers = val::module_property("qtContainerElements");
    if (!containers.as<bool>())
        return; // Qt's own canvas, not one the page gave it
    const val container = containers[0];
    const val page = val::global("document")["documentElement"];
    for (const QRect& area : areas) {
        const val screen = container.call<val>("getBoundingClientRect");
        const double across = scrollToShow(screen["left"].as<double>() + area.x(), area.width(),
                                           page["clientWidth"].as<double>());
        const double down = scrollToShow(screen["top"].as<double>() + area.y(), area.height(),
                                         page["clientHeight"].as<double>());
        val::global("window").call<void>("scrollBy", across, down);
    }
}

void revealFocus(QWidget* control)
{
    if (!control || !isFramedWindow(control->window()))
        return;
    // With a little of what lies around the control.
    const QRect place = QRect(control->mapToGlobal(QPoint()), control->size()).marginsAdded(QMargins(6, 6, 6, 6));
    revealOnPage({control->window()->frameGeometry(), place});
}

// Where the screen has grown or shrunk (the page's zoom or size changed), the
// windows on it are centred on it anew.
void centreShownWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && isFramedWindow(window))
            centreOnDesktop(*window);
    }
    revealFocus(QApplication::focusWidget());
}

class PageWindowManager final : public QObject {
public:
    explicit PageWindowManager(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) { revealFocus(now); });
        if (QScreen* screen = QGuiApplication::primaryScreen())
            connect(screen, &QScreen::geometryChanged, this, &centreShownWindows);
    }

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
        const auto hidden = screenWhenHidden_.constFind(&window);
        if (hidden == screenWhenHidden_.cend())
            return;
        if (*hidden != screenSize())
            centreOnDesktop(window);
        window.activateWindow();
    }

    // Queued, as a window manager's activation comes: the page's loop takes
    // it up once the closed window's modal loop has ended (runModally).
    void hidden(QWidget& window)
    {
        if (!screenWhenHidden_.contains(&window))
            connect(&window, &QObject::destroyed, this, [this](QObject* gone) { screenWhenHidden_.remove(gone); });
        // Reopened on a screen of another size, it is centred again.
        screenWhenHidden_.insert(&window, screenSize());
        if (QWidget* below = windowBelow(window); below && below != &window)
            below->activateWindow();
    }

    QHash<const QObject*, QSize> screenWhenHidden_;
};

} // namespace

void manageWindowsOnPage()
{
    qApp->installEventFilter(new PageWindowManager(qApp));
}

} // namespace toolkit
