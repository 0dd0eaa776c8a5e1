/*
 * Gives the launcher's widgets, menu items and handlers as public members, and keeps the steps
 * that build them private. The constructor runs those steps once, after which the pointers stay as
 * they are. Handlers take no arguments, so one pointer-to-member type serves buttons and menu
 * items alike.
 */
#pragma once

#include <QMainWindow>

// Names are enough here, because the class holds pointers only; code that uses the widgets
// includes their headers itself.
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace toolkit {
class Band;
class PictureButton;
} // namespace toolkit

namespace starodavki {

// The launcher: four bands with six picture buttons, the banner and the
// slogan, the menu and the product line. Every command opens another window.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Needs a QApplication, as any widget does.
    TMainForm();

    toolkit::Band* Panel1;
    toolkit::Band* Panel2;
    toolkit::Band* Panel3;
    toolkit::Band* Panel4;
    QStatusBar* StatusBar1;
    toolkit::PictureButton* BitBtn1;
    toolkit::PictureButton* BitBtn2;
    toolkit::PictureButton* BitBtn3;
    toolkit::PictureButton* BitBtn4;
    toolkit::PictureButton* BitBtn5;
    toolkit::PictureButton* BitBtn6;
    // Numbers do not always pair a caption with its button: Label8 belongs to BitBtn5 and Label9
    // to BitBtn6.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QMenuBar* MainMenu1;
    // N1, N9 and N2 are the menus of the bar, from left to right; the actions below are their
    // items.
    QMenu* N1;
    QMenu* N9;
    QMenu* N2;
    QAction* N7;
    QAction* N6;
    QAction* N12;
    QAction* N8;
    QAction* N16;
    QAction* i1;
    QAction* N3;
    QAction* N11;
    QAction* N15;
    QAction* N14;
    QAction* N13;
    QAction* i2;
    QAction* N10;
    QAction* N5;
    QAction* N4;

    // Connected by member pointer, so they need no slots section.
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void N7Click();
    void N6Click();
    void N12Click();
    void N8Click();
    void N16Click();
    void i1Click();
    void N3Click();
    void N11Click();
    void N15Click();
    void N14Click();
    void N13Click();
    void i2Click();
    void N10Click();
    void N5Click();
    void N4Click();

private:
    using Handler = void (TMainForm::*)();

    void createBands(QWidget* clientArea);
    void createPictureButtons();
    void createLabels();
    void createStatusBar(QWidget* clientArea);
    void createMenu();
    void orderTabStops();
    // Both helpers connect the new object to its handler before returning it.
    toolkit::PictureButton* createPictureButton(const QString& objectName, const QString& glyph, QPoint topLeft,
                                                QWidget* band, Handler handler);
    QAction* addItem(QMenu* menu, const QString& objectName, const QString& caption, Handler handler);
};

extern TMainForm* MainForm;

// The text of the status bar: title, version and the maker's notice.
QString productLine();

} // namespace starodavki
