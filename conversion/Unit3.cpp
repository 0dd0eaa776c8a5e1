/*
 * Sets up a window with two conversion tabs, one for small and one for large span measures, and
 * connects their buttons. Two functions describe what is particular to each tab; the constructor
 * builds the tabs from them, places them in the page control and wires six clicks to six handlers.
 * Each handler hands one of three shared operations to one tab, whose own table and boxes the
 * operation then works on.
 */
#include "conversion/Unit3.h"

#include "conversion/ConversionTab.h"

#include <QPushButton>
#include <QTabWidget>

namespace starodavki {

// Starts as null, and the constructor doesn't set it, so creating a form is not enough to make
// this pointer usable.
TDlinaForm* DlinaForm = nullptr;

namespace {

// The description holds the table by reference, so the table must outlive it. The base unit here
// is the centimetre, and it has to agree in the heading, the result caption and the table.
ConversionTabDescription smallSpanTab()
{
    return {
        .sheetName = QStringLiteral("TabSheet1"),
        .caption = QStringLiteral("Небольшiя пядевыя меры"),
        .table = SmallSpanMeasures,
        .names = firstTabNames(),
        .tabOrder = firstTabOrder,
        .upperHeading = QStringLiteral("Тутъ Вы можете перевести наши стародавки въ западные сантиметры."),
        .resultHeading = QStringLiteral("Сантиметры"),
        .radioColumns = 3,
        .targetGroupGeometry = QRect(314, 173, 305, 204),
    };
}

// The control names share no entry with those of the first tab, so a lookup by object name within
// the form stays unambiguous. The keyboard order differs as well: it starts at the convert button
// and reaches the lower button before its result box.
ConversionTabDescription largeSpanTab()
{
    return {
        .sheetName = QStringLiteral("TabSheet2"),
        .caption = QStringLiteral("Большiя пядевыя меры"),
        .table = LargeSpanMeasures,
        .names = {.upperFrame = QStringLiteral("Bevel2"),
                  .upperHeading = QStringLiteral("Label11"),
                  .measureLabel = QStringLiteral("Label3"),
                  .quantityLabel = QStringLiteral("Label5"),
                  .resultLabel = QStringLiteral("Label4"),
                  .lowerHeading = QStringLiteral("Label12"),
                  .instruction = QStringLiteral("Label13"),
                  .measureBox = QStringLiteral("ComboBox2"),
                  .quantityBox = QStringLiteral("Edit2"),
                  .convertButton = QStringLiteral("Button2"),
                  .baseResultBox = QStringLiteral("Edit6"),
                  .clearButton = QStringLiteral("Button6"),
                  .sourceGroup = QStringLiteral("RadioGroup3"),
                  .targetGroup = QStringLiteral("RadioGroup4"),
                  .betweenQuantityBox = QStringLiteral("Edit7"),
                  .betweenButton = QStringLiteral("Button4"),
                  .betweenResultBox = QStringLiteral("Edit8")},
        .tabOrder = {TabStop::ConvertButton, TabStop::QuantityBox, TabStop::MeasureBox, TabStop::BaseResultBox,
                     TabStop::SourceGroup, TabStop::TargetGroup, TabStop::BetweenQuantityBox,
                     TabStop::BetweenButton, TabStop::BetweenResultBox, TabStop::ClearButton},
        .upperHeading = QStringLiteral("Тутъ Вы можете перевести наши стародавки въ западные километры."),
        .resultHeading = QStringLiteral("Километры"),
        .radioColumns = 2,
        .targetGroupGeometry = QRect(314, 173, 305, 204),
    };
}

} // namespace

// Members are initialised in the order the class declares them, not in the order of this list.
// Both tabs must therefore be declared before PageControl1, whose initialiser reads them.
TDlinaForm::TDlinaForm()
    : toolkit::Form(QStringLiteral("DlinaForm"), QStringLiteral("Пядевые меры"), QSize(636, 436), toolkit::Frame::Sizeable),
      TabSheet1(new ConversionTab(smallSpanTab())),
      TabSheet2(new ConversionTab(largeSpanTab())),
      PageControl1(FillWithTabs(this, {TabSheet1, TabSheet2}))
{
    // The handler numbers follow the object names of the buttons: 1 and 2 convert to the base
    // unit, 3 and 4 between measures, 5 and 6 clear, with the odd number on the first tab.
    connect(TabSheet1->convertButton(), &QPushButton::clicked, this, &TDlinaForm::Button1Click);
    connect(TabSheet2->convertButton(), &QPushButton::clicked, this, &TDlinaForm::Button2Click);
    connect(TabSheet1->betweenButton(), &QPushButton::clicked, this, &TDlinaForm::Button3Click);
    connect(TabSheet2->betweenButton(), &QPushButton::clicked, this, &TDlinaForm::Button4Click);
    connect(TabSheet1->clearButton(), &QPushButton::clicked, this, &TDlinaForm::Button5Click);
    connect(TabSheet2->clearButton(), &QPushButton::clicked, this, &TDlinaForm::Button6Click);
}

// Going through run keeps a conversion failure inside the tab, where it is reported, instead of
// letting it leave the slot.
void TDlinaForm::Button1Click() { TabSheet1->run(ConvertToBase); }
void TDlinaForm::Button2Click() { TabSheet2->run(ConvertToBase); }
void TDlinaForm::Button3Click() { TabSheet1->run(ConvertBetween); }
void TDlinaForm::Button4Click() { TabSheet2->run(ConvertBetween); }
void TDlinaForm::Button5Click() { TabSheet1->run(ClearPage); }
void TDlinaForm::Button6Click() { TabSheet2->run(ClearPage); }

} // namespace starodavki
