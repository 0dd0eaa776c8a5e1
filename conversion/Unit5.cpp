/*
 * Builds the volume window with its single tab and routes that tab's buttons to the page
 * operations. volumeTab() supplies the measure table, headings and layout from which the tab is
 * made. Each button click reaches a slot here, which hands one operation to TabSheet1->run.
 */
#include "conversion/Unit5.h"

#include "conversion/ConversionTab.h"

#include <QPushButton>
#include <QTabWidget>

namespace starodavki {

TObjemForm* ObjemForm = nullptr;

namespace {

ConversionTabDescription volumeTab()
{
    return {
        .sheetName = QStringLiteral("TabSheet1"),
        .caption = QStringLiteral("Меры объема"),
        .table = VolumeMeasures,
        .names = firstTabNames(),
        .tabOrder = firstTabOrder,
        .upperHeading = QStringLiteral("Тутъ Вы можете перевести наши стародавки въ западные литры."),
        .resultHeading = QStringLiteral("Миллилитры"),
        .radioColumns = 3,
        .targetGroupGeometry = QRect(314, 171, 305, 206),
    };
}

} // namespace

// Members are initialised in declaration order, so TabSheet1 must stay declared before
// PageControl1: FillWithTabs receives the pointer while PageControl1 is being set.
TObjemForm::TObjemForm()
    : toolkit::Form(QStringLiteral("ObjemForm"), QStringLiteral("Меры объема"), QSize(633, 436), toolkit::Frame::Sizeable),
      TabSheet1(new ConversionTab(volumeTab())),
      PageControl1(FillWithTabs(this, {TabSheet1}))
{
    connect(TabSheet1->convertButton(), &QPushButton::clicked, this, &TObjemForm::Button1Click);
    connect(TabSheet1->betweenButton(), &QPushButton::clicked, this, &TObjemForm::Button3Click);
    connect(TabSheet1->clearButton(), &QPushButton::clicked, this, &TObjemForm::Button5Click);
}

void TObjemForm::Button1Click() { TabSheet1->run(ConvertToBase); }
void TObjemForm::Button3Click() { TabSheet1->run(ConvertBetween); }
void TObjemForm::Button5Click() { TabSheet1->run(ClearPage); }

} // namespace starodavki
