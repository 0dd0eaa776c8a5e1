#include "Form.h"

#include <QPushButton>
#include <QHideEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace toolkit {

namespace {

Qt::WindowFlags flagsFor(Frame frame)
{
    // Window managers give a dialog-type window a close box only; a sizeable
    // window is an ordinary one, with minimise and maximise.
    const Qt::WindowFlags common = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                   | Qt::WindowCloseButtonHint;
    if (frame == Frame::Dialog)
        return Qt::Dialog | common;
    return Qt::Window | common | Qt::WindowMinMaxButtonsHint;
}

} // namespace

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

Form::Form(const QString& objectName, const QString& caption, QSize clientSize, Frame frame)
    : QDialog(nullptr, flagsFor(frame))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setSizeGripEnabled(false);
    if (frame == Frame::Dialog)
        setFixedSize(clientSize);
    else
        resize(clientSize);
}

void Form::ShowModal()
{
    if (!shownBefore_) {
        // The frame is not known before the first showing; centre the client
        // area, which is what a frame of even width keeps centred.
        move(centredOnDesktop(frameGeometry().size()));
        shownBefore_ = true;
    } else {
        move(lastPosition_);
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

void Form::hideEvent(QHideEvent* event)
{
    lastPosition_ = pos();
    QDialog::hideEvent(event);
}

} // namespace toolkit
