// The yardstick for start-up on Windows: one window of the main window's size showing one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Стародавки"));
    window.setWindowTitle(QStringLiteral("minimal-label"));
    window.resize(635, 445);
    window.show();
    return QApplication::exec();
}
