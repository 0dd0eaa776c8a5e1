#pragma once

#include <QDialog>
#include <QPalette>
#include <QSize>

namespace toolkit {

// How a window's frame behaves: fixed dialog (close box only, not resizable),
// or sizeable with minimise, maximise and close.
enum class Frame { Dialog, Sizeable };

// The program's main window, which owns every form created while it is set:
// they stay above it and have no taskbar entry of their own. Null: none.
void setMainWindow(QWidget* window);
QWidget* mainWindow();

// A secondary window of the program: created hidden at start, shown modally on
// demand, hidden (never destroyed) when the user closes it, so that everything
// typed, chosen or scrolled stays until it is shown again.
class Form : public QDialog {
    Q_OBJECT
public:
    Form(const QString& objectName, const QString& caption, QSize clientSize, Frame frame);

    // Shows the window modally and returns when the user has closed it. The
    // first showing centres it on the desktop; later ones reopen it where it was.
    void ShowModal();

protected:
    // Escape closes nothing (on the web page it closes the window); Enter and
    // Return press the focused push button only.
    void keyPressEvent(QKeyEvent* event) override;
    // Every way of closing ends here, before the window leaves the screen.
    void done(int result) override;

private:
    bool shownBefore_ = false;
    QPoint lastClientPlace_; // the client area's top-left corner on the desktop
};

// Runs a window's or a box's modal loop until the user closes it.
void runModally(QDialog& dialog);

// Paints a window's background in one of the system's colours: the window
// colour is QPalette::Base, the button face QPalette::Button.
void fillBackground(QWidget& window, QPalette::ColorRole colour);

// The top-left corner that centres a window of the given frame size on the
// whole desktop (all screens), never left of or above the desktop's corner.
QPoint centredOnDesktop(QSize frameSize);

// Moves a top-level window so that its frame is centred on the desktop. The
// window manager sets a frame only once the window is on the screen; until
// then the frame of a window already there stands in for it.
void centreOnDesktop(QWidget& window);

} // namespace toolkit
