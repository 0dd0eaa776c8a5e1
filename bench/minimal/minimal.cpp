// The yardstick for start-up: one empty Qt Widgets window of the main window's size.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(635, 445);
    window.show();
    return QApplication::exec();
}
