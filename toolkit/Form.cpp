#include "toolkit/Form.h"

#include "toolkit/access/AccessibleText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace toolkit {

namespace {

QPointer<QWidget>& mainWindowStorage()
{
    static QPointer<QWidget> window;
    return window;
}

Qt::WindowFlags flagsFor(Frame frame)
{
    // Every form is of the dialog type: only a dialog is marked transient for
    // its owner on X11. A sizeable one asks for minimise and maximise as well.
    const Qt::WindowFlags common = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (frame == Frame::Dialog)
        return common;
    return common | Qt::WindowMinMaxButtonsHint;
}

} // namespace

void setMainWindow(QWidget* window) { mainWindowStorage() = window; }
QWidget* mainWindow() { return mainWindowStorage(); }

void fillBackground(QWidget& window, QPalette::ColorRole colour)
{
    window.setBackgroundRole(colour);
    window.setAutoFillBackground(true);
}

QPoint centredOnDesktop(QSize frameSize)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect desktop = screen->virtualGeometry();
    const int left = desktop.left() + desktop.width() / 2 - frameSize.width() / 2;
    const int top = desktop.top() + desktop.height() / 2 - frameSize.height() / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

namespace {

QMargins frameMarginsOf(const QWidget& window)
{
    if (window.isVisible() && window.windowHandle())
        return window.windowHandle()->frameMargins();
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && other->windowHandle())
            return other->windowHandle()->frameMargins();
    }
    return {};
}

} // namespace

void centreOnDesktop(QWidget& window)
{
    // A top-level window is moved by the top-left corner of its frame.
    window.move(centredOnDesktop(window.size().grownBy(frameMarginsOf(window))));
}

Form::Form(const QString& objectName, const QString& caption, QSize clientSize, Frame frame)
    : QDialog(mainWindow(), flagsFor(frame))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setSizeGripEnabled(false);
    // Before the controls, whose texts a reader may ask for as they are built.
    useAccessibleTexts();
    if (frame == Frame::Dialog)
        setFixedSize(clientSize);
    else
        resize(clientSize);
}

void Form::ShowModal()
{
    if (!shownBefore_) {
        centreOnDesktop(*this);
        shownBefore_ = true;
    } else {
        // By the client area: the frame is the window manager's, and its size
        // is unknown while the window is hidden.
        setGeometry(QRect(lastClientPlace_, size()));
    }
    exec();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void Form::done(int result)
{
    // Still on the screen: once hidden, the frame that pos() counts in may
    // already be gone, or not yet, as the window manager gets to it.
    lastClientPlace_ = geometry().topLeft();
    QDialog::done(result);
}

} // namespace toolkit
