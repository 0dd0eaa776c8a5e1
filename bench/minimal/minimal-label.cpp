// The yardstick for start-up on Windows and on the web: one window of the main window's size showing one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Стародавки"));
    window.setWindowTitle(QStringLiteral("minimal-label"));
    window.resize(635, 445);
    // Shown as the program shows its main window: on the web, show() would fill the page.
    window.setVisible(true);
    return QApplication::exec();
}
