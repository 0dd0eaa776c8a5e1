/*
 * Builds the tabbed window about Russian money, which has a single page.
 */
#include "reference/Unit9.h"

#include "reference/ReferenceLayouts.h"

namespace starodavki {

TDengaForm* DengaForm = nullptr;

TDengaForm::TDengaForm()
    : toolkit::Form(QStringLiteral("DengaForm"), QStringLiteral("Деньги русскiя"), QSize(633, 441), toolkit::Frame::Sizeable)
    , PageControl1(buildPageControl(*this, QPalette::Base))
{
    // This sheet fills the tab control made in the initializer list, before the constructor body
    // runs.
    const TabPage page = addTabPage(*PageControl1, 1, QStringLiteral("Деньги русскiя"), 1,
                                    pages::money(), Scrolling::None);
    TabSheet1 = page.sheet;
    RichEdit1 = page.text;
}

} // namespace starodavki
