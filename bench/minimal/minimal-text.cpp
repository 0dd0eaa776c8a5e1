// The floor for any window that shows text: one window with a menu and a label,
// which is what makes Qt read the font database and load a face.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("minimal-text"));
    window.menuBar()->addMenu(QStringLiteral("Выборъ"));
    window.setCentralWidget(new QLabel(QStringLiteral("Стародавки")));
    window.resize(635, 445);
    window.show();
    return QApplication::exec();
}
