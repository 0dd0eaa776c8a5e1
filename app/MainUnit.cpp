/*
 * Builds the program's main window in code, with fixed pixel positions, and opens the other
 * windows from it. The constructor lays down a client area, then the bands, the picture buttons
 * and captions on them, the status bar and the menu. Order matters there: later siblings lie over
 * earlier ones, and buttons, captions and tab order need what was created before them. Button
 * clicks and menu choices each reach a one-line handler that shows a window through its
 * program-wide pointer. Those windows are created after this one, so the pointers may be used in
 * handlers but not during construction.
 */
#include "app/MainUnit.h"

#include "about/Unit1.h"
#include "about/Unit6.h"
#include "conversion/Unit3.h"
#include "conversion/Unit5.h"
#include "reference/Unit10.h"
#include "reference/Unit11.h"
#include "reference/Unit12.h"
#include "reference/Unit13.h"
#include "reference/Unit2.h"
#include "reference/Unit4.h"
#include "reference/Unit7.h"
#include "reference/Unit8.h"
#include "reference/Unit9.h"
#include "toolkit/access/AccessKeys.h"
#include "toolkit/Band.h"
#include "toolkit/Fonts.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/PictureButton.h"

#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace starodavki {

// Still null while the constructor runs: CreateForm assigns it only once the new window is
// complete, and DestroyForm sets it back to null.
TMainForm* MainForm = nullptr;

namespace {

const QColor kLightGrey(242, 242, 242);
const QColor kWhite(255, 255, 255);
// The width is the 2-pixel strip plus the 633 of a band; the height is the status bar's top, 400,
// plus its 23 rows. A change to the bands or the bar must be carried over here.
constexpr QSize kClientSize(635, 423);

QWidget* createClientArea(QWidget* window)
{
    auto* clientArea = new QWidget(window);
    // The main window's layout takes its size from this fixed one, so the window cannot squeeze or
    // stretch the absolute positions inside.
    clientArea->setFixedSize(kClientSize);
    // Shows only in the strip left of the bands.
    toolkit::fillBackground(*clientArea, QPalette::Base);
    // Widgets inside inherit this font unless they are given one of their own, as the large titles
    // and the status bar are.
    clientArea->setFont(toolkit::fontFor(QStringLiteral("Lucida Sans Unicode"), 11));
    return clientArea;
}

} // namespace

// The name and the number 2.0 stand in the window title too, as a separate literal in the
// constructor; change both together.
QString productLine()
{
    return QStringLiteral("Стародавки 2.0 — переводчикъ старыхъ русскихъ меръ. © 2026 Разработчикъ Стародавокъ");
}

// CustomizeWindowHint drops the default title bar buttons, so the ones wanted are listed one by
// one. Maximize is left out, which fits a window of fixed size.
TMainForm::TMainForm()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Стародавки 2.0"));

    QWidget* clientArea = createClientArea(this);
    setCentralWidget(clientArea);
    createBands(clientArea);
    createPictureButtons();
    createLabels();
    createStatusBar(clientArea);
    createMenu();
    orderTabStops();

    // The menu bar's height depends on its font; the window takes whatever
    // that adds to the client area and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TMainForm::createBands(QWidget* clientArea)
{
    // Created bottom to top: each band covers the edge of the one before it.
    Panel2 = new toolkit::Band(QStringLiteral("Panel2"), kWhite, QRect(2, 88, 633, 105), clientArea);
    // Panel2 covers rows 88 to 192 and this band starts at 192, so they share a single row, which
    // shows this band because it was created later.
    Panel3 = new toolkit::Band(QStringLiteral("Panel3"), kLightGrey, QRect(2, 192, 633, 105), clientArea);
    Panel4 = new toolkit::Band(QStringLiteral("Panel4"), kWhite, QRect(2, 296, 633, 105), clientArea);
    // Covers rows 0 to 104 and so overlaps Panel2 by 17 rows, from 88 on. The captions of the top
    // buttons stand at row 88 of this band; were it created before Panel2, they would be hidden
    // beneath it.
    Panel1 = new toolkit::Band(QStringLiteral("Panel1"), kLightGrey, QRect(2, 0, 633, 105), clientArea);
}

// The position is relative to the band, not to the window: {192, 21} on Panel3, which itself lies
// at (2, 192), comes out at (194, 213) in the client area. The glyph is a bare file name, looked
// up among the pictures built into the program.
toolkit::PictureButton* TMainForm::createPictureButton(const QString& objectName, const QString& glyph,
                                                       QPoint topLeft, QWidget* band, Handler handler)
{
    auto* button = new toolkit::PictureButton(objectName, QStringLiteral(":/pictures/") + glyph, band);
    button->setGeometry(QRect(topLeft, QSize(76, 60)));
    connect(button, &QAbstractButton::clicked, this, handler);
    return button;
}

void TMainForm::createPictureButtons()
{
    BitBtn1 = createPictureButton(QStringLiteral("BitBtn1"), QStringLiteral("glyph1.bmp"), {84, 22}, Panel1,
                                  &TMainForm::BitBtn1Click);
    BitBtn2 = createPictureButton(QStringLiteral("BitBtn2"), QStringLiteral("glyph2.bmp"), {198, 22}, Panel1,
                                  &TMainForm::BitBtn2Click);
    // The third from the left is BitBtn4, not BitBtn3, so creation order differs from the
    // numbering; orderTabStops puts the keyboard order right.
    BitBtn4 = createPictureButton(QStringLiteral("BitBtn4"), QStringLiteral("glyph4.bmp"), {325, 22}, Panel1,
                                  &TMainForm::BitBtn4Click);
    BitBtn3 = createPictureButton(QStringLiteral("BitBtn3"), QStringLiteral("glyph3.bmp"), {454, 22}, Panel1,
                                  &TMainForm::BitBtn3Click);
    BitBtn5 = createPictureButton(QStringLiteral("BitBtn5"), QStringLiteral("glyph5.bmp"), {192, 21}, Panel3,
                                  &TMainForm::BitBtn5Click);
    BitBtn6 = createPictureButton(QStringLiteral("BitBtn6"), QStringLiteral("glyph6.bmp"), {325, 21}, Panel3,
                                  &TMainForm::BitBtn6Click);
}

// Needs the bands as parents and the picture buttons, whose accessible names are taken from the
// captions here. On both button bands a caption starts 6 pixels below its button: 22 + 60 = 82
// against 88, and 21 + 60 = 81 against 87.
void TMainForm::createLabels()
{
    using toolkit::autoSizeLabel;
    Label1 = autoSizeLabel(QStringLiteral("Label1"), QStringLiteral("Меры длины"), {84, 88}, Panel1);
    Label2 = autoSizeLabel(QStringLiteral("Label2"), QStringLiteral("Меры веса"), {206, 88}, Panel1);
    Label4 = autoSizeLabel(QStringLiteral("Label4"), QStringLiteral("Меры объема"), {325, 88}, Panel1);
    Label3 = autoSizeLabel(QStringLiteral("Label3"), QStringLiteral("Меры времени"), {454, 88}, Panel1);
    Label6 = autoSizeLabel(QStringLiteral("Label6"), QStringLiteral("Стародавки"), {91, 32},
                           toolkit::fontFor(QStringLiteral("Lucida Sans Unicode"), 47), Panel2);
    Label8 = autoSizeLabel(QStringLiteral("Label8"), QStringLiteral("Деньги русскiя"), {192, 87}, Panel3);
    Label9 = autoSizeLabel(QStringLiteral("Label9"), QStringLiteral("Другiя меры"), {330, 87}, Panel3);
    Label7 = autoSizeLabel(QStringLiteral("Label7"), QStringLiteral("Переводчикъ въ западный порядокъ меръ и обратно"),
                           {66, 40}, toolkit::fontFor(QStringLiteral("Lucida Sans Unicode"), 20), Panel4);

    // A reader of the screen names each picture button by the caption beneath it.
    const std::pair<toolkit::PictureButton*, QLabel*> captioned[] = {
        {BitBtn1, Label1}, {BitBtn2, Label2}, {BitBtn3, Label3},
        {BitBtn4, Label4}, {BitBtn5, Label8}, {BitBtn6, Label9}};
    // The text is copied once, so a caption changed later would not reach its button. The names
    // must be set during construction, since CreateForm calls giveSpokenNames right after it.
    for (const auto& [button, label] : captioned)
        button->setAccessibleName(label->text());
}

void TMainForm::createStatusBar(QWidget* clientArea)
{
    // A child of the client area rather than the main window's own status bar, so QMainWindow
    // reserves no room for it and its place is set by hand. Created after the bands, it covers row
    // 400, the last row of Panel4.
    StatusBar1 = new QStatusBar(clientArea);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 400, 635, 23);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFont(toolkit::systemFontOf("QStatusBar"));
    StatusBar1->setBackgroundRole(QPalette::Button);
    // Without this the background role has no effect, since a child widget does not fill its
    // background by default.
    StatusBar1->setAutoFillBackground(true);

    // The one panel is declared narrow, but as the last panel it runs to the end of the bar.
    auto* panel = new QLabel(productLine(), StatusBar1);
    panel->setObjectName(QStringLiteral("StatusBar1Panel"));
    // A QLabel otherwise guesses from the text whether it is markup.
    panel->setTextFormat(Qt::PlainText);
    panel->setMinimumWidth(50);
    StatusBar1->addWidget(panel, 1);
}

// The menu owns the action. The object name is not shown to the user; the browser test hook finds
// an item of an open menu by it.
QAction* TMainForm::addItem(QMenu* menu, const QString& objectName, const QString& caption, Handler handler)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(objectName);
    connect(item, &QAction::triggered, this, handler);
    return item;
}

void TMainForm::createMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);

    N1 = MainMenu1->addMenu(QStringLiteral("Выборъ"));
    N1->setObjectName(QStringLiteral("N1"));
    N7 = addItem(N1, QStringLiteral("N7"), QStringLiteral("Длина"), &TMainForm::N7Click);
    N6 = addItem(N1, QStringLiteral("N6"), QStringLiteral("Весъ"), &TMainForm::N6Click);
    N12 = addItem(N1, QStringLiteral("N12"), QStringLiteral("Объемъ"), &TMainForm::N12Click);
    N8 = addItem(N1, QStringLiteral("N8"), QStringLiteral("Время"), &TMainForm::N8Click);
    N16 = addItem(N1, QStringLiteral("N16"), QStringLiteral("Деньги"), &TMainForm::N16Click);
    i1 = addItem(N1, QStringLiteral("i1"), QStringLiteral("Другiя меры"), &TMainForm::i1Click);
    N3 = addItem(N1, QStringLiteral("N3"), QStringLiteral("Выходъ"), &TMainForm::N3Click);

    N9 = MainMenu1->addMenu(QStringLiteral("Справочная"));
    N9->setObjectName(QStringLiteral("N9"));
    N11 = addItem(N9, QStringLiteral("N11"), QStringLiteral("Пядевыя меры"), &TMainForm::N11Click);
    N15 = addItem(N9, QStringLiteral("N15"), QStringLiteral("Меры веса"), &TMainForm::N15Click);
    N14 = addItem(N9, QStringLiteral("N14"), QStringLiteral("Меры объема"), &TMainForm::N14Click);
    N13 = addItem(N9, QStringLiteral("N13"), QStringLiteral("Меры времени"), &TMainForm::N13Click);
    i2 = addItem(N9, QStringLiteral("i2"), QStringLiteral("Другiя меры"), &TMainForm::i2Click);
    N10 = addItem(N9, QStringLiteral("N10"), QStringLiteral("Древнерусская азбука"), &TMainForm::N10Click);

    N2 = MainMenu1->addMenu(QStringLiteral("Помощь"));
    N2->setObjectName(QStringLiteral("N2"));
    N5 = addItem(N2, QStringLiteral("N5"), QStringLiteral("Письмо разработчику"), &TMainForm::N5Click);
    N4 = addItem(N2, QStringLiteral("N4"), QStringLiteral("О переводчике"), &TMainForm::N4Click);

    // Comes last because it is handed only the menu bar: menus and items must already hang on it
    // to be reached from there.
    toolkit::assignAccessKeys(MainMenu1);
}

// Each call moves its second widget to just after its first, so the pairs must be chained from
// front to back.
void TMainForm::orderTabStops()
{
    // Length, weight, time, volume: the top band is not tabbed left to right.
    QWidget::setTabOrder(BitBtn1, BitBtn2);
    // Creation order alone would go from BitBtn2 to BitBtn4 and then BitBtn3; this call and the
    // next one swap the last two.
    QWidget::setTabOrder(BitBtn2, BitBtn3);
    QWidget::setTabOrder(BitBtn3, BitBtn4);
    QWidget::setTabOrder(BitBtn4, BitBtn5);
    QWidget::setTabOrder(BitBtn5, BitBtn6);
    BitBtn1->setFocus();
}

void TMainForm::BitBtn1Click() { DlinaForm->ShowModal(); }
void TMainForm::BitBtn2Click() { VesForm->ShowModal(); }
void TMainForm::BitBtn3Click() { VremyaForm->ShowModal(); }
void TMainForm::BitBtn4Click() { ObjemForm->ShowModal(); }
void TMainForm::BitBtn5Click() { DengaForm->ShowModal(); }
void TMainForm::BitBtn6Click() { DrugieMeryForm->ShowModal(); }

// The menu repeats the six picture buttons with handlers of its own, so a window replaced in one
// set must be replaced in the other.
void TMainForm::N7Click() { DlinaForm->ShowModal(); }
void TMainForm::N6Click() { VesForm->ShowModal(); }
void TMainForm::N12Click() { ObjemForm->ShowModal(); }
void TMainForm::N8Click() { VremyaForm->ShowModal(); }
void TMainForm::N16Click() { DengaForm->ShowModal(); }
void TMainForm::i1Click() { DrugieMeryForm->ShowModal(); }
// Closing only hides the window; DestroyForms deletes it on the desktop after the event loop has
// ended, so it must not be deleted here. In the browser the hide event is what ends the program.
void TMainForm::N3Click() { close(); }

void TMainForm::N11Click() { TabMeraForm->ShowModal(); }
void TMainForm::N15Click() { TabVesForm->ShowModal(); }
void TMainForm::N14Click() { TabObjemForm->ShowModal(); }
void TMainForm::N13Click() { TabVremyaForm->ShowModal(); }
// The reference menu has no separate window for this entry: it opens the same one as i1Click and
// BitBtn6Click.
void TMainForm::i2Click() { DrugieMeryForm->ShowModal(); }
void TMainForm::N10Click() { BukvitsaForm->ShowModal(); }

void TMainForm::N5Click() { EmailForm->ShowModal(); }
void TMainForm::N4Click() { AboutForm->ShowModal(); }

} // namespace starodavki
